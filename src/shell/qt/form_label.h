#pragma once
// Labels of the small fixed forms (welcome and About), built from tables of form data.
#include <QLabel>
#include <span>

#include "shell/fixed_forms.h"
#include "ui/screen_info.h"

namespace curvata {

// Creates one label per entry on `form`, named as the entry.
void CreateLabels(QWidget& form, std::span<const FormLabel> labels, const ScreenInfo& screen);
// The form's client area with its labels, at its fixed size in the window colours.
QWidget* CreateFixedForm(const FixedForm& data, const ScreenInfo& screen);

}  // namespace curvata
