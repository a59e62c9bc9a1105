#pragma once
// The worksheet's own words; the problems' words are the program's.
namespace curvata::sheet_text {

inline constexpr const char* kDocumentTitle = "Curvata worksheet";
inline constexpr const char* kTitle = "Which graph tells the story?";
inline constexpr const char* kName = "Name";
inline constexpr const char* kDate = "Date";
inline constexpr const char* kInstructions =
    "Read each story, look at the three graphs above it, and tick the box of the graph that tells the story.";
inline constexpr const char* kKeyTitle = "Answer key";
inline constexpr const char* kRight = "Right: graph ";
inline constexpr const char* kProblem = "Problem ";
inline constexpr const char* kSeed = "Seed ";
inline constexpr const char* kPage = "Page ";
inline constexpr const char* kKeyPage = "Key page ";
inline constexpr const char* kOf = " of ";
inline constexpr const char* kRemake =
    "To make the same worksheet again, run this command with a file name of your choice for FILE.pdf:";
inline constexpr const char* kRemakeCommand = "curvata --worksheet FILE.pdf ";

}  // namespace curvata::sheet_text
