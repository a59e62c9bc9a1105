#include "shell/product_texts.h"

namespace curvata {
namespace {

// A number as text with a leading blank where a negative number has its sign.
std::string SignedText(int n) { return (n < 0 ? "" : " ") + std::to_string(n); }

}  // namespace

std::string VersionLine() {
  return "This is version" + SignedText(kVersionMajor) + "." + std::to_string(kVersionMinor) + kProductNotice;
}

}  // namespace curvata
