// What the tests of INTPROG0's equality-grid solvers share: the method tests' slot folder, dump
// text and golden comparison (tests/support/slot_test_support.h), the entry screen's save of
// Zghs5.dat, and the listed X items.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/slot_file.h"
#include "ip/cutting_plane_method.h"
#include "ip/equality_grid_input.h"
#include "ip/equality_grid_types.h"
#include "support/slot_test_support.h"

namespace ip_test {

namespace fs = std::filesystem;
using slot_test::DumpText;
using slot_test::ExpectGolden;
using slot_test::ReadText;

// A fresh temporary folder named after the running test, removed afterwards.
class SlotFolder : public slot_test::SlotFolder {
 public:
  // The entry screen's save: Zghs5.dat holding `input`.
  core::SlotFile Write(const ip::EqualityGridInput& input) const {
    return slot_test::SlotFolder::Write("Zghs5.dat", ip::EqualityGridRecords(input));
  }
};

// The decision variables that the report lists for a basis, in listing order.
inline std::vector<std::pair<int, double>> ListedX(const ip::BasisSnapshot& basis, int n0) {
  std::vector<std::pair<int, double>> x;
  for (int i = 1; i <= basis.m(); ++i) {
    if (ip::IsDecisionColumn(basis.rows[i].column, n0)) {
      x.emplace_back(basis.rows[i].column, basis.rows[i].value);
    }
  }
  return x;
}

inline std::string Join(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& t : texts) all += t + "\n";
  return all;
}

}  // namespace ip_test
