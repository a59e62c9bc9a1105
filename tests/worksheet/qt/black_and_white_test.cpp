// A worksheet copied in black and white: on the grey render of the sheet, the three curves of
// every problem are told apart by their line patterns, each graph number always by its own,
// and a curve along the horizontal axis shows above the axis instead of vanishing into it.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "support/recording_surface.h"
#include "support/worksheet_run.h"
#include "worksheet/practice_replay.h"
#include "worksheet/sheet_layout.h"

namespace curvata::testing {
namespace {

constexpr int kDpi = 300;
constexpr std::uint32_t kSeed = 11;
constexpr int kPerPage = 4;
// The large layout's frame: its origin, the bottom-left corner, and its size.
constexpr float kOriginX = 96;
constexpr float kOriginY = 386;
constexpr float kWidth = 568;

enum class Pattern { Solid, Dashed, Dotted };
const char* NameOf(Pattern p) { return p == Pattern::Solid ? "solid" : p == Pattern::Dashed ? "dashed" : "dotted"; }

// A solid line is inked all along, a dashed one over most of its length, a dotted one over the lesser part.
Pattern PatternOf(double ink) { return ink > 0.92 ? Pattern::Solid : ink > 0.6 ? Pattern::Dashed : Pattern::Dotted; }

struct GreyPage {
  int width = 0;
  int height = 0;
  QByteArray pixels;

  // Whether the page is dark at a point of it, in points.
  bool InkAt(PointPt p) const {
    const int x = static_cast<int>(std::lround(p.x * kDpi / 72));
    const int y = static_cast<int>(std::lround(p.y * kDpi / 72));
    return x >= 0 && y >= 0 && x < width && y < height && static_cast<unsigned char>(pixels[y * width + x]) < 150;
  }
};

GreyPage RenderGrey(const QString& pdf, int page, const QTemporaryDir& dir) {
  const QString out = dir.filePath(QStringLiteral("grey%1").arg(page));
  RunProgram("pdftoppm", {"-gray", "-r", QString::number(kDpi), "-f", QString::number(page), "-l",
                          QString::number(page), "-singlefile", pdf, out});
  QFile file(out + ".pgm");
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = file.readAll();
  static const QRegularExpression header(QStringLiteral("^P5\\s+(\\d+)\\s+(\\d+)\\s+255\\s"));
  const QRegularExpressionMatch m = header.match(QString::fromLatin1(data.left(64)));
  if (!m.hasMatch()) return {};
  GreyPage grey{m.captured(1).toInt(), m.captured(2).toInt(), data.mid(m.capturedLength())};
  return grey.pixels.size() == static_cast<qsizetype>(grey.width) * grey.height ? grey : GreyPage{};
}

int NumberOf(Color c) { return c == kRed ? 1 : c == kGreen ? 2 : c == kBlue ? 3 : 0; }

struct Segment {
  PointF a;
  PointF b;
};

double Distance(PointF p, const Segment& s) {
  const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
  const double length2 = dx * dx + dy * dy;
  const double t = length2 == 0 ? 0 : std::clamp(((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / length2, 0.0, 1.0);
  return std::hypot(p.x - s.a.x - t * dx, p.y - s.a.y - t * dy);
}

// The window's lines, by graph number (0: the axes), as the window draws them.
std::map<int, std::vector<Segment>> Lines(const SheetProblem& problem) {
  std::map<int, std::vector<Segment>> lines;
  for (const RecordedStroke& s : problem.strokes) {
    if (s.kind == Stroke::Line || s.kind == Stroke::Continued) lines[NumberOf(s.color)].push_back({s.from, s.to});
  }
  return lines;
}

// The share of a curve's length that is inked on the page, away from where other lines run.
double InkAlong(const GreyPage& page, const ProblemCell& cell, const std::map<int, std::vector<Segment>>& lines,
                int number) {
  int samples = 0;
  int inked = 0;
  for (const Segment& s : lines.at(number)) {
    const double length = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
    for (double t = 0; t <= length; t += 0.5) {
      const double f = length == 0 ? 0 : t / length;
      const PointF p{static_cast<float>(s.a.x + f * (s.b.x - s.a.x)), static_cast<float>(s.a.y + f * (s.b.y - s.a.y))};
      bool clear = true;
      for (const auto& [other, segments] : lines) {
        if (other == number) continue;
        for (const Segment& o : segments) clear = clear && Distance(p, o) > 7;
      }
      if (!clear) continue;
      ++samples;
      inked += page.InkAt(OnPage(cell, p)) ? 1 : 0;
    }
  }
  return samples == 0 ? -1 : static_cast<double>(inked) / samples;
}

class BlackAndWhite : public ::testing::Test {
 protected:
  void SetUp() override {
    pdf_ = dir_.filePath("sheet.pdf");
    const ProgramRun run = Curvata({"--worksheet", pdf_, "--seed", QString::number(kSeed), "--paper", "a4",
                                    "--per-page", QString::number(kPerPage)});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    RecordingCaptionBox vaxis;
    problems_ = PlayFirstPass(kSeed, vaxis);
    ASSERT_EQ(problems_.size(), 20u);
    for (int p = 1; p <= 20 / kPerPage; ++p) {
      pages_.push_back(RenderGrey(pdf_, p, dir_));
      ASSERT_GT(pages_.back().width, 0) << "page " << p;
    }
  }
  const ProblemCell& CellOf(std::size_t position) const {
    return layout_.pages[position / kPerPage].cells[position % kPerPage];
  }

  QTemporaryDir dir_;
  QString pdf_;
  std::vector<SheetProblem> problems_;
  std::vector<GreyPage> pages_;
  SheetLayout layout_ = LayOutSheet(Paper::A4, kPerPage, 20);
};

TEST_F(BlackAndWhite, EachGraphNumberHasItsOwnLinePattern) {
  const std::map<int, Pattern> expected = {{1, Pattern::Solid}, {2, Pattern::Dashed}, {3, Pattern::Dotted}};
  for (std::size_t i = 0; i < problems_.size(); ++i) {
    const SheetProblem& problem = problems_[i];
    const auto lines = Lines(problem);
    for (int number = 1; number <= 3; ++number) {
      const double ink = InkAlong(pages_[i / kPerPage], CellOf(i), lines, number);
      if (ink < 0) continue;  // no stretch of it away from the others
      EXPECT_EQ(NameOf(PatternOf(ink)), std::string(NameOf(expected.at(number))))
          << "problem " << problem.problem << ", graph " << number << ": ink along " << ink;
    }
  }
}

// "A dog sleeping in the sun.": its curve runs along the horizontal axis; it is printed just
// above it, in its number's pattern, over the whole width.
TEST_F(BlackAndWhite, ACurveAlongTheAxisShowsAboveIt) {
  const auto dog = std::find_if(problems_.begin(), problems_.end(), [](const SheetProblem& p) { return p.problem == 5; });
  ASSERT_NE(dog, problems_.end());
  const std::size_t i = static_cast<std::size_t>(dog - problems_.begin());
  ASSERT_EQ(dog->right, 1) << "problem 5 numbers its curves 1, 3, 2";
  double best = 0;
  for (float above = 2.5f; above <= 9; above += 0.5f) {
    int inked = 0;
    int samples = 0;
    for (float x = kOriginX + 0.05f * kWidth; x <= kOriginX + 0.95f * kWidth; x += 1) {
      ++samples;
      inked += pages_[i / kPerPage].InkAt(OnPage(CellOf(i), {x, kOriginY - above})) ? 1 : 0;
    }
    best = std::max(best, static_cast<double>(inked) / samples);
  }
  EXPECT_EQ(NameOf(PatternOf(best)), std::string("solid")) << "graph 1 above the axis: ink along " << best;
}

}  // namespace
}  // namespace curvata::testing
