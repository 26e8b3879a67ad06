/*
 * Builds the plain-value specs that screens are declared from, placing nothing on screen itself.
 * Small factories fill a LabelSpec, BoxSpec or ButtonSpec field by field. The screen builders
 * combine them at fixed positions in twips. Every button factory goes through the one private
 * Button helper and differs only in its Action and target. ShellScreen::setUp later turns these
 * labels and buttons into controls.
 */
#include "shell/standard_screens.h"
#include "shell/control_names.h"

namespace shell {
namespace {

// Fields not passed here keep ButtonSpec's own initial values; only CustomButton goes on to set
// custom.
ButtonSpec Button(const QString& name, const QString& caption, ButtonSpec::Action action,
                  const QString& target, double left, double top, double width, double height) {
  ButtonSpec b;
  b.name = name;
  b.caption = caption;
  b.action = action;
  b.target = target;
  b.left = left;
  b.top = top;
  b.width = width;
  b.height = height;
  return b;
}

// Both the hint screen's back button and the results screen's buttons use this row, so their tops
// line up.
constexpr double kButtonTop = 10080;  // the button row at the foot of a screen

}  // namespace

LabelSpec Label(const QString& name, const QString& text, double left, double top, double width,
                double height, platform::TextStyle style, bool onPanel) {
  LabelSpec l;
  l.name = name;
  l.text = text;
  l.left = left;
  l.top = top;
  l.width = width;
  l.height = height;
  l.style = style;
  l.onPanel = onPanel;
  return l;
}

BoxSpec Box(int index, double left, double top, double width, double height, const QString& text,
            long long backBgr) {
  BoxSpec b;
  b.index = index;
  b.left = left;
  b.top = top;
  b.width = width;
  b.height = height;
  b.text = text;
  b.backBgr = backBgr;
  return b;
}

// The box is built as an ordinary Box with a single blank and a black background, and only then
// marked carriesOnly.
BoxSpec CarrierBox(int index, double left, double top, double width, double height) {
  BoxSpec b = Box(index, left, top, width, height, QStringLiteral(" "), 0x000000);
  b.carriesOnly = true;
  return b;
}

ButtonSpec ChooseButton(const QString& name, const QString& caption, const QString& entryScreen,
                        double left, double top, double width, double height) {
  return Button(name, caption, ButtonSpec::Action::kChoose, entryScreen, left, top, width, height);
}

ButtonSpec SolveButton(const QString& name, const QString& caption, const QString& resultsScreen,
                       double left, double top, double width, double height) {
  return Button(name, caption, ButtonSpec::Action::kSolve, resultsScreen, left, top, width, height);
}

ButtonSpec ChangeButton(const QString& name, const QString& caption, const QString& screen,
                        double left, double top, double width, double height) {
  return Button(name, caption, ButtonSpec::Action::kChange, screen, left, top, width, height);
}

ButtonSpec ExitButton(const QString& name, double left, double top, double width, double height) {
  return Button(name, QStringLiteral("退出"), ButtonSpec::Action::kExit, {}, left, top, width,
                height);
}

// Only the kCustom action reaches custom; runButton calls it when it is set and ignores the bool
// it returns.
ButtonSpec CustomButton(const QString& name, const QString& caption,
                        std::function<bool(ShellScreen&)> action, double left, double top,
                        double width, double height) {
  ButtonSpec b = Button(name, caption, ButtonSpec::Action::kCustom, {}, left, top, width, height);
  b.custom = std::move(action);
  return b;
}

// Both buttons sit on one row at 8400 twips with the same size, left edges at 3600 and 9000, so
// there is a 3000-twip gap between them.
MainScreenSpec StandardMainScreen(const QString& caption, std::vector<LabelSpec> titleLines,
                                  const QString& entryScreen) {
  MainScreenSpec spec;
  spec.caption = caption;
  spec.labels = std::move(titleLines);
  spec.buttons = {
      ChooseButton(kMainOkButton, QStringLiteral("确定"), entryScreen, 3600, 8400, 2400, 720),
      ExitButton(kMainExitButton, 9000, 8400, 2400, 720)};
  return spec;
}

// The extra sentence about the file-number box is appended to the second line only when the
// program has such a box.
QStringList StandardHintLines(bool typedFileNumber) {
  QString second =
      QStringLiteral("二、磁盘文件序号从五个文件序号中选择一个（如果不选，默认最后一个）。");
  if (typedFileNumber) second += QStringLiteral("也可使用文件编号的文本框。");
  return {QStringLiteral("一、数据处理方式从三种方式中选择一种（如果不选，默认最后一种）。"),
          second};
}

ScreenSpec HintScreen(const QString& caption, const QString& heading, const QStringList& notes,
                      const QString& backTo, bool typedFileNumber) {
  ScreenSpec spec;
  spec.caption = caption;
  LabelSpec head;
  head.name = kHintHeading;
  head.text = heading;
  head.left = 600;
  head.top = 480;
  head.width = 6000;
  head.height = 480;
  head.style = {"黑体", 14, true};
  spec.labels.push_back(head);
  // The standard lines come first, then the program's notes, with names starting at
  // HintLineName(2). Each line sits 480 twips below the last: the first at 1200, the second at
  // 1680, the third at 2160.
  const QStringList lines = StandardHintLines(typedFileNumber) + notes;
  double top = 1200;
  int n = 2;
  for (const QString& line : lines) {
    LabelSpec l;
    l.name = HintLineName(n++);
    l.text = line;
    l.left = 600;
    l.top = top;
    l.width = 14000;
    l.height = 420;
    l.style = {"宋体", 11};
    spec.labels.push_back(l);
    top += 480;
  }
  spec.buttons = {ChangeButton(kHintBackButton, QStringLiteral("返回"), backTo, 6600, kButtonTop)};
  return spec;
}

// The exit button is always pushed first. The back button, when there is one, follows it in the
// list even though it sits to its left (10200 against 12600).
ResultsScreenSpec StandardResultsScreen(const QString& caption, ResultsFunction compute,
                                        std::optional<QString> backTo, std::string fontName,
                                        double points) {
  ResultsScreenSpec spec;
  spec.caption = caption;
  spec.compute = std::move(compute);
  spec.fontName = std::move(fontName);
  spec.points = points;
  spec.buttons.push_back(ExitButton(kResultsExitButton, 12600, kButtonTop));
  if (backTo) {
    spec.buttons.push_back(
        ChangeButton(kResultsBackButton, QStringLiteral("返回"), *backTo, 10200, kButtonTop));
  }
  return spec;
}

}  // namespace shell
