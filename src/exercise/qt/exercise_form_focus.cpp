/*
 * Lets the exercise decide where the keyboard focus goes once Render has updated the controls, and
 * lists the rectangles of the form that a view should show. The list runs from buttons, options
 * and number labels through the axis caption to the texts, with the error message first among
 * those.
 */
#include "exercise/qt/exercise_form.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "ui/qt/label_words.h"

namespace curvata {

void ExerciseForm::MoveFocus() {
  if (!isVisible()) return;
  const auto at = std::find(widgets_.begin(), widgets_.end(), focusWidget());
  std::optional<std::pair<Control, int>> focused;
  // CreateControls fills widgets_ in table order, so a widget's position is also its row's.
  // Without a focused control, focused stays empty.
  if (at != widgets_.end()) {
    const ControlSpec& row = ControlTable()[static_cast<std::size_t>(at - widgets_.begin())];
    focused = {row.control, row.index};
  }
  switch (exercise_.FocusAfterInput(focused)) {
    case FocusMove::ToDefaultButton: Widget(exercise_.View().defaultButton)->setFocus(); break;
    case FocusMove::ToWindow: setFocus(); break;
    case FocusMove::Stay:
      // Hiding or disabling the focused control can leave no focus widget; the form then takes the
      // focus so that keys still reach it.
      if (focusWidget() == nullptr) setFocus();
      break;
  }
}

std::vector<QRect> ExerciseForm::PartsToShow() const {
  // Words keep a few pixels from the view's edge, where they would look cut.
  constexpr int kRoom = 4;
  std::vector<QRect> parts;
  std::vector<QRect> read;
  for (const ControlSpec& row : ControlTable()) {
    const QWidget* widget = Widget(row.control, row.index);
    if (!widget->isVisibleTo(this) || row.control == Control::picVaxis) continue;
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
      // A button's frame may go past the view's edge; its caption may not.
      const int width = std::min(button->fontMetrics().horizontalAdvance(button->text()) + 2 * kRoom, button->width());
      // The strip is centred on the button: a 40-pixel caption on a 100-pixel button gives a width
      // of 48, starting 26 pixels in.
      parts.push_back(QRect(button->x() + (button->width() - width) / 2, button->y(), width, button->height()));
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      if (label->text().isEmpty()) continue;
      const int room = label->frameWidth() + kRoom;
      const QRect words = WordsOf(*label).adjusted(-room, 0, room, 0).translated(label->pos());
      if (IsNumberLabel(row.control)) parts.push_back(words);
      else if (row.control == Control::lblErrorMess) read.insert(read.begin(), words);
      else read.push_back(words);
    } else {
      parts.push_back(widget->geometry());  // an option
    }
  }
  if (const QWidget* caption = Widget(Control::picVaxis); caption->isVisibleTo(this)) parts.push_back(caption->geometry());
  parts.insert(parts.end(), read.begin(), read.end());
  return parts;
}

}  // namespace curvata
