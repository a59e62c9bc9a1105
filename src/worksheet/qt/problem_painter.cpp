/*
 * Draws a problem into its cell by carrying places from the practice window's drawing units over
 * to the page. PaintProblem and PaintDrawProblem share the graph, the axis captions, the position
 * and the story; the first adds the curve numbers and the answer row, the second leaves the curves
 * out. The graph goes through the transform built in PaintGraph and the window's texts through
 * OnPage, so the two must agree on where the picture lies in the cell. The graph comes first, so
 * that the texts stand on top of it.
 */
#include "worksheet/qt/problem_painter.h"

#include <QString>
#include <QTransform>

#include "ui/catalogue.h"
#include "ui/qt/painter_surface.h"
#include "worksheet/printed_curves.h"
#include "worksheet/qt/patterned_curves.h"
#include "worksheet/qt/sheet_fonts.h"
#include "worksheet/window_units.h"

namespace curvata {
namespace {

constexpr double kBoxGap = 3;    // points between a number and its box
constexpr double kItemGap = 14;  // points between one box and the next number
constexpr double kBoxSize = 0.9;  // of the answer row's text size
constexpr double kSampleLength = 2.2;  // a curve's line beside its number, in the row's text size

QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A box of the window, in drawing units, on the page.
RectPt BoxOnPage(const ProblemCell& cell, const RectPt& units) {
  // Only the corner depends on where the cell lies; the size is just scaled, so at 0.5 a box of 40
  // by 20 units becomes 20 by 10 points.
  const PointPt corner = OnPage(cell, PointF{static_cast<float>(units.x), static_cast<float>(units.y)});
  return {corner.x, corner.y, units.width * cell.scale, units.height * cell.scale};
}

Color NumberColor(int number) { return PrintOf(number).color; }

void PaintNumbers(PageCanvas& page, const SheetProblem& problem, const ProblemCell& cell, const QFont& font) {
  for (int n = 1; n <= 3; ++n) {
    // The corner is the one noted for this problem during play; only the label's size is read from
    // the window's layout.
    const PointF at = problem.numberAt[static_cast<std::size_t>(n)];
    const RectPt label = UnitsOf(Control::lblGRAnsClick, n);
    page.Text(BoxOnPage(cell, {at.x, at.y, label.width, label.height}), QString::number(n), font, Qt::AlignCenter,
              NumberColor(n));
  }
}

// Each number with a sample of its curve's line, so that a black-and-white copy tells which
// pattern is which number, and the box to tick.
void PaintAnswerRow(PageCanvas& page, const ProblemCell& cell, double points) {
  const QFont text = SheetFont(points);
  const QFont digit = SheetFont(points, RowOf(Control::lblAnsClick, 1).font.bold);
  const QString question = QString::fromUtf8(Tr(RowOf(Control::lblWhichGraph).caption));
  const double box = kBoxSize * points;
  const double sample = kSampleLength * points;
  // One digit's width serves for all three numbers, here and in the steps below, so the row comes
  // out as wide as was reckoned.
  const double digitWidth = page.Width(QStringLiteral("0"), digit);
  // This sum must match the steps of x in the loop, or the row is no longer centred. At 10 points
  // with a digit 5.5 wide, each number takes 14 + 5.5 + 6 + 22 + 9 = 56.5 points.
  const double width = page.Width(question, text) + 3 * (kItemGap + digitWidth + 2 * kBoxGap + sample + box);
  double x = cell.answer.x + (cell.answer.width - width) / 2;
  const double y = cell.answer.y + (cell.answer.height - points) / 2;
  page.TextAt({x, y}, question, text);
  x += page.Width(question, text);
  for (int n = 1; n <= 3; ++n) {
    x += kItemGap;
    page.TextAt({x, y}, QString::number(n), digit, NumberColor(n));
    x += digitWidth + kBoxGap;
    // Set anew for each number, because TextAt and Outline leave pens of their own on the painter.
    page.Painter().setPen(CurvePen(n, kCurveWidthUnits * cell.scale * page.DevicePerPoint()));
    page.Painter().drawLine(page.Device(PointPt{x, y + points / 2}), page.Device(PointPt{x + sample, y + points / 2}));
    x += sample + kBoxGap;
    // At 10 points the box is 9 high and starts 0.5 below y, so its middle meets the sample line
    // at y + 5.
    page.Outline({x, y + (points - box) / 2, box, box});
    x += box;
  }
}

void PaintPositionAndStory(PageCanvas& page, const SheetProblem& problem, int position, const ProblemCell& cell,
                           const SheetTextSizes& sizes) {
  // This is the place on the sheet; the practice's own number for the problem is printed in the
  // key's heading.
  page.TextAt({cell.picture.x, cell.picture.y}, QString::number(position) + '.', SheetFont(sizes.answer, true));
  page.Text(cell.story, FromUtf8(problem.story), SheetFont(sizes.story),
            Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
}

}  // namespace

void PaintGraph(PageCanvas& page, const std::vector<RecordedStroke>& strokes, const ProblemCell& cell) {
  const double k = page.DevicePerPoint();
  const double s = cell.scale * k;
  // The shift brings the picture's corner onto the cell's: with the corner at unit 10, a scale of
  // 2 and a target of 100, it is 100 - 20 = 80, and 10 * 2 + 80 gives 100.
  const QTransform toDevice(s, 0, 0, s, cell.picture.x * k - kPictureUnits.x * s,
                            cell.picture.y * k - kPictureUnits.y * s);
  const QRectF bounds(kPictureUnits.x, kPictureUnits.y, kPictureUnits.width, kPictureUnits.height);
  PainterSurface surface(page.Painter(), toDevice, bounds, kWhite);
  PatternedCurves curves(surface, page.Painter(), toDevice);
  // Lifting needs the heights of all axis lines, so it is done on the whole list; the surface sees
  // only one stroke at a time.
  Replay(LiftedOffTheAxis(strokes), curves);
  // Until this call the curves are only paths, and the page shows the axes alone.
  curves.Finish();
}

void PaintAxisCaptions(PageCanvas& page, const SheetProblem& problem, const ProblemCell& cell, const QFont& font) {
  page.Text(BoxOnPage(cell, UnitsOf(Control::lblHaxis)), FromUtf8(problem.hCaption), font,
            Qt::AlignHCenter | Qt::AlignTop);
  const RectPt picture = UnitsOf(Control::picVaxis);
  for (const PrintedLine& line : problem.vCaption) {
    // A line's place counts from the caption picture's corner, so that corner is added before the
    // move to the page.
    const PointF at{static_cast<float>(picture.x + line.at.x), static_cast<float>(picture.y + line.at.y)};
    page.TextAt(OnPage(cell, at), FromUtf8(line.text), font);
  }
}

// The vertical caption's lines are printed where measuring placed them, so they have to be
// measured in this same font to fit.
QFont CaptionFont(const SheetTextSizes& sizes) { return SheetFont(sizes.caption, RowOf(Control::picVaxis).font.bold); }

void PaintProblem(PageCanvas& page, const SheetProblem& problem, int position, const ProblemCell& cell,
                  const SheetTextSizes& sizes) {
  PaintGraph(page, problem.strokes, cell);
  PaintNumbers(page, problem, cell, SheetFont(sizes.number, RowOf(Control::lblGRAnsClick, 1).font.bold));
  PaintAxisCaptions(page, problem, cell, CaptionFont(sizes));
  PaintPositionAndStory(page, problem, position, cell, sizes);
  PaintAnswerRow(page, cell, sizes.answer);
}

void PaintDrawProblem(PageCanvas& page, const SheetProblem& problem, int position, const ProblemCell& cell,
                      const SheetTextSizes& sizes) {
  // Without curves there is nothing to number or tick, so those two steps of PaintProblem have no
  // counterpart here.
  PaintGraph(page, AxesOnly(problem.strokes), cell);
  PaintAxisCaptions(page, problem, cell, CaptionFont(sizes));
  PaintPositionAndStory(page, problem, position, cell, sizes);
}

}  // namespace curvata
