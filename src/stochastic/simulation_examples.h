// Building the boxes of a worked example: texts[k] is box k (1..95), blank boxes " " as
// the entry screen leaves them, and the records the entry screen writes from them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/slot_file.h"
#include "stochastic/simulation_results.h"
#include "stochastic/simulation_types.h"

namespace stochastic {

// A table as typed: (value, percentage) per row.
using TypedTable = std::vector<std::pair<std::string, std::string>>;

inline void PutTable(std::vector<std::string>& texts, const TableLayout& layout,
                     const TypedTable& rows) {
  texts[layout.countBox] = std::to_string(rows.size());
  for (size_t r = 1; r <= rows.size(); ++r) {
    texts[layout.valueBox(static_cast<int>(r))] = rows[r - 1].first;
    texts[layout.percentBox(static_cast<int>(r))] = rows[r - 1].second;
  }
}

inline std::vector<std::string> BlankTexts() {
  return std::vector<std::string>(kStoredTexts + 1, " ");
}

// Record 1 (the print flag, then four blanks) and records 2..16 (boxes 1..75).
inline std::vector<std::pair<int, core::Record>> SimulationRecords(
    const SimulationLayout& layout, const std::vector<std::string>& texts) {
  const std::string& flag = texts.at(static_cast<size_t>(layout.printFlagBox));
  return core::CellRecords(core::Record{flag, " ", " ", " ", " "}, texts, kLastStoredRecord);
}

// Draws for a scripted source: the layout's warm-up draws (0), then `run`.
inline std::vector<float> WithWarmUp(const SimulationLayout& layout, std::vector<float> run) {
  run.insert(run.begin(), static_cast<size_t>(layout.warmUpRounds * kWarmUpDraws), 0.0f);
  return run;
}

}  // namespace stochastic
