/*
 * The constructor reads the file line by line into a map from unescaped English to unescaped
 * translation, and the call operator looks a text up there and fills its placeholders. A file that
 * cannot be opened leaves the map empty, so a size of 0 shows it.
 */
#pragma once
// A language's translations as the tests expect them, read from po/LANG.po: each English text
// with its translation, and a text with its placeholders filled in.
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace curvata::testing {

inline std::string PoUnescape(const std::string& quoted) {
  std::string text;
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] != '\\' || i + 1 == quoted.size()) {
      text += quoted[i];
      continue;
    }
    // Taking the escaped character here keeps a doubled backslash before an n as a backslash and
    // an n, not a line break.
    const char c = quoted[++i];
    text += c == 'n' ? '\n' : c == 't' ? '\t' : c;
  }
  return text;
}

class PoFile {
 public:
  explicit PoFile(const std::string& language) {
    std::ifstream in(std::string(CURVATA_PO_DIR) + "/" + language + ".po");
    std::string line;
    std::string msgid;
    std::string msgstr;
    std::string* field = nullptr;
    const auto flush = [&] {
      // The file's header has an empty msgid and is dropped; a repeated msgid keeps its last
      // translation.
      if (!msgid.empty()) entries_[msgid] = msgstr;
      msgid.clear();
      msgstr.clear();
    };
    while (std::getline(in, line)) {
      if (line.starts_with("msgid \"")) {
        flush();
        field = &msgid;
        *field = PoUnescape(line.substr(7, line.size() - 8));
      } else if (line.starts_with("msgstr \"")) {
        field = &msgstr;
        *field = PoUnescape(line.substr(8, line.size() - 9));
      } else if (line.starts_with("\"") && field != nullptr) {
        *field += PoUnescape(line.substr(1, line.size() - 2));
      } else if (line.empty()) {
        field = nullptr;
      }
    }
    // No msgid line follows the last entry to store it.
    flush();
  }

  // The translation of `english`, its placeholders ("{number}") filled in; "" when it has none.
  std::string operator()(const std::string& english, const std::vector<std::pair<std::string, std::string>>& values = {}) const {
    const auto it = entries_.find(english);
    if (it == entries_.end()) return "";
    std::string text = it->second;
    for (const auto& [name, value] : values) {
      const std::string mark = "{" + name + "}";
      // The search resumes after the inserted value, so a value containing its own mark cannot
      // loop forever.
      for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
      }
    }
    return text;
  }

  std::size_t size() const { return entries_.size(); }

 private:
  std::map<std::string, std::string> entries_;
};

}  // namespace curvata::testing
