#pragma once
// Writes a worksheet, and its answer key when asked, as the bytes of a PDF file.
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "worksheet/sheet_request.h"

namespace curvata {

// Everything besides the request that decides the file's bytes.
struct SheetSettings {
  std::uint32_t seed;
  Paper paper;
  std::int64_t createdAt;  // Unix time
};

struct RenderedSheet {
  QByteArray pdf;
  QString error;  // empty when `pdf` holds the file
};

// Needs a QGuiApplication for the fonts.
RenderedSheet RenderWorksheet(const WorksheetRequest& request, const SheetSettings& settings);

}  // namespace curvata
