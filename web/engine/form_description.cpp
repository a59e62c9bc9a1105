/*
 * Builds the same FormDescription from two sources: the control table read in one layout, and the
 * labels and buttons of a FixedForm. Both overloads turn twips into CSS pixels with CssPixels and
 * share FontOf and ColorOf, so a font or colour comes out alike from either. FormControl is filled
 * by position, so each braced list must follow the order of the struct's fields.
 */
#include "form_description.h"

#include <array>
#include <string_view>

#include "css_pixels.h"
#include "exercise/view/control_names.h"
#include "ui/face_twins.h"

namespace curvata {
namespace {

// Indexed by the number of row.kind, as kPressNames is by row.press: the order must match the
// enumerations, and operator[] checks no bounds.
constexpr std::array<const char*, 4> kKindNames{"label", "button", "option", "picture"};
constexpr std::array<const char*, 4> kPressNames{"", "number", "option", "button"};

// By hand: printf's machinery would be a tenth of the module.
std::string HexColor(Color c) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text = "#";
  for (int channel : {RedOf(c), GreenOf(c), BlueOf(c)}) {
    // The high four bits come first, then the low: 165 gives 10 and 5, so "a5". A channel must lie
    // in 0 to 255, or the index leaves kDigits.
    text += kDigits[channel >> 4];
    text += kDigits[channel & 15];
  }
  return text;
}

FormFont FontOf(const FontSpec& font) {
  return {TwinOf(font.family), font.points * kCssPixelsPerPoint, font.bold, font.italic, font.underline};
}

std::optional<std::string> ColorOf(const std::optional<Color>& color) {
  return color ? std::optional(HexColor(*color)) : std::nullopt;
}

FormControl Describe(const ControlSpec& row, Layout layout) {
  const TwipsRect& box = RectFor(row, layout);
  const LabelStyle& style = StyleFor(row, layout);
  const ControlType& type = TypeOf(row.control);
  return {type.name,
          row.index,
          kKindNames[static_cast<std::size_t>(row.kind)],
          row.caption,
          CssPixels(box.left),
          CssPixels(box.top),
          CssPixels(box.width),
          CssPixels(box.height),
          FontOf(row.font),
          ColorOf(row.textColor),
          row.transparent,
          row.align == Align::Center ? "center" : "left",
          style.wordWrap,
          style.autoSize,
          kPressNames[static_cast<std::size_t>(row.press)],
          row.placeholder,
          type.readingRank,
          NumberLabelDescription(row.control, row.index),
          type.announced,
          type.onGraph,
          type.namedBy ? TypeOf(*type.namedBy).name : "",
          type.offer};
}

}  // namespace

FormDescription DescribeForm(Layout layout) {
  const TwipsRect& client = ClientRect(layout);
  FormDescription form{"frmExercise", "", CssPixels(client.width), CssPixels(client.height), {}};
  // Keeps the table's order with no row left out: SnapshotOf walks the same table and its entries
  // carry no name, so the two lists match only by position.
  for (const ControlSpec& row : ControlTable()) form.controls.push_back(Describe(row, layout));
  return form;
}

FormDescription DescribeForm(const FixedForm& data) {
  FormDescription form{data.name, std::string(Tr(data.caption)), CssPixels(data.clientWidth), CssPixels(data.clientHeight), {}};
  // One count runs through both loops: after three labels with ranks 0 to 2 the first button gets
  // 3, so the buttons are met last.
  int rank = 0;
  for (const FormLabel& label : data.labels) {
    const TwipsRect& box = label.box;
    form.controls.push_back({label.name, 0, "label", PageText(TextAtLoad(label)), CssPixels(box.left), CssPixels(box.top),
                             CssPixels(box.width), CssPixels(box.height), FontOf(label.font),
                             ColorOf(label.textColor), label.transparent, label.centered ? "center" : "left",
                             label.wordWrap, label.autoSize, "", false, rank++, "", false, false, "", false});
  }
  for (const FormButton& button : data.buttons) {
    const TwipsRect& box = button.box;
    form.controls.push_back({button.name, 0, "button", std::string(Tr(button.caption)), CssPixels(box.left), CssPixels(box.top),
                             CssPixels(box.width), CssPixels(box.height), FontOf(button.font), std::nullopt, false,
                             "center", false, false, "button", false, rank++, "", false, false, "", false});
  }
  return form;
}

}  // namespace curvata
