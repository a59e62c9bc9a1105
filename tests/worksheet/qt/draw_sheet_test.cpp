// A draw worksheet as a teacher prints it: each story under empty axes to draw on, and a key
// that draws each story's graph, and only that one, with the graph in words.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "exercise/problem_list.h"
#include "support/language_choice.h"
#include "support/po_file.h"
#include "support/recording_surface.h"
#include "worksheet/key_layout.h"
#include "worksheet/practice_replay.h"
#include "worksheet/printed_curves.h"
#include "ui/qt/font_aliases.h"
#include "worksheet/qt/rendered_page.h"
#include "worksheet/qt/sheet_fonts.h"
#include "worksheet/qt/worksheet_run.h"
#include "worksheet/sheet_layout.h"
#include "worksheet/sheet_texts.h"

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

bool InkedIn(const Image& page, PointPt at, int radius, int number) {
  return page.NumbersNear(at.x * kDpi / 72, at.y * kDpi / 72, radius).count(number) > 0;
}

// Whether a pixel within `radius` of `at` is dark enough to be a printed line.
bool DarkNear(const Image& page, PointPt at, int radius) {
  const int cx = static_cast<int>(at.x * kDpi / 72);
  const int cy = static_cast<int>(at.y * kDpi / 72);
  for (int y = cy - radius; y <= cy + radius; ++y) {
    for (int x = cx - radius; x <= cx + radius; ++x) {
      const auto* p = reinterpret_cast<const unsigned char*>(page.rgb.constData()) + 3 * (y * page.width + x);
      if (p[0] < 100 && p[1] < 100 && p[2] < 100) return true;
    }
  }
  return false;
}

// Both axes printed, each at a quarter, a half and three quarters of its length.
bool AxesPrinted(const Image& page, const ProblemCell& cell) {
  for (const double part : {0.25, 0.5, 0.75}) {
    const PointF across{static_cast<float>(kFrame.x + kFrame.width * part), static_cast<float>(kFrame.y)};
    const PointF up{static_cast<float>(kFrame.x), static_cast<float>(kFrame.y - kFrame.height * part)};
    if (!DarkNear(page, OnPage(cell, across), 4) || !DarkNear(page, OnPage(cell, up), 4)) return false;
  }
  return true;
}

// Calls `seen` with each pixel's red, green and blue inside the frame, a few units clear of the
// axes and of the captions.
template <typename Seen>
void EachPixelInTheFrame(const Image& page, const ProblemCell& cell, Seen seen) {
  const PointPt from =
      OnPage(cell, {static_cast<float>(kFrame.x + 4), static_cast<float>(kFrame.y - kFrame.height + 2)});
  const PointPt to =
      OnPage(cell, {static_cast<float>(kFrame.x + kFrame.width - 2), static_cast<float>(kFrame.y - 4)});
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
    EXPECT_TRUE(AxesPrinted(sheet, cells[i])) << "position " << i + 1;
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
      EXPECT_TRUE(InkedIn(key, ShapePointOnPage(entries[i], p), 5, 1)) << where << " at " << p.across << "%, " << p.up << "%";
    }
    for (const int other : expected.otherShapes) {
      int missed = 0;
      for (const Percent& p : kShapePoints.at(other)) missed += InkedIn(key, ShapePointOnPage(entries[i], p), 2, 1) ? 0 : 1;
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
  EXPECT_TRUE(has(de("Starts {start}; {runs}; ends {end}.", {{"start", de("high")}, {"runs", de("falls")}, {"end", de("low")}})))
      << "the candle's graph in words";
}

// A pixel row of `page` darker than paper anywhere across: the first at or below `row`, or -1.
int FirstInkedRow(const Image& page, int row) {
  for (int y = std::max(row, 0); y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      const auto* p = reinterpret_cast<const unsigned char*>(page.rgb.constData()) + 3 * (y * page.width + x);
      if (p[0] < 100 && p[1] < 100 && p[2] < 100) return y;
    }
  }
  return -1;
}

// The bottom, in points, of the last of `word` on page 1 of `pdf`, as pdftotext places its box.
double BottomOfLast(const QString& pdf, const QString& word) {
  static const QRegularExpression box(QStringLiteral("<word [^>]*yMax=\"([0-9.]+)\">([^<]*)</word>"));
  double bottom = -1;
  const QString words = QString::fromUtf8(Poppler("pdftotext", {"-f", "1", "-l", "1", "-bbox", pdf, "-"}));
  for (const QRegularExpressionMatch& m : box.globalMatch(words)) {
    if (m.captured(2) == word) bottom = m.captured(1).toDouble();
  }
  return bottom;
}

// The instructions' last line stands a good part of a line clear of the first story's graph, its
// number and the top of its axis, in the sheet's two arrangements and in a long language.
TEST(DrawSheet, TheInstructionsStandClearOfTheFirstGraph) {
  constexpr double kClear = 8;  // points of white paper at least
  const char* const english = sheet_text::kDrawInstructions;
  const testing::PoFile de("de");
  const struct {
    const char* language;
    const char* perPage;
    std::string instructions;
  } cases[] = {{"en", "4", english}, {"en", "2", english}, {"de", "2", de(english)}, {"de", "4", de(english)}};
  for (const auto& c : cases) {
    const std::string where = std::string(c.language) + ", " + c.perPage + " a page";
    QTemporaryDir dir;
    const QString pdf = dir.filePath("draw.pdf");
    const ProgramRun run = Curvata({"--worksheet", pdf, "--draw", "--seed", "11", "--paper", "a4", "--lang", c.language,
                                    "--per-page", c.perPage});
    ASSERT_EQ(run.exitCode, 0) << where << ": " << run.err.constData();
    const QString last = QString::fromStdString(c.instructions).split(QLatin1Char(' ')).last();
    const double bottom = BottomOfLast(pdf, last);
    ASSERT_GT(bottom, 0) << where << ": no " << last.toStdString() << " on the sheet";
    const Image sheet = RenderPage(pdf, 1, dir);
    ASSERT_GT(sheet.width, 0) << where;
    const int below = FirstInkedRow(sheet, static_cast<int>(std::ceil(bottom * kDpi / 72)));
    ASSERT_GT(below, 0) << where << ": nothing under the instructions";
    EXPECT_GE(below * 72.0 / kDpi - bottom, kClear) << where << ": the first graph's top under the instructions";
  }
}

// The key's words for each story, its heading in bold and its graph in words under it, fit the
// room under its graph for every problem, in every language, in both arrangements, as the PDF
// sets them.
TEST(DrawSheet, EveryKeyEntrysWordsFitUnderItsGraphInEveryLanguage) {
  InstallFontAliases();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setResolution(1200);
  const double perPoint = 1200.0 / 72;
  const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
  for (const char* language : {"en", "es", "de"}) {
    const LanguageChoice chosen({language});
    RecordingCaptionBox vaxis;
    const std::vector<SheetProblem> played = PlayFirstPass(1, vaxis);
    for (const PaperSpec& paper : kPapers) {
      for (const int perPage : {2, 4}) {
        const SheetLayout key = LayOutSheet(paper.paper, perPage, 20, kDrawKeyCells);
        const RectPt room = key.pages[0].cells[0].story;
        const auto height = [&](const std::string& text, bool bold) {
          const QFontMetricsF metrics(SheetFont(key.text.story, bold), &pdf);
          const QRectF width(0, 0, room.width * perPoint, 1e6);
          return metrics.boundingRect(width, flags, QString::fromStdString(text)).height() / perPoint;
        };
        for (std::size_t i = 0; i < played.size(); ++i) {
          const SheetProblem& p = played[i];
          const std::string heading = Tr(sheet_text::kProblemLine, {{"position", std::to_string(i + 1)},
                                                                    {"number", std::to_string(p.problem)},
                                                                    {"story", p.story}});
          EXPECT_LE(height(heading, true) + height(p.outline, false), room.height)
              << language << ", " << paper.name << ", " << perPage << " a page: " << heading << " " << p.outline;
        }
      }
    }
  }
}

}  // namespace
}  // namespace curvata::testing
