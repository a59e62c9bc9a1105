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

#include "exercise/problems/problem_list.h"
#include "support/language_choice.h"
#include "support/po_file.h"
#include "support/recording_surface.h"
#include "support/rendered_page.h"
#include "support/worksheet_run.h"
#include "ui/qt/font_aliases.h"
#include "worksheet/key_layout.h"
#include "worksheet/practice_replay.h"
#include "worksheet/printed_curves.h"
#include "worksheet/qt/sheet_fonts.h"
#include "worksheet/sheet_layout.h"
#include "worksheet/sheet_texts.h"

namespace curvata::testing {
namespace {

struct DrawProblem {
  const char* outline;           // the story's marking note
  std::vector<int> otherShapes;  // the practice's other two curves, which the key leaves out
};

// Seed 11's first page.
const char* const kProblems = "2,12,13,19";
const std::map<int, DrawProblem> kDrawProblems = {
    {2, {"Rises; falls; ends at zero.", {16, 17}}},
    {12, {"Starts at zero; rises.", {10, 13}}},
    {13, {"Falls; never rises.", {16, 20}}},
    {19, {"Falls; ends at zero.", {9, 17}}},
};

// Page positions are in points, 72 to the inch, while the image is read in pixels, so `at` is
// scaled by kDpi / 72. `radius` is already in pixels.
bool InkedIn(const Image& page, PointPt at, int radius, int number) {
  return page.NumbersNear(at.x * kDpi / 72, at.y * kDpi / 72, radius).count(number) > 0;
}

// Whether a pixel within `radius` of `at` is dark enough to be a printed line.
bool DarkNear(const Image& page, PointPt at, int radius) {
  const int cx = static_cast<int>(at.x * kDpi / 72);
  const int cy = static_cast<int>(at.y * kDpi / 72);
  for (int y = cy - radius; y <= cy + radius; ++y) {
    for (int x = cx - radius; x <= cx + radius; ++x) {
      // Pixels are three bytes each, row after row without padding. The index is not checked
      // against the image, so `at` must lie at least `radius` pixels inside the page.
      const auto* p = reinterpret_cast<const unsigned char*>(page.rgb.constData()) + 3 * (y * page.width + x);
      // All three channels must be dark, so a stroke that is bright in one of them does not pass
      // for an axis.
      if (p[0] < 100 && p[1] < 100 && p[2] < 100) return true;
    }
  }
  return false;
}

// Both axes printed, each at a quarter, a half and three quarters of its length.
bool AxesPrinted(const Image& page, const ProblemCell& cell) {
  for (const double part : {0.25, 0.5, 0.75}) {
    // The frame's y is its bottom edge and y grows downwards, so heights are subtracted. For a 568
    // x 350 frame from (96, 386), the halfway points are (380, 386) on the horizontal axis and
    // (96, 211) on the vertical one.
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
  // The top left corner, 4 units right of the vertical axis; `to` is the bottom right one, 4 units
  // above the horizontal axis. Without these margins the axes themselves would count as ink in a
  // frame that should be empty.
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
  // One channel below 200 is enough here, unlike in DarkNear, so that pale or coloured marks count
  // as ink too.
  EachPixelInTheFrame(page, cell, [&](const unsigned char* p, int, int) { ink += p[0] < 200 || p[1] < 200 || p[2] < 200; });
  return ink;
}

// The graph numbers whose print colours the frame shows.
std::set<int> CurveColoursInTheFrame(const Image& page, const ProblemCell& cell) {
  std::set<int> found;
  EachPixelInTheFrame(page, cell, [&](const unsigned char*, int x, int y) {
    // Radius 0 looks at the pixel alone, so a colour outside the margins can't leak in from a
    // neighbour.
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
  // The same seed as the program's run, so `played[i]` is the problem at position i of the page.
  // Keep leaves the problems in played order, whatever the order of the list.
  const std::vector<SheetProblem> played = Keep(PlayFirstPass(11, vaxis), ParseProblemList(kProblems).problems);
  ASSERT_EQ(played.size(), 4u);

  // Extracted text breaks where the page wraps its lines; simplified() turns each run of
  // whitespace into one space, so that whole sentences can be matched.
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
  // The key has its own cell layout. Points worked out from the student page's cells would not be
  // those of the key's graphs.
  const std::vector<ProblemCell> entries = LayOutSheet(Paper::A4, 4, 4, kDrawKeyCells).pages[0].cells;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const SheetProblem& problem = played[i];
    const DrawProblem& expected = kDrawProblems.at(problem.problem);
    const std::string where = "problem " + std::to_string(problem.problem);
    // Heading and outline are read as one text. If problem 13 came first, this would be "1.
    // Problem 13: A burning candle. Starts high; falls; ends low."
    EXPECT_EQ(TextIn(pdf, 2, entries[i].story).toStdString(), std::to_string(i + 1) + ". Problem " +
                                                                  std::to_string(problem.problem) + ": " +
                                                                  problem.story + " " + expected.outline);
    for (const Percent& p : kShapePoints.at(problem.problem)) {
      EXPECT_TRUE(InkedIn(key, ShapePointOnPage(entries[i], p), 5, 1)) << where << " at " << p.across << "%, " << p.up << "%";
    }
    for (const int other : expected.otherShapes) {
      // Curves can share stretches or cross, so one point without ink is enough to show that the
      // other curve is absent. The radius is 2 pixels here, not 5, so that the story's own curve
      // passing close by is less often taken for a hit.
      int missed = 0;
      for (const Percent& p : kShapePoints.at(other)) missed += InkedIn(key, ShapePointOnPage(entries[i], p), 2, 1) ? 0 : 1;
      EXPECT_GT(missed, 0) << where << ": the curve of shape " << other << " is left out";
    }
    // This catches an extra curve in another number's colour, while the loop above catches one
    // drawn in graph 1's colour. An empty frame fails as well.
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
  EXPECT_TRUE(has(de("Falls; never rises."))) << "the candle's marking note";
}

// The sheet's instruction, and the key's graph in words, as a teacher of the language words them.
TEST(DrawSheet, ItsWordsReadAsATeacherWouldSayThem) {
  const struct {
    const char* language;
    std::vector<const char*> words;
  } kSheets[] = {
      {"de",
       {"Lies jede Geschichte und zeichne ihren Graphen in das Koordinatensystem darüber: eine Linie von links nach "
        "rechts, zu jedem Zeitpunkt genau eine Höhe.",
        "Fällt; endet bei null."}},
      {"es",
       {"Lee cada historia y dibuja su gráfica en los ejes que hay encima: una sola línea de izquierda a derecha, con "
        "una sola altura en cada momento.",
        "Baja; termina en cero."}},
  };
  for (const auto& sheet : kSheets) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("sheet.pdf");
    const ProgramRun run =
        Curvata({"--worksheet", pdf, "--draw", "--answers", "--seed", "11", "--lang", sheet.language, "--problems", "19"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QString text = QString::fromUtf8(Poppler("pdftotext", {pdf, "-"})).simplified();
    for (const char* words : sheet.words) EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << sheet.language << ": " << words;
  }
}

// Black or dark grey, as the axes print; not a curve's colour, however dark.
bool Dark(const Image& page, int x, int y) {
  if (x < 0 || y < 0 || x >= page.width || y >= page.height) return false;
  const auto* p = reinterpret_cast<const unsigned char*>(page.rgb.constData()) + 3 * (y * page.width + x);
  return std::max({p[0], p[1], p[2]}) < 100 && std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) < 30;
}

// The first pixel row of `page` at or below `row` with black print anywhere across, or -1.
int FirstInkedRow(const Image& page, int row) {
  for (int y = std::max(row, 0); y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      if (Dark(page, x, y)) return y;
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

// A graph's axes as the rendered page shows them, in pixels: the corner where they meet, and
// how far each runs.
struct Axes {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  PointPt At(const Percent& p) const {
    return {(x + width * p.across / 100) * 72 / kDpi, (y - height * p.up / 100) * 72 / kDpi};
  }
};


// The last dark pixel of a line from (x, y) one step (dx, dy) at a time: a curve that meets an
// axis crosses it in its own colour, and that short gap is passed over.
std::pair<int, int> LineEnd(const Image& page, int x, int y, int dx, int dy) {
  for (bool more = true; more;) {
    more = false;
    for (int gap = 1; gap <= kDpi / 12 && !more; ++gap) {
      if (Dark(page, x + gap * dx, y + gap * dy)) {
        x += gap * dx;
        y += gap * dy;
        more = true;
      }
    }
  }
  return {x, y};
}

// Every pair of axes on the page, found from its pixels alone: a dark line across, at least a
// fifth of the page wide, and the dark line up from its left end, as long; the frame as wide as
// the exercise window's for that height.
std::vector<Axes> AxesOnPage(const Image& page) {
  std::vector<Axes> found;
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      if (!Dark(page, x, y)) continue;
      const int end = LineEnd(page, x, y, 1, 0).first + 1;
      // The line's lowest row, away from its ends.
      if (end - x >= page.width / 5 && !Dark(page, x + (end - x) / 3, y + 1) && !Dark(page, x + 2 * (end - x) / 3, y + 1)) {
        const int top = LineEnd(page, x + 1, y, 0, -1).second;
        // Across, a curve may run along the axis to its end: the frame's proportions give its width.
        const int height = y - top;
        if (height >= page.width / 5) found.push_back({x, y, static_cast<int>(height * kFrame.width / kFrame.height), height});
      }
      x = end;
    }
  }
  return found;
}

struct Heading {
  int position;
  int problem;
  RectPt box;  // of its first word, in points
};

// The key entries' headings ("3. Problem 12: ...") on a page, where pdftotext finds their words.
std::vector<Heading> HeadingsOnPage(const QString& pdf, int page) {
  static const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
  const QString number = QString::number(page);
  const QString text = QString::fromUtf8(Poppler("pdftotext", {"-f", number, "-l", number, "-bbox", pdf, "-"}));
  std::vector<QRegularExpressionMatch> words;
  for (const QRegularExpressionMatch& m : word.globalMatch(text)) words.push_back(m);
  std::vector<Heading> headings;
  for (std::size_t i = 0; i + 2 < words.size(); ++i) {
    const QString first = words[i].captured(5);
    const QString second = words[i + 2].captured(5);
    if (!first.endsWith('.') || words[i + 1].captured(5) != "Problem" || !second.endsWith(':')) continue;
    const auto at = [&](int n) { return words[i].captured(n).toDouble(); };
    headings.push_back({first.chopped(1).toInt(), second.chopped(1).toInt(), {at(1), at(2), at(3) - at(1), at(4) - at(2)}});
  }
  return headings;
}

// Every page of a whole draw key, in both arrangements, read from what it prints, not from
// where the sheet's layout says its parts go: one graph for each entry, the entry's words under
// its own graph, and that graph the story's, in red; the entries numbered as on the sheet.
TEST(DrawSheet, EveryKeyPageShowsEachStorysGraphWithItsWordsUnderIt) {
  for (const char* perPage : {"2", "4"}) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("draw.pdf");
    const ProgramRun run =
        Curvata({"--worksheet", pdf, "--draw", "--answers", "--seed", "11", "--paper", "a4", "--per-page", perPage});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const int pages = 20 / QString::fromLatin1(perPage).toInt();
    std::set<int> problems;
    int position = 0;
    for (int page = pages + 1; page <= 2 * pages; ++page) {
      const std::string where = std::string(perPage) + " a page, key page " + std::to_string(page - pages);
      const Image key = RenderPage(pdf, page, dir);
      ASSERT_GT(key.width, 0) << where;
      const std::vector<Axes> graphs = AxesOnPage(key);
      const std::vector<Heading> headings = HeadingsOnPage(pdf, page);
      ASSERT_EQ(graphs.size(), headings.size()) << where << ": a graph for each entry";
      std::set<const Axes*> taken;
      for (const Heading& h : headings) {
        EXPECT_EQ(h.position, ++position) << where;
        problems.insert(h.problem);
        // Its graph: the nearest above its words, which start under it (or under its vertical
        // caption, a tenth of its width left of the axis).
        const Axes* own = nullptr;
        const double start = h.box.x * kDpi / 72;
        for (const Axes& a : graphs) {
          const double below = h.box.y * kDpi / 72 - a.y;
          const bool under = a.x - a.width / 10 < start && start < a.x + a.width;
          if (below > 0 && under && (own == nullptr || a.y > own->y)) own = &a;
        }
        ASSERT_NE(own, nullptr) << where << ": no graph above entry " << h.position;
        EXPECT_TRUE(taken.insert(own).second) << where << ": entry " << h.position << " shares its graph";
        EXPECT_LT(h.box.y * kDpi / 72 - own->y, own->height / 2) << where << ": entry " << h.position << " under its graph";
        for (const Percent& p : kShapePoints.at(h.problem)) {
          if (p.up == 0) continue;  // along the axis, which hides it
          EXPECT_TRUE(InkedIn(key, own->At(p), 6, 1))
              << where << ", problem " << h.problem << ": its graph at " << p.across << "%, " << p.up << "%";
        }
      }
    }
    EXPECT_EQ(position, 20) << perPage << " a page: every story in the key";
    EXPECT_EQ(problems.size(), 20u) << perPage << " a page: each story once";
  }
}

// The key's words for each story, its heading in bold and its graph in words under it, fit the
// room under its graph for every problem, in every language, in both arrangements, as the PDF
// sets them.
TEST(DrawSheet, EveryKeyEntrysWordsFitUnderItsGraphInEveryLanguage) {
  InstallFontAliases();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  // Font metrics depend on the device they are made for. Measuring against a PDF writer, whose
  // output stays in memory, keeps the screen's resolution out of the result.
  QPdfWriter pdf(&buffer);
  pdf.setResolution(1200);
  // About 16.67 device dots to a point: widths are multiplied by it before measuring, and heights
  // divided by it afterwards, to compare with the layout's points.
  const double perPoint = 1200.0 / 72;
  const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
  for (const char* language : {"en", "es", "de"}) {
    // Chosen before the play and alive until the end of the pass, because the stories, the
    // outlines and the translated heading are all made under it.
    const LanguageChoice chosen({language});
    RecordingCaptionBox vaxis;
    const std::vector<SheetProblem> played = PlayFirstPass(1, vaxis);
    for (const PaperSpec& paper : kPapers) {
      for (const int perPage : {2, 4}) {
        const SheetLayout key = LayOutSheet(paper.paper, perPage, 20, kDrawKeyCells);
        // The first cell's room stands for every entry of the layout.
        const RectPt room = key.pages[0].cells[0].story;
        const auto height = [&](const std::string& text, bool bold) {
          const QFontMetricsF metrics(SheetFont(key.text.story, bold), &pdf);
          // The width makes the text wrap as in the cell, while the huge height leaves it room to
          // run on, so the result is the full height needed even when that is more than the cell
          // has.
          const QRectF width(0, 0, room.width * perPoint, 1e6);
          return metrics.boundingRect(width, flags, QString::fromStdString(text)).height() / perPoint;
        };
        for (std::size_t i = 0; i < played.size(); ++i) {
          const SheetProblem& p = played[i];
          const std::string heading = Tr(sheet_text::kProblemLine, {{"position", std::to_string(i + 1)},
                                                                    {"number", std::to_string(p.problem)},
                                                                    {"story", p.story}});
          // The two texts stand one under the other, so their heights add up. They are measured
          // apart because bold letters are wider and can wrap onto more lines.
          EXPECT_LE(height(heading, true) + height(p.outline, false), room.height)
              << language << ", " << paper.name << ", " << perPage << " a page: " << heading << " " << p.outline;
        }
      }
    }
  }
}

}  // namespace
}  // namespace curvata::testing
