#pragma once
// The one thing the PDF writer puts into a file from the clock is its creation
// date, in the local zone. It is replaced by the time of writing in UTC, or by
// SOURCE_DATE_EPOCH when that is set, as reproducible builds do, so that the same
// options make the same file; the new date has the same length, and no byte offset moves.
#include <cstdint>
#include <optional>
#include <string>

namespace curvata {

// SOURCE_DATE_EPOCH when it holds a Unix time, else `now`.
std::int64_t SheetTime(const char* sourceDateEpoch, std::int64_t now);

// "YYYYMMDDHHmmSS" in UTC.
std::string PdfDateDigits(std::int64_t unixSeconds);

// Replaces the value of the file's /CreationDate with `unixSeconds` in UTC. Returns
// false, changing nothing, when the file has no date in a form it knows.
bool FixCreationDate(std::string& pdf, std::int64_t unixSeconds);

}  // namespace curvata
