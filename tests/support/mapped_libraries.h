#pragma once
// Whether this process has mapped a library, read from /proc/self/maps. A test that asks it of
// the sound plugin needs a process of its own (names with "SoundPlugin"): once loaded, a plugin
// stays for the process's life.
#include <fstream>
#include <string>

namespace curvata::testing {

inline bool Maps(const std::string& library) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.find(library) != std::string::npos) return true;
  }
  return false;
}

inline constexpr const char* kSoundLibrary = "libQt6Multimedia.so";

}  // namespace curvata::testing
