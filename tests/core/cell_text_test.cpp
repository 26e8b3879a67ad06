// Text cells: the general text of a number and a value read back from it (15 significant
// digits), and the engine's pivot under the text-cell rule.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>

#include "core/cell_text.h"
#include "core/tableau_simplex.h"

namespace {

struct TextCase {
  double value;
  const char* text;
};

class GeneralText : public testing::TestWithParam<TextCase> {};

TEST_P(GeneralText, WritesTheGeneralForm) {
  EXPECT_EQ(core::GeneralText(GetParam().value), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, GeneralText,
                         testing::Values(TextCase{0, "0"}, TextCase{-0.0, "0"}, TextCase{1, "1"},
                                         TextCase{100000, "100000"}, TextCase{-3, "-3"},
                                         TextCase{0.5, "0.5"}, TextCase{-2.25, "-2.25"},
                                         TextCase{1.0 / 3.0, "0.333333333333333"},
                                         TextCase{2.0 / 3.0, "0.666666666666667"},
                                         TextCase{123456789012345.0, "123456789012345"},
                                         TextCase{1e15, "1E+15"}, TextCase{0.0001, "0.0001"},
                                         TextCase{0.00001, "1E-05"}, TextCase{0.99999999999999989, "1"}));
// clang-format on

// The value read back is the value rounded to 15 significant digits, as printf's "%.15g" and
// strtod give it.
TEST(CellValue, MatchesPrintfAndStrtodRoundTrip) {
  std::mt19937_64 random(20261213);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-12, 16);
  for (int k = 0; k < 20000; ++k) {
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    EXPECT_EQ(core::CellValue(value), std::strtod(buffer, nullptr)) << buffer;
  }
  EXPECT_EQ(core::CellValue(0.1 + 0.2), 0.3);
  EXPECT_EQ(core::CellValue(7.0), 7.0);
  EXPECT_EQ(std::signbit(core::CellValue(-0.0)), false);
}

TEST(CellValue, IsIdempotent) {
  for (double value : {1.0 / 3.0, 2.0 / 7.0, 1e-20 / 3.0, 12345.678901234567}) {
    const double once = core::CellValue(value);
    EXPECT_EQ(core::CellValue(once), once);
  }
}

// A pivot on a text-cell tableau rounds every cell it writes; an exact tableau does not.
TEST(TextCellTableau, PivotRoundsEveryWrittenCell) {
  for (const core::CellRule rule : {core::CellRule::kExact, core::CellRule::kText15}) {
    core::Tableau t(2, 2);
    t.setCellRule(rule);
    t.a(1, 1) = 3;
    t.a(1, 2) = 1;
    t.a(1, 3) = 1;
    t.a(2, 1) = 1;
    t.a(2, 2) = 1;
    t.a(2, 3) = 1;
    core::Pivot(t, 1, 1, core::CheckRowUpdate::kRecomputeAll, 0);
    const double third = 1.0 / 3.0;
    if (rule == core::CellRule::kExact) {
      EXPECT_EQ(t.a(1, 2), third);
      EXPECT_EQ(t.a(2, 2), 1.0 - third);
    } else {
      EXPECT_EQ(t.a(1, 2), 0.333333333333333);
      EXPECT_EQ(t.a(2, 2), 0.666666666666667);  // 1 - 0.333333333333333, written as text
    }
    t.AppendColumn();
    t.AppendRow();
    EXPECT_EQ(t.cellRule(), rule) << "growth keeps the cell rule";
  }
}

// What a pivot takes off a text cell is taken off as two cells of 15 digits differ: the
// right-hand side b - a of a row below a pivot row with right-hand side a (both rows 1 in the
// pivot column) is the decimal difference, never the binary noise of it.
struct DifferenceCase {
  std::string name;
  double below;  // the cell that loses
  double pivotRow;
  double expected;
};

void PrintTo(const DifferenceCase& c, std::ostream* os) { *os << c.name; }

class TextCellDifference : public testing::TestWithParam<DifferenceCase> {};

TEST_P(TextCellDifference, PivotTakesOffTheDecimal) {
  const DifferenceCase& c = GetParam();
  core::Tableau t(2, 1);
  t.setCellRule(core::CellRule::kText15);
  t.store(1, 1, 1);
  t.store(1, 2, c.pivotRow);
  t.store(2, 1, 1);
  t.store(2, 2, c.below);
  core::Pivot(t, 1, 1, core::CheckRowUpdate::kRecomputeAll, 0);
  EXPECT_EQ(core::GeneralText(t.a(2, 2)), core::GeneralText(c.expected));
  EXPECT_EQ(t.a(2, 2), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cells, TextCellDifference, testing::Values(
    DifferenceCase{"amounts", 39190.514, 38306.499, 884.015},
    DifferenceCase{"large_amounts", 68227691.534, 66002385.123, 2225306.411},
    DifferenceCase{"tenths", 0.3, 0.1, 0.2},
    DifferenceCase{"thirds", 1, 0.333333333333333, 0.666666666666667},
    DifferenceCase{"to_zero", 100000000.001, 100000000.001, 0},
    DifferenceCase{"gap", 100000000.001, 100000000, 0.001},
    DifferenceCase{"below_zero", 5.1, 10.2, -5.1},
    DifferenceCase{"whole", 16777217, 1, 16777216},
    DifferenceCase{"far_apart", 1e20, 0.5, 1e20}),
    [](const testing::TestParamInfo<DifferenceCase>& info) { return info.param.name; });
// clang-format on

}  // namespace
