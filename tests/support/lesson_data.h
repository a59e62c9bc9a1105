#pragma once
// The one fixture of every test: tests/data/lesson.json, what the student sees written out
// from the program's description rather than from its code; and tests/data/sketches.json, each
// story's graph as a student draws it.
#include <array>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace curvata::testing {

inline const nlohmann::json& LessonData() {
  static const nlohmann::json data = nlohmann::json::parse(std::ifstream(CURVATA_LESSON_DATA));
  return data;
}

// A text of the fixture by its JSON pointer ("/introduction/taller"), its lines joined by
// character 13 as the program's labels hold them.
inline std::string LessonText(const std::string& pointer) {
  std::string text = LessonData().at(nlohmann::json::json_pointer(pointer)).get<std::string>();
  for (char& c : text) {
    if (c == '\n') c = '\r';
  }
  return text;
}

// The same text with its lines joined by '\n', as a widget shows them.
inline std::string ShownLessonText(const std::string& pointer) {
  return LessonData().at(nlohmann::json::json_pointer(pointer)).get<std::string>();
}

// Problem `problem`'s graph as a student would draw it from the story, from
// tests/data/sketches.json: points of [place across, height up] in hundredths of the graph.
inline std::vector<std::array<double, 2>> TracedSketch(int problem) {
  static const nlohmann::json data = nlohmann::json::parse(std::ifstream(CURVATA_SKETCH_DATA));
  return data.at(std::to_string(problem)).get<std::vector<std::array<double, 2>>>();
}

// tests/data/marking.json: sketches a teacher marks right ("right") and mistakes with the
// reason the student is given ("wrong"), each with its story.
inline const nlohmann::json& MarkingData() {
  static const nlohmann::json data = nlohmann::json::parse(std::ifstream(CURVATA_MARKING_DATA));
  return data;
}

}  // namespace curvata::testing
