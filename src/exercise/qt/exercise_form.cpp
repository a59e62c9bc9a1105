#include "exercise/qt/exercise_form.h"

#include <QPainter>

#include "ui/qt/font_aliases.h"
#include "ui/qt/form_geometry.h"
#include "ui/qt/qt_color.h"
#include "ui/qt/window_colors.h"

namespace curvata {

ExerciseForm::ExerciseForm(ExerciseWindow& exercise, const ScreenInfo& screen, QWidget* parent)
    : QWidget(parent), exercise_(exercise), screen_(screen) {
  const WindowColors colors = WindowColors::Light();
  setPalette(colors.Palette());
  setAutoFillBackground(false);
  // The surface's image covers the whole form: nothing under it needs painting first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  QFont font(InstalledFace("Times New Roman"));
  font.setPointSizeF(12);
  setFont(font);
  setFocusPolicy(Qt::StrongFocus);

  const Layout layout = exercise_.layout();
  const QSize size = PixelSize(ClientRect(layout), screen_);
  setFixedSize(size);
  surface_ = std::make_unique<ImageSurface>(size, DrawingUnitTwipsX(layout, screen_) / screen_.twipsPerPixelX,
                                            DrawingUnitTwipsY(layout, screen_) / screen_.twipsPerPixelY,
                                            FromQColor(colors.background), devicePixelRatioF());
  CreateControls();
  installEventFilter(this);
}

ExerciseForm::~ExerciseForm() {
  if (loaded_) exercise_.Unload();
}

// The window is closed at once; Qt deletes the widgets a little later, and by then
// a new window may already draw for the same exercise.
void ExerciseForm::closeEvent(QCloseEvent* event) {
  emit ToneStopped();
  if (loaded_) exercise_.Unload();
  loaded_ = false;
  QWidget::closeEvent(event);
}

void ExerciseForm::Load(std::int16_t programMode) {
  if (exercise_.IsLoaded()) return;
  exercise_.Load(*surface_, *vaxis_, programMode);
  loaded_ = true;
  Render();
}

QWidget* ExerciseForm::Widget(Control control, int index) const {
  if (index < 0 || index >= ElementCount(control)) return nullptr;
  return widgets_[static_cast<std::size_t>(FlatIndex(control, index))];
}

void ExerciseForm::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, surface_->Image()); }

}  // namespace curvata
