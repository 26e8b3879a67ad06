// AHPEVAL0: the analytic hierarchy process on three levels (goal, criteria, alternatives) in
// two models: the standard model (a criteria judgement matrix A) and the mixed model (one row
// of criteria weights or scores); in both, one alternatives judgement matrix Bk per criterion.
//
// Conventions: criteria 1..nc (2..10), alternatives 1..na (2..5), all 1-based. Entry boxes
// Text2(0..350): box 0 the title; A (10 × 10) in boxes 1..100, entry (i, j) in box
// 10(i-1)+j; Bk (5 × 5, k = 1..10) in boxes 101..350, entry (i, j) in box
// 100 + 25(k-1) + 5(i-1) + j. The user types the lower triangles; the upper triangles hold
// the reciprocals. The mixed model's weights are row 1 of A, boxes 1..nc. The declared limits
// give nc box 351 and na box 352 (Text1 and Text3 on the screen). Record 1 of the file: nc,
// na, nc, na, title; records 2..71: boxes 1..350.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/box_limits.h"

namespace decision {

inline constexpr int kAhpBoxes = 350;
inline constexpr int kAhpLastRecord = 71;
inline constexpr int kMinCriteria = 2;
inline constexpr int kMaxCriteria = 10;
inline constexpr int kMinAlternatives = 2;
inline constexpr int kMaxAlternatives = 5;
inline constexpr int kCriteriaCountLimitBox = 351;      // nc (Text1) in the limits
inline constexpr int kAlternativesCountLimitBox = 352;  // na (Text3) in the limits
// The entry screen refuses a lower-triangle judgement below this.
inline constexpr double kLeastJudgement = 0.1;
// The method refuses an entry above kMostJudgement or below kLeastEntry (judgements are
// 1/9..9; scores stay well inside), so single precision holds every sum.
inline constexpr double kMostJudgement = 99999;
inline constexpr double kLeastEntry = 0.00001;
// |a_ij − 1/a_ji| above this is reported as an asymmetric pair.
inline constexpr float kReciprocityTolerance = 0.01F;
// A consistency ratio of this or more is flagged in the report.
inline constexpr float kConsistencyLimit = 0.1F;

inline int CriteriaBox(int i, int j) { return 10 * (i - 1) + j; }
inline int AlternativesBox(int k, int i, int j) { return 100 + 25 * (k - 1) + 5 * (i - 1) + j; }

enum class AhpModel { kStandard, kMixed };

struct AhpInput {
  std::string criteria;      // record 1 sy1: nc as typed (Text1)
  std::string alternatives;  // sy2: na as typed (Text3)
  std::string title;         // sy5: Text2(0)
  std::vector<std::string> boxes = std::vector<std::string>(kAhpBoxes + 1);
};

// MatrixWeights of one judgement matrix of order g, in single precision.
struct MatrixWeightsResult {
  int order = 0;
  std::vector<float> weights;  // [1..g]
  float lambdaMax = 0;
  float ci = 0;
  float cr = 0;
  // Every pair (i, j), j >= i, with |a_ij − 1/a_ji| above kReciprocityTolerance, row by row.
  std::vector<std::pair<int, int>> asymmetric;
};

enum class AhpOutcome { kSolved, kRefused };

struct AhpResult {
  AhpInput input;
  AhpModel model = AhpModel::kStandard;
  AhpOutcome outcome = AhpOutcome::kRefused;
  std::optional<core::BoxFault> fault;
  int nc = 0;
  int na = 0;
  std::vector<std::vector<double>> criteriaMatrix;  // [1..nc][1..nc] (mixed: row 1 only)
  MatrixWeightsResult criteria;                     // standard: MatrixWeights of A
  std::vector<float> criteriaWeights;               // [1..nc], both models
  std::vector<MatrixWeightsResult> alternatives;    // [1..nc]: Bk
  std::vector<float> composite;                     // [1..na]
  int best = 0;                                     // the first alternative of the largest weight
};

}  // namespace decision
