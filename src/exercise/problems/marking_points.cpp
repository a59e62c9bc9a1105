/*
 * Holds what a teacher's answer key fixes about the graph of each of the twenty stories. A story
 * has one table row, which joins a note for the key with up to three points to test a sketch
 * against, each with the sentence for a sketch that misses it. The two public functions pick the
 * row by the story's number: one returns the note, the other a view of just the points filled in.
 * The table is constant and both results point straight into it, so they stay valid for the rest
 * of the run.
 */
#include "exercise/problems/marking_points.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "exercise/problems/problem_bank.h"
#include "ui/catalogue.h"

namespace curvata {
namespace {

// The largest number of points a story needs: story 9 fills all three. A fourth point needs this
// raised first, as the extra initializer would not compile.
constexpr std::size_t kMostPoints = 3;

// One row of the table. Rows stand in story order and carry no number of their own, so moving one
// would attach its note and points to another story.
struct StoryMarking {
  const char* note;
  // Story 5 gives one point, so the other two elements are value-initialized and their reason is
  // null. A real point therefore needs a reason, even one whose pattern is empty; without it, that
  // point and those after it would be lost.
  std::array<MarkingPoint, kMostPoints> points;  // the first without a reason ends them
};

// Run patterns: R rises, F falls, L stays level above zero, Z stays at zero, D drops suddenly; a
// letter, or a set in brackets, followed by ? (may be there), * (any number) or + (one or more).
// Translators: a teacher's marking note of a story's graph, printed under it on the answer key.
const std::array<StoryMarking, kProblemCount> kMarkings = {{
    {N_("Above zero; falls to zero; rises again."),  // 1
     {{{Mark::Runs, "F[LZ]?R", N_("The car slows down to the stop sign, then speeds up again.")},
       {Mark::ZeroBetween, "", N_("Your graph never comes down to zero, but the car stands still at the stop sign.")}}}},
    {N_("Rises; falls; ends at zero."),  // 2
     {{{Mark::Runs, "Z?RFZ?", N_("The push speeds the wagon up, then it slows down as it coasts.")},
       {Mark::EndsAtZero, "", N_("Your graph does not end at zero, but the wagon coasts to a stop.")}}}},
    {N_("Falls at the top of the hill; rises again, higher than before."),  // 3
     {{{Mark::Runs, "Z?R?L?FZ?RF?Z?", N_("You slow down at the top of the hill, then speed up as you sled down.")},
       {Mark::LaterHigher, "", N_("Sledding down is faster than climbing up: the graph goes higher after the top.")}}}},
    {N_("Never zero; level or falling at first; then rises."),  // 4
     {{{Mark::NeverZero, "", N_("Your graph comes down to zero, but the bicycle never stops.")},
       {Mark::Runs, "[LF]R[LF]?", N_("The graph shows the speed, not the hill: slow going up, then faster going down.")}}}},
    {N_("Zero all the time."),  // 5
     {{{Mark::AllZero, "", N_("The sleeping dog does not move: its speed is zero all the time.")}}}},
    {N_("Rises; never falls."),  // 6
     {{{Mark::Runs, "Z?[RL]*R[RL]*", N_("A tree only grows taller: its graph never falls.")}}}},
    {N_("Falls; never rises."),  // 7
     {{{Mark::Runs, "[LF]*F[LF]*Z?", N_("The waves wash the castle lower and lower: its graph never rises.")}}}},
    {N_("Falls; never rises; ends at zero."),  // 8
     {{{Mark::Runs, "L?F[LF]*Z?", N_("The water gets shallower as it drains: its graph never rises.")},
       {Mark::EndsAtZero, "", N_("Your graph does not come down to zero, but the bathtub drains until it is empty.")}}}},
    {N_("Starts at zero; rises ever more steeply."),  // 9
     {{{Mark::Runs, "Z?R", N_("A longer side always makes a larger square: the graph of its area rises.")},
       {Mark::StartsAtZero, "", N_("Your graph does not start at zero, but a square with sides of no length has no area.")},
       {Mark::BendsUp, "", N_("The area grows faster and faster as the side gets longer: its graph gets ever steeper.")}}}},
    {N_("Never zero; rises and falls more than once."),  // 10
     {{{Mark::UpAndDown, "", N_("The river rises in each rainy season and falls in each dry spell: up and down more than once.")},
       {Mark::NeverZero, "", N_("Your graph comes down to zero, but the river never runs dry.")}}}},
    {N_("Starts at zero; rises; never falls."),  // 11
     {{{Mark::Runs, "Z?R", N_("The farther you drive, the more gas you have used: its graph never falls.")},
       {Mark::StartsAtZero, "", N_("Your graph does not start at zero, but before you drive you have used no gas.")}}}},
    {N_("Starts at zero; rises."),  // 12
     {{{Mark::Runs, "Z?R", N_("Each hour worked adds to the income: its graph never falls.")},
       {Mark::StartsAtZero, "", N_("Your graph does not start at zero, but there is no income before the first hour.")}}}},
    {N_("Falls; never rises."),  // 13
     {{{Mark::Runs, "FZ?", N_("A burning candle gets shorter all the time: its graph never rises.")}}}},
    {N_("Level above zero all the time."),  // 14
     {{{Mark::Runs, "L", N_("The airplane keeps the same speed all the time: its graph stays level.")}}}},
    {N_("Rises; drops suddenly to zero; stays at zero."),  // 15
     {{{Mark::Runs, "Z?RDZ", N_("The wagon speeds up down the hill, then stops all at once at the tree and stays there.")}}}},
    {N_("Level above zero; drops suddenly to zero; stays at zero."),  // 16
     {{{Mark::Runs, "LDZ", N_("The car goes at a steady speed, then stops all at once at the wall and stays there.")}}}},
    {N_("Rises and falls smoothly, more than once."),  // 17
     {{{Mark::UpAndDown, "", N_("The seat goes up and down again and again as the wheel turns.")},
       {Mark::Runs, "[RF]+", N_("The wheel turns smoothly: the seat never jumps and never pauses.")}}}},
    {N_("Rises and falls smoothly, more than once."),  // 18
     {{{Mark::UpAndDown, "", N_("The yo-yo goes up and down again and again.")},
       {Mark::Runs, "[RF]+", N_("The yo-yo moves smoothly: it never jumps and never pauses.")}}}},
    {N_("Falls; ends at zero."),  // 19
     {{{Mark::Runs, "FZ?", N_("The marble slows down as it rolls: its graph never rises.")},
       {Mark::EndsAtZero, "", N_("Your graph does not come down to zero, but the marble rolls to a stop.")}}}},
    {N_("Never zero; falls; rises again."),  // 20
     {{{Mark::NeverZero, "", N_("Your graph comes down to zero, but this car never stops: it only slows down.")},
       {Mark::Runs, "FL?R", N_("The car slows down, then speeds up again.")}}}},
}};

// Stories count from 1 and the array from 0: story 1 is element 0, story 20 is element 19. The
// index is used as it stands, so callers must pass a number from 1 to kProblemCount.
const StoryMarking& MarkingOf(int problem) { return kMarkings[static_cast<std::size_t>(problem - 1)]; }

}  // namespace

std::span<const MarkingPoint> MarkingPointsOf(int problem) {
  // Must stay a reference: the span returned below points into the row, and a local copy would be
  // gone when the function returns.
  const StoryMarking& m = MarkingOf(problem);
  // Story 1 has two points: the search stops at element 2 and the span has size 2. With all three
  // filled, as in story 9, no reason is null, the search gives end() and the span covers the whole
  // array.
  const auto end = std::find_if(m.points.begin(), m.points.end(), [](const MarkingPoint& p) { return p.reason == nullptr; });
  return std::span<const MarkingPoint>(m.points.begin(), end);
}

// Gives the row's own pointer, so the caller may keep it and must not free it.
const char* MarkingNoteOf(int problem) { return MarkingOf(problem).note; }

}  // namespace curvata
