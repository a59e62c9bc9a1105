// A draw worksheet as a teacher prints it: each story under empty axes to draw on, and a key
// that draws each story's graph, and only that one, with the graph in words.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "exercise/problem_list.h"
#include "support/po_file.h"
#include "support/recording_surface.h"
#include "worksheet/key_layout.h"
#include "worksheet/practice_replay.h"
#include "worksheet/printed_curves.h"
#include "worksheet/qt/rendered_page.h"
#include "worksheet/qt/worksheet_run.h"
#include "worksheet/sheet_layout.h"

namespace curvata::testing {
namespace {

struct DrawProblem {
  const char* outline;           // the story's graph in words
  std::vector<int> otherShapes;  // the practice's other two curves, which the key leaves out
};

// Seed 11's first page.
const char* const kProblems = "2,12,13,19";
const std::map<int, DrawProblem> kDrawProblems = {
    {2, {"Starts at the bottom; rises, then falls; ends at the bottom.", {16, 17}}},
    {12, {"Starts at the bottom; rises; ends high.", {10, 13}}},
    {13, {"Starts high; falls; ends low.", {16, 20}}},
    {19, {"Starts high; falls, then stays level; ends at the bottom.", {9, 17}}},
};

// Where on the page a shape's point is printed: the curves' second stroke lies a unit lower,
// and a stretch along the horizontal axis stands just above it.
PointPt OnPage(const ProblemCell& cell, const Percent& p) {
  const double lift = p.up == 0 ? kOffAxisLift : 0;
  return curvata::OnPage(cell, {static_cast<float>(kFrame.x + kFrame.width * p.across / 100),
                                static_cast<float>(kFrame.y - kFrame.height * p.up / 100 + 0.5 - lift)});
}

bool InkedIn(const Image& page, PointPt at, int radius, int number) {
  return page.NumbersNear(at.x * kDpi / 72, at.y * kDpi / 72, radius).count(number) > 0;
}

// Calls `seen` with each pixel's red, green and blue inside the frame, a few units clear of the
// axes and of the captions.
template <typename Seen>
void EachPixelInTheFrame(const Image& page, const ProblemCell& cell, Seen seen) {
  const PointPt from =
      curvata::OnPage(cell, {static_cast<float>(kFrame.x + 4), static_cast<float>(kFrame.y - kFrame.height + 2)});
  const PointPt to =
      curvata::OnPage(cell, {static_cast<float>(kFrame.x + kFrame.width - 2), static_cast<float>(kFrame.y - 4)});
  for (int y = static_cast<int>(from.y * kDpi / 72); y < static_cast<int>(to.y * kDpi / 72); ++y) {
    for (int x = static_cast<int>(from.x * kDpi / 72); x < static_cast<int>(to.x * kDpi / 72); ++x) {
      seen(reinterpret_cast<const unsigned char*>(page.rgb.constData()) + 3 * (y * page.width + x), x, y);
    }
  }
}

// Pixels darker than paper.
int InkInsideTheFrame(const Image& page, const ProblemCell& cell) {
  int ink = 0;
  EachPixelInTheFrame(page, cell, [&](const unsigned char* p, int, int) { ink += p[0] < 200 || p[1] < 200 || p[2] < 200; });
  return ink;
}

// The graph numbers whose print colours the frame shows.
std::set<int> CurveColoursInTheFrame(const Image& page, const ProblemCell& cell) {
  std::set<int> found;
  EachPixelInTheFrame(page, cell, [&](const unsigned char*, int x, int y) {
    for (int n : page.NumbersNear(x, y, 0)) found.insert(n);
  });
  return found;
}

TEST(DrawSheet, EachStoryStandsUnderEmptyAxesAndTheKeyDrawsItsGraphAlone) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("draw.pdf");
  const ProgramRun run =
      Curvata({"--worksheet", pdf, "--draw", "--answers", "--seed", "11", "--paper", "a4", "--problems", kProblems});
  ASSERT_EQ(run.exitCode, 0) << run.err.constData();
  RecordingCaptionBox vaxis;
  const std::vector<SheetProblem> played = Keep(PlayFirstPass(11, vaxis), ParseProblemList(kProblems).problems);
  ASSERT_EQ(played.size(), 4u);

  const QString student = QString::fromUtf8(Poppler("pdftotext", {"-f", "1", "-l", "1", pdf, "-"})).simplified();
  EXPECT_TRUE(student.contains("Draw the graph of each story"));
  EXPECT_TRUE(student.contains("Read each story and draw its graph on the axes above it: one line from left to right, "
                               "one height for each moment."));
  EXPECT_FALSE(student.contains("Which graph?")) << "no numbers to tick";
  const Image sheet = RenderPage(pdf, 1, dir);
  ASSERT_GT(sheet.width, 0);
  const std::vector<ProblemCell> cells = LayOutSheet(Paper::A4, 4, 4, kDrawCells).pages[0].cells;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(TextIn(pdf, 1, cells[i].story).toStdString(), played[i].story) << "position " << i + 1;
    EXPECT_EQ(InkInsideTheFrame(sheet, cells[i]), 0) << "the axes of position " << i + 1 << " are empty";
  }

  const Image key = RenderPage(pdf, 2, dir);
  ASSERT_GT(key.width, 0);
  const std::vector<ProblemCell> entries = LayOutSheet(Paper::A4, 4, 4, kDrawKeyCells).pages[0].cells;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const SheetProblem& problem = played[i];
    const DrawProblem& expected = kDrawProblems.at(problem.problem);
    const std::string where = "problem " + std::to_string(problem.problem);
    EXPECT_EQ(TextIn(pdf, 2, entries[i].story).toStdString(), std::to_string(i + 1) + ". Problem " +
                                                                  std::to_string(problem.problem) + ": " +
                                                                  problem.story + " " + expected.outline);
    for (const Percent& p : kShapePoints.at(problem.problem)) {
      EXPECT_TRUE(InkedIn(key, OnPage(entries[i], p), 5, 1)) << where << " at " << p.across << "%, " << p.up << "%";
    }
    for (const int other : expected.otherShapes) {
      int missed = 0;
      for (const Percent& p : kShapePoints.at(other)) missed += InkedIn(key, OnPage(entries[i], p), 2, 1) ? 0 : 1;
      EXPECT_GT(missed, 0) << where << ": the curve of shape " << other << " is left out";
    }
    EXPECT_EQ(CurveColoursInTheFrame(key, entries[i]), std::set<int>{1}) << where << ": one curve, the story's";
  }
}

TEST(DrawSheet, IsInTheLanguageAskedFor) {
  const testing::PoFile de("de");
  QTemporaryDir dir;
  const QString pdf = dir.filePath("zeichnen.pdf");
  const ProgramRun run = Curvata({"--worksheet", pdf, "--draw", "--answers", "--seed", "11", "--lang", "de", "--problems", "13"});
  ASSERT_EQ(run.exitCode, 0) << run.err.constData();
  const QString text = QString::fromUtf8(Poppler("pdftotext", {pdf, "-"})).simplified();
  const auto has = [&](const std::string& words) { return text.contains(QString::fromStdString(words).simplified()); };
  EXPECT_TRUE(has(de("Draw the graph of each story")));
  EXPECT_TRUE(has(de("Read each story and draw its graph on the axes above it: one line from left to right, one "
                     "height for each moment.")));
  EXPECT_TRUE(has(de("{position}. Problem {number}: {story}",
                     {{"position", "1"}, {"number", "13"}, {"story", de("A burning candle.")}})));
  EXPECT_TRUE(has("--draw --seed 11")) << "the command that makes it again";
  EXPECT_FALSE(text.contains("Starts")) << "the graph in words is German too";
}

}  // namespace
}  // namespace curvata::testing
