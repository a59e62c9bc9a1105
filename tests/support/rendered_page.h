#pragma once
// A worksheet's page as pdftoppm renders it in colour and pdftotext reads it, and the points
// each of the twenty curve shapes passes through, to find the curves on it.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "support/worksheet_run.h"
#include "worksheet/page_geometry.h"
#include "worksheet/printed_curves.h"
#include "worksheet/sheet_layout.h"

namespace curvata::testing {

// The large layout's frame: its origin, the bottom-left corner, and its size.
constexpr struct {
  double x = 96;
  double y = 386;
  double width = 568;
  double height = 350;
} kFrame;
constexpr int kDpi = 300;

struct Percent {
  double across;
  double up;
};

// Points each curve shape passes through, in percent of the frame: the shapes' check values
// off the axes, and points along their straight pieces.
inline const std::map<int, std::vector<Percent>> kShapePoints = {
    {1, {{1.47, 47.29}, {98.53, 47.29}}},
    {2, {{29.12, 47.29}, {30.53, 47.14}, {65.27, 23.57}}},
    {3, {{9.71, 14.1}, {30, 14.1}, {50.29, 14.1}, {79.41, 47}, {80.59, 47}}},
    {4, {{35, 30}, {70, 30}, {99.12, 77}}},
    {5, {{25, 0}, {50, 0}, {75, 0}}},
    {6, {{21.53, 44.1}, {33.18, 44.1}, {54.53, 58.2}, {66.18, 58.2}, {87.53, 72.3}, {99.18, 72.3}}},
    {7, {{5.68, 55}, {33.18, 40.61}, {44.18, 40.61}, {66.18, 26.23}, {77.18, 26.23}, {99.18, 11.84}}},
    {8, {{0.88, 62.31}, {24.65, 36.01}, {50.18, 15.74}}},
    {9, {{17.61, 12.29}, {25, 24.77}, {35.04, 48.65}, {50, 99.09}}},
    {10, {{4.04, 46}, {18.19, 70}, {29.31, 59}, {35.37, 72}, {52.55, 53}, {68.72, 48}, {73.77, 52}, {93.98, 27}}},
    {11, {{40.09, 50.14}, {60, 75.02}}},
    {12, {{50.09, 40.14}, {75, 60.04}}},
    {13, {{25, 70.1}, {50.09, 50}}},
    {14, {{30, 60}, {70, 60}}},
    {15, {{17.61, 12.29}, {25, 24.77}, {35.04, 48.65}, {50, 50}}},
    {16, {{30, 70}, {60, 35}}},
    {17, {{24.44, 77}, {25.91, 77}, {50.18, 30}, {74.44, 77}, {75.91, 77}}},
    {18, {{16.88, 20}, {33.08, 67}, {50.28, 20}, {66.48, 67}, {83.68, 20}}},
    {19, {{16.39, 51.43}, {32.59, 34.29}}},
    {20, {{1.47, 77}, {50, 30}, {98.53, 77}}},
};

// The words of page `page` of `pdf` inside `box`, as pdftotext reads them at 72 pixels an inch.
inline QString TextIn(const QString& pdf, int page, const RectPt& box) {
  const auto n = [](double v) { return QString::number(static_cast<int>(std::lround(v))); };
  return QString::fromUtf8(Poppler("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-x",
                                                 n(box.x), "-y", n(box.y), "-W", n(box.width), "-H", n(box.height),
                                                 pdf, "-"}))
      .simplified();
}

struct Image {
  int width = 0;
  int height = 0;
  QByteArray rgb;

  // The numbers whose colour lies within `radius` pixels of (x, y): 1 red, 2 green, 3 blue,
  // each of them dark enough to print.
  std::set<int> NumbersNear(double x, double y, int radius) const {
    std::set<int> found;
    for (int j = static_cast<int>(y) - radius; j <= static_cast<int>(y) + radius; ++j) {
      for (int i = static_cast<int>(x) - radius; i <= static_cast<int>(x) + radius; ++i) {
        if (i < 0 || j < 0 || i >= width || j >= height) continue;
        const auto* p = reinterpret_cast<const unsigned char*>(rgb.constData()) + 3 * (j * width + i);
        const bool r = p[0] > 150, g = p[1] > 90, b = p[2] > 150;
        const bool rLow = p[0] < 60, gLow = p[1] < 60, bLow = p[2] < 60;
        if (r && gLow && bLow) found.insert(1);
        if (g && rLow && bLow) found.insert(2);
        if (b && rLow && gLow) found.insert(3);
      }
    }
    return found;
  }
};

inline Image ReadPpm(const QByteArray& file) {
  // "P6", width, height and the largest value, each after white space, then one white space and the pixels.
  static const QRegularExpression header(QStringLiteral("^P6\\s+(\\d+)\\s+(\\d+)\\s+255\\s"));
  const QRegularExpressionMatch m = header.match(QString::fromLatin1(file.left(64)));
  if (!m.hasMatch()) return {};
  Image image{m.captured(1).toInt(), m.captured(2).toInt(), file.mid(m.capturedLength())};
  return image.rgb.size() == 3LL * image.width * image.height ? image : Image{};
}

// Page `page` of `pdf` at kDpi, made in `dir`; an empty image if it cannot be.
inline Image RenderPage(const QString& pdf, int page, const QTemporaryDir& dir) {
  const QString number = QString::number(page);
  const QString name = dir.filePath("page-" + number);
  RunProgram("pdftoppm", {"-r", QString::number(kDpi), "-f", number, "-l", number, "-singlefile", pdf, name});
  QFile ppm(name + ".ppm");
  return ppm.open(QIODevice::ReadOnly) ? ReadPpm(ppm.readAll()) : Image{};
}

// Where a shape's point is printed in `cell`: a curve's second stroke lies one unit lower, so
// aim between the two, and a stretch along the horizontal axis stands just above it.
inline PointPt ShapePointOnPage(const ProblemCell& cell, const Percent& p) {
  const double lift = p.up == 0 ? kOffAxisLift : 0;
  return OnPage(cell, {static_cast<float>(kFrame.x + kFrame.width * p.across / 100),
                       static_cast<float>(kFrame.y - kFrame.height * p.up / 100 + 0.5 - lift)});
}

}  // namespace curvata::testing
