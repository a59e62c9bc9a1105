#pragma once
#include <QMdiArea>
#include <QMdiSubWindow>

namespace curvata {

// Puts `form` into `window` inside `area` with a fixed single border: the window keeps
// the form's size, offers no Size command, and leaves Ctrl+W to the File menu's Close.
// `buttons` are the title bar's buttons besides the title.
void SetUpFixedSubWindow(QMdiArea& area, QMdiSubWindow& window, QWidget* form, Qt::WindowFlags buttons);

// The exercise window's frame around `form`: fixed, with only a close button.
QMdiSubWindow* NewExerciseSubWindow(QMdiArea& area, QWidget* form);

}  // namespace curvata
