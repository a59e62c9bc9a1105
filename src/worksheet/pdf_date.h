#pragma once
// The one thing the PDF writer puts into a file from the clock is its creation
// date. A sheet made twice from the same seed must be the same file, so the date
// is replaced by a fixed one of the same length, and no byte offset moves.
#include <cstdint>
#include <optional>
#include <string>

namespace curvata {

// SOURCE_DATE_EPOCH when it holds a Unix time, else the seed read as one.
std::int64_t SheetTime(const char* sourceDateEpoch, std::uint32_t seed);

// "YYYYMMDDHHmmSS" in UTC.
std::string PdfDateDigits(std::int64_t unixSeconds);

// Replaces the value of the file's /CreationDate with `unixSeconds` in UTC. Returns
// false, changing nothing, when the file has no date in a form it knows.
bool FixCreationDate(std::string& pdf, std::int64_t unixSeconds);

}  // namespace curvata
