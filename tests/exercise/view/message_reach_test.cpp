// The message wraps before the nearest control shown to its right, at the height of its lines
// or below them; controls above it, hidden ones and the graph's own parts do not count.
#include "exercise/view/message_reach.h"

#include <gtest/gtest.h>

namespace curvata {
namespace {

TEST(MessageReach, StopsAtTheNearestControlShownToTheMessagesRight) {
  ExerciseView small(Layout::Small, kSmallUnitTwipsX, kSmallUnitTwipsY);
  small.Show(Control::lblErrorMess);
  EXPECT_EQ(MessageReach(small), 12660) << "nothing beside it: the window's right edge";
  small.Show(Control::btnContinue);
  EXPECT_EQ(MessageReach(small), 8760);
  small.Show(Control::lblWhichGraph);
  small.SetRowVisible(Control::lblAnsClick, true);
  EXPECT_EQ(MessageReach(small), 4620) << "\"Which graph?\" is nearer than the numbers and Continue";
  small.Hide(Control::lblWhichGraph);
  EXPECT_EQ(MessageReach(small), 6360) << "the first number";
  small.Show(Control::lblHaxis);
  small.Show(Control::lblStory);
  EXPECT_EQ(MessageReach(small), 6360) << "the axis caption and the story stand above the message";

  ExerciseView large(Layout::Large, 15, 15);
  large.Show(Control::lblErrorMess);
  large.SetRowVisible(Control::lblAnsClick, true);
  large.Show(Control::btnNextProblem);
  EXPECT_EQ(MessageReach(large), 11475) << "the numbers and Next Problem stand above its top";
  large.Show(Control::btnContinue);
  EXPECT_EQ(MessageReach(large), 7080);
}

}  // namespace
}  // namespace curvata
