// Plays one whole practice session, the same every run, for instruction counts under
// callgrind: all twenty problems, every third one first missed by a click on a wrong
// number on the graph, then the review pass of the missed ones to the closing message.
// Each input is followed by the repaint it scheduled.
//
//   QT_HASH_SEED=0 valgrind --tool=callgrind --toggle-collect='*PlayScriptedSession*' scripted_session
#include <QApplication>
#include <cstdio>

#include "exercise_host.h"

namespace curvata::bench {
namespace {

constexpr std::uint64_t kSeed = 20;
constexpr ScreenInfo kScreen{1280, 1024, 15, 15};

struct Outcome {
  int shown = 0;
  int missed = 0;
};

// Not inlined, so that callgrind can count this part alone.
[[gnu::noinline]] Outcome PlayScriptedSession(ExerciseHost& host) {
  Outcome outcome;
  host.Create().Load(2);
  host.Show();
  const ExerciseState& s = host.state();
  bool firstPass = true;
  while (outcome.shown < 60) {
    ++outcome.shown;
    if (firstPass && s.ProblemNum % 3 == 0) {
      host.Click(Control::lblGRAnsClick, s.GraphNumber[3]);
      ++outcome.missed;
    } else if (outcome.shown % 2 == 0) {
      host.Click(Control::lblAnsClick, s.GraphNumber[1]);
    }
    QApplication::processEvents();
    // A click that answered right ended the problem; the practice may have ended with it.
    ExerciseEvents told = host.TakeEvents();
    if (const PickJudged* clicked = FirstOf<PickJudged>(told); clicked == nullptr || !clicked->right) {
      host.Digit(s.GraphNumber[1]);
      QApplication::processEvents();
      told = host.TakeEvents();
    }
    if (Tells<ProgramFinished>(told)) break;
    firstPass = firstPass && !host.form().Widget(Control::btnReviewMissed)->isVisibleTo(&host.form());
    host.Enter();
    QApplication::processEvents();
  }
  host.Close();
  return outcome;
}

}  // namespace
}  // namespace curvata::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  curvata::bench::ExerciseHost host(curvata::bench::kScreen, curvata::bench::kSeed);
  const curvata::bench::Outcome outcome = curvata::bench::PlayScriptedSession(host);
  std::printf("scripted session: %d problems shown, %d missed once\n", outcome.shown, outcome.missed);
  return outcome.shown >= 20 ? 0 : 1;
}
