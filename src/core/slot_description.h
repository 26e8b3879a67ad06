// The readable form of a slot file that the suite's shipped data are written in (UTF-8):
//   - a line starting with "#" is a comment, an empty line is skipped;
//   - every other line is the next record (the first is record 1, the header) and holds
//     exactly five fields sy1|sy2|sy3|sy4|sy5 separated by "|", each kept exactly as written,
//     blanks included (" 4" stays a blank and a 4); "||||" is an empty record.
// make-slot-file turns it into a .dat; tests read the worked examples from it.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/slot_file.h"

namespace core {

struct SlotDescriptionError {
  int line = 0;  // 1-based line of the description
  std::string message;
};

// The records in order, numbered from 1; or the first line that is not a record.
std::optional<SlotDescriptionError> ParseSlotDescription(
    std::istream& in, std::vector<std::pair<int, Record>>& records);

}  // namespace core
