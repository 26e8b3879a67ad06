// AHPEVAL0: the worked examples (numbers and golden reports), MatrixWeights on the known
// matrices, the declared limits of the solve buttons and of the results pages (judgements
// typed as fractions), the reciprocal fill, the consistency flag and the list of asymmetric
// pairs.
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

// Looks up a worked example by its name among AhpExamples(). A name with no match throws
// std::runtime_error carrying that name, so a misspelt name fails the test instead of silently
// using some other example.
const AhpExample& Example(const std::string& name) {
  for (const AhpExample& e : AhpExamples()) {
    if (e.name == name) return e;
  }
  throw std::runtime_error(name);
}

// Converts a 0-based square list of rows into the 1-based (n+1)×(n+1) array that MatrixWeights
// reads, leaving row 0 and column 0 at zero. For example, a 3×3 list becomes a 4×4 array, and
// rows[0][1] lands in a[1][2]. Every row needs at least rows.size() entries, because that size is
// used for both dimensions.
std::vector<std::vector<float>> Matrix(const std::vector<std::vector<float>>& rows) {
  std::vector<std::vector<float>> a(rows.size() + 1, std::vector<float>(rows.size() + 1, 0.0F));
  for (size_t i = 0; i < rows.size(); ++i) {
    for (size_t j = 0; j < rows.size(); ++j) a[i + 1][j + 1] = rows[i][j];
  }
  return a;
}

// Runs both tests below once for each entry of AhpExamples(), with the example itself as the
// parameter.
class AhpExamples_ : public testing::TestWithParam<AhpExample> {};

TEST_P(AhpExamples_, SolvesAsExpected) {
  const AhpExample& e = GetParam();
  // Each example is solved with its own model and must not be refused. The expected criteria
  // weights are 0-based while the result is 1-based, hence k + 1 below.
  const AhpResult r = SolveAhp(AhpExampleInput(e), e.model);
  ASSERT_EQ(r.outcome, AhpOutcome::kSolved);
  EXPECT_EQ(r.best, e.best);
  for (size_t k = 0; k < e.criteriaWeights.size(); ++k) {
    EXPECT_NEAR(r.criteriaWeights[k + 1], e.criteriaWeights[k], 1e-6) << "criterion " << k + 1;
  }
  // The composite weights of alternatives 1..na are summed in float and must come to 1 within
  // 1e-5.
  float sum = 0;
  for (int l = 1; l <= r.na; ++l) sum += r.composite[l];
  EXPECT_NEAR(sum, 1.0F, 1e-5);
}

TEST_P(AhpExamples_, ReportMatchesGolden) {
  const AhpExample& e = GetParam();
  // The whole results page is dumped as text and compared with the stored golden file that carries
  // the example's name.
  slot_test::ExpectGolden(e.name, slot_test::DumpText(AhpResultsFor(AhpExampleInput(e), e.model)));
}

// The example name becomes the test name, so each name has to be unique and made only of letters,
// digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, AhpExamples_, testing::ValuesIn(AhpExamples()),
                         [](const testing::TestParamInfo<AhpExample>& info) {
                           return info.param.name;
                         });

TEST(MatrixWeights, SupplierMatrixGivesItsWeightsLambdaAndRatio) {
  // Row 2 dominates the other rows. The expected weights 0.137, 0.623 and 0.239 are rounded, so
  // their sum is 0.999. With λmax ≈ 3.0183, CI = (3.0183 − 3) / 2 ≈ 0.0092, and dividing by RI(3)
  // = 0.52 gives CR ≈ 0.0176. The next check pins CR to exactly CI / 0.52F in float.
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
  // Only (1, 2) and (3, 3) are listed. Entry (1, 3) is 0.255 against 1/4 = 0.25, a gap of 0.005,
  // which is below the tolerance. Entry (2, 3) matches 1/2 exactly. The diagonal counts as a pair
  // with itself, because 2 differs from 1/2. The expected order puts (1, 2) before (3, 3).
  ASSERT_EQ(r.asymmetric.size(), 2u);
  EXPECT_EQ(r.asymmetric[0], std::make_pair(1, 2));
  EXPECT_EQ(r.asymmetric[1], std::make_pair(3, 3));
}

// Orders 1 and 2 return 1 rather than 0, so CR = CI / RI never divides by zero, and for those
// orders CR equals CI.
TEST(MatrixWeights, RandomIndexOfOrdersOneAndTwoIsOne) {
  EXPECT_EQ(RandomIndex(1), 1.0F);
  EXPECT_EQ(RandomIndex(2), 1.0F);
  EXPECT_EQ(RandomIndex(3), 0.52F);
  EXPECT_EQ(RandomIndex(10), 1.49F);
}

// An entry with three criteria and two alternatives. Only the lower triangles are typed: a21 = 2,
// a31 as the fraction 1/3, a32 = 0.5, and b21 = 3 in each of the three B matrices. The upper
// triangles are left for the reciprocal fill.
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
  ASSERT_FALSE(core::CheckBoxes(AhpEntryLimits(AhpModel::kStandard), AhpCells(e)));
  // Each upper entry becomes the reciprocal of its lower mirror: 1/2 → "0.5", 1/(1/3) → "3" and
  // 1/0.5 → "2". For B2, 1/3 is written with 15 significant digits as "0.333333333333333". The
  // stale "7" and "9" are overwritten.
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
  // Box 99 is typed directly over the last lower criteria entry, replacing the "2" from the loop.
  // Box 90 must then hold its mirror, 1/4 = 0.25.
  e.boxes[99] = "4";
  ASSERT_FALSE(core::CheckBoxes(AhpEntryLimits(AhpModel::kStandard), AhpCells(e)));
  ApplyReciprocalFill(e, AhpModel::kStandard);
  EXPECT_EQ(e.boxes[90], "0.25");
}

TEST(AhpEntry, MixedModelNeverFillsTheCriteriaMatrix) {
  AhpInput e = SmallEntry();
  e.boxes[CriteriaBox(1, 1)] = "5";
  e.boxes[CriteriaBox(1, 2)] = "3";
  e.boxes[CriteriaBox(1, 3)] = "2";
  ASSERT_FALSE(core::CheckBoxes(AhpEntryLimits(AhpModel::kMixed), AhpCells(e)));
  // ReciprocalFill returns the (box, text) writes instead of applying them. In the mixed model row
  // 1 of A holds weights or scores, so every write must land above box 100, outside the criteria
  // matrix.
  for (const auto& [box, text] : ReciprocalFill(e, AhpModel::kMixed)) {
    EXPECT_GT(box, 100) << "box " << box << " of A written with " << text;
  }
}

// The criteria weights of the mixed model over SmallEntry.
AhpInput SmallEntryWithWeights() {
  AhpInput e = SmallEntry();
  e.boxes[CriteriaBox(1, 1)] = "5";
  e.boxes[CriteriaBox(1, 2)] = "3";
  e.boxes[CriteriaBox(1, 3)] = "2";
  return e;
}

// One typed change and its expected outcome. faultBox is 0 whenever message is empty, that is,
// when the entry is accepted.
struct LimitCase {
  std::string name;
  AhpModel model;
  std::vector<std::pair<int, std::string>> boxes;  // typed over the entry (351: nc, 352: na)
  std::string message;                             // the refusal; empty: accepted
  int faultBox;
};

// The two count limit boxes are routed to the criteria and alternatives count strings. Every other
// number is written into the boxes array.
void Type(AhpInput& input, const std::vector<std::pair<int, std::string>>& boxes) {
  for (const auto& [box, text] : boxes) {
    if (box == kCriteriaCountLimitBox)
      input.criteria = text;
    else if (box == kAlternativesCountLimitBox)
      input.alternatives = text;
    else
      input.boxes[static_cast<size_t>(box)] = text;
  }
}

// A solve button's limits on what the student typed (nc 3, na 2, lower triangles and the
// weights filled): each row with letters, blank, beyond its range and at its edge.
class AhpEntryLimitCases : public testing::TestWithParam<LimitCase> {};

// Checks the edited entry against the chosen model's solve-button limits. Only the first faulty
// box is reported, and both its place and its message text must match the case.
TEST_P(AhpEntryLimitCases, RefuseTheFirstFaultyBoxByItsPlace) {
  const LimitCase& c = GetParam();
  AhpInput e = SmallEntryWithWeights();
  Type(e, c.boxes);
  const std::optional<core::BoxFault> fault =
      core::CheckBoxes(AhpEntryLimits(c.model), AhpCells(e));
  ASSERT_EQ(fault.has_value(), !c.message.empty());
  if (!fault) return;
  EXPECT_EQ(fault->box, c.faultBox);
  EXPECT_EQ(core::BoxFaultMessage(*fault), c.message);
}

// Short aliases that keep the case tables below readable on one line per case.
constexpr AhpModel kStd = AhpModel::kStandard;
constexpr AhpModel kMix = AhpModel::kMixed;
const int kNc = kCriteriaCountLimitBox;
const int kNa = kAlternativesCountLimitBox;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, AhpEntryLimitCases, testing::Values(
    LimitCase{"one_criterion", kStd, {{kNc, "1"}}, "准则层项数必须是 2 到 10 的整数（输入的是“1”）", kNc},
    LimitCase{"eleven_criteria", kStd, {{kNc, "11"}}, "准则层项数必须是 2 到 10 的整数（输入的是“11”）", kNc},
    LimitCase{"criteria_blank", kMix, {{kNc, " "}}, "准则层项数未填写", kNc},
    LimitCase{"criteria_letters", kStd, {{kNc, "3x"}}, "准则层项数必须是 2 到 10 的整数（输入的是“3x”）", kNc},
    LimitCase{"criteria_2_5_to_even", kStd, {{kNc, "2.5"}}, "", 0},
    LimitCase{"six_alternatives", kStd, {{kNa, "6"}}, "方案层项数必须是 2 到 5 的整数（输入的是“6”）", kNa},
    LimitCase{"alternatives_letters", kMix, {{kNa, "x"}}, "方案层项数必须是 2 到 5 的整数（输入的是“x”）", kNa},
    LimitCase{"below_a_tenth", kStd, {{CriteriaBox(3, 1), "0.09"}},
              "准则层判断矩阵第3行第1列必须是 0.1 到 99999 之间的数（输入的是“0.09”）", CriteriaBox(3, 1)},
    LimitCase{"a_tenth", kStd, {{CriteriaBox(3, 1), "0.1"}}, "", 0},
    LimitCase{"a_ninth_as_a_fraction", kStd, {{CriteriaBox(3, 1), "1/9"}}, "", 0},
    LimitCase{"over_zero", kStd, {{CriteriaBox(3, 2), "1/0"}},
              "准则层判断矩阵第3行第2列必须是 0.1 到 99999 之间的数（输入的是“1/0”）", CriteriaBox(3, 2)},
    LimitCase{"judgement_blank", kStd, {{CriteriaBox(2, 1), ""}}, "准则层判断矩阵第2行第1列未填写", CriteriaBox(2, 1)},
    LimitCase{"judgement_at_the_top", kStd, {{CriteriaBox(2, 1), "99999"}}, "", 0},
    LimitCase{"judgement_beyond_the_top", kStd, {{CriteriaBox(2, 1), "100000"}},
              "准则层判断矩阵第2行第1列必须是 0.1 到 99999 之间的数（输入的是“100000”）", CriteriaBox(2, 1)},
    LimitCase{"judgement_beyond_a_double", kStd, {{CriteriaBox(2, 1), "1E400"}},
              "准则层判断矩阵第2行第1列必须是 0.1 到 99999 之间的数（输入的是“1E400”）", CriteriaBox(2, 1)},
    LimitCase{"upper_triangle_not_read", kStd, {{CriteriaBox(1, 3), "x"}, {AlternativesBox(1, 1, 2), ""}}, "", 0},
    LimitCase{"letters_in_b3", kStd, {{AlternativesBox(3, 2, 1), "a"}},
              "各方案关于准则B3的比较因子第2行第1列必须是 0.1 到 99999 之间的数（输入的是“a”）", AlternativesBox(3, 2, 1)},
    LimitCase{"b4_not_in_use", kStd, {{AlternativesBox(4, 2, 1), "a"}}, "", 0},
    LimitCase{"b4_in_use", kStd, {{kNc, "4"}, {CriteriaBox(4, 1), "1"}, {CriteriaBox(4, 2), "1"}, {CriteriaBox(4, 3), "1"}},
              "各方案关于准则B4的比较因子第2行第1列未填写", AlternativesBox(4, 2, 1)},
    LimitCase{"negative_fraction", kStd, {{AlternativesBox(1, 2, 1), "-1/3"}},
              "各方案关于准则B1的比较因子第2行第1列必须是 0.1 到 99999 之间的数（输入的是“-1/3”）", AlternativesBox(1, 2, 1)},
    LimitCase{"mixed_weight_zero", kMix, {{CriteriaBox(1, 2), "0"}},
              "准则层第一行第2列的权系数或评分必须是 0.00001 到 99999 之间的数（输入的是“0”）", CriteriaBox(1, 2)},
    LimitCase{"mixed_weight_small", kMix, {{CriteriaBox(1, 3), "0.00001"}}, "", 0},
    LimitCase{"mixed_weight_blank", kMix, {{CriteriaBox(1, 3), ""}}, "准则层第一行第3列的权系数或评分未填写", CriteriaBox(1, 3)},
    LimitCase{"mixed_rows_two_on_not_read", kMix, {{CriteriaBox(3, 1), ""}}, "", 0},
    LimitCase{"mixed_alternatives_blank", kMix, {{AlternativesBox(2, 2, 1), ""}},
              "各方案关于准则B2的比较因子第2行第1列未填写", AlternativesBox(2, 2, 1)}),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });
// clang-format on

// The results page checks the file as the solve buttons do, then every entry of the matrices
// in use, which the buttons filled: one red line in the entry screen's words.
class AhpResultsLimitCases : public testing::TestWithParam<LimitCase> {};

// Types the change over the full worked example and solves it. The result is refused exactly when
// a message is expected, and the results screen must then show that message as its only red line.
TEST_P(AhpResultsLimitCases, RefusedWithOneRedLine) {
  const LimitCase& c = GetParam();
  AhpInput input = AhpExampleInput(Example("ahpeval_worked_example"));
  Type(input, c.boxes);
  const AhpResult r = SolveAhp(input, c.model);
  ASSERT_EQ(r.outcome == AhpOutcome::kRefused, !c.message.empty());
  if (c.message.empty()) return;
  EXPECT_EQ(r.fault->box, c.faultBox);
  EXPECT_EQ(slot_test::RedLines(AhpResultsFor(input, c.model).screen),
            std::vector<std::string>{c.message});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, AhpResultsLimitCases, testing::Values(
    LimitCase{"one_criterion", kStd, {{kNc, "1"}}, "准则层项数必须是 2 到 10 的整数（输入的是“1”）", kNc},
    LimitCase{"empty_alternatives", kStd, {{kNa, ""}}, "方案层项数未填写", kNa},
    LimitCase{"zero_upper_entry", kStd, {{CriteriaBox(2, 5), "0"}},
              "准则层判断矩阵第2行第5列必须是 0.00001 到 99999 之间的数（输入的是“0”）", CriteriaBox(2, 5)},
    LimitCase{"blank_diagonal", kStd, {{CriteriaBox(4, 4), ""}}, "准则层判断矩阵第4行第4列未填写", CriteriaBox(4, 4)},
    LimitCase{"marked_entry", kStd, {{AlternativesBox(4, 3, 1), "错误2"}},
              "各方案关于准则B4的比较因子第3行第1列必须是 0.1 到 99999 之间的数（输入的是“错误2”）", AlternativesBox(4, 3, 1)},
    LimitCase{"negative_weight", kMix, {{CriteriaBox(1, 4), "-1"}},
              "准则层第一行第4列的权系数或评分必须是 0.00001 到 99999 之间的数（输入的是“-1”）", CriteriaBox(1, 4)},
    LimitCase{"huge_upper_entry", kStd, {{AlternativesBox(1, 1, 2), "1E6"}},
              "各方案关于准则B1的比较因子第1行第2列必须是 0.00001 到 99999 之间的数（输入的是“1E6”）", AlternativesBox(1, 1, 2)},
    LimitCase{"tiny_lower_entry", kStd, {{CriteriaBox(3, 2), "1E-300"}},
              "准则层判断矩阵第3行第2列必须是 0.1 到 99999 之间的数（输入的是“1E-300”）", CriteriaBox(3, 2)},
    LimitCase{"small_upper_entry", kStd, {{CriteriaBox(1, 2), "0.00001"}}, "", 0},
    LimitCase{"b7_not_in_use", kStd, {{AlternativesBox(7, 1, 2), "x"}}, "", 0}),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });
// clang-format on

TEST(AhpReport, InconsistencyIsFlaggedAndEveryAsymmetricPairListed) {
  // Builds the expected red lines in screen order: A's CR flag if it is at or above the limit,
  // then each B matrix in turn, then the two asymmetry warnings.
  const AhpInput input = AhpExampleInput(Example("ahpeval_inconsistent"));
  const AhpResult r = SolveAhp(input, AhpModel::kStandard);
  std::vector<std::string> expected;
  if (r.criteria.cr >= kConsistencyLimit) expected.push_back("  A矩阵的一致性比率CR=");
  for (int k = 1; k <= r.nc; ++k) {
    if (r.alternatives[k].cr >= kConsistencyLimit)
      expected.push_back("  第" + std::to_string(k) + "个B矩阵的一致性比率CR=");
  }
  // Pins that B1 is flagged and B3 is not, so the loop above is not trivially all or nothing.
  EXPECT_GE(r.alternatives[1].cr, kConsistencyLimit);
  EXPECT_LT(r.alternatives[3].cr, kConsistencyLimit);
  expected.push_back("  " + AsymmetryWarning(0, 1, 3));
  expected.push_back("  " + AsymmetryWarning(2, 1, 2));
  const std::vector<std::string> red =
      slot_test::RedLines(AhpResultsFor(input, AhpModel::kStandard).screen);
  ASSERT_EQ(red.size(), expected.size());
  // Only prefixes are compared, since the CR value printed after each prefix is not fixed here.
  for (size_t k = 0; k < red.size(); ++k) EXPECT_EQ(red[k].rfind(expected[k], 0), 0u) << red[k];
  // The warning text itself is fixed exactly. Its first argument is the B matrix number shown in
  // the message, followed by i and j.
  EXPECT_EQ(AsymmetryWarning(2, 1, 2), "警告:第 2个B矩阵中的Bij与1/Bji不对称! i= 1,j= 2");
}

// The mixed model reads only row 1 of A. Changing a21 to 9 and a33 to a non-number must therefore
// leave the whole dumped report unchanged, with no refusal and no changed weight.
TEST(AhpMixed, RowsTwoOnwardChangeNothing) {
  AhpInput input = AhpExampleInput(Example("ahpeval_mixed_scores"));
  const std::string before = slot_test::DumpText(AhpResultsFor(input, AhpModel::kMixed));
  input.boxes[CriteriaBox(2, 1)] = "9";
  input.boxes[CriteriaBox(3, 3)] = "abc";
  EXPECT_EQ(slot_test::DumpText(AhpResultsFor(input, AhpModel::kMixed)), before);
}

// With every matrix all ones, both composite weights come out equal at 0.5 each. The tie must
// resolve to the lower index, so best is 1.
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
