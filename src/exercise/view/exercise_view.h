#pragma once
// The state of the exercise window's controls, as plain data. The behaviour sets
// it; the Qt form renders it after each action.
#include <string>
#include <vector>

#include "exercise/view/controls.h"
#include "exercise/view/watch_offer.h"
#include "ui/drawing_surface.h"

namespace curvata {

struct ControlState {
  std::string text;
  bool visible = false;
  bool enabled = true;
  bool border = false;
  double left = 0;  // twips
  double top = 0;   // twips
  std::string description;  // what a screen reader says of a number label besides its digit
};

class ExerciseView {
 public:
  // unitTwipsX/Y: twips per drawing unit, used to place controls at drawing coordinates.
  ExerciseView(Layout layout, double unitTwipsX, double unitTwipsY);

  // Back to the form data: every control as a newly created window has it.
  void Reset();

  Layout layout() const { return layout_; }
  double UnitTwipsX() const { return unitTwipsX_; }
  double UnitTwipsY() const { return unitTwipsY_; }

  ControlState& operator()(Control control, int index = 0);
  const ControlState& operator()(Control control, int index = 0) const;

  void Show(Control control, int index = 0) { (*this)(control, index).visible = true; }
  void Hide(Control control, int index = 0) { (*this)(control, index).visible = false; }
  void SetText(Control control, std::string text, int index = 0) { (*this)(control, index).text = std::move(text); }
  // Elements 1 to 3 of a label array.
  void SetRowVisible(Control array, bool visible);
  void EnableAndShowRow(Control array);
  // Switches the message label's frame; only the small layout has one.
  void FrameMessage(bool on);
  // Places a control's top-left corner at a point in drawing units.
  void PlaceAt(Control control, int index, PointF at);
  // Shows the offer's button with `text` at `spot`, and makes it the offer played last.
  void OfferWatch(const WatchOffer& offer, std::string text, WatchSpot spot = WatchSpot::Own);
  // Takes every offer back.
  void WithdrawWatch();

  std::string caption;
  // The shape of the graph's curve, for screen readers, while it is one curve with no number.
  std::string graphDescription;
  Control defaultButton = Control::btnContinue;
  // The graphs offered to watch now, the one offered last at the end.
  std::vector<WatchOffer> watchOffers;

 private:
  Layout layout_;
  double unitTwipsX_;
  double unitTwipsY_;
  std::vector<ControlState> controls_;
};

}  // namespace curvata
