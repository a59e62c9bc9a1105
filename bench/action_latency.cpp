// Times each action of the exercise window from its input event to the finished drawing:
// the view rendered onto the widgets and the surface's image brought up to date. A
// second column adds the repaint that the action scheduled, as the event loop runs it.
// Every practice problem is missed once, then answered; the review pass answers right.
// A practice action is keyed by the problem it acts on or shows, so each problem's time is
// the best of its repetitions over the seeded sessions.
//
//   action_latency [SESSIONS]    (default 20 per layout, after one unmeasured warm-up)
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "exercise_host.h"
#include "median.h"

namespace curvata::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kMedianTargetMs = 1.0;
constexpr double kWorstTargetMs = 2.0;
constexpr int kExtraStarts = 4;
// The whole lesson: T "Taller", C Continue (Enter), digits the answers.
constexpr std::string_view kLesson = "TC1C3CC3C2C1C";

struct Timing {
  double drawn;  // ms to the rendered view and the finished image
  double shown;  // ms to the repainted window
};

template <typename Event>
Timing Time(const ExerciseForm& form, Event event) {
  const auto start = Clock::now();
  event();
  form.Surface().Image();  // ends the strokes still open on the image
  const auto drawn = Clock::now();
  QApplication::processEvents();
  const auto shown = Clock::now();
  return {std::chrono::duration<double, std::milli>(drawn - start).count(),
          std::chrono::duration<double, std::milli>(shown - start).count()};
}

// Samples of each action, kept apart by what they act on (a problem, a lesson step).
class Recorder {
 public:
  void Add(const std::string& action, int key, Timing t) {
    auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.action == action; });
    if (row == rows_.end()) row = rows_.insert(rows_.end(), Row{action, {}, {}});
    row->drawn[key].push_back(t.drawn);
    row->shown.push_back(t.shown);
  }

  // Each key's time is the best of its repetitions: on a shared machine the noise only adds.
  // Over the keys, the median and the worst of those; then the median and the slowest of all
  // samples, noise included, and the median time to the repainted window.
  void Print() const {
    std::printf("  %-44s %5s %8s %8s %8s %8s %8s  %s\n", "action (ms)", "keys", "median", "worst", "all med",
                "all max", "+repaint", "target");
    for (const Row& row : rows_) {
      std::vector<double> best;
      std::vector<double> all;
      for (const auto& [key, samples] : row.drawn) {
        best.push_back(*std::min_element(samples.begin(), samples.end()));
        all.insert(all.end(), samples.begin(), samples.end());
      }
      const double median = Median(best);
      const double worst = *std::max_element(best.begin(), best.end());
      const bool met = median < kMedianTargetMs && worst < kWorstTargetMs;
      std::printf("  %-44s %5zu %8.3f %8.3f %8.3f %8.3f %8.3f  %s\n", row.action.c_str(), best.size(), median, worst,
                  Median(all), *std::max_element(all.begin(), all.end()), Median(row.shown), met ? "met" : "MISSED");
    }
  }

 private:
  struct Row {
    std::string action;
    std::map<int, std::vector<double>> drawn;
    std::vector<double> shown;
  };
  std::vector<Row> rows_;
};

// Opens a new window on the practice problems; "+repaint" is the showing of the window.
ExerciseForm& StartPractice(ExerciseHost& host, Recorder& rec) {
  const auto opening = Clock::now();
  ExerciseForm& form = host.Create();
  Timing start = Time(form, [&] { form.Load(2); });
  host.Show();
  start.shown = std::chrono::duration<double, std::milli>(Clock::now() - opening).count();
  rec.Add("start practice", host.state().ProblemNum, start);
  return form;
}

void PlayPractice(ExerciseHost& host, Recorder& rec) {
  // A start happens once a session: a few more give each first problem its repetitions.
  for (int i = 0; i < kExtraStarts; ++i) {
    StartPractice(host, rec);
    host.Close();
  }
  ExerciseForm& form = StartPractice(host, rec);
  const ExerciseState& s = host.state();
  bool firstPass = true;
  for (;;) {
    const int problem = s.ProblemNum;
    if (firstPass) rec.Add("wrong answer", problem, Time(form, [&] { host.Digit(s.GraphNumber[2]); }));
    rec.Add("right answer, erasing the wrong curves", problem, Time(form, [&] { host.Digit(s.GraphNumber[1]); }));
    if (Tells<ProgramFinished>(host.TakeEvents())) break;
    const bool review = form.Widget(Control::btnReviewMissed)->isVisibleTo(&form);
    const Timing next = Time(form, [&] { host.Enter(); });
    rec.Add(review ? "review missed problems" : "next problem", s.ProblemNum, next);
    firstPass = firstPass && !review;
  }
  host.Close();
}

std::string LessonAction(char input, const ExerciseState& s) {
  switch (input) {
    case 'T': return "introduction: Taller";
    case 'C':
      return "introduction: Continue to step " + std::to_string(s.IntroStep) + (s.IntroStep == 7 ? ", practice" : "");
    default: return "introduction: answer to question " + std::to_string(s.IntroQuestion);
  }
}

bool PlayLesson(ExerciseHost& host, Recorder& rec) {
  ExerciseForm& form = host.Create();
  const ExerciseState& s = host.state();
  rec.Add("start introduction", 0, Time(form, [&] { form.Load(1); }));
  host.Show();
  for (const char input : kLesson) {
    const std::string action = LessonAction(input, s);
    rec.Add(action, 0, Time(form, [&] {
              if (input == 'T') {
                host.Click(Control::btnTallerShorter, 0);
              } else if (input == 'C') {
                host.Enter();
              } else {
                host.Digit(input - '0');
              }
            }));
  }
  const bool handedOver = s.IntroMode == 0 && s.AcceptAnswer == -1;
  host.Close();
  return handedOver;
}

bool Measure(const char* name, const ScreenInfo& screen, int sessions) {
  std::printf("Action latency, %s layout (%d x %d screen), %d sessions after one warm-up, platform %s\n", name,
              screen.widthPx, screen.heightPx, sessions, qPrintable(QGuiApplication::platformName()));
  Recorder rec;
  for (int i = 0; i <= sessions; ++i) {
    Recorder warmUp;
    Recorder& into = i == 0 ? warmUp : rec;
    ExerciseHost practice(screen, static_cast<std::uint64_t>(i) + 1);
    PlayPractice(practice, into);
    ExerciseHost lesson(screen, static_cast<std::uint64_t>(i) + 1);
    if (!PlayLesson(lesson, into)) {
      std::fprintf(stderr, "action_latency: the lesson script did not reach the practice problems\n");
      return false;
    }
  }
  rec.Print();
  return true;
}

}  // namespace
}  // namespace curvata::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int sessions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  using curvata::ScreenInfo;
  const bool ok = curvata::bench::Measure("large", ScreenInfo{1280, 1024, 15, 15}, sessions) &&
                  curvata::bench::Measure("small", ScreenInfo{800, 600, 15, 15}, sessions);
  return ok ? 0 : 1;
}
