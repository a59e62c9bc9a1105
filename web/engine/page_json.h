#pragma once
// What crosses to the page, as JSON text: the forms, the frame and the view after each action.
#include <string>

#include "form_description.h"
#include "shell_description.h"
#include "view_snapshot.h"

namespace curvata {

std::string JsonOf(const FormDescription& form);
std::string JsonOf(const ShellDescription& shell);
std::string JsonOf(const ViewSnapshot& view);

}  // namespace curvata
