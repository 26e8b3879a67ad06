/*
 * Builds the main screen's controls and turns a choose button into a data choice. Eight tick boxes
 * sit in two groups: three for data mode and five for slot, with an optional typed file number box
 * beside them. buildOwn must run before choose, because choose reads check(1..8) without testing
 * for nullptr. choose passes the full ticks and typed text to ChooseData. It then either stores
 * the choice on the shell and changes to the entry screen, or warns with the refusal and the
 * button's caption and stays.
 */
#include "shell/main_screen.h"

#include "shell/control_names.h"
#include "shell/shell_program.h"

namespace shell {
namespace {

// clang-format off
const char* const kCheckCaptions[8] = {"输入新数据", "调用磁盘数据", "修改磁盘数据", "第1个文件",
                                       "第2个文件",  "第3个文件",   "第4个文件",   "第5个文件"};
// clang-format on
constexpr double kCheckWidth = 2400;
constexpr double kCheckHeight = 375;
constexpr double kCheckStep = 480;

}  // namespace

MainScreen::MainScreen(ShellProgram& program, const QString& name, const MainScreenSpec& spec)
    : ShellScreen(program, name, spec), spec_(spec) {}

void MainScreen::buildOwn() {
  const platform::TextStyle groupStyle{"宋体", 12, true};
  addLabel(kModeLabel, QStringLiteral("选择数据处理方式"), spec_.modeLeft, spec_.modeTop, 3600, 400,
           groupStyle);
  addLabel(kSlotLabel, QStringLiteral("选择磁盘文件"), spec_.slotLeft, spec_.slotTop, 3600, 400,
           groupStyle);
  // Boxes 1..3 form the mode group in rows 1..3, boxes 4..8 the slot group in rows 1..5; e.g. k =
  // 5 is slot row 2, at slotTop + 2 * 480 = slotTop + 960.
  for (int k = 1; k <= 8; ++k) {
    const bool mode = k <= 3;
    const int row = mode ? k : k - 3;
    QString caption = QString::fromUtf8(kCheckCaptions[k - 1]);
    // The default mark is added only to the third mode caption and the fifth slot caption.
    if ((k == 3 || k == 8) && !spec_.defaultMark.isEmpty()) caption += spec_.defaultMark;
    QCheckBox* box = addCheck(
        DataCheckName(k), caption, (mode ? spec_.modeLeft : spec_.slotLeft) + 240,
        (mode ? spec_.modeTop : spec_.slotTop) + row * kCheckStep, kCheckWidth + 600, kCheckHeight);
    platform::ApplyStyle(box, {"宋体", 10.5});
    checks_.push_back(box);
  }
  if (spec_.typedNumber != TypedNumberRule::kNone) {
    addLabel(spec_.typedLabelName, spec_.typedLabel, spec_.typedLeft, spec_.typedTop + 40,
             spec_.typedLabelWidth, 315, {"宋体", 10.5});
    typed_ = addTextBox(spec_.typedBoxName, QString(), spec_.typedLeft + spec_.typedLabelWidth,
                        spec_.typedTop, 735, 375);
  }
}

// nullptr for any k outside 1..checks_.size(), so before buildOwn every k gives nullptr.
QCheckBox* MainScreen::check(int k) const {
  return k >= 1 && k <= static_cast<int>(checks_.size()) ? checks_[static_cast<size_t>(k - 1)]
                                                         : nullptr;
}

bool MainScreen::choose(const QString& entryScreen, const QString& caption) {
  std::array<bool, 8> ticked{};
  for (int k = 1; k <= 8; ++k) {
    // Only a fully ticked box counts; a greyed (partly ticked) one does not.
    ticked[static_cast<size_t>(k - 1)] = check(k)->checkState() == Qt::Checked;
  }
  const std::string typed = typed_ ? typed_->text().toStdString() : std::string();
  DataChoiceOutcome outcome = ChooseData(ticked, spec_.typedNumber, typed);
  if (!outcome.choice) {
    program().messages().warn(this, QString::fromStdString(outcome.refusal) +
                                        QStringLiteral("请改正后再按“%1”。").arg(caption));
    return false;
  }
  // The choice is set before the change because the entry screen's load opens the file named by
  // choice().slotText.
  shell().setChoice(*outcome.choice);
  program().change(this, entryScreen);
  return true;
}

void MainScreen::runButton(const ButtonSpec& button) {
  if (button.action == ButtonSpec::Action::kChoose) {
    // A custom step that returns false stops the button before any choice is read.
    if (button.custom && !button.custom(*this)) return;
    choose(button.target, button.caption);
    return;
  }
  ShellScreen::runButton(button);
}

}  // namespace shell
