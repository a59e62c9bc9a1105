// Plays the input bytes as a session at the exercise window (support/byte_session.h)
// and aborts with what broke when a promise of the window does not hold.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "support/byte_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> errors = curvata::testing::PlayBytes(data, size);
  if (errors.empty()) return 0;
  for (const std::string& what : errors) std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}
