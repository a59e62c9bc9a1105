#pragma once
// Reads recorded strokes back as a curve: the joined pieces it is made of, in
// percent of the frame (across from OriginX, up from OriginY).
#include <cmath>
#include <vector>

#include "exercise/state/exercise_state.h"
#include "support/recording_surface.h"

namespace curvata::testing {

struct Percent {
  double across;
  double up;
};

using Piece = std::vector<Percent>;

inline Percent ToPercent(const ExerciseState& s, PointF p) {
  return {(p.x - s.OriginX) * 100.0 / s.GraphWidth, (s.OriginY - p.y) * 100.0 / s.GraphHeight};
}

// A stroke that does not start where the pen was begins a new piece.
inline std::vector<Piece> Pieces(const ExerciseState& s, const std::vector<RecordedStroke>& strokes) {
  std::vector<Piece> pieces;
  bool started = false;
  PointF pen;
  for (const RecordedStroke& st : strokes) {
    if (!started || !(st.from == pen)) {
      pieces.push_back({ToPercent(s, st.from)});
      started = true;
    }
    if (!(st.to == st.from)) pieces.back().push_back(ToPercent(s, st.to));
    pen = st.to;
  }
  return pieces;
}

inline bool SameToHundredths(double a, double b) { return std::round(a * 100) == std::round(b * 100); }

inline bool SameToHundredths(Percent a, Percent b) {
  return SameToHundredths(a.across, b.across) && SameToHundredths(a.up, b.up);
}

}  // namespace curvata::testing
