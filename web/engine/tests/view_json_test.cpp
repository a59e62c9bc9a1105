/*
 * Checks ViewJson against literal JSON text, so key order, spacing and number format count as well
 * as the values. The cases cover a filled view, characters that need escaping and a position that
 * single precision cannot hold exactly.
 */
#include "view_json.h"

#include <gtest/gtest.h>

namespace curvata {
namespace {

TEST(ViewJson, WritesEveryFieldAsJson) {
  const ViewSnapshot view{"Curvata -- Practice Problems",
                          "btnNextProblem",
                          {{4.5, 17.875, "t"}, {-0.25, 35.75, "o"}},
                          "to",
                          {{"Graph 2 shows\nless.", true, false, true, -3, 120}, {"", false, true, false, 0, 0}}};
  EXPECT_EQ(ViewJson(view),
            R"({"caption":"Curvata -- Practice Problems","defaultButton":"btnNextProblem","verticalWord":"to",)"
            R"("captionLines":[{"x":4.500000,"y":17.875000,"text":"t"},{"x":-0.250000,"y":35.750000,"text":"o"}],)"
            R"("controls":[{"text":"Graph 2 shows\u000aless.","visible":true,"enabled":false,"border":true,)"
            R"("left":-3,"top":120},{"text":"","visible":false,"enabled":true,"border":false,"left":0,"top":0}]})");
}

TEST(ViewJson, EscapesWhatWouldEndOrBreakAString) {
  const ViewSnapshot view{"About \"Curvata\"", "a\\b", {}, "\t\x01", {}};
  EXPECT_EQ(ViewJson(view), R"({"caption":"About \"Curvata\"","defaultButton":"a\\b","verticalWord":"\u0009\u0001",)"
                            R"("captionLines":[],"controls":[]})");
}

TEST(ViewJson, KeepsSinglePrecisionPositionsToTheMillionth) {
  // The product misses 0.3 by about a hundred-millionth, which rounding to six decimals removes.
  const float y = 0.1f * 3;  // not a short decimal
  const ViewSnapshot view{"", "", {{0, y, "a"}}, "", {}};
  EXPECT_NE(ViewJson(view).find(R"("y":0.300000)"), std::string::npos) << ViewJson(view);
}

}  // namespace
}  // namespace curvata
