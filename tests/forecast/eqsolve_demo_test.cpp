// EQSOLVE's quadratic screen (the texts its boxes show, the linear and degenerate cases, the
// boxes cleared on every press) and the golden-section demonstration (scale, trial points,
// rows, the refused interval and the drop buttons' limits), with a golden drawing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/report.h"
#include "forecast/eqsolve_demo_results.h"
#include "forecast/eqsolve_golden.h"
#include "forecast/eqsolve_golden_cases.h"
#include "forecast/eqsolve_quadratic.h"
#include "forecast/eqsolve_report.h"
#include "support/slot_test_support.h"

namespace forecast {
namespace {

using slot_test::ExpectGolden;

struct QuadraticCaseRow {
  std::string name;
  QuadraticInput input;
  QuadraticTexts shown;  // x1, x2, d, root; the note only checked for being empty or not
  bool note = false;
};

class QuadraticTextTest : public ::testing::TestWithParam<QuadraticCaseRow> {};

TEST_P(QuadraticTextTest, BoxesShow) {
  const QuadraticCaseRow& c = GetParam();
  const QuadraticTexts t = QuadraticBoxTexts(SolveQuadratic(c.input));
  EXPECT_EQ(t.x1, c.shown.x1);
  EXPECT_EQ(t.x2, c.shown.x2);
  EXPECT_EQ(t.d, c.shown.d);
  EXPECT_EQ(t.root, c.shown.root);
  EXPECT_EQ(!t.note.empty(), c.note) << t.note;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, QuadraticTextTest, ::testing::Values(
    QuadraticCaseRow{"two_roots", {"1", "-3", "2"}, {"2", "1", "1", "1", ""}},
    QuadraticCaseRow{"double_root", {"1", "2", "1"}, {"-1", "-1", "0", "0", ""}},
    QuadraticCaseRow{"no_real_root", {"1", "0", "1"}, {"无解！", "无解！", "-4", "", ""}},
    QuadraticCaseRow{"half", {"2", "-1", "-1"}, {"1", "-0.5", "9", "3", ""}},
    QuadraticCaseRow{"negative_a", {"-1", "0", "4"}, {"-2", "2", "16", "4", ""}},
    QuadraticCaseRow{"zero_roots", {"3", "0", "0"}, {"0", "0", "0", "0", ""}},
    QuadraticCaseRow{"linear", {"0", "2", "-3"}, {"1.5", "1.5", "", "", ""}, true},
    QuadraticCaseRow{"blank_a_is_linear", {"", "4", "2"}, {"-0.5", "-0.5", "", "", ""}, true},
    QuadraticCaseRow{"no_unknown", {"0", "0", "5"}, {"无解！", "无解！", "", "", ""}, true},
    QuadraticCaseRow{"every_number", {"0", "0", "0"}, {"", "", "", "", ""}, true},
    QuadraticCaseRow{"letters", {"1", "b", "1"}, {"", "", "", "", ""}, true},
    QuadraticCaseRow{"beyond_range", {"1", "1", "1E16"}, {"", "", "", "", ""}, true},
    // B² ≫ 4AC: the small root keeps its digits (the plain formula gives 0).
    QuadraticCaseRow{"small_root_kept", {"1", "1E8", "1"}, {"-1E-08", "-100000000", "1E+16", "100000000", ""}},
    // A root beyond a double's range is named, never shown as Inf.
    QuadraticCaseRow{"root_beyond_range", {"1E-300", "1E15", "7"}, {"-7E-15", "超出范围", "1E+30", "1E+15", ""}, true},
    QuadraticCaseRow{"linear_root_beyond_range", {"0", "1E-320", "100"}, {"超出范围", "超出范围", "", "", ""}, true}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(QuadraticScreen, TheNoteNamesTheRefusedBox) {
  EXPECT_EQ(QuadraticBoxTexts(SolveQuadratic({"1", "b", "1"})).note,
            "B 必须是 -1E15 到 1E15 之间的数（输入的是“b”）");
  EXPECT_EQ(QuadraticBoxTexts(SolveQuadratic({"2E15", "b", "1"})).note,
            "A 必须是 -1E15 到 1E15 之间的数（输入的是“2E15”）");
  EXPECT_EQ(QuadraticBoxTexts(SolveQuadratic({"1", "2", "-1E15"})).note, "");
  EXPECT_EQ(SolveQuadratic({" ", "2", "-4"}).kind, QuadraticCase::kLinear);  // blank A reads 0
  EXPECT_NE(QuadraticBoxTexts(SolveQuadratic({"0", "2", "-3"})).note.find("A=0"),
            std::string::npos);
}

// A coefficient beyond its limit is refused beside its box, and the press sets no box: the
// roots, D, √D and the note of the last good press stay on the screen.
TEST(QuadraticScreen, ARefusedCoefficientSetsNoBox) {
  EXPECT_EQ(core::BoxLines(QuadraticOutput({"2E15", "1", "1"})),
            "@refused 1|A 必须是 -1E15 到 1E15 之间的数（输入的是“2E15”）\n");
  EXPECT_EQ(core::BoxLines(QuadraticOutput({"1", "b", "1"})),
            "@refused 2|B 必须是 -1E15 到 1E15 之间的数（输入的是“b”）\n");
  EXPECT_EQ(core::BoxLines(QuadraticOutput({"1", "2", "2x"})),
            "@refused 3|C 必须是 -1E15 到 1E15 之间的数（输入的是“2x”）\n");
  EXPECT_EQ(core::BoxLines(QuadraticOutput({"1", "-3", "2"})),
            "@box Text4|2\n@box Text5|1\n@box Text6|1\n@box Text7|1\n@box LabelNote|\n");
}

TEST(GoldenSection, StartOnZeroToThree) {
  GoldenState s;
  ASSERT_FALSE(StartGolden("0", "3", s).has_value());
  EXPECT_EQ(s.s, 3333);
  EXPECT_EQ(s.t1, 1.146f);
  EXPECT_EQ(s.t2, 1.854f);
  EXPECT_EQ(GoldenX(s, s.b), 10099);
  EXPECT_EQ(GoldenRowY(s.k), 3200);
  const GoldenTexts t = GoldenBoxTexts(s);
  EXPECT_EQ(t.f1, " 3.270684");
  EXPECT_EQ(t.f2, " 3.978684");
  EXPECT_EQ(t.t1, " 1.146");
  EXPECT_EQ(t.t2, " 1.854");
  ASSERT_TRUE(DropGoldenEnd(s, GoldenDrop::kLeft));
  EXPECT_EQ(s.a, 1.146f);
  EXPECT_EQ(s.b, 3.0f);
  EXPECT_EQ(GoldenRowY(s.k), 3900);
  EXPECT_NEAR(s.t1, 1.854, 1e-3);
  EXPECT_NEAR(s.t2, 2.292, 1e-3);
}

TEST(GoldenSection, ScaleOfShortAndLongIntervals) {
  GoldenState s;
  ASSERT_FALSE(StartGolden("2", "5.5", s).has_value());
  EXPECT_EQ(s.s, 3333);  // Int(3.5) = 3
  ASSERT_FALSE(StartGolden("0", "0.5", s).has_value());
  EXPECT_EQ(s.s, 20000);  // shorter than one unit: its own length
  EXPECT_EQ(GoldenX(s, s.b), 10100);
  ASSERT_FALSE(StartGolden("0", "100000", s).has_value());
  EXPECT_EQ(GoldenX(s, s.b), 10100);  // 10000 / 100000 rounds to 0: scaled by the length
  ASSERT_FALSE(StartGolden("0", "1E-29", s).has_value());  // just above the shortest
  EXPECT_NEAR(GoldenX(s, s.b), 10100, 1e-2);
  EXPECT_NEAR(GoldenX(s, s.t2), 6280, 1);
}

TEST(GoldenSection, RefusedIntervalsLeaveTheStateAlone) {
  GoldenState s;
  ASSERT_FALSE(StartGolden("0", "3", s).has_value());
  const GoldenState before = s;
  for (const forecast_cases::RefusedInterval& c : forecast_cases::RefusedIntervals()) {
    SCOPED_TRACE(c.name);
    const auto fault = StartGolden(c.start, c.end, s);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(core::BoxFaultMessage(*fault), c.said);
    EXPECT_EQ(s.k, before.k);
    EXPECT_EQ(s.a, before.a);
  }
}

// The golden-section page for the interval's boxes and a row of presses, as a page file
// holds them.
core::ResultsOutput GoldenPageOf(const std::string& start, const std::string& end,
                                 const std::string& presses) {
  slot_test::SlotFolder folder;
  const core::SlotFile file = folder.Write(
      "boxes.dat",
      {{1, core::Record{" ", " ", " ", " ", " "}}, {2, core::Record{start, end, presses, "", ""}}});
  return EqsolveDemoPages()[1].compute(file);
}

// The golden-section page's presses box holds only S, L, R and blanks; anything else is named
// by what it is, never by its place in the page file.
TEST(GoldenSection, APressThatIsNoButtonIsRefused) {
  const core::ResultsOutput output = GoldenPageOf("0", "3", "LX");
  EXPECT_EQ(
      slot_test::RedLines(output.screen),
      std::vector<std::string>{"按键只能是 S(开始)、L(去掉左端点)、R(去掉右端点)（输入的是“LX”）"});
}

TEST(GoldenSection, DropsOnlyAfterStartAndWithinTheVisibleRows) {
  GoldenState s;
  EXPECT_FALSE(CanDrop(s));
  EXPECT_FALSE(DropGoldenEnd(s, GoldenDrop::kLeft));
  EXPECT_EQ(s.k, 0);
  EXPECT_NE(GoldenDropRefusal(s).find("开始"), std::string::npos);
  ASSERT_FALSE(StartGolden("0", "3", s).has_value());
  for (int row = 2; row <= kGoldenVisibleRows; ++row) {
    // The better trial point stays: drop the end beyond the worse one.
    ASSERT_TRUE(DropGoldenEnd(s, s.f1 > s.f2 ? GoldenDrop::kRight : GoldenDrop::kLeft));
  }
  EXPECT_EQ(s.k, kGoldenVisibleRows);
  EXPECT_FALSE(DropGoldenEnd(s, GoldenDrop::kRight));
  EXPECT_EQ(s.k, kGoldenVisibleRows);
  // The interval shrank around the maximum at 2.
  EXPECT_LT(s.a, 2.0f);
  EXPECT_GT(s.b, 2.0f);
}

TEST(GoldenSection, DrawingOfAStartAndTwoDrops) {
  GoldenState s;
  core::Report out;
  ASSERT_FALSE(StartGolden("0", "3", s).has_value());
  WriteGoldenStart(s, out);
  ASSERT_TRUE(DropGoldenEnd(s, GoldenDrop::kLeft));
  WriteGoldenRow(s, out);
  ASSERT_TRUE(DropGoldenEnd(s, GoldenDrop::kRight));
  WriteGoldenRow(s, out);
  ExpectGolden("eqsolve_golden_section", core::ReportToText(out));
}

// "开始" again begins a new drawing: its hint block and first row stand where the first
// start's did, with nothing of the earlier rows under them.
TEST(GoldenSection, StartingAgainDrawsAfresh) {
  GoldenSession once;
  PressGoldenStart(once, "1", "4");
  GoldenSession again;
  PressGoldenStart(again, "0", "3");
  PressGoldenDrop(again, GoldenDrop::kLeft, "0", "3");
  PressGoldenDrop(again, GoldenDrop::kRight, "0", "3");
  PressGoldenStart(again, "1", "4");
  EXPECT_EQ(core::ReportToText(again.drawing), core::ReportToText(once.drawing));
  EXPECT_FALSE(core::ReportToText(once.drawing).empty());
}

// What the demonstration says after a press, as report-dump prints it: the refusal of an
// interval box ("@refused BOX|..."), else the note.
std::string Said(const core::ResultsOutput& output) {
  const std::string lines = core::BoxLines(output);
  const size_t at = lines.find("@refused ");
  if (at != std::string::npos) return lines.substr(at, lines.find('\n', at) - at);
  for (const auto& [name, text] : output.boxes) {
    if (name == kNoteName) return text;
  }
  return "<no note>";
}

// The refusal of the interval as the demonstration says it, beside the box its words name.
std::string Refused(const std::string& said) {
  const int box = said.rfind("区间起点", 0) == 0 ? kGoldenStartBox : kGoldenEndBox;
  return "@refused " + std::to_string(box) + "|" + said;
}

// A drop pressed before a demonstration has started says what stands in the way: the interval's
// refused box with its range, beside the box, as "开始" says it, or, on a good interval, that
// "开始" comes first; on the page's presses as on the screen.
TEST(GoldenSection, ADropBeforeAStartSaysWhy) {
  std::vector<forecast_cases::RefusedInterval> cases = forecast_cases::RefusedIntervals();
  const std::string askForStart = "请先输入区间，点击“开始”。";
  cases.push_back({"a good interval", "0", "3", askForStart.c_str()});
  for (const auto& [name, a, b, saidText] : cases) {
    SCOPED_TRACE(name);
    const bool refused = saidText != askForStart;
    const std::string said = refused ? Refused(saidText) : askForStart;
    GoldenSession pressed;
    for (const GoldenDrop drop : {GoldenDrop::kLeft, GoldenDrop::kRight}) {
      PressGoldenDrop(pressed, drop, a, b);
      EXPECT_EQ(Said(GoldenOutput(pressed)), said);
    }
    EXPECT_FALSE(pressed.state.started);
    EXPECT_TRUE(core::ReportToText(pressed.drawing).empty());
    // "开始", then a drop: on a refused interval the drop says the refusal again; on a good one
    // it draws the next row.
    GoldenSession started;
    PressGoldenStart(started, a, b);
    PressGoldenDrop(started, GoldenDrop::kLeft, a, b);
    EXPECT_EQ(Said(GoldenOutput(started)), refused ? said : "");
    EXPECT_EQ(started.state.k, refused ? 0 : 2);
    EXPECT_EQ(Said(GoldenPageOf(a, b, "R")), refused ? said : "");
  }
}

// After a refused "开始" the drops do not go on with the demonstration the student left: they
// say the refusal again (or, the boxes mended, ask for "开始") and draw nothing; the drawing
// and the four boxes of the last good start stay. "开始" on a good interval then begins afresh.
TEST(GoldenSection, ARefusedStartIsNotContinued) {
  GoldenSession s;
  PressGoldenStart(s, "2", "2.5");
  PressGoldenDrop(s, GoldenDrop::kLeft, "2", "2.5");
  ASSERT_EQ(s.state.k, 2);
  const core::ResultsOutput before = GoldenOutput(s);
  const std::string said = Refused("区间起点必须是 -1E15 到 1E15 之间的数（输入的是“x”）");
  PressGoldenStart(s, "x", "2.5");
  EXPECT_EQ(Said(GoldenOutput(s)), said);
  for (const GoldenDrop drop : {GoldenDrop::kLeft, GoldenDrop::kRight}) {
    PressGoldenDrop(s, drop, "x", "2.5");
    EXPECT_EQ(Said(GoldenOutput(s)), said);
  }
  PressGoldenDrop(s, GoldenDrop::kLeft, "2", "2.5");
  EXPECT_EQ(Said(GoldenOutput(s)), "请先输入区间，点击“开始”。");
  EXPECT_EQ(s.state.k, 2);
  EXPECT_EQ(core::ReportToText(s.drawing), core::ReportToText(before.screen));
  // A refusal shows no box but the emptied note: the screen keeps the last good values.
  PressGoldenStart(s, "x", "2.5");
  const core::ResultsOutput refused = GoldenOutput(s);
  EXPECT_EQ(refused.boxes, (std::vector<std::pair<std::string, std::string>>{{kNoteName, ""}}));
  PressGoldenStart(s, "1", "4");
  GoldenSession fresh;
  PressGoldenStart(fresh, "1", "4");
  EXPECT_EQ(core::ReportToText(s.drawing), core::ReportToText(fresh.drawing));
  PressGoldenDrop(s, GoldenDrop::kRight, "1", "4");
  EXPECT_EQ(s.state.k, 2);
}

}  // namespace
}  // namespace forecast
