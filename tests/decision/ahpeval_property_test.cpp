// MatrixWeights against what is known by construction and against an independent eigenvector
// computation: a consistent matrix a_ij = w_i/w_j built from a random weight vector gives w
// back with λmax = g and CR = 0; near-consistent matrices (judgements perturbed by up to 10%)
// give weights and λmax close to the principal eigenvector and eigenvalue found by power
// iteration in double precision, so CI and CR follow the eigenvalue.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "decision/ahpeval_method.h"

namespace decision {
namespace {

struct Eigen {
  std::vector<double> vector;  // [1..g], summing to 1
  double value = 0;
};

Eigen PowerIteration(const std::vector<std::vector<float>>& a, int g) {
  Eigen e;
  e.vector.assign(static_cast<size_t>(g) + 1, 1.0 / g);
  for (int step = 0; step < 500; ++step) {
    std::vector<double> next(static_cast<size_t>(g) + 1, 0.0);
    double sum = 0;
    for (int i = 1; i <= g; ++i) {
      for (int j = 1; j <= g; ++j) next[i] += static_cast<double>(a[i][j]) * e.vector[j];
      sum += next[i];
    }
    e.value = sum;  // the old vector sums to 1, so Σ(Av) tends to the eigenvalue
    for (int i = 1; i <= g; ++i) next[i] /= sum;
    e.vector = next;
  }
  return e;
}

std::vector<std::vector<float>> Sized(int g) {
  return std::vector<std::vector<float>>(static_cast<size_t>(g) + 1,
                                         std::vector<float>(static_cast<size_t>(g) + 1, 0.0F));
}

TEST(AhpProperty, ConsistentMatricesGiveTheirWeightVectorBack) {
  std::mt19937 rng(4711);
  std::uniform_real_distribution<double> weight(0.05, 1.0);
  for (int trial = 0; trial < 300; ++trial) {
    const int g = 2 + trial % 9;  // orders 2..10
    std::vector<double> w(static_cast<size_t>(g) + 1, 0.0);
    double sum = 0;
    for (int i = 1; i <= g; ++i) sum += (w[i] = weight(rng));
    std::vector<std::vector<float>> a = Sized(g);
    for (int i = 1; i <= g; ++i) {
      for (int j = 1; j <= g; ++j) a[i][j] = static_cast<float>(w[i] / w[j]);
    }
    const MatrixWeightsResult r = MatrixWeights(a, g);
    SCOPED_TRACE("trial " + std::to_string(trial) + ", order " + std::to_string(g));
    for (int i = 1; i <= g; ++i) EXPECT_NEAR(r.weights[i], w[i] / sum, 2e-6) << "weight " << i;
    EXPECT_NEAR(r.lambdaMax, g, 2e-5 * g);
    EXPECT_NEAR(r.cr, 0.0, 2e-5);
    EXPECT_TRUE(r.asymmetric.empty());
  }
}

TEST(AhpProperty, NearConsistentMatricesFollowThePrincipalEigenvector) {
  std::mt19937 rng(1213);
  std::uniform_real_distribution<double> weight(0.05, 1.0);
  std::uniform_real_distribution<double> noise(0.9, 1.1);
  for (int trial = 0; trial < 300; ++trial) {
    const int g = 3 + trial % 8;  // orders 3..10
    std::vector<double> w(static_cast<size_t>(g) + 1, 0.0);
    for (int i = 1; i <= g; ++i) w[i] = weight(rng);
    std::vector<std::vector<float>> a = Sized(g);
    for (int i = 1; i <= g; ++i) {
      a[i][i] = 1.0F;
      for (int j = 1; j < i; ++j) {
        a[i][j] = static_cast<float>(w[i] / w[j] * noise(rng));
        a[j][i] = 1.0F / a[i][j];
      }
    }
    const MatrixWeightsResult r = MatrixWeights(a, g);
    const Eigen e = PowerIteration(a, g);
    SCOPED_TRACE("trial " + std::to_string(trial) + ", order " + std::to_string(g));
    for (int i = 1; i <= g; ++i)
      EXPECT_NEAR(r.weights[i], e.vector[i], 0.01 * e.vector[i] + 1e-6) << "weight " << i;
    EXPECT_NEAR(r.lambdaMax, e.value, 1e-3 * g);
    const double ci = (e.value - g) / (g - 1);
    EXPECT_NEAR(r.ci, ci, 2e-3);
    EXPECT_NEAR(r.cr, ci / RandomIndex(g), 2e-3 / 0.52);
    EXPECT_GE(r.lambdaMax, g - 1e-4 * g);  // a positive reciprocal matrix has λmax >= g
  }
}

}  // namespace
}  // namespace decision
