/*
 * Looks names up in the control type table, by position one way and by a linear search the other,
 * and words the number labels' descriptions.
 */
#include "exercise/view/control_names.h"

#include "exercise/curves/curve_descriptions.h"
#include "ui/catalogue.h"

namespace curvata {

const char* ControlName(Control control) { return TypeOf(control).name; }

std::optional<Control> ControlNamed(std::string_view name) {
  for (const ControlType& type : ControlTypes()) {
    if (name == type.name) return type.control;
  }
  return std::nullopt;
}

std::string NumberLabelDescription(Control control, int index) {
  // Element 0 is the arrays' hidden placeholder, so it gets no description.
  if (index == 0) return "";
  switch (control) {
    case Control::lblAnsClick:
    case Control::lblGRAnsClick: return Tr(N_("Graph {number}"), {{"number", std::to_string(index)}});
    case Control::lblIntAnsClick:
    case Control::lblIntGRAnsCk: return PartDescription(index);
    default: return "";
  }
}

}  // namespace curvata
