#pragma once
// A session at the exercise window played from bytes: two at a time they choose
// the layout, every event and every random number the window draws. The fuzzer
// feeds it its inputs; the tests replay the fuzzer's corpus with it.
#include <cstdint>
#include <string>
#include <vector>

#include "support/exercise_session.h"
#include "support/session_invariants.h"
#include "support/test_screens.h"

namespace curvata::testing {

// The input, two bytes at a time; zeros once it runs out.
class ByteStream {
 public:
  ByteStream(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return pos_ >= size_; }
  unsigned Take() {
    unsigned v = 0;
    for (int i = 0; i < 2; ++i) v = v << 8 | (pos_ < size_ ? data_[pos_++] : 0u);
    return v;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

class ByteChoices final : public ChoiceSource {
 public:
  explicit ByteChoices(ByteStream& bytes) : bytes_(bytes) {}
  int Below(int n) override { return static_cast<int>(bytes_.Take() % static_cast<unsigned>(n)); }

 private:
  ByteStream& bytes_;
};

// Every value 0 <= r < 1 in steps of 1/65536, the largest included.
class ByteRandom final : public RandomSource {
 public:
  explicit ByteRandom(ByteStream& bytes) : bytes_(bytes) {}
  double Next() override { return bytes_.Take() / 65536.0; }
  void ReseedFromClock() override {}

 private:
  ByteStream& bytes_;
};

// Plays the bytes to their end; returns the first broken promises with the event that broke them.
inline std::vector<std::string> PlayBytes(const std::uint8_t* data, std::size_t size) {
  ByteStream bytes(data, size);
  ByteChoices choices(bytes);
  ByteRandom random(bytes);
  const Layout layout = choices.Below(2) == 0 ? Layout::Large : Layout::Small;
  ExerciseWindow window(layout, DrawingUnitTwipsX(layout, kLargeScreen), DrawingUnitTwipsY(layout, kLargeScreen), random);
  RecordingSurface surface;
  RecordingCaptionBox vaxis;
  SessionChecker checker;
  for (int step = 1; !bytes.Empty(); ++step) {
    const SessionEvent e = ChooseEvent(choices, window);
    Apply(e, window, surface, vaxis);
    std::vector<std::string> errors = checker.Check(window);
    for (std::string& drawing : checker.CheckDrawing(window, surface, vaxis)) errors.push_back(std::move(drawing));
    if (!errors.empty()) {
      errors.insert(errors.begin(), "after event " + std::to_string(step) + " " + Describe(e) + ":");
      return errors;
    }
  }
  return {};
}

}  // namespace curvata::testing
