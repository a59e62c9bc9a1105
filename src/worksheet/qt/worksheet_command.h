#pragma once
// The two ways a worksheet is made: from the command line, without a window,
// and from the desktop entry's action, which asks for a file name.
#include <QString>
#include <functional>

#include "worksheet/sheet_request.h"

namespace curvata {

// Where to save, and which of the two kinds of sheet.
struct SaveChoice {
  QString path;  // empty: cancelled
  bool draw = false;
};

// Asks where to save, starting from a proposed choice.
using AskSavePath = std::function<SaveChoice(const SaveChoice& proposed)>;

// The save dialog, for PDF files; its file types are the two kinds of sheet.
SaveChoice AskWithFileDialog(const SaveChoice& proposed);

// `curvata --worksheet FILE.pdf ...`: needs no display. Returns the exit code.
int WriteWorksheetCommand(const WorksheetRequest& request, int& argc, char** argv);
// `curvata --make-worksheet`: a save dialog, then the worksheet with its key; `request.draw`
// is the kind the dialog proposes.
int MakeWorksheetWithDialog(const WorksheetRequest& request, int& argc, char** argv);
// The dialogs' part of it, inside a running application: asks with `ask`, says where
// the sheet went or why it could not go there, and offers another place. Returns the exit code.
int SaveWorksheetWithDialogs(const WorksheetRequest& request, const AskSavePath& ask);

}  // namespace curvata
