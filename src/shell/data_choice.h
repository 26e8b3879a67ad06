// The main screen's choice of data mode and slot, as a rule apart from the screen.
//
// Tick boxes Check1..Check8 (index 0..7 here): Check1 new data, Check2 load stored data,
// Check3 modify stored data (never read: mode 3 is what remains), Check4..Check8 slots 1..5.
// The boxes are tested in order and the last ticked one wins; only a fully ticked box counts.
// With nothing ticked: mode 3, slot 5.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

enum DataMode : int { kModeNone = 0, kModeNew = 1, kModeLoad = 2, kModeModify = 3 };

// How a typed file number takes part (main screens that have the box).
enum class TypedNumberRule {
  kNone,              // no box
  kWhenNoSlotTicked,  // used when no slot box is ticked; a ticked slot box wins
  kWins,              // used whenever it reads above 0, whatever is ticked
  kCodeWins,          // used whenever it reads above 0, whatever is ticked, and taken whole:
                      // one or two letters or digits ("12", "7a"; core::TypedFileCode)
};

struct DataChoice {
  int dataMode = kModeModify;
  int fileSlot = 5;      // 1..5; 0 when a typed file number names the file
  std::string slotText;  // what stands in the file name: "1".."5" or the typed number
};

struct DataChoiceOutcome {
  std::optional<DataChoice> choice;
  std::string refusal;  // when no choice: why, for a message box (the screen adds what to do)
};

// `ticked[k]` is Check(k+1) fully ticked. `typed` is the typed file number's text.
// A typed text that reads 0 or less (or nothing) is ignored. One that reads above 0 is used
// only when it is a whole number 1 to 99 (kCodeWins: one or two letters or digits); anything
// else is refused with a message and no file is named, as is a text that holds full-width
// characters ("１２"), whose message says so.
DataChoiceOutcome ChooseData(const std::array<bool, 8>& ticked, TypedNumberRule rule,
                             std::string_view typed = {});

}  // namespace shell
