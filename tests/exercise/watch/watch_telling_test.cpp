// A watched graph told as its story's event, a whole sentence for each run, in English, Spanish
// and German: every kind of run in every story, with the subject's gender and number kept in
// each sentence, and the stories' own graphs told as a teacher tells them.
#include "exercise/watch/watch_telling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/curves/curve_profile.h"
#include "exercise/problems/problem_bank.h"
#include "exercise/state/layout.h"
#include "support/language_choice.h"

namespace curvata {
namespace {

// Heights f(place) from place `from` to `to`, nothing drawn elsewhere.
CurveProfile Curve(const std::function<double(double)>& f, int from = 0, int to = kProfileSamples - 1) {
  CurveProfile h(kProfileSamples, std::nan(""));
  for (int p = from; p <= to; ++p) h[static_cast<std::size_t>(p)] = f(p / 100.0);
  return h;
}

// Straight lines through the points (place, height), a vertical step where two share a place.
CurveProfile Lines(const std::vector<std::pair<double, double>>& points) {
  return Curve([&](double x) {
    const double place = x * 100;
    std::size_t k = 1;
    while (k + 1 < points.size() && points[k].first <= place) ++k;
    const auto& [x0, y0] = points[k - 1];
    const auto& [x1, y1] = points[k];
    return x1 <= x0 ? y1 : y0 + (y1 - y0) * (place - x0) / (x1 - x0);
  });
}

// Each kind of run a graph can hold, alone or among others, as small known graphs.
struct KindOfRun {
  const char* what;
  CurveProfile heights;
};
const std::vector<KindOfRun>& Kinds() {
  static const std::vector<KindOfRun> kinds = {
      {"a rise", Lines({{0, 20}, {100, 80}})},
      {"a fall", Lines({{0, 80}, {100, 20}})},
      {"a level stretch above zero", Lines({{0, 50}, {100, 50}})},
      {"a stretch at zero", Lines({{0, 0}, {100, 0}})},
      {"a fall to zero, then zero", Lines({{0, 80}, {60, 0}, {100, 0}})},
      {"a sudden drop", Lines({{0, 80}, {50, 80}, {50, 30}, {100, 30}})},
      {"a sudden drop to zero", Lines({{0, 70}, {60, 70}, {60, 0}, {100, 0}})},
      {"a rise from zero", Lines({{0, 0}, {100, 70}})},
      {"a straight rise drawn by an unsteady hand", Curve([](double x) { return 20 + 60 * x + 3 * std::sin(170 * x); })},
      // Five times as steep at one end as at the other.
      {"a rise bending up", Curve([](double x) { return 10 + 16 * x + 64 * x * x; })},
      {"a rise bending down", Curve([](double x) { return 90 - 16 * (1 - x) - 64 * (1 - x) * (1 - x); })},
      {"a fall bending down", Curve([](double x) { return 90 - 16 * x - 64 * x * x; })},
      {"a fall bending up", Curve([](double x) { return 10 + 16 * (1 - x) + 64 * (1 - x) * (1 - x); })},
      {"a stop and go, a while at zero", Lines({{0, 60}, {35, 0}, {65, 0}, {100, 60}})},
      {"a rise with a gap", [] {
         CurveProfile h = Lines({{0, 10}, {100, 90}});
         for (int p = 35; p <= 60; ++p) h[static_cast<std::size_t>(p)] = std::nan("");
         return h;
       }()},
  };
  return kinds;
}

constexpr const char* kLanguages[] = {"en", "es", "de"};

bool StartsWithCapital(std::string_view line) {
  if (!line.empty() && line.front() >= 'A' && line.front() <= 'Z') return true;
  for (const std::string_view capital : {"Á", "É", "Í", "Ó", "Ú", "Ñ", "Ä", "Ö", "Ü"}) {
    if (line.starts_with(capital)) return true;
  }
  return false;
}

// One whole sentence: a capital first, a full stop last, and no other sentence's end or
// placeholder in between.
void ExpectOneSentence(const std::string& line) {
  EXPECT_TRUE(StartsWithCapital(line)) << line;
  EXPECT_TRUE(line.ends_with('.')) << line;
  for (const char* inside : {". ", "! ", "? ", "{", "}", "\n"}) EXPECT_EQ(line.find(inside), std::string::npos) << line;
}

TEST(WatchTelling, EveryRunOfEveryStoryIsOneWholeSentenceInEachLanguage) {
  for (const char* language : kLanguages) {
    testing::LanguageChoice choice({language});
    for (int story = 1; story <= kProblemCount; ++story) {
      std::set<std::string> lines;
      for (const KindOfRun& kind : Kinds()) {
        SCOPED_TRACE(std::string(language) + ", story " + std::to_string(story) + ", " + kind.what);
        const std::vector<ToldRun> told = TellingOf(story, kind.heights);
        ASSERT_FALSE(told.empty());
        // Each drawn place in exactly one run, the runs from left to right, no place of a gap in any.
        std::vector<int> runsAt(kProfileSamples, 0);
        int previous = -1;
        for (const ToldRun& run : told) {
          ExpectOneSentence(run.line);
          lines.insert(run.line);
          EXPECT_GT(run.from, previous);
          EXPECT_LE(run.from, run.to);
          for (int p = run.from; p <= run.to; ++p) ++runsAt[static_cast<std::size_t>(p)];
          previous = run.to;
        }
        for (int p = 0; p < kProfileSamples; ++p) {
          EXPECT_EQ(runsAt[static_cast<std::size_t>(p)], std::isnan(kind.heights[static_cast<std::size_t>(p)]) ? 0 : 1)
              << "place " << p;
        }
      }
      // A rise, a fall, each with its three manners, a fall to zero, level, zero, a drop, a drop to
      // zero: each its own sentence.
      EXPECT_EQ(lines.size(), 11U) << language << ", story " << story;
    }
  }
}

const CurveProfile& KindNamed(std::string_view what) {
  for (const KindOfRun& kind : Kinds()) {
    if (kind.what == what) return kind.heights;
  }
  throw std::out_of_range(std::string(what));
}

// The candle, each kind of run as a teacher would tell it.
TEST(WatchTelling, EachKindOfRunIsToldInTheStorysWords) {
  const struct {
    const char* kind;
    std::vector<std::string> lines;
  } kCases[] = {
      {"a rise", {"The candle gets longer, steadily."}},
      {"a straight rise drawn by an unsteady hand", {"The candle gets longer, steadily."}},
      {"a level stretch above zero", {"The candle stays the same length."}},
      {"a rise bending up", {"The candle gets longer, faster and faster."}},
      {"a rise bending down", {"The candle gets longer, but more and more slowly."}},
      {"a fall bending down", {"The candle gets shorter, faster and faster."}},
      {"a fall bending up", {"The candle gets shorter, but more and more slowly."}},
      {"a fall to zero, then zero", {"The candle burns down to nothing.", "There is no candle."}},
      {"a sudden drop", {"The candle stays the same length.", "The candle suddenly gets shorter.", "The candle stays the same length."}},
      {"a sudden drop to zero", {"The candle stays the same length.", "The candle is suddenly gone.", "There is no candle."}},
      {"a rise with a gap", {"The candle gets longer, steadily.", "The candle gets longer, steadily."}},
  };
  for (const auto& c : kCases) {
    std::vector<std::string> lines;
    for (const ToldRun& run : TellingOf(13, KindNamed(c.kind))) lines.push_back(run.line);
    EXPECT_EQ(lines, c.lines) << c.kind;
  }
  // The runs on each side of the gap end where the graph does.
  const std::vector<ToldRun> gap = TellingOf(13, KindNamed("a rise with a gap"));
  ASSERT_EQ(gap.size(), 2U);
  EXPECT_EQ(gap[0].from, 0);
  EXPECT_EQ(gap[0].to, 34);
  EXPECT_EQ(gap[1].from, 61);
  EXPECT_EQ(gap[1].to, 100);
}

// What agrees with the subject: its gender and number; none where the subject is "you" (tú, du),
// whom no form may give a gender.
enum class Agrees { Masculine, Feminine, Neuter, MasculinePlural, FemininePlural, None };

struct Form {
  std::string word;
  Agrees agrees;
};

// The Spanish adjectives and participles the sentences give their subject, in all four forms.
std::vector<Form> SpanishForms() {
  std::vector<Form> forms;
  for (const std::string stem : {"parad", "quiet", "detenid", "vací", "llen", "sec", "alt", "larg", "cort", "nul", "gastad"}) {
    for (const auto& [ending, agrees] : {std::pair{"o", Agrees::Masculine}, std::pair{"a", Agrees::Feminine},
                                          std::pair{"os", Agrees::MasculinePlural}, std::pair{"as", Agrees::FemininePlural}}) {
      forms.push_back({stem + ending, agrees});
    }
  }
  return forms;
}

// The German articles and pronouns of the subject.
const std::vector<Form> kGermanForms = {
    {"der", Agrees::Masculine}, {"den", Agrees::Masculine}, {"er", Agrees::Masculine}, {"ihn", Agrees::Masculine},
    {"die", Agrees::Feminine},  {"sie", Agrees::Feminine},  {"das", Agrees::Neuter},   {"es", Agrees::Neuter},
};

struct Subject {
  Agrees es;
  const char* esNoun;     // the subject's noun, with its article wherever it has one
  const char* esArticle;
  Agrees de;
};

// Story 1 to 20: el auto, el carrito, tú, la bicicleta, el perro, el árbol, el castillo, el agua
// (feminine, with "el"), el área (the same), el río, la gasolina, los ingresos, la vela, el avión,
// el carrito, el auto, el asiento, el yoyó, la canica, el auto; das Auto, der Handwagen, du, das
// Fahrrad, der Hund, der Baum, die Sandburg, das Wasser, der Flächeninhalt, der Fluss, die
// Benzinmenge, der Verdienst, die Kerze, das Flugzeug, der Handwagen, das Auto, die Gondel, das
// Jo-Jo, die Murmel, das Auto.
const Subject kSubjects[kProblemCount] = {
    {Agrees::Masculine, "auto", "el", Agrees::Neuter},          {Agrees::Masculine, "carrito", "el", Agrees::Masculine},
    {Agrees::None, "", "", Agrees::None},                       {Agrees::Feminine, "bicicleta", "la", Agrees::Neuter},
    {Agrees::Masculine, "perro", "el", Agrees::Masculine},      {Agrees::Masculine, "árbol", "el", Agrees::Masculine},
    {Agrees::Masculine, "castillo", "el", Agrees::Feminine},    {Agrees::Feminine, "agua", "el", Agrees::Neuter},
    {Agrees::Feminine, "área", "el", Agrees::Masculine},        {Agrees::Masculine, "río", "el", Agrees::Masculine},
    {Agrees::Feminine, "gasolina", "la", Agrees::Feminine},     {Agrees::MasculinePlural, "ingresos", "los", Agrees::Masculine},
    {Agrees::Feminine, "vela", "la", Agrees::Feminine},         {Agrees::Masculine, "avión", "el", Agrees::Neuter},
    {Agrees::Masculine, "carrito", "el", Agrees::Masculine},    {Agrees::Masculine, "auto", "el", Agrees::Neuter},
    {Agrees::Masculine, "asiento", "el", Agrees::Feminine},     {Agrees::Masculine, "yoyó", "el", Agrees::Neuter},
    {Agrees::Feminine, "canica", "la", Agrees::Feminine},       {Agrees::Masculine, "auto", "el", Agrees::Neuter},
};

// The sentence's words, lower case, letters of any script kept together.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words(1);
  for (const char c : line) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (static_cast<unsigned char>(c) >= 0x80);
    if (letter) words.back() += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    else if (!words.back().empty()) words.emplace_back();
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

// Every sentence story `story` tells, in the chosen language.
std::set<std::string> LinesOf(int story) {
  std::set<std::string> lines;
  for (const KindOfRun& kind : Kinds()) {
    for (const ToldRun& run : TellingOf(story, kind.heights)) lines.insert(run.line);
  }
  return lines;
}

TEST(WatchTelling, EachSentenceAgreesWithItsSubject) {
  const std::vector<Form> spanish = SpanishForms();
  for (const auto& [language, forms] : {std::pair{"es", &spanish}, std::pair{"de", &kGermanForms}}) {
    testing::LanguageChoice choice({language});
    for (int story = 1; story <= kProblemCount; ++story) {
      const Subject& subject = kSubjects[story - 1];
      const Agrees agrees = std::string_view(language) == "es" ? subject.es : subject.de;
      for (const std::string& line : LinesOf(story)) {
        const std::vector<std::string> words = Words(line);
        for (std::size_t w = 0; w < words.size(); ++w) {
          for (const Form& form : *forms) {
            EXPECT_FALSE(words[w] == form.word && form.agrees != agrees) << "story " << story << ": " << line;
          }
          // A Spanish subject's article is its own: el agua, never la agua.
          const bool article = words[w] == "el" || words[w] == "la" || words[w] == "los" || words[w] == "las";
          if (std::string_view(language) == "es" && article && w + 1 < words.size() && words[w + 1] == subject.esNoun) {
            EXPECT_EQ(words[w], subject.esArticle) << "story " << story << ": " << line;
          }
        }
      }
    }
  }
}

std::vector<std::string> TellingOfOwnGraph(int story) {
  std::vector<std::string> lines;
  for (const ToldRun& run : TellingOf(story, ProfileOfShape(Layout::Large, story))) lines.push_back(run.line);
  return lines;
}

TEST(WatchTelling, AStorysOwnGraphIsToldAsATeacherTellsIt) {
  const struct {
    const char* language;
    int story;
    std::vector<std::string> lines;
  } kCases[] = {
      {"en", 13, {"The candle gets shorter, steadily."}},
      {"en", 1, {"The car slows down and stops.", "The car stands still.", "The car speeds up, steadily."}},
      {"en", 16, {"The car keeps the same speed.", "The car stops suddenly.", "The car stands still."}},
      {"en", 15, {"The wagon speeds up, more and more sharply.", "The wagon stops suddenly.", "The wagon stands still."}},
      {"en", 19, {"The marble rolls to a stop.", "The marble lies still."}},
      {"en", 9, {"As the side gets longer, the area grows faster and faster."}},
      {"en", 5, {"The dog lies still."}},
      {"en", 14, {"The airplane keeps the same speed."}},
      {"en", 8, {"The tub empties.", "The tub is empty."}},
      {"de", 13, {"Die Kerze wird gleichmäßig kürzer."}},
      {"de", 1, {"Das Auto wird langsamer und bleibt stehen.", "Das Auto steht still.", "Das Auto wird gleichmäßig schneller."}},
      {"es", 8, {"La bañera se vacía.", "La bañera está vacía."}},
      {"es", 16, {"El auto va a velocidad constante.", "El auto se detiene de golpe.", "El auto está parado."}},
  };
  for (const auto& c : kCases) {
    testing::LanguageChoice choice({c.language});
    EXPECT_EQ(TellingOfOwnGraph(c.story), c.lines) << c.language << ", story " << c.story;
  }
}

}  // namespace
}  // namespace curvata
