// Labels along a line: placed where they ask while there is room, spread around those places
// where they crowd, in order, apart by the gap, within the bounds where they fit.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "forecast/label_row.h"

namespace forecast {
namespace {

struct LabelCase {
  std::string name;
  std::vector<LineLabel> labels;
  double gap, lo, hi;
  std::vector<double> lefts;
};

class PlaceLabelsTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(PlaceLabelsTest, Places) {
  const LabelCase& c = GetParam();
  const std::vector<double> lefts = PlaceLabels(c.labels, c.gap, c.lo, c.hi);
  ASSERT_EQ(lefts.size(), c.lefts.size());
  for (size_t i = 0; i < lefts.size(); ++i) EXPECT_DOUBLE_EQ(lefts[i], c.lefts[i]) << i;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, PlaceLabelsTest, ::testing::Values(
    LabelCase{"none", {}, 5, 0, 100, {}},
    LabelCase{"apart_stay", {{0, 10}, {30, 10}}, 5, 0, 100, {0, 30}},
    LabelCase{"touching_by_the_gap_stay", {{0, 10}, {15, 10}}, 5, 0, 100, {0, 15}},
    // 100..120 and 105..125 with a gap of 10: each moves 12.5, the pair centred where it was.
    LabelCase{"crowded_pair_spreads_evenly", {{100, 20}, {105, 20}}, 10, 0, 1000, {87.5, 117.5}},
    // Asked for in the wrong order: the order is kept, the pair around the places asked for.
    LabelCase{"order_kept", {{50, 10}, {40, 10}}, 0, 0, 100, {40, 50}},
    // Only the crowded two move; the first stays.
    LabelCase{"only_the_crowd_moves", {{0, 10}, {100, 10}, {100, 10}}, 0, 0, 1000, {0, 95, 105}},
    // Four at one place, as a row of an interval grown very short.
    LabelCase{"four_at_one_place", {{500, 30}, {500, 30}, {500, 30}, {500, 30}}, 10, 0, 1000,
              {440, 480, 520, 560}},
    LabelCase{"pushed_off_the_left_end", {{-5, 10}, {0, 10}}, 0, 0, 100, {0, 10}},
    LabelCase{"pushed_off_the_right_end", {{90, 10}, {95, 10}}, 0, 0, 100, {80, 90}},
    LabelCase{"wider_than_the_room_starts_at_lo", {{10, 60}, {20, 60}}, 0, 0, 100, {0, 60}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// Any labels that fit: in order, apart by the gap, within the bounds, and none moved when
// none stood on another.
TEST(PlaceLabels, RandomRowsStandApartInOrder) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> place(0, 2000), width(1, 300);
  for (int trial = 0; trial < 2000; ++trial) {
    std::vector<LineLabel> labels(1 + trial % 6);
    for (LineLabel& l : labels) l = {place(random), width(random)};
    const double gap = 105;
    const std::vector<double> lefts = PlaceLabels(labels, gap, -1000, 4000);
    ASSERT_EQ(lefts.size(), labels.size());
    bool apartAlready = true;
    for (size_t i = 1; i < labels.size(); ++i) {
      EXPECT_GE(lefts[i], lefts[i - 1] + labels[i - 1].width + gap - 1e-9) << trial;
      apartAlready &= labels[i].left >= labels[i - 1].left + labels[i - 1].width + gap;
    }
    EXPECT_GE(lefts.front(), -1000);
    EXPECT_LE(lefts.back() + labels.back().width, 4000 + 1e-9);
    if (apartAlready) {
      for (size_t i = 0; i < labels.size(); ++i) EXPECT_DOUBLE_EQ(lefts[i], labels[i].left);
    }
  }
}

}  // namespace
}  // namespace forecast
