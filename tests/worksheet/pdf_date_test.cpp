/*
 * Checks the steps that give a PDF a repeatable creation date: choosing a Unix time, writing it as
 * fourteen UTC digits, and putting those digits over the date already in the file's bytes.
 */
#include "worksheet/pdf_date.h"

#include <gtest/gtest.h>

#include <string>

namespace curvata {
namespace {

TEST(PdfDate, UnixTimesBecomeUtcDigits) {
  EXPECT_EQ(PdfDateDigits(0), "19700101000000");
  EXPECT_EQ(PdfDateDigits(42), "19700101000042");
  EXPECT_EQ(PdfDateDigits(951782400), "20000229000000");
  EXPECT_EQ(PdfDateDigits(1700000000), "20231114221320");
  EXPECT_EQ(PdfDateDigits(4294967295), "21060207062815");
}

TEST(PdfDate, SourceDateEpochWinsWhenItIsATimeElseTheTimeOfWriting) {
  constexpr std::int64_t kNow = 1765600000;
  EXPECT_EQ(SheetTime("1700000000", kNow), 1700000000);
  EXPECT_EQ(SheetTime(nullptr, kNow), kNow);
  // The last value fits in 64 bits but lies far beyond four-digit years, so it is turned down for
  // its size, the others for their form.
  for (const char* bad : {"", "17e8", "-1", " 12", "99999999999999"}) EXPECT_EQ(SheetTime(bad, kNow), kNow) << bad;
}

TEST(PdfDate, TheClockDateIsReplacedInPlaceInEitherZoneForm) {
  struct Case {
    const char* date;
    const char* fixed;
  };
  const Case cases[] = {
      {"D:20261213140539Z", "D:20231114221320Z"},
      {"D:20261213150545+01'00'", "D:20231114221320+00'00'"},
      {"D:20261213090545-05'00'", "D:20231114221320+00'00'"},
  };
  for (const Case& c : cases) {
    std::string pdf = std::string("%PDF-1.4\n1 0 obj\n<<\n/Producer (Qt)\n/CreationDate (") + c.date + ")\n>>\n";
    // Each replacement is as long as the date it covers: a PDF's cross-reference table holds byte
    // offsets, which a longer or shorter date would shift.
    std::string want = std::string("%PDF-1.4\n1 0 obj\n<<\n/Producer (Qt)\n/CreationDate (") + c.fixed + ")\n>>\n";
    ASSERT_TRUE(FixCreationDate(pdf, 1700000000)) << c.date;
    EXPECT_EQ(pdf, want);
  }
  for (const char* unknown : {"/CreationDate (D:2026)", "/CreationDate (D:20261213140539+0100)", "/ModDate (D:20261213140539Z)"}) {
    std::string pdf = unknown;
    EXPECT_FALSE(FixCreationDate(pdf, 0)) << unknown;
    EXPECT_EQ(pdf, unknown);
  }
}

}  // namespace
}  // namespace curvata
