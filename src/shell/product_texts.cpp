#include "shell/product_texts.h"

namespace curvata {

std::string ProductNotice() { return " " + std::string(Tr(kCopyrightLine)) + "\r" + std::string(Tr(kLicenceLine)); }

std::string VersionLine() {
  const std::string version = std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor);
  // Translators: {version} is the program's version, such as 2.3.
  return Tr("This is version {version}", {{"version", version}}) + ProductNotice();
}

}  // namespace curvata
