/*
 * Turns a left-button press, drag and release into pen input for the exercise, scaling pixels to
 * twips: at 15 twips per pixel, x = 10 becomes 150. Other buttons keep QWidget's handling.
 */
#include "exercise/qt/exercise_form.h"

#include <QMouseEvent>

namespace curvata {

void ExerciseForm::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const QPointF at = event->position();
  Handle([&] { exercise_.PointerDown(at.x() * screen_.twipsPerPixelX, at.y() * screen_.twipsPerPixelY); });
}

void ExerciseForm::mouseMoveEvent(QMouseEvent* event) {
  // A move event's button() is always NoButton, so the held buttons are tested instead.
  if (!(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
  const QPointF at = event->position();
  Handle([&] { exercise_.PointerMove(at.x() * screen_.twipsPerPixelX, at.y() * screen_.twipsPerPixelY); });
}

void ExerciseForm::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  Handle([&] { exercise_.PointerUp(); });
}

}  // namespace curvata
