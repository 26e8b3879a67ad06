// AHPEVAL0: the worked examples (numbers and golden reports), MatrixWeights on the known
// matrices, judgements typed as fractions, the entry checks and the reciprocal fill, the
// limits of the method, the consistency flag and the list of asymmetric pairs.
#include <gtest/gtest.h>

#include <cmath>

#include "decision/ahpeval_entry.h"
#include "decision/ahpeval_examples.h"
#include "decision/ahpeval_method.h"
#include "decision/ahpeval_report.h"
#include "decision/ahpeval_results.h"
#include "support/slot_test_support.h"

namespace decision {
namespace {

const AhpExample& Example(const std::string& name) {
  for (const AhpExample& e : AhpExamples()) {
    if (e.name == name) return e;
  }
  throw std::runtime_error(name);
}

std::vector<std::vector<float>> Matrix(const std::vector<std::vector<float>>& rows) {
  std::vector<std::vector<float>> a(rows.size() + 1, std::vector<float>(rows.size() + 1, 0.0F));
  for (size_t i = 0; i < rows.size(); ++i) {
    for (size_t j = 0; j < rows.size(); ++j) a[i + 1][j + 1] = rows[i][j];
  }
  return a;
}

class AhpExamples_ : public testing::TestWithParam<AhpExample> {};

TEST_P(AhpExamples_, SolvesAsExpected) {
  const AhpExample& e = GetParam();
  const AhpResult r = SolveAhp(AhpExampleInput(e), e.model);
  ASSERT_EQ(r.outcome, AhpOutcome::kSolved);
  EXPECT_EQ(r.best, e.best);
  for (size_t k = 0; k < e.criteriaWeights.size(); ++k) {
    EXPECT_NEAR(r.criteriaWeights[k + 1], e.criteriaWeights[k], 1e-6) << "criterion " << k + 1;
  }
  float sum = 0;
  for (int l = 1; l <= r.na; ++l) sum += r.composite[l];
  EXPECT_NEAR(sum, 1.0F, 1e-5);
}

TEST_P(AhpExamples_, ReportMatchesGolden) {
  const AhpExample& e = GetParam();
  slot_test::ExpectGolden(e.name, slot_test::DumpText(AhpResultsFor(AhpExampleInput(e), e.model)));
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, AhpExamples_, testing::ValuesIn(AhpExamples()),
                         [](const testing::TestParamInfo<AhpExample>& info) {
                           return info.param.name;
                         });

TEST(MatrixWeights, SupplierMatrixGivesItsWeightsLambdaAndRatio) {
  const MatrixWeightsResult r =
      MatrixWeights(Matrix({{1, 0.25F, 0.5F}, {4, 1, 3}, {2, 1.0F / 3, 1}}), 3);
  EXPECT_NEAR(r.weights[1], 0.137, 0.001);
  EXPECT_NEAR(r.weights[2], 0.623, 0.001);
  EXPECT_NEAR(r.weights[3], 0.239, 0.001);
  EXPECT_NEAR(r.lambdaMax, 3.018, 0.001);
  EXPECT_NEAR(r.cr, 0.0176, 0.0005);
  EXPECT_NEAR(r.cr, r.ci / 0.52F, 1e-7);
  EXPECT_TRUE(r.asymmetric.empty());
}

TEST(MatrixWeights, EveryAsymmetricPairIsListedAndSmallDifferencesAreNot) {
  // (1, 2) differs from 1/a21 by 0.02, (1, 3) by 0.005, the diagonal (3, 3) is 2.
  const MatrixWeightsResult r =
      MatrixWeights(Matrix({{1, 0.52F, 0.255F}, {2, 1, 0.5F}, {4, 2, 2}}), 3);
  ASSERT_EQ(r.asymmetric.size(), 2u);
  EXPECT_EQ(r.asymmetric[0], std::make_pair(1, 2));
  EXPECT_EQ(r.asymmetric[1], std::make_pair(3, 3));
}

TEST(MatrixWeights, RandomIndexOfOrdersOneAndTwoIsOne) {
  EXPECT_EQ(RandomIndex(1), 1.0F);
  EXPECT_EQ(RandomIndex(2), 1.0F);
  EXPECT_EQ(RandomIndex(3), 0.52F);
  EXPECT_EQ(RandomIndex(10), 1.49F);
}

struct JudgementCase {
  std::string name;
  std::string text;
  std::optional<double> value;
};

class Judgements : public testing::TestWithParam<JudgementCase> {};

TEST_P(Judgements, ReadAsNumbersOrFractions) {
  const JudgementCase& c = GetParam();
  const std::optional<double> v = ReadJudgement(c.text);
  ASSERT_EQ(v.has_value(), c.value.has_value()) << c.text;
  if (v) {
    EXPECT_DOUBLE_EQ(*v, *c.value);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Judgements, testing::Values(
    JudgementCase{"whole", "3", 3.0},
    JudgementCase{"decimal", " 0.25 ", 0.25},
    JudgementCase{"third", "1/3", 1.0 / 3},
    JudgementCase{"fraction_with_blanks", " 2 / 5", 0.4},
    JudgementCase{"blank", "  ", std::nullopt},
    JudgementCase{"letters", "abc", std::nullopt},
    JudgementCase{"over_zero", "1/0", std::nullopt},
    JudgementCase{"half_fraction", "1/", std::nullopt},
    JudgementCase{"two_slashes", "1/2/3", std::nullopt},
    JudgementCase{"marked_text", "错误3", std::nullopt}),
    [](const testing::TestParamInfo<JudgementCase>& info) { return info.param.name; });
// clang-format on

AhpInput SmallEntry() {
  AhpInput e;
  e.criteria = "3";
  e.alternatives = "2";
  e.boxes[CriteriaBox(2, 1)] = "2";
  e.boxes[CriteriaBox(3, 1)] = "1/3";
  e.boxes[CriteriaBox(3, 2)] = "0.5";
  for (int k = 1; k <= 3; ++k) e.boxes[AlternativesBox(k, 2, 1)] = "3";
  return e;
}

TEST(AhpEntry, StandardFillRebuildsEveryUpperTriangleEvenWhenBoxTwoHoldsANumber) {
  AhpInput e = SmallEntry();
  e.boxes[CriteriaBox(1, 2)] = "7";  // a stale reciprocal: rebuilt all the same
  e.boxes[AlternativesBox(2, 1, 2)] = "9";
  ASSERT_TRUE(CheckAhpEntry(e, AhpModel::kStandard).passed());
  ApplyReciprocalFill(e, AhpModel::kStandard);
  EXPECT_EQ(e.boxes[CriteriaBox(1, 2)], "0.5");
  EXPECT_EQ(e.boxes[CriteriaBox(1, 3)], "3");
  EXPECT_EQ(e.boxes[CriteriaBox(2, 3)], "2");
  EXPECT_EQ(e.boxes[AlternativesBox(2, 1, 2)], "0.333333333333333");
  EXPECT_EQ(e.boxes[CriteriaBox(2, 2)], "1");  // a blank diagonal becomes 1
  EXPECT_EQ(e.boxes[AlternativesBox(3, 2, 2)], "1");
}

TEST(AhpEntry, TenCriteriaFillTheMirrorOfTheLastLowerBox) {
  AhpInput e;
  e.criteria = "10";
  e.alternatives = "2";
  for (int i = 2; i <= 10; ++i) {
    for (int j = 1; j < i; ++j) e.boxes[CriteriaBox(i, j)] = "2";
  }
  for (int k = 1; k <= 10; ++k) e.boxes[AlternativesBox(k, 2, 1)] = "1";
  e.boxes[99] = "4";
  ASSERT_TRUE(CheckAhpEntry(e, AhpModel::kStandard).passed());
  ApplyReciprocalFill(e, AhpModel::kStandard);
  EXPECT_EQ(e.boxes[90], "0.25");
}

TEST(AhpEntry, MixedModelNeverFillsTheCriteriaMatrix) {
  AhpInput e = SmallEntry();
  e.boxes[CriteriaBox(1, 1)] = "5";
  e.boxes[CriteriaBox(1, 2)] = "3";
  e.boxes[CriteriaBox(1, 3)] = "2";
  ASSERT_TRUE(CheckAhpEntry(e, AhpModel::kMixed).passed());
  for (const auto& [box, text] : ReciprocalFill(e, AhpModel::kMixed)) {
    EXPECT_GT(box, 100) << "box " << box << " of A written with " << text;
  }
}

struct EntryCase {
  std::string name;
  AhpModel model;
  std::vector<std::pair<int, std::string>>
      boxes;  // written over SmallEntry (box 0: Text1, -1: Text3)
  std::vector<int> failing;
};

class AhpEntryChecks : public testing::TestWithParam<EntryCase> {};

TEST_P(AhpEntryChecks, RefuseWithoutWritingAnyBox) {
  const EntryCase& c = GetParam();
  AhpInput e = SmallEntry();
  e.boxes[CriteriaBox(1, 1)] = "5";
  e.boxes[CriteriaBox(1, 2)] = "3";
  e.boxes[CriteriaBox(1, 3)] = "2";
  for (const auto& [box, text] : c.boxes) {
    if (box == 0)
      e.criteria = text;
    else if (box == -1)
      e.alternatives = text;
    else
      e.boxes[box] = text;
  }
  const AhpInput before = e;
  const AhpEntryCheck check = CheckAhpEntry(e, c.model);
  EXPECT_FALSE(check.passed());
  EXPECT_FALSE(check.message.empty());
  EXPECT_EQ(check.failing, c.failing);
  EXPECT_EQ(e.boxes, before.boxes);  // a check writes nothing, "错误" least of all
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, AhpEntryChecks, testing::Values(
    EntryCase{"one_criterion", AhpModel::kStandard, {{0, "1"}}, {}},
    EntryCase{"eleven_criteria", AhpModel::kStandard, {{0, "11"}}, {}},
    EntryCase{"six_alternatives", AhpModel::kStandard, {{-1, "6"}}, {}},
    EntryCase{"letters_count", AhpModel::kMixed, {{-1, "x"}}, {}},
    EntryCase{"below_a_tenth", AhpModel::kStandard, {{CriteriaBox(3, 1), "0.09"}}, {CriteriaBox(3, 1)}},
    EntryCase{"zero_and_letters", AhpModel::kStandard,
              {{CriteriaBox(2, 1), "0"}, {AlternativesBox(3, 2, 1), "a"}}, {CriteriaBox(2, 1), AlternativesBox(3, 2, 1)}},
    EntryCase{"negative_fraction", AhpModel::kStandard, {{AlternativesBox(1, 2, 1), "-1/3"}}, {AlternativesBox(1, 2, 1)}},
    EntryCase{"mixed_weight_zero", AhpModel::kMixed, {{CriteriaBox(1, 2), "0"}}, {CriteriaBox(1, 2)}},
    EntryCase{"mixed_alternatives_empty", AhpModel::kMixed, {{AlternativesBox(2, 2, 1), ""}}, {AlternativesBox(2, 2, 1)}}),
    [](const testing::TestParamInfo<EntryCase>& info) { return info.param.name; });
// clang-format on

TEST(AhpEntry, MixedModelDoesNotCheckTheCriteriaLowerTriangle) {
  AhpInput e = SmallEntry();
  e.boxes[CriteriaBox(1, 1)] = "5";
  e.boxes[CriteriaBox(1, 2)] = "3";
  e.boxes[CriteriaBox(1, 3)] = "2";
  e.boxes[CriteriaBox(3, 1)] = "";  // rows 2..nc change nothing in the mixed model
  EXPECT_TRUE(CheckAhpEntry(e, AhpModel::kMixed).passed());
}

struct LimitCase {
  std::string name;
  AhpModel model;
  std::string criteria, alternatives;
  int box;
  std::string text;
  AhpFault fault;
};

class AhpLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(AhpLimits, RefusedWithOneRedLine) {
  const LimitCase& c = GetParam();
  AhpInput input = AhpExampleInput(Example("ahpeval_worked_example"));
  input.criteria = c.criteria;
  input.alternatives = c.alternatives;
  if (c.box > 0) input.boxes[c.box] = c.text;
  const AhpResult r = SolveAhp(input, c.model);
  ASSERT_EQ(r.outcome, AhpOutcome::kRefused);
  EXPECT_EQ(r.fault->fault, c.fault);
  const std::vector<std::string> red = slot_test::RedLines(AhpResultsFor(input, c.model).screen);
  ASSERT_EQ(red.size(), 1u);
  if (c.box > 0) {
    EXPECT_NE(red[0].find("第" + std::to_string(c.box) + "框"), std::string::npos) << red[0];
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, AhpLimits, testing::Values(
    LimitCase{"one_criterion", AhpModel::kStandard, "1", "3", 0, "", AhpFault::kCriteria},
    LimitCase{"eleven_criteria", AhpModel::kMixed, "11", "3", 0, "", AhpFault::kCriteria},
    LimitCase{"six_alternatives", AhpModel::kStandard, "6", "6", 0, "", AhpFault::kAlternatives},
    LimitCase{"empty_alternatives", AhpModel::kStandard, "6", "", 0, "", AhpFault::kAlternatives},
    LimitCase{"zero_upper_entry", AhpModel::kStandard, "6", "3", CriteriaBox(2, 5), "0", AhpFault::kEntry},
    LimitCase{"marked_entry", AhpModel::kStandard, "6", "3", AlternativesBox(4, 3, 1), "错误2", AhpFault::kEntry},
    LimitCase{"negative_weight", AhpModel::kMixed, "6", "3", CriteriaBox(1, 4), "-1", AhpFault::kEntry},
    LimitCase{"huge_entry", AhpModel::kStandard, "6", "3", AlternativesBox(1, 1, 2), "1E6", AhpFault::kEntry},
    LimitCase{"tiny_entry", AhpModel::kStandard, "6", "3", CriteriaBox(3, 2), "1E-300", AhpFault::kEntry}),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });
// clang-format on

TEST(AhpReport, InconsistencyIsFlaggedAndEveryAsymmetricPairListed) {
  const AhpInput input = AhpExampleInput(Example("ahpeval_inconsistent"));
  const AhpResult r = SolveAhp(input, AhpModel::kStandard);
  std::vector<std::string> expected;
  if (r.criteria.cr >= kConsistencyLimit) expected.push_back("  A矩阵的一致性比率CR=");
  for (int k = 1; k <= r.nc; ++k) {
    if (r.alternatives[k].cr >= kConsistencyLimit)
      expected.push_back("  第" + std::to_string(k) + "个B矩阵的一致性比率CR=");
  }
  EXPECT_GE(r.alternatives[1].cr, kConsistencyLimit);
  EXPECT_LT(r.alternatives[3].cr, kConsistencyLimit);
  expected.push_back("  " + AsymmetryWarning(0, 1, 3));
  expected.push_back("  " + AsymmetryWarning(2, 1, 2));
  const std::vector<std::string> red =
      slot_test::RedLines(AhpResultsFor(input, AhpModel::kStandard).screen);
  ASSERT_EQ(red.size(), expected.size());
  for (size_t k = 0; k < red.size(); ++k) EXPECT_EQ(red[k].rfind(expected[k], 0), 0u) << red[k];
  EXPECT_EQ(AsymmetryWarning(2, 1, 2), "警告:第 2个B矩阵中的Bij与1/Bji不对称! i= 1,j= 2");
}

TEST(AhpMixed, RowsTwoOnwardChangeNothing) {
  AhpInput input = AhpExampleInput(Example("ahpeval_mixed_scores"));
  const std::string before = slot_test::DumpText(AhpResultsFor(input, AhpModel::kMixed));
  input.boxes[CriteriaBox(2, 1)] = "9";
  input.boxes[CriteriaBox(3, 3)] = "abc";
  EXPECT_EQ(slot_test::DumpText(AhpResultsFor(input, AhpModel::kMixed)), before);
}

TEST(AhpStandard, TiedCompositeWeightsChooseTheLowerAlternative) {
  AhpInput input;
  input.criteria = "2";
  input.alternatives = "2";
  for (int box : {CriteriaBox(1, 1), CriteriaBox(1, 2), CriteriaBox(2, 1), CriteriaBox(2, 2)})
    input.boxes[box] = "1";
  for (int k = 1; k <= 2; ++k) {
    for (int i = 1; i <= 2; ++i) {
      for (int j = 1; j <= 2; ++j) input.boxes[AlternativesBox(k, i, j)] = "1";
    }
  }
  const AhpResult r = SolveAhp(input, AhpModel::kStandard);
  EXPECT_EQ(r.composite[1], r.composite[2]);
  EXPECT_EQ(r.best, 1);
}

}  // namespace
}  // namespace decision
