// What the exercise window offers to watch, and what the Watch view then plays: the graph the
// student just picked, as this problem's story, or the story's own graph once it is answered.
#include <gtest/gtest.h>

#include "exercise/watch/watch_show.h"
#include "support/practice_harness.h"
#include "ui/seeded_random.h"

namespace curvata {
namespace {

TEST(WatchOffers, APickOffersItsGraphPlayedAsTheStoryAndWPlaysIt) {
  SeededRandomSource random(7);
  testing::PracticeWindow p(random, Layout::Large, {13});
  EXPECT_FALSE(p.Visible(Control::btnWatch));
  EXPECT_FALSE(p.window.WatchOffered());
  const int wrong = p.NumberOfSlot(2);
  p.Pick(wrong);
  ASSERT_TRUE(p.Visible(Control::btnWatch));
  EXPECT_EQ(p.View()(Control::btnWatch).text, "Watch graph " + std::to_string(wrong));
  p.window.Click(Control::btnWatch, 0);
  const std::optional<WatchOffer> asked = p.window.TakeWatchAsked();
  ASSERT_TRUE(asked);
  // The wrong graph, in its own colour, told as the candle.
  EXPECT_EQ(asked->story, 13);
  EXPECT_EQ(asked->shape, p.State().CurveShape[2]);
  EXPECT_EQ(asked->color, p.State().CurveColor[static_cast<std::size_t>(wrong)]);
  EXPECT_FALSE(p.window.TakeWatchAsked()) << "asked once";

  p.Pick(p.NumberOfSlot(1));
  EXPECT_EQ(p.View()(Control::btnWatch).text, "Watch");
  p.window.AskToWatch();
  const std::optional<WatchOffer> right = p.window.TakeWatchAsked();
  ASSERT_TRUE(right);
  EXPECT_EQ(right->shape, 13);
  const WatchShow show(*right, WatchedHeights(*right, Layout::Large, {}), Layout::Large,
                       WatchTextsOf(*right, p.View(), p.State()));
  EXPECT_EQ(show.Texts().title, "Watch");
  EXPECT_EQ(show.Texts().story, "A burning candle.");
  EXPECT_EQ(show.Texts().vertical, "length");
}

TEST(WatchOffers, TheNextProblemTakesTheOfferBack) {
  SeededRandomSource random(3);
  testing::PracticeWindow p(random, Layout::Small, {1, 2});
  p.Solve();
  EXPECT_TRUE(p.window.WatchOffered());
  p.window.PressDefaultButton();
  EXPECT_FALSE(p.Visible(Control::btnWatch));
  EXPECT_FALSE(p.window.WatchOffered());
  p.window.AskToWatch();
  EXPECT_FALSE(p.window.TakeWatchAsked());
}

TEST(WatchShow, TheSweepTakesFourSecondsAndTellsEachRunOnce) {
  const WatchOffer offer{Control::btnWatch, 1, WatchedGraph::CarSpeed, 0, kGreen};
  WatchShow show(offer, WatchedHeights(offer, Layout::Large, {}), Layout::Large, {});
  EXPECT_EQ(show.Place(), 0);
  show.SetTime(kSweepSeconds / 2);
  EXPECT_DOUBLE_EQ(show.Place(), 0.5);
  EXPECT_FALSE(show.Finished());
  show.SetTime(kSweepSeconds + 3);
  EXPECT_TRUE(show.Finished());
  // Slows to a stop, stands still, speeds up: the line changes as the cursor passes into each run.
  ASSERT_EQ(show.Told().size(), 3U);
  EXPECT_EQ(show.Told()[0].line, "The car slows down and stops.");
  EXPECT_EQ(show.Told()[1].line, "The car stands still.");
  std::vector<int> said;
  for (double t = 0; t <= kSweepSeconds; t += 1.0 / 60) {
    show.SetTime(t);
    if (said.empty() || show.TellingIndex() != said.back()) said.push_back(show.TellingIndex());
  }
  std::vector<int> each(show.Told().size());
  for (std::size_t i = 0; i < each.size(); ++i) each[i] = static_cast<int>(i);
  EXPECT_EQ(said, each);
  show.Replay();
  EXPECT_EQ(show.Place(), 0);
}

}  // namespace
}  // namespace curvata

namespace curvata {
namespace {

// The introduction's car stands still just before the stop sign, as the story's car does.
TEST(WatchShow, TheIntroductionsCarStopsAtTheSign) {
  const WatchOffer offer{Control::btnWatch, 1, WatchedGraph::CarSpeed, 0, kGreen};
  const WatchShow show(offer, WatchedHeights(offer, Layout::Large, {}), Layout::Large, {});
  const LineArt still = show.SceneAt(0.5);
  float front = 0;
  for (const ArtPart* part : still.PartsOf(Role::Subject)) {
    for (const PointF p : part->points) front = std::max(front, p.x);
  }
  float sign = 0;
  for (const ArtPart* part : still.PartsOf(Role::Scenery)) {
    if (part->filled && part->color == kRed) sign = part->points.front().x;
  }
  EXPECT_LT(front, sign);
  EXPECT_GT(front, sign - 30);
}

}  // namespace
}  // namespace curvata
