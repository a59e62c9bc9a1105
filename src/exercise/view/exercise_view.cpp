/*
 * Keeps one ControlState per row of ControlTable, in the same order, so that FlatIndex finds a
 * control's state as it finds its form data. Reset must fill the list before a lookup, which the
 * constructor sees to; the other methods change that state through operator().
 */
#include "exercise/view/exercise_view.h"

#include <algorithm>
#include <cassert>

#include "exercise/view/control_names.h"
#include "ui/catalogue.h"

namespace curvata {

ExerciseView::ExerciseView(Layout layout, double unitTwipsX, double unitTwipsY)
    : layout_(layout), unitTwipsX_(unitTwipsX), unitTwipsY_(unitTwipsY) {
  Reset();
}

// Clearing the list ends the old states, so a ControlState reference taken before a reset must not
// be used after it.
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
  watchOffers.clear();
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
  // Drawing units become twips here: with 15 twips to a unit, y = 20 is stored as 300.
  c.left = at.x * unitTwipsX_;
  c.top = at.y * unitTwipsY_;
}

void ExerciseView::OfferWatch(const WatchOffer& offer, std::string text, WatchSpot spot) {
  ControlState& button = (*this)(offer.button);
  button.text = std::move(text);
  button.visible = true;
  // WatchSpot::Own gives back the form data's corner, which undoes the move of an earlier offer.
  const auto [left, top] = WatchSpotCorner(spot, offer.button, layout_);
  button.left = left;
  button.top = top;
  // A button plays one graph at a time, so its older offer goes before the new one joins the end.
  std::erase_if(watchOffers, [&](const WatchOffer& o) { return o.button == offer.button; });
  watchOffers.push_back(offer);
}

void ExerciseView::WithdrawWatch() {
  for (const Control c : {Control::btnWatch, Control::btnWatchStory}) Hide(c);
  watchOffers.clear();
}

}  // namespace curvata
