// The check behind the robustness tests' "no result shows Inf or NaN": which words count as
// a non-finite number, where in a page's output they are found, and which echoes of typed
// input are passed over.
#include "non_finite_text.h"

#include <gtest/gtest.h>

#include <string>

namespace robustness {
namespace {

struct WordCase {
  const char* name;
  std::string shown;
  std::string typed;
  std::string found;  // the word reported, empty for none
};

void PrintTo(const WordCase& c, std::ostream* os) { *os << c.name; }

class NonFiniteWordTest : public testing::TestWithParam<WordCase> {};

TEST_P(NonFiniteWordTest, FindsTheWord) {
  const WordCase& c = GetParam();
  EXPECT_EQ(NonFiniteWord(c.shown, c.typed), c.found);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Words, NonFiniteWordTest, testing::Values(
    WordCase{"plain_inf", "Inf", "", "Inf"},
    WordCase{"minus_inf_after_text", "X(2)=-Inf", "", "Inf"},
    WordCase{"plus_inf", "+Inf", "", "Inf"},
    WordCase{"nan_in_a_report_line", "   平均值: NaN  标准差: 3", "", "NaN"},
    WordCase{"lower_case", " 1.5  nan", "", "nan"},
    WordCase{"lower_inf_beside_chinese", "周期inf天", "", "inf"},
    WordCase{"windows_form", "1.#INF", "", "INF"},
    WordCase{"spelt_out", "-infinity", "", "infinity"},
    WordCase{"word_containing_inf", "information Infeasible NaNo", "", ""},
    WordCase{"exponent_is_no_word", "1E+16 -1E-08", "", ""},
    WordCase{"chinese_only", "无解！", "", ""},
    WordCase{"typed_echo_passed_over", "第4框“NaN”", "r2.sy4=\"NaN\"", ""},
    WordCase{"echo_must_match_its_case", "NaN", "r2.sy4=\"nan\"", "NaN"},
    WordCase{"typed_inf_does_not_excuse_nan", "Inf NaN", "x=\"Inf\"", "NaN"}),
    [](const testing::TestParamInfo<WordCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(NonFiniteShown, NamesTheBoxOrTheReportLine) {
  core::ResultsOutput output;
  output.screen.line("  周期 2");
  output.boxes = {{"Text2(4)", "18.97"}, {"Text2(5)", "-Inf"}};
  EXPECT_EQ(NonFiniteShown(output, ""), "box Text2(5): -Inf");
  output.boxes.back().second = "189.7";
  EXPECT_EQ(NonFiniteShown(output, ""), "");
  output.screen.line("  最小费用 NaN");
  EXPECT_EQ(NonFiniteShown(output, ""), "report:   最小费用 NaN");
}

TEST(NonFiniteShown, LooksAtThePrinterCopy) {
  core::ResultsOutput output;
  output.screen.line("ok");
  output.printer.emplace();
  output.printer->line(" 总成本 Inf");
  EXPECT_EQ(NonFiniteShown(output, ""), "printer copy:  总成本 Inf");
}

}  // namespace
}  // namespace robustness
