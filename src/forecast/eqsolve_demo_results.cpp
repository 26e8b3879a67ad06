/*
 * Turns the two demonstration screens into results pages. A page reads the typed boxes from record
 * 2 of a slot file. QuadraticPage hands A, B and C to QuadraticOutput, and GoldenPage replays a
 * first "开始" and then the pressed letters through the same PressGoldenStart and PressGoldenDrop
 * the screen calls, ending in GoldenOutput. A GoldenSession carries the state, the drawing, the
 * last refusal and the note from press to press. Each press clears the note first, so only the
 * latest press's reason shows. A damaged record or a stray letter gives a page whose only content
 * is a red error line.
 */
#include "forecast/eqsolve_demo_results.h"

#include <optional>

#include "core/number_box.h"
#include "core/slot_file.h"
#include "forecast/eqsolve_report.h"

namespace forecast {

namespace {

// Record 2 is the last one read, and it holds boxes 1..5; record 1 is not used.
constexpr int kDemoLastRecord = 2;
constexpr int kDemoLastBox = 5;
constexpr int kPressesBox = 3;

// The typed boxes of a demonstration's page file, or the damaged record's red line.
std::optional<std::vector<std::string>> DemoBoxes(const core::SlotFile& file,
                                                  core::ResultsOutput& output) {
  core::SlotError error;
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kDemoLastRecord, kDemoLastBox, &error);
  if (!stored) {
    output.screen.error(error.message);
    return std::nullopt;
  }
  return std::move(stored->boxes);
}

core::ResultsOutput QuadraticPage(const core::SlotFile& file) {
  core::ResultsOutput output;
  // When DemoBoxes fails, `output` already holds the error line, so it is returned as it is.
  const auto cells = DemoBoxes(file, output);
  if (!cells) return output;
  return QuadraticOutput(
      {core::BoxText(*cells, 1), core::BoxText(*cells, 2), core::BoxText(*cells, 3)});
}

core::ResultsOutput GoldenPage(const core::SlotFile& file) {
  core::ResultsOutput output;
  const auto cells = DemoBoxes(file, output);
  if (!cells) return output;
  const std::string& presses = core::BoxText(*cells, kPressesBox);
  // Any character other than a blank, L, R or S makes the whole page an error before anything is
  // replayed; blanks match no branch of the loop and so are passed over.
  if (presses.find_first_not_of(" LRS") != std::string::npos) {
    output.screen.error(GoldenPressesFaultMessage(kPressesBox, presses));
    return output;
  }
  const std::string& start = core::BoxText(*cells, 1);
  const std::string& end = core::BoxText(*cells, 2);
  GoldenSession session;
  // The first "开始" is implied, because box 3 holds only the presses after it: "LR" replays start,
  // drop left, drop right.
  PressGoldenStart(session, start, end);
  for (const char press : presses) {
    if (press == 'S') PressGoldenStart(session, start, end);
    if (press == 'L') PressGoldenDrop(session, GoldenDrop::kLeft, start, end);
    if (press == 'R') PressGoldenDrop(session, GoldenDrop::kRight, start, end);
  }
  return GoldenOutput(session);
}

}  // namespace

core::ResultsOutput QuadraticOutput(const QuadraticInput& input) {
  const QuadraticSolution solution = SolveQuadratic(input);
  core::ResultsOutput output;
  if (solution.fault) {
    output.refusal = core::RefusalOf(*solution.fault);
    return output;
  }
  const QuadraticTexts t = QuadraticBoxTexts(solution);
  output.boxes = {{kX1BoxName, t.x1},
                  {kX2BoxName, t.x2},
                  {kDBoxName, t.d},
                  {kRootBoxName, t.root},
                  {kNoteName, t.note}};
  return output;
}

void PressGoldenStart(GoldenSession& session, const std::string& start, const std::string& end) {
  session.note.clear();
  session.refused = StartGolden(start, end, session.state);
  session.startRefused = session.refused.has_value();
  if (session.refused) return;
  // A new demonstration: the rows of an earlier one would stand under the new ones.
  session.drawing = core::Report();
  WriteGoldenStart(session.state, session.drawing);
}

void PressGoldenDrop(GoldenSession& session, GoldenDrop drop, const std::string& start,
                     const std::string& end) {
  session.note.clear();
  session.refused.reset();
  // A drop before any accepted start, or after a refused one, must not move the interval, so it
  // only checks the boxes.
  if (!session.state.started || session.startRefused) {
    // The boxes are checked as "开始" checks them (on a state of its own: a drop never starts
    // a demonstration).
    GoldenState unstarted;
    session.refused = StartGolden(start, end, unstarted);
    if (!session.refused) session.note = GoldenDropRefusal(GoldenState{});  // "开始" first
    return;
  }
  // DropGoldenEnd returns false once row 11 is reached; the state and the drawing then stay as
  // they are, and only the note says why.
  if (!DropGoldenEnd(session.state, drop)) {
    session.note = GoldenDropRefusal(session.state);
    return;
  }
  WriteGoldenRow(session.state, session.drawing);
}

core::ResultsOutput GoldenOutput(const GoldenSession& session) {
  core::ResultsOutput output;
  output.screen = session.drawing;
  if (session.refused) {
    output.refusal = core::RefusalOf(*session.refused);
  } else if (session.state.started) {
    const GoldenTexts t = GoldenBoxTexts(session.state);
    output.boxes = {{kF1BoxName, t.f1}, {kF2BoxName, t.f2}, {kT1BoxName, t.t1}, {kT2BoxName, t.t2}};
  }
  // The note is added in every case, even after a refusal, so an empty note empties the screen's
  // note box.
  output.boxes.emplace_back(kNoteName, session.note);
  return output;
}

std::vector<core::ResultsPage> EqsolveDemoPages() {
  return {core::ResultsPage{"EQSOLVE", "Form5", &QuadraticPage},
          core::ResultsPage{"EQSOLVE", "Form2", &GoldenPage}};
}

}  // namespace forecast
