// INTPROG1 against brute force on INTPROG0's small random integer programmes, through the
// edition's whole workbook path: each programme is laid out as a worksheet of the in-memory
// workbook, the solve press writes back, and the written cells are read again. A written
// integer solution is whole, satisfies every row and is optimal, and its objective cell
// says so; "no feasible point" and "no integer solution" only when brute force finds no
// point; giving up (20 cuts, a pivot cap) stays the exception.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "ip/random_integer_programmes.h"
#include "sheet_cells.h"
#include "spreadsheet/intprog1_cells.h"
#include "spreadsheet/workbook/memory_workbook.h"

namespace spreadsheet {
namespace {

using namespace ip_random;

// The worksheet of a programme in the edition's layout.
std::unique_ptr<sheet::Workbook> Sheet(const SmallProgramme& p) {
  const EqualityTexts texts = EqualityColumns(p);
  const int n = static_cast<int>(texts.objective.size());
  std::vector<sheet::CellValue> cells;
  auto put = [&cells](int row, int column, const std::string& text) {
    cells.push_back(sheettest::Number(row, column, core::ParseNumber(text)));
  };
  put(2, 1, std::to_string(n));
  put(2, 2, std::to_string(texts.rows.size()));
  put(2, 3, std::to_string(p.n0));
  for (int j = 0; j < n; ++j) put(3, j + 1, texts.objective[j]);
  for (size_t i = 0; i < texts.rows.size(); ++i) {
    for (int k = 0; k <= n; ++k) put(4 + static_cast<int>(i), k + 1, texts.rows[i][k]);
  }
  sheet::MemoryWorkbookApp app;
  EXPECT_EQ(app.create("INTPROG9.XLS", cells), "");
  return app.open("INTPROG9.XLS", sheet::Visibility::kHidden).workbook;
}

enum class Written { kSolution, kNoPoint, kGaveUp, kOther };

struct Reading {
  Written kind = Written::kOther;
  std::vector<float> values;  // [1..n0] the decision values listed (0 when not listed)
  double objective = 0;
};

// Reads the written cells back: the integer block from its banner row, or the message cells.
Reading ReadBack(sheet::Workbook& w, int n0, int m) {
  Reading reading;
  const int banner = m + m / 2 + 8;
  const std::string atBanner = w.text(banner, 1);
  if (w.text(m + 5, 1) == "无可行解!" || atBanner == "无整数解!") {
    reading.kind = Written::kNoPoint;
    return reading;
  }
  if (w.text(2, 5) == "求整数解遇到困难!" || atBanner == "计算中止!") {
    reading.kind = Written::kGaveUp;
    return reading;
  }
  if (atBanner != "** 整数解 *") return reading;
  reading.values.assign(static_cast<size_t>(n0) + 1, 0.0f);
  for (int r = banner + 1;; ++r) {
    if (w.text(r, 1) == "目标函数值:") {
      reading.objective = core::ParseNumber(w.text(r, 2));
      reading.kind = Written::kSolution;
      return reading;
    }
    if (r > banner + 40) return reading;
    for (int c : {1, 4}) {
      const std::string label = w.text(r, c);
      if (label.empty()) continue;
      const int column = static_cast<int>(core::ParseNumber(label.substr(2)));
      if (column < 1 || column > n0) return reading;  // only decision variables are listed
      reading.values[column] = static_cast<float>(core::ParseNumber(w.text(r, c + 1)));
    }
  }
}

const int kCases = std::getenv("IP_CASES") ? std::atoi(std::getenv("IP_CASES")) : 400;
const unsigned kSeedShift = std::getenv("IP_SEED") ? std::atoi(std::getenv("IP_SEED")) : 0;

TEST(Intprog1Property, WrittenSolutionsAreFeasibleAndOptimal) {
  std::mt19937 rng(20240611 + kSeedShift);  // the programmes of INTPROG0's property test
  int listed = 0, gaveUp = 0, noPoint = 0;
  for (int t = 0; t < kCases; ++t) {
    const SmallProgramme p = Random(rng);
    const Optimum brute = BruteForce(p);
    SCOPED_TRACE("case " + std::to_string(t) + "\n" + Describe(p));
    auto workbook = Sheet(p);
    ASSERT_TRUE(workbook);
    const std::string red = IntprogWriteBack(*workbook);
    const Reading r = ReadBack(*workbook, p.n0, static_cast<int>(p.b.size()));
    switch (r.kind) {
      case Written::kSolution: {
        ++listed;
        EXPECT_EQ(red, "");
        const std::optional<std::vector<int>> x = WholeDecisions(r.values, p.n0);
        ASSERT_TRUE(x.has_value()) << "written values are not whole";
        const std::optional<long long> value = Objective(p, *x);
        ASSERT_TRUE(value.has_value()) << "written point breaks a row";
        ASSERT_TRUE(brute.feasible);
        EXPECT_EQ(*value, brute.value) << "not optimal";
        EXPECT_NEAR(r.objective, static_cast<double>(brute.value), 0.001);
        break;
      }
      case Written::kNoPoint:
        ++noPoint;
        EXPECT_NE(red, "");
        EXPECT_FALSE(brute.feasible) << "a point exists, value " << brute.value;
        break;
      case Written::kGaveUp:
        ++gaveUp;
        EXPECT_NE(red, "");
        break;
      case Written::kOther:
        ADD_FAILURE() << "no integer block and no message; red line: " << red;
        break;
    }
  }
  std::cout << "INTPROG1: " << listed << " written, " << noPoint << " without a point, " << gaveUp
            << " gave up, of " << kCases << "\n";
  EXPECT_LE(gaveUp, kCases / 10);
}

}  // namespace
}  // namespace spreadsheet
