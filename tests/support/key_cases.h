#pragma once
// The key table, tests/data/keys.json: keys as a student meets them at the exercise window, in
// the window's situations, and what each does, read alike by the core's, the desktop's and
// the page's tests.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "exercise/hearing/curve_tone.h"
#include "exercise/state/program.h"
#include "exercise/window/exercise_window.h"
#include "exercise/window/key_map.h"

namespace curvata::testing {

struct KeyCase {
  std::string label;  // the case as the table writes it, to name a failure
  std::string types;  // the character it types, UTF-8; empty: none
  std::string name;   // a key that types none: Enter, Escape, ArrowUp...
  bool keypad = false;
  int digitRow = 0;
  bool shift = false, ctrl = false, alt = false, meta = false;
  std::string in;
  int picks = 0;
  std::string presses;
  int tone = 0;
  std::string pen;
  std::optional<std::string> reads;
  bool stopsTone = false;
  bool watches = false;  // the Watch view opens for the graph offered last
  bool goesOn = false;
};

inline std::vector<KeyCase> KeyCases() {
  const nlohmann::json data = nlohmann::json::parse(std::ifstream(CURVATA_KEY_DATA));
  std::vector<KeyCase> cases;
  for (const nlohmann::json& row : data.at("cases")) {
    KeyCase c;
    c.label = row.dump();
    c.types = row.value("types", "");
    c.name = row.value("name", "");
    c.keypad = row.value("keypad", false);
    c.digitRow = row.value("digitRow", 0);
    const std::vector<std::string> held = row.value("held", std::vector<std::string>{});
    const auto holds = [&](const char* m) { return std::find(held.begin(), held.end(), m) != held.end(); };
    c.shift = holds("shift");
    c.ctrl = holds("ctrl");
    c.alt = holds("alt");
    c.meta = holds("meta");
    c.in = row.at("in").get<std::string>();
    const nlohmann::json& expect = row.at("expect");
    c.picks = expect.value("picks", 0);
    c.presses = expect.value("presses", "");
    c.tone = expect.value("tone", 0);
    c.pen = expect.value("pen", "");
    if (expect.contains("reads")) c.reads = expect.at("reads").get<std::string>();
    c.stopsTone = expect.value("stopsTone", false);
    c.watches = expect.value("watches", false);
    c.goesOn = row.at("goesOn").get<bool>();
    cases.push_back(std::move(c));
  }
  return cases;
}

// The program a situation is in.
inline Program ProgramOf(const KeyCase& c) {
  if (c.in == "introduction") return Program::Introduction;
  return c.in == "drawing" || c.in == "checked" ? Program::Draw : Program::Practice;
}

// Brings a window just loaded in ProgramOf(c) to the case's situation, by clicks as a student
// makes them (`click`), and for a checked story a level line drawn first.
inline void ReachSituation(const KeyCase& c, ExerciseWindow& window, const std::function<void(Control, int)>& click) {
  if (c.in == "answered") click(Control::lblAnsClick, window.State().GraphNumber[1]);
  if (c.in == "introduction") {
    click(Control::btnTallerShorter, 0);
    click(Control::btnContinue, 0);
  }
  if (c.in == "checked") {
    window.TakeSketch(CurveProfile(kProfileSamples, 50.0));
    click(Control::btnCheck, 0);
  }
}

// The pitch heard in a tone, by its zero crossings.
inline double PitchOf(const std::vector<float>& tone) {
  int crossings = 0;
  for (std::size_t i = 1; i < tone.size(); ++i) crossings += (tone[i - 1] < 0) != (tone[i] < 0);
  return tone.empty() ? 0 : crossings / 2.0 / (static_cast<double>(tone.size()) / kToneRate);
}

// Whether a pen tone is heard where the case's pen move takes the pen from halfway up (440 Hz,
// two octaves from 220 Hz at the bottom to 880 Hz at the top): higher, lower, or the same.
inline bool PenHeardAsExpected(const std::string& pen, const std::vector<float>& tone) {
  const double ratio = PitchOf(tone) / 440.0;
  if (pen == "up") return ratio > 1.03;
  if (pen == "down") return ratio < 1 / 1.03;
  return std::abs(ratio - 1) < 0.02;
}

}  // namespace curvata::testing
