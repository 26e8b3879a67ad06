// Golden reports of TRANSPORT0's and ASSIGN's worked examples: the screen report's text form,
// then, after a line "@printer", the printer copy. The files sit beside this test as
// <example>.txt; ORC_UPDATE_GOLDEN=1 rewrites them (read every change against the worked
// examples before committing it).
#include <gtest/gtest.h>

#include "support/slot_test_support.h"
#include "transport/assign_examples.h"
#include "transport/assign_results.h"
#include "transport/transport_examples.h"
#include "transport/transport_results.h"

namespace {

class TransportGolden : public testing::TestWithParam<transport::TransportExample> {};

TEST_P(TransportGolden, ReportMatchesGolden) {
  const transport::TransportExample& e = GetParam();
  slot_test::ExpectGolden(
      e.name,
      slot_test::DumpText(transport::TransportResultsFor(transport::TransportExampleInput(e))));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(WorkedExamples, TransportGolden, testing::ValuesIn(transport::TransportExamples()),
                         [](const testing::TestParamInfo<transport::TransportExample>& info) {
                           return info.param.name;
                         });
// clang-format on

class AssignGolden : public testing::TestWithParam<transport::AssignExample> {};

TEST_P(AssignGolden, ReportMatchesGolden) {
  const transport::AssignExample& e = GetParam();
  slot_test::ExpectGolden(
      e.name, slot_test::DumpText(transport::AssignResultsFor(transport::AssignExampleInput(e))));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(WorkedExamples, AssignGolden, testing::ValuesIn(transport::AssignExamples()),
                         [](const testing::TestParamInfo<transport::AssignExample>& info) {
                           return info.param.name;
                         });
// clang-format on

}  // namespace
