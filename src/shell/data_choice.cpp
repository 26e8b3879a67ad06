/*
 * Turns the main screen's eight ticks and the typed file-number text into a data mode and the slot
 * text for the file name, or into a refusal when the typed text is used but unfit.
 */
#include "shell/data_choice.h"

#include "core/full_width.h"
#include "core/number_text.h"
#include "core/slot_file.h"

namespace shell {

DataChoiceOutcome ChooseData(const std::array<bool, 8>& ticked, TypedNumberRule rule,
                             std::string_view typed) {
  DataChoice choice;
  choice.dataMode = kModeModify;
  if (ticked[0]) choice.dataMode = kModeNew;
  if (ticked[1]) choice.dataMode = kModeLoad;

  // Under kWhenNoSlotTicked the slot starts at 0, so a 0 after the loop means no slot box was
  // ticked. The other rules start at 5.
  const bool typedSlotFirst = rule == TypedNumberRule::kWhenNoSlotTicked;
  choice.fileSlot = typedSlotFirst ? 0 : 5;
  // ticked[3..7] are slots 1..5 and the last ticked one wins: Check5 and Check7 both ticked give
  // slot 4.
  for (int slot = 1; slot <= 5; ++slot) {
    if (ticked[static_cast<size_t>(slot + 2)]) choice.fileSlot = slot;
  }

  // The typed text counts always for kWins and kCodeWins, never for kNone, and under
  // kWhenNoSlotTicked only when no slot is ticked. So with Check5 ticked, a typed "12" is ignored.
  const bool typedCounts = rule == TypedNumberRule::kWins || rule == TypedNumberRule::kCodeWins ||
                           (typedSlotFirst && choice.fileSlot == 0);
  // "１２" typed in full-width characters reads 0 here, though the student meant a file: its
  // refusal says why, where a text that reads 0 would be passed over.
  if (typedCounts && core::HoldsFullWidth(typed)) {
    const std::string what = rule == TypedNumberRule::kCodeWins ? "文件序号" : "文件编号";
    return {std::nullopt, what + std::string(core::kFullWidthSaid) + "，“" + std::string(typed) +
                              "”不能用作" + what + "。"};
  }
  // Tested first, so a kCodeWins text is judged by TypedFileCode alone and never by
  // TypedFileNumber.
  if (rule == TypedNumberRule::kCodeWins && core::ParseNumber(typed) > 0) {
    std::optional<std::string> code = core::TypedFileCode(typed);
    if (!code) {
      return {std::nullopt,
              "文件序号只能是一到两个字母或数字，“" + std::string(typed) + "”不能用作文件序号。"};
    }
    choice.fileSlot = 0;
    choice.slotText = *code;
    return {choice, {}};
  }
  if (rule != TypedNumberRule::kNone && typedCounts && core::ParseNumber(typed) > 0) {
    std::optional<std::string> number = core::TypedFileNumber(typed);
    if (!number) {
      return {std::nullopt,
              "文件编号只能是 1 到 99 的整数，“" + std::string(typed) + "”不能用作文件编号。"};
    }
    choice.fileSlot = 0;
    choice.slotText = *number;
    return {choice, {}};
  }
  // fileSlot is still 0 here only under kWhenNoSlotTicked with nothing ticked and nothing above 0
  // typed. Slot 5 is then the default.
  if (choice.fileSlot == 0) choice.fileSlot = 5;
  choice.slotText = core::SlotDigit(choice.fileSlot);
  return {choice, {}};
}

}  // namespace shell
