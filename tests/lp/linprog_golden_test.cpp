// Golden reports of LINPROG0's worked examples: the screen report's text form, then, after a
// line "@printer", the printer copy, and "@speak" with the spoken text when there is one.
// The files sit beside this test as <example>.txt. ORC_UPDATE_GOLDENS=1 rewrites them (read
// every change against the worked examples before committing it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/report.h"
#include "lp/linprog_examples.h"
#include "lp/linprog_results.h"

namespace {

std::string GoldenPath(const std::string& name) {
  return std::string(ORC_TEST_DATA_DIR) + "/" + name + ".txt";
}

std::string ReportsText(const core::ResultsOutput& output) {
  std::string text = core::ReportToText(output.screen);
  if (output.printer) text += "@printer\n" + core::ReportToText(*output.printer);
  if (output.speech) text += "@speak " + *output.speech + "\n";
  return text;
}

class LinprogGolden : public testing::TestWithParam<lp::LinprogExample> {};

TEST_P(LinprogGolden, ReportMatchesGolden) {
  const lp::LinprogExample& e = GetParam();
  const std::string got = ReportsText(lp::LinprogResultsFor(e.solver, lp::LinprogExampleInput(e)));
  const std::string path = GoldenPath(e.name);
  if (const char* update = std::getenv("ORC_UPDATE_GOLDENS");
      update && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << got;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "missing golden " << path;
  std::stringstream want;
  want << in.rdbuf();
  EXPECT_EQ(got, want.str()) << "golden " << path;
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, LinprogGolden, testing::ValuesIn(lp::LinprogExamples()),
                         [](const testing::TestParamInfo<lp::LinprogExample>& info) {
                           return info.param.name;
                         });

}  // namespace
