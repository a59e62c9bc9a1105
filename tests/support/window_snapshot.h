/*
 * Copies an exercise window's state into plain values, so that a test can take one snapshot before
 * an input and one after it and compare the two. The copies hold no reference to the window or
 * surface, so later changes cannot reach the earlier snapshot. Both snapshots list their controls
 * in ControlTable() order, which lets the comparison pair them by position and name the one that
 * differs.
 */
#pragma once
// What an input at the exercise window could change, to show that an input changed nothing.
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "exercise/window/exercise_window.h"
#include "support/recording_surface.h"

namespace curvata::testing {

// The state's counters and flags.
struct StateFields {
  int action, accept, introMode, introStep, introQuestion, problem, tries, poolA, poolB, poolC, review, missed,
      graph1, graph2, graph3, chosen;
  bool operator==(const StateFields&) const = default;
};

inline StateFields FieldsOf(const ExerciseState& s) {
  // Filled by position: the order must follow the declaration in StateFields, since swapped ints
  // would still compile.
  return {s.ActionCode,     s.AcceptAnswer,   s.IntroMode,      s.IntroStep,   s.IntroQuestion, s.ProblemNum,
          s.Tries,          s.PoolCountA,     s.PoolCountB,     s.PoolCountC,  s.ReviewCount,   s.MissedCount,
          s.GraphNumber[1], s.GraphNumber[2], s.GraphNumber[3], s.Chosen};
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StateFields. The graph numbers print unseparated: 2, 1, 3 reads "213".
inline void PrintTo(const StateFields& f, std::ostream* os) {
  *os << "ActionCode " << f.action << ", AcceptAnswer " << f.accept << ", IntroMode " << f.introMode
      << ", IntroStep " << f.introStep << ", IntroQuestion " << f.introQuestion << ", ProblemNum " << f.problem
      << ", Tries " << f.tries << ", PoolCountA/B/C " << f.poolA << "/" << f.poolB << "/" << f.poolC
      << ", ReviewCount " << f.review << ", MissedCount " << f.missed << ", GraphNumber " << f.graph1 << f.graph2
      << f.graph3 << ", Chosen " << f.chosen;
}

// The state, every control, the caption and how much was drawn.
struct Snapshot {
  std::vector<std::tuple<std::string, bool, bool, bool, double, double>> controls;  // by FlatIndex
  std::string caption;
  StateFields fields;
  std::size_t strokes;
  int clears;
};

inline Snapshot SnapshotOf(const ExerciseWindow& window, const RecordingSurface& surface) {
  Snapshot s;
  for (const ControlSpec& row : ControlTable()) {
    const ControlState& c = window.View()(row.control, row.index);
    s.controls.emplace_back(c.text, c.visible, c.enabled, c.border, c.left, c.top);
  }
  s.caption = window.View().caption;
  s.fields = FieldsOf(window.State());
  s.strokes = surface.strokes.size();
  s.clears = surface.clears;
  return s;
}

// Uses EXPECT rather than ASSERT, so one run reports every difference. Positions compare exactly,
// without a tolerance.
inline void ExpectSame(const Snapshot& now, const Snapshot& before) {
  for (std::size_t i = 0; i < now.controls.size(); ++i) {
    const ControlSpec& row = ControlTable()[i];
    EXPECT_TRUE(now.controls[i] == before.controls[i])
        << "control " << static_cast<int>(row.control) << "(" << row.index << ") changed";
  }
  EXPECT_EQ(now.caption, before.caption);
  EXPECT_EQ(now.fields, before.fields);
  EXPECT_EQ(now.strokes, before.strokes);
  EXPECT_EQ(now.clears, before.clears);
}

}  // namespace curvata::testing
