// Plays the input bytes as a session at the exercise window: the bytes choose the
// layout, every event and every random number, and the session's promises are
// checked after each event. A broken promise aborts with what broke.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "support/exercise_session.h"
#include "support/session_invariants.h"

namespace {

using namespace curvata;
using namespace curvata::testing;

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

void Fail(const std::vector<std::string>& errors, int step, const SessionEvent& e) {
  if (errors.empty()) return;
  std::fprintf(stderr, "after event %d %s:\n", step, Describe(e).c_str());
  for (const std::string& what : errors) std::fprintf(stderr, "  %s\n", what.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteStream bytes(data, size);
  ByteChoices choices(bytes);
  ByteRandom random(bytes);
  const Layout layout = choices.Below(2) == 0 ? Layout::Large : Layout::Small;
  ExerciseWindow window(layout, layout == Layout::Large ? 15.0 : kSmallUnitTwipsX, 15.0, random);
  RecordingSurface surface;
  RecordingCaptionBox vaxis;
  SessionChecker checker;
  for (int step = 1; !bytes.Empty(); ++step) {
    const SessionEvent e = ChooseEvent(choices, window);
    Apply(e, window, surface, vaxis);
    Fail(checker.Check(window), step, e);
    Fail(checker.CheckDrawing(window, surface, vaxis), step, e);
  }
  return 0;
}
