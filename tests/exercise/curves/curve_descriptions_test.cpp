#include "exercise/curves/curve_descriptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "exercise/curves/curve_profile.h"
#include "support/lesson_data.h"
#include "support/problem_table.h"

namespace curvata {
namespace {

using testing::ProblemTable;

// A text's words, in lower case.
std::vector<std::string> WordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text + " ") {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

// Heights by the words a sighted student would use, in hundredths of the graph's height.
enum class Band { Bottom, Low, Middle, High, Top };

Band BandOf(double height) {
  if (height < 5) return Band::Bottom;
  if (height < 35) return Band::Low;
  if (height < 65) return Band::Middle;
  if (height < 88) return Band::High;
  return Band::Top;
}

// What a stretch of curve does from left to right.
enum class Course { Up, Down, Level, Drop };

struct Reading {
  Band start;
  std::vector<Course> courses;
  Band end;
};

// The curve between two places (percent of the width): its first and last heights and what it
// does between, stretches of less than four places left out unless they are drops.
Reading Read(const CurveProfile& profile, int from, int to) {
  std::vector<double> h;
  for (int i = from; i <= to; ++i) {
    if (!std::isnan(profile[static_cast<std::size_t>(i)])) h.push_back(profile[static_cast<std::size_t>(i)]);
  }
  std::vector<std::pair<Course, int>> runs;
  for (std::size_t i = 1; i < h.size(); ++i) {
    const double d = h[i] - h[i - 1];
    const Course c = d < -15 ? Course::Drop : d > 0.15 ? Course::Up : d < -0.15 ? Course::Down : Course::Level;
    if (!runs.empty() && runs.back().first == c) ++runs.back().second;
    else runs.push_back({c, 1});
  }
  std::vector<Course> courses;
  for (const auto& [course, length] : runs) {
    if (length < 4 && course != Course::Drop && runs.size() > 1) continue;
    if (courses.empty() || courses.back() != course) courses.push_back(course);
  }
  return {BandOf(h.front()), courses, BandOf(h.back())};
}

// The same, from the description's words: the first and last words of height, and the words
// of direction in their order.
Reading Read(const std::string& description) {
  const std::vector<std::string> words = WordsOf(description);
  const std::vector<std::pair<std::string, Band>> kBands = {
      {"bottom", Band::Bottom}, {"low", Band::Low}, {"middle", Band::Middle}, {"high", Band::High}, {"top", Band::Top}};
  const std::vector<std::pair<std::string, Course>> kCourses = {
      {"up", Course::Up},       {"rises", Course::Up},       {"down", Course::Down},        {"falls", Course::Down},
      {"level", Course::Level}, {"drops", Course::Drop}};
  Reading reading{};
  std::vector<Band> bands;
  for (const std::string& w : words) {
    for (const auto& [name, band] : kBands) {
      if (w == name) bands.push_back(band);
    }
    for (const auto& [name, course] : kCourses) {
      if (w == name) reading.courses.push_back(course);
    }
  }
  EXPECT_FALSE(bands.empty()) << description;
  if (!bands.empty()) reading = {bands.front(), reading.courses, bands.back()};
  return reading;
}

void ExpectSame(const Reading& curve, const Reading& words) {
  EXPECT_EQ(static_cast<int>(words.start), static_cast<int>(curve.start)) << "where it starts";
  EXPECT_EQ(static_cast<int>(words.end), static_cast<int>(curve.end)) << "where it ends";
  std::vector<int> said;
  std::vector<int> drawn;
  for (const Course c : words.courses) said.push_back(static_cast<int>(c));
  for (const Course c : curve.courses) drawn.push_back(static_cast<int>(c));
  EXPECT_EQ(said, drawn) << "what it does from left to right (up, down, level, drop)";
}

// Each description says where the curve drawn for it starts and ends, and what it does from left
// to right, in both layouts.
TEST(CurveDescriptions, SayWhatEveryDrawnCurveDoes) {
  for (const Layout layout : {Layout::Large, Layout::Small}) {
    for (int shape = 1; shape <= 20; ++shape) {
      const std::string description(ShapeDescription(shape));
      SCOPED_TRACE("shape " + std::to_string(shape) + ": " + description);
      ExpectSame(Read(ProfileOfShape(layout, shape), 0, 100), Read(description));
    }
  }
  // The speed graph's three parts: up to 50 %, 50 % to 53 %, from 54 % on.
  const CurveProfile car = ProfileOfCarSpeed(Layout::Large);
  const int kParts[3][2] = {{0, 50}, {50, 53}, {54, 100}};
  for (int part = 1; part <= 3; ++part) {
    const std::string description(CarPartDescription(part));
    SCOPED_TRACE("part " + std::to_string(part) + ": " + description);
    ExpectSame(Read(car, kParts[part - 1][0], kParts[part - 1][1]), Read(description));
  }
}

// The words of the stories, the messages and the lesson, less the small words that shapes need too.
std::set<std::string> StoryWords() {
  std::string all;
  for (const testing::ProblemRow& p : ProblemTable()) {
    all += p.story + " " + p.slot2.first + " " + p.slot2.second + " " + p.slot3.first + " " + p.slot3.second + " ";
  }
  for (const char* pointer : {"/introduction/taller", "/introduction/shorter", "/introduction/question1Wrong",
                              "/introduction/question1Right", "/introduction/speedGraph", "/introduction/end"}) {
    all += testing::LessonText(pointer) + " ";
  }
  const std::set<std::string> kShared = {"a",    "and",  "at",  "back", "down", "it",   "of",   "the",
                                         "then", "to",   "up",  "in",   "on",   "more", "and",  "again",
                                         "same", "way",  "is",  "there", "for", "than", "first", "near", "level", "as"};
  std::set<std::string> words;
  for (const std::string& word : WordsOf(all)) {
    if (kShared.count(word) == 0) words.insert(word);
  }
  return words;
}

TEST(CurveDescriptions, UseNoWordOfAnyStoryOrMessage) {
  const std::set<std::string> stories = StoryWords();
  std::vector<std::string> descriptions;
  for (int shape = 1; shape <= 20; ++shape) descriptions.emplace_back(ShapeDescription(shape));
  for (int part = 1; part <= 3; ++part) descriptions.emplace_back(CarPartDescription(part));
  for (const std::string& description : descriptions) {
    for (const std::string& word : WordsOf(description)) {
      EXPECT_EQ(stories.count(word), 0u) << "\"" << word << "\" tells a story in: " << description;
    }
  }
}

// The texts as the lesson's fixture writes them out: each graph named by its number and colour,
// each part by its number, then the shape.
TEST(CurveDescriptions, NameEachGraphByNumberAndColourAndEachPartByNumber) {
  const auto fixture = [](const std::string& pointer) { return testing::ShownLessonText("/curveDescriptions/" + pointer); };
  for (int shape = 1; shape <= 20; ++shape) {
    EXPECT_EQ(ShapeDescription(shape), fixture("shapes/" + std::to_string(shape)));
  }
  for (int number = 1; number <= 3; ++number) {
    const std::string n = std::to_string(number);
    EXPECT_EQ(GraphDescription(number, 13), fixture("graphs/" + n) + fixture("shapes/13"));
    EXPECT_EQ(PartDescription(number), "Part " + n + ": " + fixture("parts/" + n));
  }
  EXPECT_EQ(GraphDescription(4, 1), "");
  EXPECT_EQ(ShapeDescription(21), "");
  EXPECT_EQ(CarPartDescription(0), "");
}

}  // namespace
}  // namespace curvata
