#pragma once
// A hook for the start-up benchmark. With CURVATA_EXIT_AFTER_FIRST_PAINT=1 in the
// environment, the process ends as soon as the widget named `name` has been painted
// and its frame handed to the window system; otherwise nothing is installed.
class QString;

namespace curvata {

void ExitAfterFirstPaintIfAsked(const QString& name);

}  // namespace curvata
