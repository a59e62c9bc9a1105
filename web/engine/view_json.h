#pragma once
// The view as JSON text: the page parses it in one call, where building the same
// object through the binding one property at a time costs ten times more.
#include <string>

#include "view_snapshot.h"

namespace curvata {

std::string ViewJson(const ViewSnapshot& view);

}  // namespace curvata
