#pragma once
// The sheet's texts are set in the exercise window's face: the installed metric
// twin of Arial, embedded in the PDF.
#include <QFont>

namespace curvata {

QFont SheetFont(double points, bool bold = false);

}  // namespace curvata
