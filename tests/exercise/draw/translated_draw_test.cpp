// Draw the Story in Spanish and German as a teacher would word it: the messages after Check and
// the sketch read aloud by D, and the captions and story of the stories whose words a teacher
// mended, each as the window shows it.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "exercise/problems/marking_points.h"
#include "exercise/problems/problem_bank.h"
#include "exercise/window/exercise_window.h"
#include "support/language_choice.h"
#include "support/lesson_data.h"
#include "support/recording_surface.h"
#include "ui/catalogue.h"

namespace curvata {
namespace {

using Stroke = std::vector<std::array<double, 2>>;  // places across and heights up, in hundredths

// The window on story `story` alone, in the large layout at 15 twips a drawing unit.
class OneStory {
 public:
  explicit OneStory(int story) : window_(Layout::Large, 15, 15, random_) {
    window_.ChooseProblems({story});
    window_.Load(surface_, vaxis_, static_cast<std::int16_t>(Program::Draw));
  }

  // Each stroke is one press, drag and lift of the mouse on the graph.
  void Draw(const std::vector<Stroke>& strokes) {
    const auto& frame = testing::LessonData()["frames"]["large"];
    const auto of = [&](const char* name) { return frame[name].get<double>(); };
    const auto twipsX = [&](double place) { return 15 * (of("originX") + place / 100 * of("width")); };
    const auto twipsY = [&](double height) { return 15 * (of("originY") - height / 100 * of("height")); };
    for (const Stroke& stroke : strokes) {
      window_.PointerDown(twipsX(stroke.front()[0]), twipsY(stroke.front()[1]));
      for (const auto& [place, height] : stroke) window_.PointerMove(twipsX(place), twipsY(height));
      window_.PointerUp();
    }
  }

  std::string Shown(Control control) const { return window_.View()(control).text; }
  ExerciseWindow& Window() { return window_; }

 private:
  testing::ScriptedRandom random_;
  testing::RecordingSurface surface_;
  testing::RecordingCaptionBox vaxis_;
  ExerciseWindow window_;
};

TEST(TranslatedDraw, EachMessageReadsAsATeacherWouldSayIt) {
  enum class Then { Check, Read };
  const Stroke kLateStart = {{30, 24}, {100, 80}};
  const Stroke kBothEndsOut = {{20, 16}, {80, 64}};
  const std::vector<Stroke> kGap = {{{0, 0}, {30, 24}}, {{60, 48}, {100, 80}}};
  const Stroke kRiseThenFall = {{0, 0}, {70, 56}, {100, 20}};
  const struct {
    const char* language;
    int story;
    std::vector<Stroke> sketch;
    Then then;
    const char* shown;
  } kCases[] = {
      {"de", 12, {kLateStart}, Then::Check,
       "Dein Graph lässt den Anfang aus, aber auch dort läuft die Geschichte. Zeichne ihn auch dort."},
      {"de", 12, {kBothEndsOut}, Then::Check,
       "Dein Graph lässt den Anfang und das Ende aus, aber auch dort läuft die Geschichte. Zeichne ihn auch dort."},
      {"de", 12, kGap, Then::Check,
       "Dein Graph lässt ein Stück zwischendurch aus, aber auch dort läuft die Geschichte. Zeichne ihn auch dort."},
      {"de", 12, {kRiseThenFall}, Then::Check, "Jede gearbeitete Stunde vergrößert den Verdienst: Sein Graph fällt nie."},
      {"de", 1, {{{0, 50}, {50, 20}, {100, 50}}}, Then::Check,
       "Dein Graph kommt nie bis auf null herunter, aber das Auto steht am Stoppschild still."},
      // Each kind of stretch after "dann", with the graph as its subject.
      {"de", 12, {{{0, 0}, {30, 60}, {60, 20}, {100, 80}}}, Then::Read,
       "Dein Graph beginnt bei null; steigt, dann fällt er, dann steigt er; endet über null."},
      {"de", 12, {testing::TracedSketch(15)}, Then::Read,
       "Dein Graph beginnt bei null; steigt, dann fällt er senkrecht auf null ab, dann bleibt er bei null; endet bei null."},
      {"de", 12, {{{20, 40}}, {{50, 40}}}, Then::Read, "Dein Graph besteht aus 2 getrennten Stücken: ein einzelner Punkt; dann ein einzelner Punkt."},
      {"es", 12, {kLateStart}, Then::Check, "Tu gráfica deja fuera el principio de la historia. Complétala también ahí."},
      {"es", 12, {kBothEndsOut}, Then::Check,
       "Tu gráfica deja fuera el principio y el final de la historia. Complétala también ahí."},
      {"es", 12, kGap, Then::Check, "Tu gráfica deja fuera un tramo intermedio de la historia. Complétala también ahí."},
      {"es", 12, {kRiseThenFall}, Then::Check, "Cada hora trabajada aumenta los ingresos: su gráfica nunca baja."},
      {"es", 20, {{{0, 77}, {50, 0}, {100, 77}}}, Then::Check,
       "Tu gráfica baja hasta cero, pero este auto nunca se detiene: solo frena."},
      {"es", 12, {{{0, 70}, {60, 70}, {60.4, 0}, {100, 0}}}, Then::Read,
       "Tu gráfica empieza sobre cero; se mantiene horizontal, luego cae en vertical hasta cero, luego se queda en cero; termina en cero."},
  };
  for (const auto& c : kCases) {
    const testing::LanguageChoice language({c.language});
    OneStory draw(c.story);
    draw.Draw(c.sketch);
    if (c.then == Then::Check) {
      EXPECT_TRUE(draw.Window().PressDefaultButton()) << "Check is the default button";
    } else {
      draw.Window().KeyPress('d');
    }
    EXPECT_EQ(draw.Shown(Control::lblErrorMess), c.shown) << c.language << ", story " << c.story;
  }
}

// Whether a message reads as a whole sentence: every value filled in, no word left out before a
// stop or a comma, and a full stop or an exclamation mark at its end.
bool WholeSentence(const std::string& text) {
  const bool gap = text.find_first_of("{}") != std::string::npos || text.find("  ") != std::string::npos ||
                   text.find(" .") != std::string::npos || text.find(" ;") != std::string::npos ||
                   text.find(" ,") != std::string::npos || text.find(";;") != std::string::npos ||
                   text.find(": .") != std::string::npos || text.find(",.") != std::string::npos;
  return !text.empty() && !gap && text.front() != ' ' && (text.back() == '.' || text.back() == '!');
}

TEST(TranslatedDraw, EveryVerdictAndEveryReadingIsAWholeSentenceInEachLanguage) {
  // Sketches that reach every form: each kind of stretch, at zero and above it, every part of the
  // time left out, separate pieces and dots.
  const std::vector<std::vector<Stroke>> kSketches = {
      {{{0, 0}, {30, 60}, {60, 20}, {100, 80}}},
      {{{0, 70}, {40, 70}, {40.4, 0}, {100, 0}}},
      {{{0, 50}, {50, 0}, {70, 0}, {100, 40}}},
      {{{0, 0}, {100, 0}}},
      {{{0, 60}, {100, 62}}},
      {{{30, 24}, {100, 80}}},
      {{{0, 0}, {60, 48}}},
      {{{20, 16}, {80, 64}}},
      {{{0, 0}, {30, 24}}, {{60, 48}, {100, 80}}},
      {{{40, 40}}},
      {{{20, 40}}, {{50, 40}}, {{80, 40}}},
  };
  for (const char* lang : {"en", "de", "es"}) {
    const testing::LanguageChoice language({lang});
    for (int story = 1; story <= kProblemCount; ++story) {
      for (const MarkingPoint& point : MarkingPointsOf(story)) {
        EXPECT_TRUE(WholeSentence(std::string(Tr(point.reason)))) << lang << ", story " << story << ": " << Tr(point.reason);
      }
      EXPECT_TRUE(WholeSentence(std::string(Tr(MarkingNoteOf(story))))) << lang << ", story " << story;
      for (const auto& sketch : kSketches) {
        for (const bool check : {true, false}) {
          OneStory draw(story);
          draw.Draw(sketch);
          if (check) draw.Window().PressDefaultButton();
          else draw.Window().KeyPress('d');
          const std::string shown = draw.Shown(Control::lblErrorMess);
          EXPECT_TRUE(WholeSentence(shown)) << lang << ", story " << story << (check ? ", checked: " : ", read: ") << shown;
        }
      }
    }
  }
}

// The gas a trip has used so far, not the litres a hundred kilometres take, which stay level on flat
// land; in words short enough for the vertical caption, which prints a letter a line.
TEST(TranslatedDraw, TheMendedCaptionsAndStorySayWhatTheGraphShows) {
  const struct {
    const char* language;
    int story;
    const char* up;
    const char* storyText;  // nullptr: not one a teacher mended
  } kCases[] = {
      {"de", 11, "Gesamtverbrauch", "Verbrauchtes Benzin auf einer Fahrt im Flachland."},
      {"de", 12, "Gesamtverdienst", nullptr},
      {"es", 11, "consumo total", nullptr},
  };
  for (const auto& c : kCases) {
    const testing::LanguageChoice language({c.language});
    const OneStory draw(c.story);
    EXPECT_EQ(draw.Shown(Control::picVaxis), c.up) << c.language << ", story " << c.story;
    if (c.storyText != nullptr) {
      EXPECT_EQ(draw.Shown(Control::lblStory), c.storyText) << c.language;
    }
  }
}

}  // namespace
}  // namespace curvata
