/*
 * Turns tables of form data into widgets. The form gets its fixed pixel size first, then one
 * QLabel child per row, so deleting the form deletes its labels too.
 */
#include "shell/qt/form_label.h"

#include "ui/qt/font_aliases.h"
#include "ui/qt/form_geometry.h"
#include "ui/qt/label_text.h"
#include "ui/qt/qt_color.h"
#include "ui/qt/window_colors.h"

namespace curvata {

void CreateLabels(QWidget& form, std::span<const FormLabel> labels, const ScreenInfo& screen) {
  for (const FormLabel& row : labels) {
    auto* label = new QLabel(LabelText(TextAtLoad(row)), &form);
    label->setObjectName(QString::fromLatin1(row.name));
    label->setGeometry(PixelRect(row.box, screen));
    label->setFont(QFontOf(row.font));
    label->setAlignment((row.centered ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setWordWrap(row.wordWrap);
    label->setAutoFillBackground(!row.transparent);
    if (row.textColor) {
      QPalette p = label->palette();
      p.setColor(QPalette::WindowText, ToQColor(*row.textColor));
      label->setPalette(p);
    }
  }
}

QWidget* CreateFixedForm(const FixedForm& data, const ScreenInfo& screen) {
  // Returned without a parent: the caller has to hand it to an owner, as SetUpFixedSubWindow does
  // with setWidget().
  auto* form = new QWidget;
  form->setPalette(WindowColors::Light().Palette());
  form->setAutoFillBackground(true);
  form->setFixedSize(PixelSize(data.clientWidth, data.clientHeight, screen));
  CreateLabels(*form, data.labels, screen);
  // The note is a single row outside the table, passed as a span of length 1.
  if (data.note != nullptr) CreateLabels(*form, {data.note, 1}, screen);
  return form;
}

}  // namespace curvata
