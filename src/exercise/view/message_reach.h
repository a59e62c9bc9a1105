#pragma once
// How far the message label's lines may run to the right. Its box lies beside buttons, options
// and texts that the form data placed for English words; a longer translation, or the closing
// message on one line, would run under them.
#include "exercise/view/exercise_view.h"

namespace curvata {

// In twips from the window's left edge: the left edge of the nearest control shown to the
// message's right, level with it or below its top; the window's right edge where none is. The
// message's lines wrap there.
double MessageReach(const ExerciseView& view);

}  // namespace curvata
