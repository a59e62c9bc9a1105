#include "view_json.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace curvata {
namespace {

void AppendString(std::string& out, std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  out += '"';
}

void AppendInteger(std::string& out, std::int64_t value) {
  if (value < 0) {
    out += '-';
    value = -value;
  }
  const std::size_t start = out.size();
  do {
    out += static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
}

// Six decimals hold every caption position the engine makes (multiples of 1/8 of a
// pixel and single-precision sums), without printf's weight in the module.
void AppendNumber(std::string& out, double value) {
  const std::int64_t millionths = std::llround(value * 1e6);
  if (millionths < 0) out += '-';
  const std::int64_t magnitude = millionths < 0 ? -millionths : millionths;
  AppendInteger(out, magnitude / 1000000);
  std::string fraction;
  AppendInteger(fraction, magnitude % 1000000 + 1000000);
  out += '.';
  out.append(fraction, 1, std::string::npos);
}

void AppendBool(std::string& out, bool value) { out += value ? "true" : "false"; }

void AppendKey(std::string& out, std::string_view key) {
  AppendString(out, key);
  out += ':';
}

}  // namespace

std::string ViewJson(const ViewSnapshot& view) {
  std::string out = "{";
  AppendKey(out, "caption");
  AppendString(out, view.caption);
  out += ',';
  AppendKey(out, "defaultButton");
  AppendString(out, view.defaultButton);
  out += ',';
  AppendKey(out, "verticalWord");
  AppendString(out, view.verticalWord);
  out += ',';
  AppendKey(out, "captionLines");
  out += '[';
  for (std::size_t i = 0; i < view.captionLines.size(); ++i) {
    const CaptionLine& line = view.captionLines[i];
    if (i > 0) out += ',';
    out += '{';
    AppendKey(out, "x");
    AppendNumber(out, line.x);
    out += ',';
    AppendKey(out, "y");
    AppendNumber(out, line.y);
    out += ',';
    AppendKey(out, "text");
    AppendString(out, line.text);
    out += '}';
  }
  out += "],";
  AppendKey(out, "controls");
  out += '[';
  for (std::size_t i = 0; i < view.controls.size(); ++i) {
    const ControlSnapshot& c = view.controls[i];
    if (i > 0) out += ',';
    out += '{';
    AppendKey(out, "text");
    AppendString(out, c.text);
    out += ',';
    AppendKey(out, "visible");
    AppendBool(out, c.visible);
    out += ',';
    AppendKey(out, "enabled");
    AppendBool(out, c.enabled);
    out += ',';
    AppendKey(out, "border");
    AppendBool(out, c.border);
    out += ',';
    AppendKey(out, "left");
    AppendInteger(out, c.left);
    out += ',';
    AppendKey(out, "top");
    AppendInteger(out, c.top);
    out += '}';
  }
  out += "]}";
  return out;
}

}  // namespace curvata
