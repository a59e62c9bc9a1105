/*
 * Draws recorded strokes again through the target surface's own drawing calls.
 */
#include "ui/stroke_log.h"

namespace curvata {

void Replay(const RecordedStroke& s, DrawingSurface& surface) {
  switch (s.kind) {
    case Stroke::Line: surface.Line(s.from, s.to, s.color); break;
    // s.from is not passed on, so this stroke relies on the ones replayed before it.
    case Stroke::Continued: surface.LineTo(s.to, s.color); break;
    case Stroke::Box: surface.Box(s.from, {s.to.x - s.from.x, s.to.y - s.from.y}, s.color); break;
    case Stroke::Point: surface.Point(s.from, s.color); break;
  }
}

void Replay(const std::vector<RecordedStroke>& strokes, DrawingSurface& surface) {
  for (const RecordedStroke& s : strokes) Replay(s, surface);
}

}  // namespace curvata
