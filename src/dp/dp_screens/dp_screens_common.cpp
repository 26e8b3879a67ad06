/*
 * Builds the screen specs the dynamic-programming family shares, each returned as a plain value
 * that a program then moves, renames or adds to. Places and sizes are in twips, and names come
 * from the header's constants, so screens and their tests agree.
 */
#include "dp/dp_screens/dp_screens_common.h"

namespace dp::screens {

namespace {
// Box k is the control Text2_k, so the header fields below name boxes 139..142 as
// Text2_139..Text2_142.
QString BoxName(int box) { return QStringLiteral("Text2_%1").arg(box); }
}  // namespace

shell::BoxSpec PrintFlagBox(double left, double top, double height) {
  shell::BoxSpec flag =
      shell::Box(kPrintFlagBox, left, top, 375, height, QStringLiteral("0"), kRed);
  // White text on the readable red, set after Box because Box takes only the background.
  flag.foreBgr = kWhite;
  return flag;
}

shell::LabelSpec MainTitle(const QString& text, double left, double top) {
  return shell::Label(kTitleLabel, text, left, top, 9600, 900, {"黑体", 26, true, kBlue});
}

shell::LabelSpec EntryTitle(const QString& text, double left, double width) {
  return shell::Label(kTitleLabel, text, left, 240, width, 600, {"黑体", 18, true});
}

shell::MainScreenSpec MainScreenWithHints(const QString& caption, const shell::LabelSpec& title,
                                          const QString& entryScreen, const QString& hintScreen) {
  shell::MainScreenSpec spec = shell::StandardMainScreen(caption, {title}, entryScreen);
  spec.modeLeft = 2400;
  spec.slotLeft = 8400;
  // Indexes the two buttons StandardMainScreen gives, so that spec must keep them. "确定" moves to
  // 2400 and "退出" to 10200, leaving 6300 free for "提示".
  spec.buttons[0].left = 2400;
  spec.buttons[1].left = 10200;
  spec.buttons.push_back(
      shell::ChangeButton(kHintButton, QStringLiteral("提示"), hintScreen, 6300, 8400, 2400, 720));
  return spec;
}

shell::EntryScreenSpec EntryScreenFrame(const QString& stem, int lastDataBox, int lastRecord,
                                        const QString& resultsScreen, double solveLeft,
                                        double exitLeft, double buttonTop) {
  shell::EntryScreenSpec spec;
  spec.caption = QStringLiteral("Form3");
  spec.stem = stem;
  // New data clears the grid only up to the program's last data box; higher boxes keep their
  // texts.
  spec.clearRanges = {{1, lastDataBox}};
  spec.blankBoxes = {kFirstHeaderBox, kSecondHeaderBox, kTitleBox};
  // The print flag comes back on load, so saving a loaded problem keeps the printer copy it
  // asked for.
  spec.header = {shell::HeaderField{BoxName(kFirstHeaderBox)},
                 shell::HeaderField{BoxName(kSecondHeaderBox)},
                 shell::HeaderField{BoxName(kTitleBox)}, shell::HeaderField{BoxName(kPrintFlagBox)},
                 shell::HeaderField{BoxName(kFirstHeaderBox), false}};
  spec.title = {BoxName(kTitleBox), QStringLiteral("题目")};
  spec.lastRecord = lastRecord;
  spec.buttons = {shell::SolveButton(kSolveButton, QStringLiteral("存盘计算"), resultsScreen,
                                     solveLeft, buttonTop, 2400, 600),
                  shell::ExitButton(kExitButton, exitLeft, buttonTop, 2400, 600)};
  return spec;
}

shell::ResultsScreenSpec WideResultsScreen(shell::ResultsFunction compute, double width,
                                           std::optional<QString> backTo) {
  shell::ResultsScreenSpec spec = shell::StandardResultsScreen(
      QStringLiteral("Form4"), std::move(compute), std::move(backTo), "宋体", 14.25);
  spec.width = width;
  // The canvas matches the screen, so a wider screen also widens the report area.
  spec.canvasWidth = width;
  return spec;
}

}  // namespace dp::screens
