#include "exercise/sketches/sketch_words.h"

#include <array>
#include <cstddef>
#include <string>

#include "exercise/sketches/sketch_reading.h"
#include "ui/catalogue.h"

namespace curvata {
namespace {

// What a run does, and what it does after the run before it; a fall or drop that ends on the
// time axis says so. Indexed by Run, then by whether it ends at zero.
struct RunWords {
  const char* alone;
  const char* then;
  const char* aloneToZero;
  const char* thenToZero;
};

// Translators: what a stretch of a drawn graph does from left to right, read aloud as a list
// such as "rises, then stays level"; a language may need the graph as subject after its "then".
constexpr std::array<RunWords, 5> kRuns = {{
    {N_("rises"), N_(", then rises"), N_("rises"), N_(", then rises")},
    {N_("falls"), N_(", then falls"), N_("falls to zero"), N_(", then falls to zero")},
    {N_("stays level"), N_(", then stays level"), N_("stays level"), N_(", then stays level")},
    {N_("stays at zero"), N_(", then stays at zero"), N_("stays at zero"), N_(", then stays at zero")},
    {N_("drops suddenly"), N_(", then drops suddenly"), N_("drops suddenly to zero"), N_(", then drops suddenly to zero")},
}};

// Translators: where a drawn graph starts or ends: on the time axis, or above it.
std::string Height(double height) { return std::string(Tr(height <= kZeroHeight ? N_("at zero") : N_("above zero"))); }

std::string RunsInWords(const SketchPiece& piece) {
  std::string words;
  for (const ReadRun& r : piece.runs) {
    const RunWords& w = kRuns[static_cast<std::size_t>(r.run)];
    const bool toZero = r.endHeight <= kZeroHeight;
    words += Tr(words.empty() ? (toZero ? w.aloneToZero : w.alone) : (toZero ? w.thenToZero : w.then));
  }
  return words;
}

std::string PieceInWords(const SketchPiece& piece) {
  if (piece.Dot()) return std::string(Tr(N_("a single point")));
  // Translators: a drawn graph in words; {runs} is a list such as "rises, then falls", {start}
  // and {end} are "at zero" or "above zero".
  return Tr(N_("starts {start}; {runs}; ends {end}"),
            {{"start", Height(piece.startHeight)}, {"runs", RunsInWords(piece)}, {"end", Height(piece.endHeight)}});
}

}  // namespace

std::string DescribeSketch(const CurveProfile& heights) {
  const SketchReading reading = ReadingOf(heights);
  if (reading.Empty()) return std::string(Tr(N_("Nothing drawn yet.")));
  if (reading.pieces.size() == 1 && reading.pieces.front().Dot()) return std::string(Tr(N_("Your graph is a single point.")));
  if (reading.pieces.size() == 1) {
    // Translators: one drawn piece in words, {piece} as "starts at zero; rises; ends above zero".
    return Tr(N_("Your graph {piece}."), {{"piece", PieceInWords(reading.pieces.front())}});
  }
  std::string pieces;
  for (const SketchPiece& piece : reading.pieces) {
    // Translators: the pieces of a graph drawn in separate strokes, one after the other.
    pieces += pieces.empty() ? PieceInWords(piece) : Tr(N_("; then {piece}"), {{"piece", PieceInWords(piece)}});
  }
  // Translators: {count} is 2 or more; {pieces} lists each piece in words.
  return Tr(N_("Your graph is in {count} separate pieces: {pieces}."), {{"count", std::to_string(reading.pieces.size())}, {"pieces", pieces}});
}

}  // namespace curvata
