/*
 * Reads the readable slot description line by line into numbered records, skipping comments and
 * blank lines, and stops at the first malformed line with its line number.
 */
#include "core/slot_description.h"

namespace core {
namespace {

bool ParseRecordLine(const std::string& line, Record& record) {
  size_t start = 0;
  for (int field = 0; field < 5; ++field) {
    const size_t bar = line.find('|', start);
    // The first four fields must each end at a bar, and the last must hold no bar, so a line is
    // valid only with exactly four bars.
    if (field < 4) {
      if (bar == std::string::npos) return false;
      record[field] = line.substr(start, bar - start);
      start = bar + 1;
    } else {
      if (bar != std::string::npos) return false;
      record[field] = line.substr(start);
    }
  }
  return true;
}

}  // namespace

std::optional<SlotDescriptionError> ParseSlotDescription(
    std::istream& in, std::vector<std::pair<int, Record>>& records) {
  records.clear();
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The byte order mark is stripped only from the first line.
    if (lineNumber == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // BOM
    if (line.empty() || line[0] == '#') continue;
    Record record;
    if (!ParseRecordLine(line, record)) {
      return SlotDescriptionError{lineNumber,
                                  "a record needs exactly five fields separated by \"|\""};
    }
    // Records are numbered by count, not by line, so skipped comments and blank lines leave no
    // gaps.
    records.emplace_back(static_cast<int>(records.size()) + 1, std::move(record));
  }
  return std::nullopt;
}

}  // namespace core
