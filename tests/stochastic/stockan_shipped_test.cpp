// STOCKAN's shipped slot-5 files of the two box-only branches (the safety-stock file is
// checked with the results pages): each runs to the last record its entry screen writes and
// gives the worked answers.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/slot_description.h"
#include "stochastic/stockan_examples.h"
#include "stochastic/stockan_method.h"

namespace stochastic {
namespace {

// Boxes 1.. of a shipped description, records 2..last five a record; empty on a fault.
std::vector<std::string> ShippedBoxes(const std::string& name, int lastRecord) {
  std::ifstream in(std::string(ORC_TEST_DATA_DIR) + "/../../src/stochastic/stockan/data/" + name);
  std::vector<std::pair<int, core::Record>> records;
  EXPECT_TRUE(in.good()) << name;
  EXPECT_FALSE(core::ParseSlotDescription(in, records)) << name;
  EXPECT_EQ(records.size(), static_cast<size_t>(lastRecord)) << name;
  std::vector<std::string> cells(static_cast<size_t>(5 * (lastRecord - 1) + 1));
  for (const auto& [n, record] : records) {
    if (n == 1) {
      EXPECT_EQ(record, (core::Record{" ", " ", " ", " ", " "})) << name;
      continue;
    }
    for (int f = 0; f < 5; ++f)
      cells[static_cast<size_t>(5 * n - 9 + f)] = record[static_cast<size_t>(f)];
  }
  return cells;
}

TEST(StockanShipped, ModelFileGivesTheLoudspeakerFigures) {
  const std::vector<std::string> cells = ShippedBoxes("STOCKANX5.txt", kModelLastRecord);
  for (int i = 0; i < 2; ++i) {
    const ModelExample& e = ModelExamples()[static_cast<size_t>(i)];
    const BoxOutcome o = SolveOrderModel(e.model, cells);
    ASSERT_FALSE(o.error) << e.name;
    EXPECT_EQ(o.texts, e.texts) << e.name;
  }
  EXPECT_FALSE(SolveOrderModel(OrderModel::kGeneral, cells).error);
}

TEST(StockanShipped, SinglePeriodFileGivesTheSkatesAnswer) {
  SinglePeriodInput input;
  input.cells = ShippedBoxes("STOCKANY5.txt", kSingleLastRecord);
  const SinglePeriodResult r = SolveSinglePeriod(input);
  EXPECT_EQ(r.recommendation, SinglePeriodExamples().front().recommendation);
}

}  // namespace
}  // namespace stochastic
