#include "exercise/view/exercise_view.h"

#include <cassert>

#include "exercise/view/control_names.h"
#include "ui/catalogue.h"

namespace curvata {

ExerciseView::ExerciseView(Layout layout, double unitTwipsX, double unitTwipsY)
    : layout_(layout), unitTwipsX_(unitTwipsX), unitTwipsY_(unitTwipsY) {
  Reset();
}

void ExerciseView::Reset() {
  controls_.clear();
  for (const ControlSpec& row : ControlTable()) {
    const TwipsRect& r = RectFor(row, layout_);
    controls_.push_back({std::string(Tr(row.caption)), row.visible, row.enabled, StyleFor(row, layout_).border,
                         static_cast<double>(r.left), static_cast<double>(r.top),
                         NumberLabelDescription(row.control, row.index)});
  }
  caption.clear();
  graphDescription.clear();
  defaultButton = Control::btnContinue;
}

ControlState& ExerciseView::operator()(Control control, int index) {
  assert(index >= 0 && index < ElementCount(control));
  return controls_[static_cast<std::size_t>(FlatIndex(control, index))];
}

const ControlState& ExerciseView::operator()(Control control, int index) const {
  assert(index >= 0 && index < ElementCount(control));
  return controls_[static_cast<std::size_t>(FlatIndex(control, index))];
}

void ExerciseView::SetRowVisible(Control array, bool visible) {
  for (int n = 1; n <= 3; ++n) (*this)(array, n).visible = visible;
}

void ExerciseView::EnableAndShowRow(Control array) {
  for (int n = 1; n <= 3; ++n) {
    (*this)(array, n).enabled = true;
    (*this)(array, n).visible = true;
  }
}

void ExerciseView::FrameMessage(bool on) {
  if (layout_ == Layout::Small) (*this)(Control::lblErrorMess).border = on;
}

void ExerciseView::PlaceAt(Control control, int index, PointF at) {
  ControlState& c = (*this)(control, index);
  c.left = at.x * unitTwipsX_;
  c.top = at.y * unitTwipsY_;
}

}  // namespace curvata
