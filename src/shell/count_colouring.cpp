#include "shell/count_colouring.h"

#include <string>

namespace shell {

std::optional<std::vector<int>> HeldCounts(const EntryScreen& entry,
                                           const std::vector<core::BoxLimit>& counts) {
  const std::vector<std::string> cells = entry.limitCells();
  if (core::CheckBoxes(counts, cells)) return std::nullopt;
  std::vector<int> values;
  values.reserve(counts.size());
  for (const core::BoxLimit& row : counts)
    values.push_back(static_cast<int>(core::BoxValue(row, cells)));
  return values;
}

std::optional<std::vector<int>> CheckCounts(EntryScreen& entry,
                                            const std::vector<core::BoxLimit>& counts) {
  std::optional<std::vector<int>> values = HeldCounts(entry, counts);
  // A count that passes leaves any note alone: it may be a solve's, about another box.
  if (!values) entry.checkLimits(counts);
  return values;
}

}  // namespace shell
