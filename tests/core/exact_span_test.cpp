// The exact span test: a table of rows whose right-hand side a combination of the columns
// meets or misses by less than any rounding tolerance could tell (decimals that binary
// doubles do not hold, the 15th digit, magnitudes from 1E-300 to 1E15 in one row, a minor
// that one prime divides), and random small rows against an independent rank in whole
// numbers.
#include "core/exact_span.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

struct SpanCase {
  std::string name;
  std::vector<std::vector<double>> rows;  // the columns, then the right-hand side
  bool inSpan;
};

void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.name; }

class ExactSpan : public testing::TestWithParam<SpanCase> {};

TEST_P(ExactSpan, DecidesAsExactArithmetic) {
  EXPECT_EQ(core::LastColumnInSpan(GetParam().rows), GetParam().inSpan);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, ExactSpan,
    testing::Values(
        SpanCase{"no_rows", {}, true},
        SpanCase{"one_row", {{2, 5}}, true},
        SpanCase{"no_column_zero_rhs", {{0}, {0}}, true},
        SpanCase{"no_column_rhs", {{0}, {5}}, false},
        // One shipment for a supply of 100000.001 and a demand of 100000.
        SpanCase{"supply_ahead_by_0_001", {{1, 100000.001}, {1, 100000}}, false},
        SpanCase{"balanced", {{1, 100000.001}, {1, 100000.001}}, true},
        SpanCase{"ahead_in_the_15th_digit", {{1, 100000000.000001}, {1, 100000000}}, false},
        // 0.1 + 0.2 is 0.3 in decimal (0.30000000000000004 in binary).
        SpanCase{"decimals_add_up", {{1, 0, 0.1}, {0, 1, 0.2}, {1, 1, 0.3}}, true},
        SpanCase{"decimals_miss", {{1, 0, 0.1}, {0, 1, 0.2}, {1, 1, 0.30000000000001}}, false},
        SpanCase{"negative_entries", {{-1.5, 3}, {1, -2}}, true},
        SpanCase{"dependent_columns", {{1, 2, 3}, {2, 4, 6}}, true},
        SpanCase{"dependent_columns_miss", {{1, 2, 3}, {2, 4, 7}}, false},
        // Rows scaled by 10^300: the test takes as many primes as such minors need.
        SpanCase{"tiny_and_large", {{1e-300, 1, 3e-300}, {1, 0, 2}, {0, 1, 1e-300}}, true},
        SpanCase{"tiny_and_large_miss", {{1e-300, 1, 3e-300}, {1, 0, 2}, {0, 1, 2e-300}}, false},
        SpanCase{"large_amounts", {{1, 0, 123456789012.345}, {0, 1, 1e11}, {1, 1, 223456789012.345}},
                 true},
        SpanCase{"large_amounts_miss", {{1, 0, 123456789012.345}, {0, 1, 1e11}, {1, 1, 223456789012.346}},
                 false},
        // 1E10 · 230584301 - 786306049 · 1 is the prime 2^61 - 1, the first modulus: the
        // columns are independent, though not modulo that prime.
        SpanCase{"minor_divided_by_the_first_prime", {{1e10, 786306049}, {1, 230584301}}, false}),
    [](const testing::TestParamInfo<SpanCase>& info) { return info.param.name; });
// clang-format on

// The rank of small whole-number rows by fraction-free elimination in 128 bits.
int WholeRank(std::vector<std::vector<__int128>> a, size_t columns) {
  int rank = 0;
  for (size_t c = 0; c < columns && rank < static_cast<int>(a.size()); ++c) {
    size_t pivot = static_cast<size_t>(rank);
    while (pivot < a.size() && a[pivot][c] == 0) ++pivot;
    if (pivot == a.size()) continue;
    std::swap(a[pivot], a[static_cast<size_t>(rank)]);
    const std::vector<__int128>& p = a[static_cast<size_t>(rank)];
    for (size_t r = static_cast<size_t>(rank) + 1; r < a.size(); ++r) {
      const __int128 f = a[r][c];
      for (size_t k = 0; k < columns; ++k) a[r][k] = a[r][k] * p[c] - f * p[k];
      __int128 g = 0;  // keep the numbers small
      for (size_t k = 0; k < columns; ++k) {
        __int128 x = a[r][k] < 0 ? -a[r][k] : a[r][k], y = g;
        while (y != 0) {
          const __int128 t = x % y;
          x = y;
          y = t;
        }
        g = x;
      }
      if (g > 1) {
        for (size_t k = 0; k < columns; ++k) a[r][k] /= g;
      }
    }
    ++rank;
  }
  return rank;
}

// Random rows of up to 5 × 4 with entries -3..3 (decimals too: every entry of a row divided by
// the same power of ten, which changes no rank), many of them built to meet the right-hand
// side: the test agrees with the whole-number ranks.
TEST(ExactSpanProperty, AgreesWithWholeNumberRanks) {
  std::mt19937 random(61001);
  std::uniform_int_distribution<int> count(1, 5), entry(-3, 3), places(0, 3), coin(0, 1);
  for (int k = 0; k < 3000; ++k) {
    const int m = count(random), n = count(random) - 1;
    std::vector<std::vector<__int128>> whole(static_cast<size_t>(m));
    std::vector<int> y(static_cast<size_t>(n));
    for (int& v : y) v = entry(random);
    const bool built = coin(random) == 1;  // the right-hand side a combination of the columns
    for (auto& row : whole) {
      __int128 rhs = 0;
      for (int j = 0; j < n; ++j) {
        row.push_back(entry(random));
        rhs += row.back() * y[static_cast<size_t>(j)];
      }
      row.push_back(built ? rhs : entry(random));
    }
    std::vector<std::vector<double>> rows;
    for (const auto& row : whole) {
      const int p = places(random);
      std::vector<double>& decimal = rows.emplace_back();
      for (const __int128 v : row)
        decimal.push_back(
            std::stod(std::to_string(static_cast<int>(v)) + "e-" + std::to_string(p)));
    }
    const size_t columns = static_cast<size_t>(n) + 1;
    const bool expected = WholeRank(whole, columns) == WholeRank(whole, columns - 1);
    ASSERT_EQ(core::LastColumnInSpan(rows), expected) << "case " << k;
  }
}

}  // namespace
