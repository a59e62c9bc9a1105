#pragma once
// The controls' state after an action, as the page shows it: CSS pixels and '\n'
// line breaks, with the vertical caption's printed lines.
#include <string>
#include <vector>

#include "exercise/window/exercise_window.h"
#include "ui/caption_log.h"

namespace curvata {

struct ControlSnapshot {
  std::string text;
  bool visible;
  bool enabled;
  bool border;
  int left;
  int top;
  std::string description;  // a number label's, for screen readers
  int reach;  // the message's: where its lines wrap, from the window's left; 0 for the others
};

struct CaptionLine {
  double x;  // CSS pixels inside the caption's picture box
  double y;
  std::string text;
};

struct ViewSnapshot {
  std::string caption;
  std::string defaultButton;
  std::string graphName;  // for screen readers
  std::string graphDescription;  // its one curve's shape, while it has no number
  bool answersAccepted;   // a number picked now is taken as an answer
  std::vector<CaptionLine> captionLines;
  std::string verticalWord;
  std::string program;  // the menu command of the program the window runs now
  std::vector<ControlSnapshot> controls;  // in the control table's order
};

ViewSnapshot SnapshotOf(const ExerciseWindow& window, const CaptionLog& vaxis);

}  // namespace curvata
