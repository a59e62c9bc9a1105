#pragma once
// Draw the Story: the story and the empty axes, the student's sketch drawn by pointer or by the
// keyboard's pen, the check that judges it, and the stories' passes, which the practice's pools
// and review passes make.
#include <vector>

#include "exercise/sketches/sketch.h"
#include "exercise/view/exercise_context.h"

namespace curvata {

// Which way the keyboard's pen goes.
enum class PenMove { Up, Down, Left, Right };

void StartDrawStories(ExerciseContext& ctx, Sketch& sketch);
// Next Story, and the review of the missed stories.
void NextStory(ExerciseContext& ctx, Sketch& sketch);
void StartStoryReview(ExerciseContext& ctx, Sketch& sketch);
void CheckSketch(ExerciseContext& ctx, const Sketch& sketch);
void ClearSketch(ExerciseContext& ctx, Sketch& sketch);
// A story's place brought back: its sketch so far as heights, or the verdict its check gave.
void TakeSketch(ExerciseContext& ctx, Sketch& sketch, const CurveProfile& heights);
void TakeVerdict(ExerciseContext& ctx, Sketch& sketch, bool right);

// Whether the story on screen takes drawing.
bool SketchOpen(const ExerciseState& s);
// A pointer on the graph, in drawing units: it draws while it is down, held to the graph's edge.
// A press away from the graph draws nothing.
void PointerDown(ExerciseContext& ctx, Sketch& sketch, PointF at);
void PointerMove(ExerciseContext& ctx, Sketch& sketch, PointF at);
void PointerUp(ExerciseContext& ctx, Sketch& sketch);
// The keyboard's pen: Up and Down set its height, Right draws on in time, Left takes back.
void MovePen(ExerciseContext& ctx, Sketch& sketch, PenMove move);
// Says the sketch so far in words, in the message.
void ReadSketch(ExerciseContext& ctx, const Sketch& sketch);

// A short tone at the pitch of the keyboard pen's height, empty when no pen is on the graph.
std::vector<float> PenTone(const Sketch& sketch);

}  // namespace curvata
