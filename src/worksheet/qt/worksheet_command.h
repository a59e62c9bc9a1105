#pragma once
// The two ways a worksheet is made: from the command line, without a window,
// and from the desktop entry's action, which asks for a file name.
#include "worksheet/command_line.h"

namespace curvata {

// `curvata --worksheet FILE.pdf ...`: needs no display. Returns the exit code.
int WriteWorksheetCommand(const WorksheetRequest& request, int& argc, char** argv);
// `curvata --make-worksheet`: a save dialog, then the worksheet with its key.
int MakeWorksheetWithDialog(const WorksheetRequest& request, int& argc, char** argv);

}  // namespace curvata
