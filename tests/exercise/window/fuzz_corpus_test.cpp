// Replays the fuzzer's corpus (fuzz/corpus): each input is a session whose promises
// must hold, so the sessions the fuzzer found keep being checked in every build, without clang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/byte_session.h"

namespace curvata::testing {
namespace {

TEST(FuzzCorpus, EveryInputKeepsEveryPromise) {
  const std::filesystem::path corpus = std::filesystem::path(__FILE__).parent_path() / "../../../fuzz/corpus";
  ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
  int played = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::string all;
    for (const std::string& what : PlayBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())) {
      all += "\n  " + what;
    }
    EXPECT_TRUE(all.empty()) << entry.path().filename() << all;
    ++played;
  }
  EXPECT_GT(played, 0) << "the corpus is empty";
}

}  // namespace
}  // namespace curvata::testing
