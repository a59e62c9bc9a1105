#pragma once
// The twenty practice problems written out in full, as the student reads them, from the
// fixture: the bank and the messages on screen are checked against this one table.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "support/lesson_data.h"

namespace curvata::testing {

// A message's two lines; the first with " shows something " written out.
struct MessageLines {
  std::string first;
  std::string second;
};

struct LabelAnchor {
  int x;  // percent of the frame's width
  int y;  // percent of the frame's height
};

enum class Special {
  None,
  Flat,        // numbered 1, 3, 2 whatever the shuffle gave; the axis is not redrawn between erasures
  EndsOnAxis,  // the axis is not redrawn between erasures
};

struct ProblemRow {
  std::string story;
  std::optional<std::string> across;  // empty: the captions set before the set-up stay
  std::optional<std::string> up;
  std::array<int, 3> shapes;  // slots 1 to 3
  std::array<LabelAnchor, 3> anchors;
  MessageLines slot2;
  MessageLines slot3;
  Special special;
};

inline constexpr std::nullopt_t kDefault = std::nullopt;

// By problem number less one.
inline const std::vector<ProblemRow>& ProblemTable() {
  static const std::vector<ProblemRow> table = [] {
    std::vector<ProblemRow> rows;
    const auto caption = [](const nlohmann::json& value) {
      return value.is_null() ? std::nullopt : std::optional(value.get<std::string>());
    };
    const auto lines = [](const nlohmann::json& pair) { return MessageLines{pair.at(0), pair.at(1)}; };
    for (const nlohmann::json& p : LessonData().at("problems")) {
      ProblemRow row{p.at("story"), caption(p.at("across")), caption(p.at("up")), p.at("shapes"), {},
                     lines(p.at("messages").at("2")), lines(p.at("messages").at("3")), Special::None};
      for (std::size_t k = 0; k < 3; ++k) row.anchors[k] = {p.at("anchors").at(k).at(0), p.at("anchors").at(k).at(1)};
      const std::string special = p.at("special");
      row.special = special == "flat" ? Special::Flat : special == "endsOnAxis" ? Special::EndsOnAxis : Special::None;
      rows.push_back(row);
    }
    return rows;
  }();
  return table;
}

}  // namespace curvata::testing
