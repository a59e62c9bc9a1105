/*
 * Checks the key map against a table of key cases. For each case a new window is brought into the
 * case's situation, KeyInputOf translates the stroke, and Act carries out the answer as a front
 * end would. The outcome, the marks, the watch request and snapshots of the window are then
 * compared with what the case expects.
 */
#include "exercise/window/key_map.h"

#include <gtest/gtest.h>

#include "exercise/view/control_names.h"
#include "exercise/window/curve_to_hear.h"
#include "support/key_cases.h"
#include "support/recording_surface.h"
#include "support/test_screens.h"
#include "support/window_snapshot.h"
#include "ui/seeded_random.h"

namespace curvata {
namespace {

using testing::KeyCase;
using testing::RecordingCaptionBox;
using testing::RecordingSurface;

// A case that types exactly one character passes it on; otherwise the character stays 0 and the
// key is known by its name and modifiers.
KeyStroke StrokeOf(const KeyCase& c) {
  KeyStroke key{0, NamedKeyCalled(c.name), c.keypad, c.digitRow, c.shift, c.ctrl, c.alt, c.meta};
  // The table's characters are ASCII.
  if (c.types.size() == 1) key.character = static_cast<unsigned char>(c.types[0]);
  return key;
}

// One exercise window in a case's situation, on recording surfaces.
struct Situated {
  // The fixed seed matters: two windows built from the same case draw the same random numbers, so
  // their snapshots can be compared.
  explicit Situated(const KeyCase& c)
      : random(7), window(Layout::Large, DrawingUnitTwipsX(Layout::Large, kLargeScreen),
                          DrawingUnitTwipsY(Layout::Large, kLargeScreen), random) {
    window.Load(surface, vaxis, static_cast<std::int16_t>(testing::ProgramOf(c)));
    testing::ReachSituation(c, window, [this](Control control, int index) { window.Click(control, index); });
  }
  testing::Snapshot Take() const { return testing::SnapshotOf(window, surface); }

  // Members are built in this order, so the random source exists before the window that takes it.
  SeededRandomSource random;
  RecordingSurface surface;
  RecordingCaptionBox vaxis;
  ExerciseWindow window;
};

// What a front end does with the key map's answer, as a student notices it.
struct Outcome {
  // True when the key is not used up and ordinary handling should continue.
  bool goesOn = false;
  std::vector<float> tone;
  bool toneStopped = false;
};

Outcome Act(ExerciseWindow& window, KeyInput input) {
  switch (input.effect) {
    case KeyEffect::Pass: return {true, {}, false};
    case KeyEffect::Ignore: return {false, {}, false};
    case KeyEffect::Type: window.KeyPress(input.value); return {};
    // Braced values are evaluated left to right, so the pen has moved before its tone is read.
    case KeyEffect::MovePen: window.PenKey(static_cast<PenMove>(input.value)); return {false, window.PenToneNow(), false};
    // With no visible default button the press returns false and the key goes on.
    case KeyEffect::PressDefault: return {!window.PressDefaultButton(), {}, false};
    case KeyEffect::Listen: return {false, ToneOfNumber(window, input.value), false};
    case KeyEffect::StopTone: return {true, {}, true};
    case KeyEffect::Watch: window.AskToWatch(); return {};
  }
  return {};
}

// A picked number is marked by one of two labels, so either of them reveals the pick.
bool MarkShown(const ExerciseView& view, int number) {
  return view(Control::lblNo, number).visible || view(Control::lblRight, number).visible;
}

// Each key of the table, in its situation, does what the table says and nothing else.
TEST(KeyMap, EveryKeyOfTheTable) {
  for (const KeyCase& c : testing::KeyCases()) {
    SCOPED_TRACE(c.label);
    Situated at(c);
    const testing::Snapshot before = at.Take();
    const Outcome outcome = Act(at.window, KeyInputOf(StrokeOf(c), at.window));
    EXPECT_EQ(outcome.goesOn, c.goesOn);
    EXPECT_EQ(outcome.toneStopped, c.stopsTone);
    // For picks = 2, number 2 must carry a mark and 1 and 3 must not. A case with picks = 0 skips
    // the loop.
    for (int n = 1; n <= 3 && c.picks != 0; ++n) EXPECT_EQ(MarkShown(at.window.View(), n), n == c.picks) << n;
    if (c.tone != 0) {
      EXPECT_FALSE(outcome.tone.empty());
      EXPECT_EQ(outcome.tone, ToneOfNumber(at.window, c.tone));
    } else if (!c.pen.empty()) {
      EXPECT_TRUE(testing::PenHeardAsExpected(c.pen, outcome.tone)) << testing::PitchOf(outcome.tone) << " Hz";
    } else {
      EXPECT_TRUE(outcome.tone.empty());
    }
    if (c.reads) {
      EXPECT_EQ(at.window.View()(Control::lblErrorMess).text, *c.reads);
    }
    const std::optional<WatchOffer> watched = at.window.TakeWatchAsked();
    EXPECT_EQ(watched.has_value(), c.watches) << "the Watch view asked for";
    if (watched) {
      EXPECT_EQ(watched, at.window.View().watchOffers.back()) << "the graph offered last";
    }
    if (!c.presses.empty()) {
      // A key that presses a button must leave the window exactly as a click on that button leaves
      // a twin in the same situation.
      Situated twin(c);
      twin.window.Click(*ControlNamed(c.presses), 0);
      testing::ExpectSame(at.Take(), twin.Take());
    }
    // Cases that only sound a tone or ask for the Watch view are included: they must not change
    // the window.
    if (c.picks == 0 && c.presses.empty() && c.pen.empty() && !c.reads) testing::ExpectSame(at.Take(), before);
  }
}

}  // namespace
}  // namespace curvata
