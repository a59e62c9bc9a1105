#include "ui/raster_surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

// The geometry follows what Qt 6's raster paint engine does for the desktop's pen
// (cosmetic, 2 x ratio device pixels wide, square caps, bevel joins, no antialiasing):
// - a line (and a point, drawn as a line 1/63 logical pixel long) is stroked
//   directly as a rectangle by the engine's line rasteriser, including its clipping
//   against the image, its special case for lines within 1/64 pixel of horizontal
//   or vertical, its snapping of the corners of slanted lines down to 1/64 pixel
//   and its 16.16 fixed-point walk down their edges;
// - a box is stroked to an outline (the four edges' bands with a bevel at each
//   outer corner), rounded to 1/64 pixel and filled with the nonzero rule by the
//   engine's scanline converter, which samples pixel centers in 16.16 fixed point.
// Both take a pixel when its center lies in (left edge, right edge] and
// (top edge, bottom edge]. Every computation is done in the same order and
// precision as Qt's, so that ties at pixel centers fall the same way.

namespace curvata {
namespace {

using Fixed = std::int64_t;  // 16.16 fixed point
constexpr double kFixedOne = 65536.0;
constexpr double kLineWidthPx = 2;  // logical pixels, whatever the drawing unit

// To 16.16, truncated towards zero, saturating far outside any image.
Fixed ToFixed(double v) {
  const double t = v * kFixedOne;
  if (!(t < 0x1p62)) return Fixed{1} << 62;
  if (!(t > -0x1p62)) return -(Fixed{1} << 62);
  return static_cast<Fixed>(t);
}

// 16.16 to the whole pixel at or left of it.
int FixedFloor(Fixed v) { return static_cast<int>(v >> 16); }

// Whether two coordinates are within 1/64 pixel of each other.
bool Within64th(double p1, double p2) { return std::abs((p2 - p1) * 64.) < 1; }

double SnapDown64(double v) { return std::floor(v * 64) * (1 / 64.0); }

// x / y, with a huge value of the sign of x in place of an infinite slope.
double SafeDivide(double x, double y) {
  if (y == 0) return x > 0 ? 1e20 : -1e20;
  return x / y;
}

// Rounds half up to 1/64 pixel.
std::int64_t To26Dot6(double v) { return static_cast<std::int64_t>(std::floor(v * 64 + 0.5)); }

// Rounds half up to an integer, for the image size.
int RoundHalfUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }

bool Finite(double v) { return std::isfinite(v); }

}  // namespace

RasterSurface::RasterSurface(int logicalWidth, int logicalHeight, double pxPerUnitX, double pxPerUnitY, Color back,
                             double devicePixelRatio)
    : width_(std::max(0, RoundHalfUp(logicalWidth * devicePixelRatio))),
      height_(std::max(0, RoundHalfUp(logicalHeight * devicePixelRatio))),
      pxPerUnitX_(pxPerUnitX),
      pxPerUnitY_(pxPerUnitY),
      ratio_(devicePixelRatio),
      penWidth_(kLineWidthPx * devicePixelRatio),
      back_(back),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4),
      changed_{0, 0, width_, height_} {
  Fill(changed_);
}

Color RasterSurface::At(int x, int y) const {
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x) * 4];
  return static_cast<Color>(p[0]) | static_cast<Color>(p[1]) << 8 | static_cast<Color>(p[2]) << 16;
}

PixelRect RasterSurface::TakeChanged() {
  const PixelRect changed = changed_;
  changed_ = {};
  return changed;
}

void RasterSurface::Erase() {
  // Only what strokes wrote since the last erase can differ from the background.
  const PixelRect inked = std::exchange(inked_, {});
  Grow(changed_, inked);
  Fill(inked);
}

void RasterSurface::Fill(PixelRect rect) {
  if (rect.Empty()) return;
  const std::uint8_t pixel[4] = {static_cast<std::uint8_t>(RedOf(back_)), static_cast<std::uint8_t>(GreenOf(back_)),
                                 static_cast<std::uint8_t>(BlueOf(back_)), 255};
  const std::size_t stride = static_cast<std::size_t>(width_) * 4;
  const std::size_t length = static_cast<std::size_t>(rect.right - rect.left) * 4;
  std::uint8_t* first = &pixels_[static_cast<std::size_t>(rect.top) * stride + static_cast<std::size_t>(rect.left) * 4];
  // One row pixel by pixel, then the others copied from it.
  for (std::size_t i = 0; i < length; i += 4) std::memcpy(first + i, pixel, 4);
  for (int y = rect.top + 1; y < rect.bottom; ++y) std::memcpy(first + static_cast<std::size_t>(y - rect.top) * stride, first, length);
}

void RasterSurface::Grow(PixelRect& rect, PixelRect more) {
  if (more.Empty()) return;
  rect = rect.Empty() ? more
                      : PixelRect{std::min(rect.left, more.left), std::min(rect.top, more.top),
                                  std::max(rect.right, more.right), std::max(rect.bottom, more.bottom)};
}

void RasterSurface::Span(int y, int x1, int x2) {
  if (y < 0 || y >= height_) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, width_ - 1);
  if (x1 > x2) return;
  Grow(changed_, {x1, y, x2 + 1, y + 1});
  Grow(inked_, {x1, y, x2 + 1, y + 1});
  const auto r = static_cast<std::uint8_t>(RedOf(ink_));
  const auto g = static_cast<std::uint8_t>(GreenOf(ink_));
  const auto b = static_cast<std::uint8_t>(BlueOf(ink_));
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x1) * 4];
  for (int x = x1; x <= x2; ++x, p += 4) {
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = 255;
  }
}

void RasterSurface::Paint(Stroke kind, PointF from, PointF to, Color color) {
  if (width_ <= 0 || height_ <= 0) return;
  ink_ = color;
  // Logical pixels, as the image surface maps them, then device pixels.
  const Pt a{from.x * pxPerUnitX_, from.y * pxPerUnitY_};
  const Pt b{to.x * pxPerUnitX_, to.y * pxPerUnitY_};
  if (!Finite(a.x) || !Finite(a.y) || !Finite(b.x) || !Finite(b.y)) return;
  const auto device = [this](Pt p) { return Pt{p.x * ratio_, p.y * ratio_}; };
  const double w = penWidth_;
  switch (kind) {
    case Stroke::Line:
    case Stroke::Continued: {
      if (a.x == b.x && a.y == b.y) {
        // Qt draws a zero-length line as a flat-capped line across the point, one
        // pen width (in device pixels) long in logical pixels: 2 x 2 pixels at ratio
        // 1, 8 across and 4 down at ratio 2.
        const Pt p = device({a.x - w * 0.5, a.y});
        const Pt q = device({a.x + w * 0.5, a.y});
        RasterizeLine(p, q, w / std::hypot(q.x - p.x, q.y - p.y), false);
        return;
      }
      const Pt p = device(a);
      const Pt q = device(b);
      RasterizeLine(p, q, w / std::hypot(q.x - p.x, q.y - p.y), true);
      return;
    }
    case Stroke::Point: {
      // Qt draws a point as a square-capped line to 1/63 logical pixel right of it.
      const Pt p = device(a);
      const Pt q = device({a.x + 1 / 63., a.y});
      RasterizeLine(p, q, w / std::hypot(q.x - p.x, q.y - p.y), true);
      return;
    }
    case Stroke::Box: StrokeBox(a, b); return;
  }
}

void RasterSurface::RasterizeLine(Pt a, Pt b, double width, bool squareCap) {
  if ((a.x == b.x && a.y == b.y) || !(width > 0.0)) return;
  Pt pa = a;
  Pt pb = b;
  if (squareCap) {
    const Pt delta{pb.x - pa.x, pb.y - pa.y};
    pa = {pa.x - (0.5 * width) * delta.x, pa.y - (0.5 * width) * delta.y};
    pb = {pb.x + (0.5 * width) * delta.x, pb.y + (0.5 * width) * delta.y};
  }

  // Clip the line to the image widened by the pen's reach across it.
  const Pt offs{std::abs(b.y - a.y) * width * 0.5, std::abs(b.x - a.x) * width * 0.5};
  const double clipLeft = 0 - offs.x;
  const double clipTop = 0 - offs.y;
  const double clipW = (width_ + offs.x) - clipLeft;
  const double clipH = (height_ + offs.y) - clipTop;
  const double clipRight = clipLeft + clipW;
  const double clipBottom = clipTop + clipH;
  const auto inside = [&](Pt p) {
    return clipLeft != clipRight && clipTop != clipBottom && p.x >= clipLeft && p.x <= clipRight &&
           p.y >= clipTop && p.y <= clipBottom;
  };
  if (!inside(pa) || !inside(pb)) {
    double t1 = 0;
    double t2 = 1;
    const double o[2] = {pa.x, pa.y};
    const double d[2] = {pb.x - pa.x, pb.y - pa.y};
    const double low[2] = {clipLeft, clipTop};
    const double high[2] = {clipRight, clipBottom};
    for (int i = 0; i < 2; ++i) {
      if (d[i] == 0) {
        if (o[i] <= low[i] || o[i] >= high[i]) return;
        continue;
      }
      double tLow = (low[i] - o[i]) / d[i];
      double tHigh = (high[i] - o[i]) / d[i];
      if (tLow > tHigh) std::swap(tLow, tHigh);
      t1 = std::max(t1, tLow);
      t2 = std::min(t2, tHigh);
      if (t1 >= t2) return;
    }
    const Pt npa{pa.x + (pb.x - pa.x) * t1, pa.y + (pb.y - pa.y) * t1};
    const Pt npb{pa.x + (pb.x - pa.x) * t2, pa.y + (pb.y - pa.y) * t2};
    pa = npa;
    pb = npb;
    // Coordinates too large for doubles to clip precisely: nothing sensible to draw.
    const auto near = [&](Pt p) {
      return p.x >= clipLeft - 1 && p.x <= clipRight + 1 && p.y >= clipTop - 1 && p.y <= clipBottom + 1;
    };
    if (!near(pa) || !near(pb)) return;
  }

  {
    // The width is relative to the length: make it relative to the new one.
    const Pt d0{a.x - b.x, a.y - b.y};
    const double w0 = d0.x * d0.x + d0.y * d0.y;
    const Pt d{pa.x - pb.x, pa.y - pb.y};
    const double w = d.x * d.x + d.y * d.y;
    if (w == 0) return;
    width *= std::sqrt(w0 / w);
  }

  if (Within64th(pa.y, pb.y)) {
    // Horizontal: turned into the vertical line through its middle as long as the pen is wide.
    const double x = (pa.x + pb.x) * 0.5;
    const double dx = std::abs(pb.x - pa.x) * 0.5;
    const double y = pa.y;
    const double dy = width * dx;
    pa = {x, y - dy};
    pb = {x, y + dy};
    width = 1 / width;
  }

  if (Within64th(pa.x, pb.x)) {
    if (pa.y > pb.y) std::swap(pa, pb);
    const double dy = pb.y - pa.y;
    const double halfWidth = 0.5 * width * dy;
    const double right0 = pa.x + halfWidth;
    const double left = std::clamp(pa.x - halfWidth, 0.0, static_cast<double>(width_));
    const double right = std::clamp(right0, 0.0, static_cast<double>(width_));
    pa.y = std::clamp(pa.y, 0.0, static_cast<double>(height_));
    pb.y = std::clamp(pb.y, 0.0, static_cast<double>(height_));
    if (Within64th(left, right) || Within64th(pa.y, pb.y)) return;
    const int iTop = static_cast<int>(pa.y + 0.5);
    const int iBottom = pb.y < 0.5 ? -1 : static_cast<int>(pb.y - 0.5);
    const int iLeft = static_cast<int>(left + 0.5);
    const int iRight = right < 0.5 ? -1 : static_cast<int>(right - 0.5);
    if (iRight < iLeft) return;
    for (int y = iTop; y <= iBottom; ++y) Span(y, iLeft, iRight);
    return;
  }

  // Slanted: the rectangle's four corners, named by where they stand.
  if (pa.y > pb.y) std::swap(pa, pb);
  const Pt delta{(pb.x - pa.x) * (0.5 * width), (pb.y - pa.y) * (0.5 * width)};
  const Pt perp{delta.y, -delta.x};
  const auto plus = [](Pt p, Pt q) { return Pt{p.x + q.x, p.y + q.y}; };
  const auto minus = [](Pt p, Pt q) { return Pt{p.x - q.x, p.y - q.y}; };
  Pt top, left, right, bottom;
  if (pa.x < pb.x) {
    top = plus(pa, perp);
    left = minus(pa, perp);
    right = plus(pb, perp);
    bottom = minus(pb, perp);
  } else {
    top = minus(pa, perp);
    left = minus(pb, perp);
    right = plus(pa, perp);
    bottom = plus(pb, perp);
  }
  for (Pt* p : {&top, &left, &right, &bottom}) *p = {SnapDown64(p->x), SnapDown64(p->y)};

  const double topLeftSlope = SafeDivide(left.x - top.x, left.y - top.y);
  const double topRightSlope = SafeDivide(right.x - top.x, right.y - top.y);
  const double bottomLeftSlope = SafeDivide(bottom.x - left.x, bottom.y - left.y);
  const double bottomRightSlope = SafeDivide(bottom.x - right.x, bottom.y - right.y);

  // Rows whose centers lie below each corner (the first one truncated towards zero, as Qt does).
  const int iTop = static_cast<int>(top.y + 0.5);
  const int iLeft = left.y < 0.5 ? -1 : static_cast<int>(left.y - 0.5);
  const int iRight = right.y < 0.5 ? -1 : static_cast<int>(right.y - 0.5);
  const int iBottom = bottom.y < 0.5 ? -1 : static_cast<int>(bottom.y - 0.5);
  const int iMiddle = std::min(iLeft, iRight);

  // Each edge in 16.16 at the center of the first row it bounds, shifted half a pixel
  // so that the integer part is the first (or last) pixel inside.
  struct Walk {
    Fixed start;  // at row `row`
    Fixed step;   // per row
    int row;
    Fixed At(int y) const { return start + step * (y - row); }
  };
  const auto walk = [](double x, int row, double slope) {
    return Walk{ToFixed(x), ToFixed(slope), row};
  };
  // Qt computes these four even for edges no row uses; then they are never read.
  const Walk leftA = walk(top.x + 0.5 + ((iTop + 0.5) - top.y) * topLeftSlope, iTop, topLeftSlope);
  const Walk leftB = walk(left.x + 0.5 + ((iLeft + 1.5) - left.y) * bottomLeftSlope, iLeft + 1, bottomLeftSlope);
  const Walk rightA = walk(top.x - 0.5 + ((iTop + 0.5) - top.y) * topRightSlope, iTop, topRightSlope);
  const Walk rightB = walk(right.x - 0.5 + ((iRight + 1.5) - right.y) * bottomRightSlope, iRight + 1,
                           bottomRightSlope);

  int y = iTop;
  const auto segment = [&](int last, const Walk& l, const Walk& r) {
    y = std::max(y, std::min(last + 1, 0));  // rows above the image are skipped
    last = std::min(last, height_ - 1);
    for (; y <= last; ++y) {
      const int x1 = std::max(FixedFloor(l.At(y)), 0);
      const int x2 = std::min(FixedFloor(r.At(y)), width_ - 1);
      if (x2 >= x1) Span(y, x1, x2);
    }
  };
  segment(iMiddle, leftA, rightA);
  segment(iRight, leftB, rightA);
  segment(iLeft, leftA, rightB);
  segment(iBottom, leftB, rightB);
}

void RasterSurface::StrokeBox(Pt a, Pt b) {
  // The normalized rectangle in logical pixels, as QRectF computes it, then its corners in device pixels.
  double x = a.x;
  double y = a.y;
  double w = b.x - a.x;
  double h = b.y - a.y;
  if (w < 0) {
    x += w;
    w = -w;
  }
  if (h < 0) {
    y += h;
    h = -h;
  }
  const double r = penWidth_ / 2;
  // Keep far-off corners within a margin of the image: no visible pixel changes, and
  // the fixed-point arithmetic stays small.
  const auto near = [r](double v, int size) { return std::clamp(v, -64 - r, size + 64 + r); };
  const double x0 = near(x * ratio_, width_);
  const double y0 = near(y * ratio_, height_);
  const double x1 = near((x + w) * ratio_, width_);
  const double y1 = near((y + h) * ratio_, height_);

  std::vector<Edge> edges;
  const auto contour = [&edges](std::initializer_list<Pt> points) {
    const Pt* first = points.begin();
    for (const Pt* p = first; p != points.end(); ++p) {
      const Pt& q = p + 1 == points.end() ? *first : *(p + 1);
      edges.push_back({To26Dot6(p->x), To26Dot6(p->y), To26Dot6(q.x), To26Dot6(q.y)});
    }
  };
  if (w == 0 || h == 0) {
    // A flat box is a line there and back: its ends are bevels across the pen, no caps.
    if (w == 0 && h == 0) return;
    if (h == 0) {
      contour({{x0, y0 - r}, {x1, y0 - r}, {x1, y0 + r}, {x0, y0 + r}});
    } else {
      contour({{x0 - r, y0}, {x0 + r, y0}, {x0 + r, y1}, {x0 - r, y1}});
    }
    FillWinding(edges);
    return;
  }
  // The outer outline: the bands' outer sides, the corners cut by bevels.
  contour({{x0, y0 - r}, {x1, y0 - r}, {x1 + r, y0}, {x1 + r, y1}, {x1, y1 + r}, {x0, y1 + r}, {x0 - r, y1},
           {x0 - r, y0}});
  // The hole inside the inner sides, the other way round.
  if (x0 + r < x1 - r && y0 + r < y1 - r) {
    contour({{x0 + r, y0 + r}, {x0 + r, y1 - r}, {x1 - r, y1 - r}, {x1 - r, y0 + r}});
  }
  FillWinding(edges);
}

void RasterSurface::PaintPolygon(std::span<const PointF> corners, Color color) {
  if (width_ <= 0 || height_ <= 0 || corners.size() < 3) return;
  ink_ = color;
  std::vector<Edge> edges;
  edges.reserve(corners.size());
  const auto device = [this](PointF p) {
    // Far-off corners are held near the image, as a box's are.
    return std::pair{To26Dot6(std::clamp(p.x * pxPerUnitX_ * ratio_, -64.0, width_ + 64.0)),
                     To26Dot6(std::clamp(p.y * pxPerUnitY_ * ratio_, -64.0, height_ + 64.0))};
  };
  for (std::size_t i = 0; i < corners.size(); ++i) {
    if (!Finite(corners[i].x) || !Finite(corners[i].y)) return;
    const auto [ax, ay] = device(corners[i]);
    const auto [bx, by] = device(corners[(i + 1) % corners.size()]);
    edges.push_back({ax, ay, bx, by});
  }
  FillWinding(edges);
}

void RasterSurface::FillWinding(const std::vector<Edge>& edges) {
  if (edges.empty()) return;
  std::int64_t minY = edges.front().ay;
  std::int64_t maxY = minY;
  for (const Edge& e : edges) {
    minY = std::min({minY, e.ay, e.by});
    maxY = std::max({maxY, e.ay, e.by});
  }
  // Rows whose centers lie in (min, max].
  const int top = static_cast<int>(std::max<std::int64_t>(0, (minY + 32) >> 6));
  const int bottom = static_cast<int>(std::min<std::int64_t>(height_ - 1, (maxY - 32) >> 6));
  if (top > bottom) return;

  struct Line {
    Fixed x;      // half a pixel right of the edge at the center of row `top`
    Fixed delta;  // per row
    int top;
    int bottom;
    int winding;
  };
  std::vector<Line> lines;
  for (Edge e : edges) {
    int winding = 1;
    if (e.ay > e.by) {
      std::swap(e.ax, e.bx);
      std::swap(e.ay, e.by);
      winding = -1;
    }
    const int iTop = static_cast<int>(std::max<std::int64_t>(top, (e.ay + 32) >> 6));
    const int iBottom = static_cast<int>(std::min<std::int64_t>(bottom, (e.by - 32) >> 6));
    if (iTop > iBottom) continue;
    const Fixed aFP = (Fixed{1} << 15) + e.ax * (1 << 10);
    if (e.bx == e.ax) {
      lines.push_back({aFP, 0, iTop, iBottom, winding});
      continue;
    }
    const double slope = static_cast<double>(e.bx - e.ax) / static_cast<double>(e.by - e.ay);
    const Fixed slopeFP = static_cast<Fixed>(slope * kFixedOne);
    const Fixed rowFP = (Fixed{iTop} << 16) + (Fixed{1} << 15) - e.ay * (1 << 10);
    lines.push_back({aFP + ((slopeFP * rowFP) >> 16), slopeFP, iTop, iBottom, winding});
  }

  struct Crossing {
    Fixed x;
    int winding;
  };
  std::vector<Crossing> row;
  for (int y = top; y <= bottom; ++y) {
    row.clear();
    for (const Line& l : lines) {
      if (y >= l.top && y <= l.bottom) row.push_back({l.x + l.delta * (y - l.top), l.winding});
    }
    std::sort(row.begin(), row.end(), [](const Crossing& p, const Crossing& q) { return p.x < q.x; });
    // Pixels [x of one crossing, x of the next) where the winding number is not zero.
    int winding = 0;
    int x = 0;
    for (const Crossing& c : row) {
      const int current = std::clamp(FixedFloor(c.x), 0, width_);
      if (winding != 0 && current > x) Span(y, x, current - 1);
      x = current;
      winding += c.winding;
    }
  }
}

}  // namespace curvata
