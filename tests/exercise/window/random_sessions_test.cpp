// Thousands of seeded random sessions at the exercise window, in both layouts,
// with the window's promises checked after every event (support/session_invariants.h).
// CURVATA_SOAK_SESSIONS=n plays n sessions per layout for a long soak;
// CURVATA_SESSION_SEED=s starts at seed s, so CURVATA_SOAK_SESSIONS=1 with it replays one.
#include <gtest/gtest.h>

#include <string>

#include "support/exercise_session.h"
#include "support/layout_name.h"
#include "support/practice_harness.h"
#include "support/session_invariants.h"

namespace curvata::testing {
namespace {

// Per layout; the sanitizer build runs ten times slower, so it plays the first quarter.
#ifdef __SANITIZE_ADDRESS__
constexpr int kDefaultSessions = 500;
#else
constexpr int kDefaultSessions = 2000;
#endif
constexpr int kEventsPerSession = 600;

// Plays one session; reports the first broken promise with the seed that replays it.
void PlaySession(std::uint64_t seed, Layout layout, SessionChecker& checker) {
  SeededChoices choices(seed);
  SeededRandomSource random(seed ^ 0x9E3779B97F4A7C15ULL);
  ExerciseWindow window(layout, DrawingUnitTwipsX(layout, kLargeScreen), DrawingUnitTwipsY(layout, kLargeScreen), random);
  RecordingSurface surface;
  RecordingCaptionBox vaxis;
  for (int step = 1; step <= kEventsPerSession; ++step) {
    const SessionEvent e = ChooseEvent(choices, window);
    Apply(e, window, surface, vaxis);
    std::vector<std::string> errors = checker.Check(window);
    for (std::string& drawing : checker.CheckDrawing(window, surface, vaxis)) errors.push_back(std::move(drawing));
    if (!errors.empty()) {
      std::string all;
      for (const std::string& what : errors) all += "\n  " + what;
      ADD_FAILURE() << "seed " << seed << ", " << Name(layout) << " layout, event " << step << " " << Describe(e)
                    << ":" << all << "\nreplay: CURVATA_SESSION_SEED=" << seed
                    << " CURVATA_SOAK_SESSIONS=1 curvata_tests --gtest_filter='*RandomSessions*'";
      return;
    }
  }
}

class RandomSessions : public ::testing::TestWithParam<Layout> {};

TEST_P(RandomSessions, KeepEveryPromiseAfterEveryEvent) {
  const std::uint64_t first = FromEnvironment("CURVATA_SESSION_SEED", 1);
  const std::uint64_t count = FromEnvironment("CURVATA_SOAK_SESSIONS", kDefaultSessions);
  SessionChecker::Milestones reached;
  for (std::uint64_t seed = first; seed < first + count && !HasFailure(); ++seed) {
    SessionChecker checker;
    PlaySession(seed, GetParam(), checker);
    reached.closing |= checker.reached().closing;
    reached.review |= checker.reached().review;
    reached.handOver |= checker.reached().handOver;
    reached.stories |= checker.reached().stories;
  }
  // The sessions must get far enough to test the end of each program.
  if (count >= 100 && !HasFailure()) {
    EXPECT_TRUE(reached.closing) << "no session reached the closing message";
    EXPECT_TRUE(reached.review) << "no session reached a review pass";
    EXPECT_TRUE(reached.handOver) << "no session finished the introduction";
    EXPECT_TRUE(reached.stories) << "no session drew a story";
  }
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, RandomSessions, ::testing::Values(Layout::Large, Layout::Small),
                         [](const ::testing::TestParamInfo<Layout>& p) { return std::string(Name(p.param)); });

}  // namespace
}  // namespace curvata::testing
