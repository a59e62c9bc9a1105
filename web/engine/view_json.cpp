/*
 * Writes a view as JSON straight into one string, without building a tree first. ViewJson chains
 * calls on a temporary JsonObject; each call appends a key and a value through one of the Append
 * functions, and Array hands the same string to a writer that opens nested objects in it. Since
 * everything is appended in place, the order of calls is the order of the text.
 */
#include "view_json.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace curvata {
namespace {

void AppendString(std::string& out, std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    // Unsigned, so that the bytes of UTF-8 letters, 0x80 and above, do not count as negative and
    // fall under the control character test; they are copied unchanged.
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

// The value must be above the lowest 64-bit integer, whose negation does not fit.
void AppendInteger(std::string& out, std::int64_t value) {
  if (value < 0) {
    out += '-';
    value = -value;
  }
  // Taken after the sign, so only this number's digits are reversed: -120 is first written as
  // "-021", and the text before it stays untouched.
  const std::size_t start = out.size();
  // The body runs at least once, so zero gives "0".
  do {
    out += static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
}

// Six decimals place a caption letter far finer than any device pixel, without
// printf's weight in the module.
void AppendNumber(std::string& out, double value) {
  // The value must be finite and its millionths must fit 64 bits, or llround has no defined
  // result.
  const std::int64_t millionths = std::llround(value * 1e6);
  // The sign is written here because the whole part can lose it: -0.25 has the whole part 0. A
  // value that rounds to zero gets no minus.
  if (millionths < 0) out += '-';
  const std::int64_t magnitude = millionths < 0 ? -millionths : millionths;
  AppendInteger(out, magnitude / 1000000);
  std::string fraction;
  // Adding a million keeps the leading zeros: for 4.05 the remainder 50000 becomes "1050000", and
  // dropping its first digit leaves "050000".
  AppendInteger(fraction, magnitude % 1000000 + 1000000);
  out += '.';
  out.append(fraction, 1, std::string::npos);
}

void AppendBool(std::string& out, bool value) { out += value ? "true" : "false"; }

// Writes one object into `out`; it closes when the writer goes, at the end of the
// statement for a temporary.
class JsonObject {
 public:
  explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }
  ~JsonObject() { out_ += '}'; }
  // A copy would write a second closing brace when destroyed.
  JsonObject(const JsonObject&) = delete;
  JsonObject& operator=(const JsonObject&) = delete;

  JsonObject& String(std::string_view key, std::string_view value) { return Put(key, AppendString, value); }
  JsonObject& Number(std::string_view key, double value) { return Put(key, AppendNumber, value); }
  JsonObject& Integer(std::string_view key, std::int64_t value) { return Put(key, AppendInteger, value); }
  JsonObject& Bool(std::string_view key, bool value) { return Put(key, AppendBool, value); }
  // An array of objects, each written by `write(out, item)`.
  template <typename T, typename Write>
  JsonObject& Array(std::string_view key, const std::vector<T>& items, Write write) {
    Key(key);
    out_ += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i > 0) out_ += ',';
      write(out_, items[i]);
    }
    out_ += ']';
    return *this;
  }

 private:
  // T is deduced from both the function and the value, so the two must agree exactly; the public
  // methods convert their arguments first.
  template <typename T>
  JsonObject& Put(std::string_view key, void (*append)(std::string&, T), T value) {
    Key(key);
    append(out_, value);
    return *this;
  }
  void Key(std::string_view key) {
    if (!empty_) out_ += ',';
    empty_ = false;
    AppendString(out_, key);
    out_ += ':';
  }

  // Must outlive the object, whose destructor still writes to it.
  std::string& out_;
  bool empty_ = true;
};

}  // namespace

std::string ViewJson(const ViewSnapshot& view) {
  std::string out;
  // The temporary dies at the end of this statement, so the last brace is in place before the
  // return. A named object would add it only after the result had been taken.
  JsonObject(out)
      .String("caption", view.caption)
      .String("defaultButton", view.defaultButton)
      .String("verticalWord", view.verticalWord)
      .Array("captionLines", view.captionLines,
             [](std::string& s, const CaptionLine& line) {
               JsonObject(s).Number("x", line.x).Number("y", line.y).String("text", line.text);
             })
      .Array("controls", view.controls, [](std::string& s, const ControlSnapshot& c) {
        JsonObject(s)
            .String("text", c.text)
            .Bool("visible", c.visible)
            .Bool("enabled", c.enabled)
            .Bool("border", c.border)
            .Integer("left", c.left)
            .Integer("top", c.top);
      });
  return out;
}

}  // namespace curvata
