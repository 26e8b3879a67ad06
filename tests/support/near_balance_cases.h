// Transportation problems whose supplies and demands differ by less than 0.2, as a student
// types them, for every program that solves its rows by the big-M tableau: 1 × 1 and 2 × 2
// tables at amounts from 10 to 1E8, the supply or the demand side ahead by 0.0000001, 0.001,
// 0.1 or 0.19, and the same tables balanced exactly. No plan meets the amounts of a table
// that is not balanced exactly; a balanced one has an optimum whose shipments add up to every
// typed amount exactly. Amounts are whole numbers of 1E-7 and at most 15 significant digits,
// so that every program holds them as typed; each test judges a plan in those units, never in
// binary.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/exact_decimal.h"

namespace near_balance {

inline constexpr int kUnitExponent = -7;  // amounts are whole numbers of 1E-7

struct Case {
  std::string name;                    // "t2x2_1e5_demand_0_001"
  std::vector<std::vector<int>> cost;  // [i][j], 0-based
  std::vector<std::string> supply;     // as typed
  std::vector<std::string> demand;
  bool balanced = false;  // the typed totals are equal
};

// A case's name in GoogleTest's output.
inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Whole units of 1E-7 as the shortest decimal text ("100000.001", "10", "0.0000001").
inline std::string AmountText(int64_t units) {
  std::string text = exact_decimal::Text(units, kUnitExponent);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// The value of a decimal text in whole units of 1E-7; empty when it is no whole number of
// them or does not fit 64 bits.
inline std::optional<int64_t> Units(std::string_view text) {
  const exact_decimal::Decimal d = exact_decimal::Parse(text);
  const int places = static_cast<int>(d.digits.size()) - d.point;  // decimals after the point
  if (places > -kUnitExponent || d.point - kUnitExponent > 18) return std::nullopt;
  int64_t units = 0;
  for (const char c : d.digits) units = units * 10 + (c - '0');
  for (int k = places; k < -kUnitExponent; ++k) units *= 10;
  return d.negative ? -units : units;
}

inline int SignificantDigits(const std::string& text) {
  return static_cast<int>(exact_decimal::Parse(text).digits.size());
}

// The table: every scale, shape, gap and side, and the exact balance of each scale and shape.
inline std::vector<Case> Cases() {
  struct Gap {
    const char* name;
    int64_t units;
  };
  const Gap gaps[] = {
      {"0", 0}, {"0_0000001", 1}, {"0_001", 10000}, {"0_1", 1000000}, {"0_19", 1900000}};
  struct Scale {
    const char* name;
    int64_t units;
  };
  const Scale scales[] = {{"10", 100000000},
                          {"1000", 10000000000},
                          {"1e5", 1000000000000},
                          {"1e6", 10000000000000},
                          {"1e8", 1000000000000000}};
  std::vector<Case> cases;
  for (const Scale& scale : scales) {
    for (const bool square : {false, true}) {
      for (const Gap& gap : gaps) {
        for (const bool supplyAhead : {true, false}) {
          if (gap.units == 0 && !supplyAhead) continue;  // one exact case
          const int64_t s = scale.units;
          std::vector<int64_t> supply =
              square ? std::vector<int64_t>{s / 10 * 4, s / 10 * 6} : std::vector<int64_t>{s};
          std::vector<int64_t> demand =
              square ? std::vector<int64_t>{s / 4, s / 4 * 3} : std::vector<int64_t>{s};
          (supplyAhead ? supply : demand).front() += gap.units;
          Case c;
          c.name = std::string(square ? "t2x2_" : "t1x1_") + scale.name +
                   (gap.units == 0 ? "_balanced"
                                   : std::string(supplyAhead ? "_supply_" : "_demand_") + gap.name);
          c.cost = square ? std::vector<std::vector<int>>{{2, 3}, {4, 1}}
                          : std::vector<std::vector<int>>{{2}};
          for (const int64_t a : supply) c.supply.push_back(AmountText(a));
          for (const int64_t a : demand) c.demand.push_back(AmountText(a));
          c.balanced = gap.units == 0;
          bool held = true;  // every amount within the 15 digits a program holds
          for (const std::string& a : c.supply) held = held && SignificantDigits(a) <= 15;
          for (const std::string& a : c.demand) held = held && SignificantDigits(a) <= 15;
          if (held) cases.push_back(std::move(c));
        }
      }
    }
  }
  return cases;
}

// One shipment of a reported plan: source i and destination j (1-based) and its amount as
// the program prints it.
struct Shipment {
  int i = 0;
  int j = 0;
  std::string amount;
};

// The table as a linear programme in equalities, for the programs that take rows: minimise
// the cost of x(i,j) (column (i-1)·n + j), one row a supply, then one a demand.
struct Equalities {
  std::vector<std::string> cost;                       // [column - 1]
  std::vector<std::vector<std::string>> coefficients;  // [row - 1][column - 1]
  std::vector<std::string> rhs;                        // [row - 1]
};

inline Equalities AsEqualities(const Case& c) {
  const size_t m = c.supply.size(), n = c.demand.size();
  Equalities e;
  for (size_t i = 0; i < m; ++i) {
    for (size_t j = 0; j < n; ++j) e.cost.push_back(std::to_string(c.cost[i][j]));
  }
  for (size_t r = 0; r < m + n; ++r) {
    std::vector<std::string> row(m * n, "0");
    for (size_t i = 0; i < m; ++i) {
      for (size_t j = 0; j < n; ++j) {
        if (r < m ? r == i : r - m == j) row[i * n + j] = "1";
      }
    }
    e.coefficients.push_back(row);
    e.rhs.push_back(r < m ? c.supply[r] : c.demand[r - m]);
  }
  return e;
}

// The shipment of column `column` of AsEqualities(c).
inline Shipment ShipmentOfColumn(const Case& c, int column, std::string amount) {
  const int n = static_cast<int>(c.demand.size());
  return Shipment{(column - 1) / n + 1, (column - 1) % n + 1, std::move(amount)};
}

// What a plan breaks: empty when every shipment is a whole number of units, none is below 0,
// and the shipments of each source and each destination add up to its typed amount exactly;
// otherwise the first amount that is not met.
inline std::string PlanBreak(const Case& c, const std::vector<Shipment>& plan) {
  std::vector<int64_t> out(c.supply.size(), 0), in(c.demand.size(), 0);
  for (const Shipment& s : plan) {
    const std::optional<int64_t> units = Units(s.amount);
    if (!units || *units < 0) return "shipment " + s.amount + " is no amount of the table";
    if (s.i < 1 || s.i > static_cast<int>(out.size()) || s.j < 1 ||
        s.j > static_cast<int>(in.size()))
      return "shipment beyond the table";
    out[s.i - 1] += *units;
    in[s.j - 1] += *units;
  }
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] != *Units(c.supply[i]))
      return "supply " + std::to_string(i + 1) + " ships " + AmountText(out[i]) + ", typed " +
             c.supply[i];
  }
  for (size_t j = 0; j < in.size(); ++j) {
    if (in[j] != *Units(c.demand[j]))
      return "demand " + std::to_string(j + 1) + " gets " + AmountText(in[j]) + ", typed " +
             c.demand[j];
  }
  return "";
}

}  // namespace near_balance
