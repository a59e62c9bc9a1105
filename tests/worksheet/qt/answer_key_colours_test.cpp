// The answer key agrees with the sheet: entry N is the problem at the sheet's position N, and
// on the rendered page each curve and each number on the graph has the colour the key gives it.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "exercise/problems/problem_list.h"
#include "support/recording_surface.h"
#include "support/rendered_page.h"
#include "support/worksheet_run.h"
#include "worksheet/practice_replay.h"
#include "worksheet/printed_curves.h"
#include "worksheet/sheet_layout.h"
#include "worksheet/window_units.h"

namespace curvata::testing {
namespace {

struct BankProblem {
  std::array<int, 3> shapes;  // slots 1, 2, 3
  const char* slot2Line2;     // the second line of what each wrong curve shows
  const char* slot3Line2;
};

const std::map<int, BankProblem> kBank = {
    {1, {{1, 2, 12}, "then slowing down.", "constantly faster."}},
    {2, {{2, 16, 17}, "very suddenly.", "alternately faster and slower."}},
    {3, {{3, 2, 13}, "then slowing down.", "slowing down."}},
    {4, {{4, 2, 15}, "then slowing down.", "then stopping suddenly."}},
    {5, {{5, 11, 8}, "constantly faster.", "to a stop."}},
    {6, {{6, 18, 19}, "alternately taller and shorter.", "shorter."}},
    {7, {{7, 1, 14}, "shorter then taller.", "the same height."}},
    {8, {{8, 9, 6}, "rapidly deeper.", "gradually deeper."}},
    {9, {{9, 14, 8}, "no matter how long the sides are.", "make the area smaller."}},
    {10, {{10, 4, 19}, "followed by a sudden flood.", "until it is empty."}},
    {11, {{11, 13, 14}, "take more gas than long ones.", "take as much gas as long ones."}},
    {12, {{12, 10, 13}, "less money than you started with.", "less money than you started with."}},
    {13, {{13, 16, 20}, "same length then suddenly getting shorter.", "shorter then longer."}},
    {14, {{14, 18, 20}, "alternately faster and slower.", "then speeding up."}},
    {15, {{15, 8, 20}, "slowing to a stop.", "then speeding up."}},
    {16, {{16, 4, 1}, "at constant speed, then faster.", "to a stop, then starting up again."}},
    {17, {{17, 19, 10}, "to the ground and staying there.", "erratically."}},
    {18, {{18, 15, 14}, "then dropping suddenly to the ground.", "at a constant height."}},
    {19, {{19, 9, 17}, "rapidly faster.", "alternately faster and slower."}},
    {20, {{20, 2, 11}, "then slowing down.", "constantly faster."}},
};

struct KeyEntry {
  int position;  // the number the key gives the entry
  int problem;
  QString story;
  int right;
  std::map<int, QString> wrong;  // number: the second line of what it shows
};

std::vector<KeyEntry> ReadKey(const QString& text) {
  static const QRegularExpression entry(QStringLiteral(
      "(\\d+)\\. Problem (\\d+): ([^\\n]*)\\nRight: graph (\\d)\\nGraph (\\d) [^\\n]*\\n([^\\n]*)\\nGraph (\\d) [^\\n]*\\n([^\\n]*)\\n"));
  std::vector<KeyEntry> key;
  for (auto it = entry.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    key.push_back({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3), m.captured(4).toInt(),
                   {{m.captured(5).toInt(), m.captured(6)}, {m.captured(7).toInt(), m.captured(8)}}});
  }
  return key;
}

// The number whose colour most pixels of the box show.
int MostlyInBox(const Image& page, const RectPt& box) {
  std::map<int, int> count;
  for (double y = box.y; y < box.y + box.height; y += 72.0 / kDpi) {
    for (double x = box.x; x < box.x + box.width; x += 72.0 / kDpi) {
      for (int n : page.NumbersNear(x * kDpi / 72, y * kDpi / 72, 0)) ++count[n];
    }
  }
  const auto most = std::max_element(count.begin(), count.end(), [](auto a, auto b) { return a.second < b.second; });
  return most == count.end() ? 0 : most->first;
}

// The number whose colour most points of `shape` show in `cell`; 0 if none or a tie.
int VotedNumber(const Image& page, const ProblemCell& cell, int shape) {
  std::map<int, int> hits;
  for (const Percent& p : kShapePoints.at(shape)) {
    const PointPt at = ShapePointOnPage(cell, p);
    // Far enough to reach past a gap of a dashed or dotted line.
    for (int n : page.NumbersNear(at.x * kDpi / 72, at.y * kDpi / 72, 5)) ++hits[n];
  }
  int best = 0;
  int most = 0;
  bool tie = false;
  for (const auto& [n, count] : hits) {
    tie = count == most ? true : (count > most ? false : tie);
    if (count > most) {
      most = count;
      best = n;
    }
  }
  return tie ? 0 : best;
}

// Entry N of the key is the problem at position N of the sheet, whose curves carry the colours
// the key gives their numbers, and whose numbers on the graph are printed in their curves' colours.
TEST(AnswerKey, AgreesWithTheSheetsStoriesAndTheColoursOfItsCurvesAndNumbers) {
  const char* pages[] = {"2,12,13,19", "1,7,8,20", "10,11,14,16", "3,4,5,18", "6,9,15,17"};
  QTemporaryDir dir;
  const SheetLayout layout = LayOutSheet(Paper::A4, 4, 4);
  const std::vector<ProblemCell>& cells = layout.pages[0].cells;
  for (const char* problems : pages) {
    const QString pdf = dir.filePath("key.pdf");
    const ProgramRun run = Curvata({"--worksheet", pdf, "--answers", "--seed", "11", "--paper", "a4", "--problems", problems});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const std::vector<KeyEntry> key = ReadKey(QString::fromUtf8(Poppler("pdftotext", {pdf, "-"})));
    ASSERT_EQ(key.size(), 4u) << problems;
    testing::RecordingCaptionBox vaxis;
    const std::vector<SheetProblem> drawn = Keep(PlayFirstPass(11, vaxis), ParseProblemList(problems).problems);
    const Image page = RenderPage(pdf, 1, dir);
    ASSERT_GT(page.width, 0);

    for (std::size_t i = 0; i < key.size(); ++i) {
      const KeyEntry& entry = key[i];
      const BankProblem& bank = kBank.at(entry.problem);
      std::array<int, 3> voted{};
      for (std::size_t slot = 0; slot < 3; ++slot) voted[slot] = VotedNumber(page, cells[i], bank.shapes[slot]);
      const std::string where = "problem " + std::to_string(entry.problem) + " (" + problems + ")";
      EXPECT_EQ(entry.position, static_cast<int>(i) + 1) << where;
      EXPECT_EQ(entry.story, TextIn(pdf, 1, cells[i].story)) << "the story at position " << i + 1 << ", " << where;
      for (int n = 1; n <= 3; ++n) {
        const PointF at = drawn[i].numberAt[static_cast<std::size_t>(n)];
        const PointPt corner = OnPage(cells[i], at);
        const RectPt label = UnitsOf(Control::lblGRAnsClick, n);
        EXPECT_EQ(MostlyInBox(page, {corner.x, corner.y, label.width * cells[i].scale, label.height * cells[i].scale}), n)
            << "the number " << n << " on the graph, " << where;
      }
      EXPECT_EQ(voted[0], entry.right) << where;
      // A wrong number belongs to the curve whose message it shows.
      EXPECT_TRUE(entry.wrong.count(voted[1]) && entry.wrong.at(voted[1]) == bank.slot2Line2) << where;
      EXPECT_TRUE(entry.wrong.count(voted[2]) && entry.wrong.at(voted[2]) == bank.slot3Line2) << where;
      EXPECT_EQ(std::set<int>(voted.begin(), voted.end()), (std::set<int>{1, 2, 3})) << where;
    }
  }
}

}  // namespace
}  // namespace curvata::testing
