// EQSOLVE's two screens without a data file as results pages whose text is what they show:
// the quadratic equation (Form5) and the golden-section demonstration (Form2). The screens
// call these on every press, so a screen and its page cannot differ. report-dump and the
// robustness test read the typed boxes from a slot file in the entry screens' layout (record
// 1 not used, record 2 = boxes 1..5):
//   quadratic: A, B and C (Text1..Text3) in boxes 1..3;
//   golden section: the interval's start and end (Text1, Text2) in boxes 1 and 2, and in
//   box 3 the presses that follow the first "开始", one letter each: L "去掉左端点",
//   R "去掉右端点", S "开始" again (blanks are passed over).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/report.h"
#include "core/results_page.h"
#include "forecast/eqsolve_golden.h"
#include "forecast/eqsolve_quadratic.h"

namespace forecast {

// The boxes the two screens fill (their object names).
inline constexpr const char* kX1BoxName = "Text4";
inline constexpr const char* kX2BoxName = "Text5";
inline constexpr const char* kDBoxName = "Text6";
inline constexpr const char* kRootBoxName = "Text7";
inline constexpr const char* kF1BoxName = "Text3";
inline constexpr const char* kF2BoxName = "Text4";
inline constexpr const char* kT1BoxName = "Text5";
inline constexpr const char* kT2BoxName = "Text6";
inline constexpr const char* kNoteName = "LabelNote";  // the red note of either screen

// "计算": X1, X2, D, √D and the note; a box with nothing to show is emptied. A coefficient
// beyond its limit is the output's refusal (its box, 1..3), and no box changes: the roots of
// the last good press stay.
core::ResultsOutput QuadraticOutput(const QuadraticInput& input);

// The demonstration between presses: its state, everything drawn so far, the refusal of an
// interval box by the last press, and the note that says why a drop did nothing else.
struct GoldenSession {
  GoldenState state;
  core::Report drawing;
  std::optional<core::BoxFault> refused;
  std::string note;
  // The last "开始" was refused: the demonstration drawn is one the student has left, so the
  // drops do not go on with it until a "开始" is accepted.
  bool startRefused = false;
};

// "开始" on the typed interval: a new drawing of the hint block and the first row, or the
// refusal of the box (the state and drawing of the last good start then stay).
void PressGoldenStart(GoldenSession& session, const std::string& start, const std::string& end);

// "去掉左端点" or "去掉右端点": the next row, or why the button does nothing. Before a
// demonstration has started, or after a refused "开始", an interval the boxes `start` and
// `end` hold that "开始" would refuse is refused as "开始" refuses it (the box and its range);
// a good one asks for "开始" in the note.
void PressGoldenDrop(GoldenSession& session, GoldenDrop drop, const std::string& start,
                     const std::string& end);

// What the screen shows: the drawing as the report; f1, f2, t1 and t2 once a start was
// accepted; the note; or the refusal, with the note emptied and nothing else changed.
core::ResultsOutput GoldenOutput(const GoldenSession& session);

// "Form5", the quadratic equation, and "Form2", the golden-section demonstration.
std::vector<core::ResultsPage> EqsolveDemoPages();

}  // namespace forecast
