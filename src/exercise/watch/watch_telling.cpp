#include "exercise/watch/watch_telling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "exercise/problems/problem_bank.h"
#include "exercise/sketches/sketch_reading.h"
#include "ui/catalogue.h"

namespace curvata {
namespace {

// The kinds of run a story tells, each with its own sentence: a rise or a fall with its manner, a
// fall to zero as one event, a level stretch, a stretch at zero, a sudden drop and one to zero.
enum class Told : std::uint8_t {
  RisesSteadily,
  RisesFaster,
  RisesSlower,
  FallsSteadily,
  FallsFaster,
  FallsSlower,
  FallsToZero,
  Level,
  AtZero,
  Drops,
  DropsToZero,
  Count,
};

using StoryLines = std::array<const char*, static_cast<std::size_t>(Told::Count)>;

// Each story's sentences, one for each kind of run in the order of Told. Any graph can be played
// as any story, the wrong curves and the student's sketches too, so every story tells every kind.
// Translators: a graph played as a story, read aloud a stretch at a time; each is a whole
// sentence. Here the car (at a stop sign, into a wall, slowing then speeding up); the graph
// shows its speed.
constexpr StoryLines kCar = {
    N_("The car speeds up, steadily."),
    N_("The car speeds up, more and more sharply."),
    N_("The car speeds up, but more and more gently."),
    N_("The car slows down, steadily."),
    N_("The car slows down, more and more sharply."),
    N_("The car slows down, but more and more gently."),
    N_("The car slows down and stops."),
    N_("The car keeps the same speed."),
    N_("The car stands still."),
    N_("The car suddenly slows down."),
    N_("The car stops suddenly."),
};
// Translators: a graph played as a story, read aloud a stretch at a time; each is a whole
// sentence. Here the wagon (given a push, rolling down a hill into a tree); the graph shows its
// speed.
constexpr StoryLines kWagon = {
    N_("The wagon speeds up, steadily."),
    N_("The wagon speeds up, more and more sharply."),
    N_("The wagon speeds up, but more and more gently."),
    N_("The wagon slows down, steadily."),
    N_("The wagon slows down, more and more sharply."),
    N_("The wagon slows down, but more and more gently."),
    N_("The wagon slows down and stops."),
    N_("The wagon keeps the same speed."),
    N_("The wagon stands still."),
    N_("The wagon suddenly slows down."),
    N_("The wagon stops suddenly."),
};
// Translators: a graph played as a story, read aloud a stretch at a time; each is a whole
// sentence. Here you, climbing a hill and sledding down; the graph shows your speed.
constexpr StoryLines kYou = {
    N_("You speed up, steadily."),
    N_("You speed up, more and more sharply."),
    N_("You speed up, but more and more gently."),
    N_("You slow down, steadily."),
    N_("You slow down, more and more sharply."),
    N_("You slow down, but more and more gently."),
    N_("You slow down and stop."),
    N_("You keep the same speed."),
    N_("You stand still."),
    N_("You suddenly slow down."),
    N_("You stop suddenly."),
};
// Translators: a graph played as a story, read aloud a stretch at a time; each is a whole
// sentence. Here the bicycle, up a hill and down; the graph shows its speed.
constexpr StoryLines kBicycle = {
    N_("The bicycle speeds up, steadily."),
    N_("The bicycle speeds up, more and more sharply."),
    N_("The bicycle speeds up, but more and more gently."),
    N_("The bicycle slows down, steadily."),
    N_("The bicycle slows down, more and more sharply."),
    N_("The bicycle slows down, but more and more gently."),
    N_("The bicycle slows down and stops."),
    N_("The bicycle keeps the same speed."),
    N_("The bicycle stands still."),
    N_("The bicycle suddenly slows down."),
    N_("The bicycle stops suddenly."),
};
// Translators: a graph played as a story, read aloud a stretch at a time; each is a whole
// sentence. Here the dog sleeping in the sun; the graph shows its speed.
constexpr StoryLines kDog = {
    N_("The dog speeds up, steadily."),
    N_("The dog speeds up, more and more sharply."),
    N_("The dog speeds up, but more and more gently."),
    N_("The dog slows down, steadily."),
    N_("The dog slows down, more and more sharply."),
    N_("The dog slows down, but more and more gently."),
    N_("The dog slows down and stops."),
    N_("The dog keeps the same speed."),
    N_("The dog lies still."),
    N_("The dog suddenly slows down."),
    N_("The dog stops suddenly."),
};
// Translators: a graph played as a story, read aloud a stretch at a time; each is a whole
// sentence. Here the tree; the graph shows its height.
constexpr StoryLines kTree = {
    N_("The tree grows taller, steadily."),
    N_("The tree grows taller, faster and faster."),
    N_("The tree grows taller, but more and more slowly."),
    N_("The tree gets shorter, steadily."),
    N_("The tree gets shorter, faster and faster."),
    N_("The tree gets shorter, but more and more slowly."),
    N_("The tree gets shorter until it is gone."),
    N_("The tree stays the same height."),
    N_("There is no tree."),
    N_("The tree suddenly gets shorter."),
    N_("The tree is suddenly gone."),
};
// Translators: a graph played as a story, read aloud a stretch at a time; each is a whole
// sentence. Here the sand castle; the graph shows its height.
constexpr StoryLines kSandCastle = {
    N_("The sand castle gets taller, steadily."),
    N_("The sand castle gets taller, faster and faster."),
    N_("The sand castle gets taller, but more and more slowly."),
    N_("The sand castle gets lower, steadily."),
    N_("The sand castle gets lower, faster and faster."),
    N_("The sand castle gets lower, but more and more slowly."),
    N_("The waves wash the sand castle away."),
    N_("The sand castle stays the same height."),
    N_("There is no sand castle."),
    N_("The sand castle suddenly gets lower."),
    N_("The sand castle is suddenly gone."),
};
// Translators: a graph played as a story, read aloud a stretch at a time; each is a whole
// sentence. Here the water in the bathtub; the graph shows its depth.
constexpr StoryLines kBathWater = {
    N_("The water gets deeper, steadily."),
    N_("The water gets deeper, faster and faster."),
    N_("The water gets deeper, but more and more slowly."),
    N_("The water gets shallower, steadily."),
    N_("The water gets shallower, faster and faster."),
    N_("The water gets shallower, but more and more slowly."),
    N_("The tub empties."),
    N_("The water stays at the same depth."),
    N_("The tub is empty."),
    N_("The water suddenly gets shallower."),
    N_("The tub suddenly empties."),
};
// Translators: a graph played as a story, read aloud a stretch at a time; each is a whole
// sentence. Here the area of a square against the length of its side, not against time.
constexpr StoryLines kSquareArea = {
    N_("As the side gets longer, the area grows, steadily."),
    N_("As the side gets longer, the area grows faster and faster."),
    N_("As the side gets longer, the area grows, but more and more slowly."),
    N_("As the side gets longer, the area shrinks, steadily."),
    N_("As the side gets longer, the area shrinks faster and faster."),
    N_("As the side gets longer, the area shrinks, but more and more slowly."),
    N_("As the side gets longer, the area shrinks to nothing."),
    N_("As the side gets longer, the area stays the same."),
    N_("The square has no area."),
    N_("At one length of side, the area suddenly gets smaller."),
    N_("At one length of side, the area suddenly drops to nothing."),
};
// Translators: a graph played as a story, read aloud a stretch at a time; each is a whole
// sentence. Here the river; the graph shows its water level.
constexpr StoryLines kRiver = {
    N_("The river rises, steadily."),
    N_("The river rises, faster and faster."),
    N_("The river rises, but more and more slowly."),
    N_("The river falls, steadily."),
    N_("The river falls, faster and faster."),
    N_("The river falls, but more and more slowly."),
    N_("The river runs dry."),
    N_("The river stays at the same level."),
    N_("The river is dry."),
    N_("The river suddenly falls."),
    N_("The river suddenly runs dry."),
};
// Translators: a graph played as a story, read aloud a stretch at a time; each is a whole
// sentence. Here the gas used against the distance travelled, not against time.
constexpr StoryLines kGasUsed = {
    N_("As you drive on, the gas used grows, steadily."),
    N_("As you drive on, the gas used grows faster and faster."),
    N_("As you drive on, the gas used grows, but more and more slowly."),
    N_("As you drive on, the gas used shrinks, steadily."),
    N_("As you drive on, the gas used shrinks faster and faster."),
    N_("As you drive on, the gas used shrinks, but more and more slowly."),
    N_("As you drive on, the gas used shrinks to nothing."),
    N_("As you drive on, you use no more gas."),
    N_("No gas has been used."),
    N_("At one point, the gas used suddenly gets less."),
    N_("At one point, the gas used suddenly drops to nothing."),
};
// Translators: a graph played as a story, read aloud a stretch at a time; each is a whole
// sentence. Here the total income against the hours worked, not against time.
constexpr StoryLines kIncome = {
    N_("With each hour worked, the income grows, steadily."),
    N_("With each hour worked, the income grows faster and faster."),
    N_("With each hour worked, the income grows, but more and more slowly."),
    N_("With each hour worked, the income shrinks, steadily."),
    N_("With each hour worked, the income shrinks faster and faster."),
    N_("With each hour worked, the income shrinks, but more and more slowly."),
    N_("With each hour worked, the income shrinks to nothing."),
    N_("These hours add nothing to the income."),
    N_("There is no income."),
    N_("After one hour, the income suddenly gets smaller."),
    N_("After one hour, the income suddenly drops to nothing."),
};
// Translators: a graph played as a story, read aloud a stretch at a time; each is a whole
// sentence. Here the candle; the graph shows its length.
constexpr StoryLines kCandle = {
    N_("The candle gets longer, steadily."),
    N_("The candle gets longer, faster and faster."),
    N_("The candle gets longer, but more and more slowly."),
    N_("The candle gets shorter, steadily."),
    N_("The candle gets shorter, faster and faster."),
    N_("The candle gets shorter, but more and more slowly."),
    N_("The candle burns down to nothing."),
    N_("The candle stays the same length."),
    N_("There is no candle."),
    N_("The candle suddenly gets shorter."),
    N_("The candle is suddenly gone."),
};
// Translators: a graph played as a story, read aloud a stretch at a time; each is a whole
// sentence. Here the airplane circling; the graph shows its speed.
constexpr StoryLines kAirplane = {
    N_("The airplane speeds up, steadily."),
    N_("The airplane speeds up, more and more sharply."),
    N_("The airplane speeds up, but more and more gently."),
    N_("The airplane slows down, steadily."),
    N_("The airplane slows down, more and more sharply."),
    N_("The airplane slows down, but more and more gently."),
    N_("The airplane slows down and stops."),
    N_("The airplane keeps the same speed."),
    N_("The airplane stands still."),
    N_("The airplane suddenly slows down."),
    N_("The airplane stops suddenly."),
};
// Translators: a graph played as a story, read aloud a stretch at a time; each is a whole
// sentence. Here the seat on a ferris wheel; the graph shows its height.
constexpr StoryLines kFerrisSeat = {
    N_("The seat rises, steadily."),
    N_("The seat rises, faster and faster."),
    N_("The seat rises, but more and more slowly."),
    N_("The seat comes down, steadily."),
    N_("The seat comes down, faster and faster."),
    N_("The seat comes down, but more and more slowly."),
    N_("The seat comes all the way down."),
    N_("The seat stays at the same height."),
    N_("The seat is at the very bottom."),
    N_("The seat suddenly drops."),
    N_("The seat suddenly drops to the very bottom."),
};
// Translators: a graph played as a story, read aloud a stretch at a time; each is a whole
// sentence. Here the yo-yo; the graph shows its height.
constexpr StoryLines kYoYo = {
    N_("The yo-yo rises, steadily."),
    N_("The yo-yo rises, faster and faster."),
    N_("The yo-yo rises, but more and more slowly."),
    N_("The yo-yo falls, steadily."),
    N_("The yo-yo falls, faster and faster."),
    N_("The yo-yo falls, but more and more slowly."),
    N_("The yo-yo goes all the way down to the floor."),
    N_("The yo-yo stays at the same height."),
    N_("The yo-yo lies on the floor."),
    N_("The yo-yo suddenly drops."),
    N_("The yo-yo suddenly drops to the floor."),
};
// Translators: a graph played as a story, read aloud a stretch at a time; each is a whole
// sentence. Here the marble; the graph shows its speed.
constexpr StoryLines kMarble = {
    N_("The marble speeds up, steadily."),
    N_("The marble speeds up, more and more sharply."),
    N_("The marble speeds up, but more and more gently."),
    N_("The marble slows down, steadily."),
    N_("The marble slows down, more and more sharply."),
    N_("The marble slows down, but more and more gently."),
    N_("The marble rolls to a stop."),
    N_("The marble keeps the same speed."),
    N_("The marble lies still."),
    N_("The marble suddenly slows down."),
    N_("The marble stops suddenly."),
};

const std::array<const StoryLines*, kProblemCount> kStories = {
    &kCar, &kWagon, &kYou, &kBicycle, &kDog, &kTree, &kSandCastle, &kBathWater, &kSquareArea, &kRiver,
    &kGasUsed, &kIncome, &kCandle, &kAirplane, &kWagon, &kCar, &kFerrisSeat, &kYoYo, &kMarble, &kCar,
};

// A run as told: the reading's run, or a pause at zero cut out of it.
struct Stretch {
  Run run;
  int from;
  int to;
};

// Places at zero this many in a row, inside a rise or a fall, are a pause of their own: the car
// that comes down to zero and moves on after a while stands still in between.
constexpr int kShortestPause = 15;
// A rise or a fall whose middle lies off the straight line between its ends by this share of its
// change, and by more than a hand's wobble, bends: it goes faster and faster or more and more slowly.
constexpr double kBend = 0.15;
constexpr double kWobble = 4;

bool Drawn(const CurveProfile& h, int place) { return !std::isnan(h[static_cast<std::size_t>(place)]); }

// The height at the drawn place nearest `place` within from..to; NaN if none is drawn there.
double HeightNear(const CurveProfile& h, int place, int from, int to) {
  for (int d = 0; d <= to - from; ++d) {
    if (place - d >= from && Drawn(h, place - d)) return h[static_cast<std::size_t>(place - d)];
    if (place + d <= to && Drawn(h, place + d)) return h[static_cast<std::size_t>(place + d)];
  }
  return std::nan("");
}

// Gives places a..b, all at zero, to one run at zero: the rises and falls there keep their parts
// off zero, a sudden drop keeps its places and the pause begins after it, and the reading's own
// runs at zero beside it join it.
void Pause(std::vector<Stretch>& stretches, int a, int b) {
  for (const Stretch& s : stretches) {
    if (s.run == Run::Drops && s.from <= b && s.to >= a) a = std::max(a, s.to + 1);
    if (s.run == Run::AtZero && s.from <= b + 1 && s.to >= a - 1) {
      a = std::min(a, s.from);
      b = std::max(b, s.to);
    }
  }
  if (a > b) return;
  std::vector<Stretch> kept{{Run::AtZero, a, b}};
  for (const Stretch& s : stretches) {
    if (s.to < a || s.from > b || s.run == Run::Drops) {
      kept.push_back(s);
    } else if (s.run != Run::AtZero) {
      if (s.from < a) kept.push_back({s.run, s.from, a - 1});
      if (s.to > b) kept.push_back({s.run, b + 1, s.to});
    }
  }
  std::sort(kept.begin(), kept.end(), [](const Stretch& x, const Stretch& y) { return x.from < y.from; });
  stretches = std::move(kept);
}

// A piece's runs as the reading gives them, with its long pauses at zero told apart, each place in
// one run only.
std::vector<Stretch> StretchesOf(const SketchPiece& piece, const CurveProfile& h) {
  std::vector<Stretch> stretches;
  for (const ReadRun& r : piece.runs) stretches.push_back({r.run, r.from, r.to});
  int first = -1;
  int last = -1;
  const auto endPause = [&] {
    if (first >= 0 && last - first + 1 >= kShortestPause) Pause(stretches, first, last);
    first = -1;
  };
  for (int place = piece.from; place <= piece.to; ++place) {
    if (!Drawn(h, place)) continue;
    if (h[static_cast<std::size_t>(place)] > kZeroHeight) {
      endPause();
    } else {
      if (first < 0) first = place;
      last = place;
    }
  }
  endPause();
  // Neighbouring runs share their corner place; it goes to the run before it.
  std::vector<Stretch> apart;
  for (Stretch s : stretches) {
    if (!apart.empty()) s.from = std::max(s.from, apart.back().to + 1);
    if (s.from <= s.to) apart.push_back(s);
  }
  return apart;
}

// Steadily, faster and faster, or more and more slowly: the kind after `steady` says which.
Told Manner(Told steady, const Stretch& s, const CurveProfile& h) {
  const double start = HeightNear(h, s.from, s.from, s.to);
  const double end = HeightNear(h, s.to, s.from, s.to);
  const double off = HeightNear(h, (s.from + s.to) / 2, s.from, s.to) - (start + end) / 2;
  const double change = end - start;
  if (!(std::abs(off) > std::max(kWobble, kBend * std::abs(change)))) return steady;
  // A rise that sags below its straight line, or a fall that bulges above it, goes ever faster.
  const int step = (off < 0) == (change > 0) ? 1 : 2;
  return static_cast<Told>(static_cast<int>(steady) + step);
}

Told KindOf(const Stretch& s, const Stretch* next, const CurveProfile& h) {
  const bool toZero = (next != nullptr && next->run == Run::AtZero) || HeightNear(h, s.to, s.from, s.to) <= kZeroHeight;
  switch (s.run) {
    case Run::Rises: return Manner(Told::RisesSteadily, s, h);
    case Run::Falls: return toZero ? Told::FallsToZero : Manner(Told::FallsSteadily, s, h);
    case Run::Level: return Told::Level;
    case Run::AtZero: return Told::AtZero;
    case Run::Drops: return toZero ? Told::DropsToZero : Told::Drops;
  }
  return Told::Level;
}

}  // namespace

std::vector<ToldRun> TellingOf(int story, const CurveProfile& heights) {
  std::vector<ToldRun> told;
  if (story < 1 || story > kProblemCount) return told;
  const StoryLines& lines = *kStories[static_cast<std::size_t>(story - 1)];
  for (const SketchPiece& piece : ReadingOf(heights).pieces) {
    const std::vector<Stretch> stretches = StretchesOf(piece, heights);
    for (std::size_t i = 0; i < stretches.size(); ++i) {
      const Stretch& s = stretches[i];
      const Stretch* next = i + 1 < stretches.size() ? &stretches[i + 1] : nullptr;
      told.push_back({s.from, s.to, std::string(Tr(lines[static_cast<std::size_t>(KindOf(s, next, heights))]))});
    }
  }
  return told;
}

}  // namespace curvata
