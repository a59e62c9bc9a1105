#pragma once
// The worksheet's own words; the problems' words are the program's. Tr() gives them in the
// chosen language.
#include "ui/catalogue.h"

namespace curvata::sheet_text {

inline constexpr const char* kDocumentTitle = N_("Curvata worksheet");
inline constexpr const char* kTitle = N_("Which graph tells the story?");
inline constexpr const char* kName = N_("Name");
inline constexpr const char* kDate = N_("Date");
inline constexpr const char* kInstructions =
    N_("Read each story, look at the three graphs above it, and tick the box of the graph that tells the story.");
inline constexpr const char* kDrawTitle = N_("Draw the graph of each story");
inline constexpr const char* kDrawInstructions =
    N_("Read each story and draw its graph on the axes above it: one line from left to right, one height for each moment.");
inline constexpr const char* kKeyTitle = N_("Answer key");
// Translators: {position} is the problem's place on the sheet, {number} its number among the
// twenty problems, {story} its story.
inline constexpr const char* kProblemLine = N_("{position}. Problem {number}: {story}");
inline constexpr const char* kRight = N_("Right: graph {number}");
inline constexpr const char* kSeed = N_("Seed {seed}");
inline constexpr const char* kPage = N_("Page {page} of {pages}");
inline constexpr const char* kKeyPage = N_("Key page {page} of {pages}");
// Translators: keep FILE.pdf as it is: the command under this line uses it.
inline constexpr const char* kRemake =
    N_("To make the same worksheet again, run this command with a file name of your choice for FILE.pdf:");
inline constexpr const char* kRemakeCommand = "curvata --worksheet FILE.pdf ";

}  // namespace curvata::sheet_text
