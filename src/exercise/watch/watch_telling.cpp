#include "exercise/watch/watch_telling.h"

#include "exercise/sketches/sketch_reading.h"

namespace curvata {

// Until the stories' own sentences come: each run by its shape alone.
std::vector<ToldRun> TellingOf(int, const CurveProfile& heights) {
  constexpr const char* kLines[] = {"It rises.", "It falls.", "It stays the same.", "It is zero.", "It drops."};
  std::vector<ToldRun> told;
  for (const SketchPiece& piece : ReadingOf(heights).pieces) {
    for (const ReadRun& run : piece.runs) told.push_back({run.from, run.to, kLines[static_cast<int>(run.run)]});
  }
  return told;
}

}  // namespace curvata
