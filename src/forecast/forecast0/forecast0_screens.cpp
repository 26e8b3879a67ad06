/*
 * Builds FORECAST0's main, entry and results screen specifications and registers them with a shell
 * program. MainScreen and ResultsScreen start from the shell's standard specs and then move or add
 * controls; EntryScreen lays out its labels, its grid of boxes, its header boxes and its two
 * buttons itself. The screens reach one another only by the names kEntryScreen and kResultsScreen,
 * which the main spec and the entry's solve button carry and which AddForecast0Screens registers.
 */
#include "forecast/forecast0/forecast0_screens.h"

#include "forecast/forecast_method.h"
#include "forecast/forecast_results.h"
#include "forecast/forecast_types.h"

namespace forecast::forecast0_ui {
namespace {

using shell::Box;
using shell::Label;

constexpr double kEntryWidth = 19080;
constexpr double kHeight = 11010;
constexpr double kResultsWidth = 14430;
constexpr double kBoxWidth = 975;
constexpr double kBoxHeight = 300;
// A grid row steps 60 more than a box is tall, so rows of boxes leave a gap between them.
constexpr double kRowPitch = 360;

// A label whose characters stand one under another.
shell::LabelSpec Upright(const QString& name, const QString& text, double left, double top) {
  QString lines;
  // Every character after the first is preceded by a newline, so "观测数据" becomes four one-character
  // lines; the height grows 330 per character, giving 1320 for those four.
  for (const QChar c : text) lines += (lines.isEmpty() ? QString() : QStringLiteral("\n")) + c;
  return Label(name, lines, left, top, 360, 330.0 * text.size(), {"宋体", 12, true});
}

shell::MainScreenSpec MainScreen() {
  shell::MainScreenSpec spec = shell::StandardMainScreen(
      QStringLiteral("预测计算程序"),
      {Label(QStringLiteral("Label1"), QStringLiteral("      通用科学计算工具:Marovek"), 600, 360,
             8400, 480, {"宋体", 14, true}),
       Label(QStringLiteral("Label2"), QStringLiteral("预测计算程序"), 2400, 960, 6000, 720,
             {"黑体", 24, true, 0xFF0000}),
       Label(QStringLiteral("Label3"), QStringLiteral("定量预测数学模型"), 3000, 1740, 4800, 480,
             {"宋体", 14})},
      kEntryScreen);
  spec.modeLeft = 1200;
  spec.slotLeft = 7800;
  // The mode and slot groups share one top, 2640, and stand side by side at 1200 and 7800.
  spec.modeTop = spec.slotTop = 2640;
  spec.typedNumber = shell::TypedNumberRule::kWhenNoSlotTicked;
  spec.typedBoxName = kTypedNumberBox;
  spec.typedLeft = 9600;
  spec.typedTop = 6840;
  // Indexing buttons[0] and buttons[1] requires StandardMainScreen to supply at least two buttons.
  spec.buttons[0].left = 3600;
  spec.buttons[0].top = 7440;
  spec.buttons[1].left = 9000;
  spec.buttons[1].top = 7440;
  spec.labels.push_back(Label(QStringLiteral("Label4"), QStringLiteral("操作提示:"), 600, 8520,
                              3000, 360, {"宋体", 11, true}));
  const QStringList hints = shell::StandardHintLines();
  double top = 8940;
  // Hint labels are numbered from Label5 on, since Label1..Label4 are taken above, and stack 480
  // apart from 8940, 60 more than each label's height of 420; the third hint is Label7 at 9900.
  int n = 5;
  for (const QString& line : hints) {
    spec.labels.push_back(
        Label(QStringLiteral("Label%1").arg(n++), line, 600, top, 14000, 420, {"宋体", 10.5}));
    top += 480;
  }
  spec.build = [](shell::ShellScreen& screen) { platform::Form::SetBackBgr(&screen, 0x80C0FF); };
  return spec;
}

shell::EntryScreenSpec EntryScreen() {
  shell::EntryScreenSpec spec;
  spec.caption = QStringLiteral(" ");
  spec.width = kEntryWidth;
  spec.height = kHeight;
  spec.stem = QStringLiteral("SJNH");
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("预测计算程序数据录入修改"), 0, 0, 19095, 480,
            {"黑体", 18, true}),
      Label(QStringLiteral("Label2"), QString(120, QLatin1Char('=')), 0, 480, 19095, 255,
            {"宋体", 6.75}),
      Label(QStringLiteral("Label3"), QStringLiteral("题目"), 240, 1200, 660, kBoxHeight),
      Label(QStringLiteral("Label4"), QStringLiteral("数据个数"), 0, 1680, 930, kBoxHeight),
      Label(QStringLiteral("Label5"), QStringLiteral("等间隔采样标志"), 2040, 1680, 1770,
            kBoxHeight),
      Upright(QStringLiteral("Label6"), QStringLiteral("观测数据"), 0, 2760),
      Upright(QStringLiteral("Label7"), QStringLiteral("自变量数据"), 6000, 2280),
      Label(
          QStringLiteral("Label8"),
          QStringLiteral(
              "提示:等间隔采样标志的默认值为1,表示参加预测的数据是等间隔采样的时间序列数据,自变量可不必输入."),
          960, 6960, 17000, kBoxHeight),
      Label(
          QStringLiteral("Label9"),
          QStringLiteral(
              "     如果标志值是非1数字,则表示数据为不等间隔的时间序列数据,或是非时间序列的回归预测数据."),
          960, 7320, 17000, kBoxHeight),
      Label(
          QStringLiteral("Label10"),
          QStringLiteral(
              "     在非等间隔采样的情况下,必须输入观测数据对应的自变量和需预测的自变量数据.预测量在10个以内."),
          960, 7680, 17000, kBoxHeight),
  };
  const QString rowNumbers[] = {QStringLiteral("1"),  QStringLiteral("11"), QStringLiteral(" 21"),
                                QStringLiteral("31"), QStringLiteral("41"), QStringLiteral("51")};
  // Each row number labels two grid rows of five boxes, ten observations, so label r stands at
  // 2280 + 720 r and the numbers run 1, 11, 21 and so on.
  for (int r = 0; r < 6; ++r) {
    spec.labels.push_back(Label(QStringLiteral("LabelRow%1").arg(r + 1), rowNumbers[r], 480,
                                2280 + kRowPitch * 2 * r, 450, kBoxHeight, {"宋体", 9}));
  }
  const double valueColumns[] = {960, 1920, 2880, 3840, 4800};
  // Boxes 1..60 fill rows of five from left to right: box k goes to column (k - 1) % 5 and row (k
  // - 1) / 5, so box 7 sits at 1920, 2640.
  for (int k = 1; k <= 60; ++k) {
    spec.boxes.push_back(Box(k, valueColumns[(k - 1) % 5], 2280 + kRowPitch * ((k - 1) / 5),
                             kBoxWidth, kBoxHeight, QStringLiteral(" ")));
  }
  const double xColumns[] = {6480, 7440, 8400, 9360, 10320};
  // The x value boxes repeat that pattern at the right, starting higher at 1560; box 66 opens
  // their second row at 6480, 1920.
  for (int k = 61; k <= kForecastStoredBoxes; ++k) {
    spec.boxes.push_back(Box(k, xColumns[(k - 61) % 5], 1560 + kRowPitch * ((k - 61) / 5),
                             kBoxWidth, kBoxHeight, QStringLiteral(" ")));
  }
  spec.boxes.push_back(Box(kForecastTitleBox, 960, 1200, 3375, kBoxHeight, QStringLiteral(" ")));
  spec.boxes.push_back(
      Box(kForecastCountBox, 960, 1680, kBoxWidth, kBoxHeight, QStringLiteral(" ")));
  // The flag box starts as " 1" and the print switch as "0"; every other box starts as a single
  // blank.
  spec.boxes.push_back(Box(kForecastFlagBox, 3840, 1680, 495, kBoxHeight, QStringLiteral(" 1")));
  spec.boxes.push_back(Box(kForecastPrintBox, 18600, 10560, 360, kBoxHeight, QStringLiteral("0")));
  // New data: the 130 boxes empty, the count two blanks; flag, title and switch stay.
  spec.clearRanges = {{1, kForecastStoredBoxes}};
  spec.blankBoxes = {kForecastCountBox};
  // The five header fields name these boxes in this order, Text2_139 both first and last; only the
  // last entry passes false.
  spec.header = {shell::HeaderField{QStringLiteral("Text2_139")},
                 shell::HeaderField{QStringLiteral("Text2_140")},
                 shell::HeaderField{QStringLiteral("Text2_141")},
                 shell::HeaderField{QStringLiteral("Text2_142")},
                 shell::HeaderField{QStringLiteral("Text2_139"), false}};
  spec.title = {QStringLiteral("Text2_%1").arg(kForecastTitleBox), QStringLiteral("题目")};
  spec.lastRecord = kForecastLastRecord;
  // This list replaces the buttons entirely, so buttons[0] in the next statement is the solve
  // button.
  spec.buttons = {shell::SolveButton(kSolveButton, QStringLiteral("存盘计算"), kResultsScreen,
                                     12000, 1560, 1455, 495),
                  shell::ExitButton(kExitButton, 12000, 2280, 1455, 495)};
  // A box beyond its limit is refused beside it before anything is saved: the count and the
  // observations, then the x values where the flag as typed says the spacing is unequal.
  spec.buttons[0].custom = [](shell::ShellScreen& screen) {
    auto& entry = static_cast<shell::EntryScreen&>(screen);
    // The flag is read from its box at each press, so a flag changed on screen but not yet saved
    // already decides whether the x boxes are checked.
    return entry.checkLimits(
        ForecastBoxLimits({}, EqualIntervalFlag(entry.boxText(kForecastFlagBox))));
  };
  spec.build = [](shell::ShellScreen& screen) { platform::Form::SetBackBgr(&screen, 0xFFC0C0); };
  return spec;
}

shell::ResultsScreenSpec ResultsScreen() {
  // The standard spec supplies buttons[0], moved below to the top right; the "返回" button is then
  // appended after it, leading to the entry screen.
  shell::ResultsScreenSpec spec = shell::StandardResultsScreen(
      QStringLiteral("Form4"), &ForecastResults, std::nullopt, "宋体", 12);
  spec.width = kResultsWidth;
  spec.height = kHeight;
  spec.buttons[0].left = 13200;
  spec.buttons[0].top = 120;
  spec.buttons[0].width = 975;
  spec.buttons[0].height = 495;
  spec.buttons.push_back(
      shell::ChangeButton(kBackButton, QStringLiteral("返回"), kEntryScreen, 13200, 720, 975, 495));
  // The canvas ends at 13100, just left of the buttons at 13200, and is as tall as the screen.
  spec.canvasWidth = 13100;
  spec.canvasHeight = kHeight;
  return spec;
}

}  // namespace

void AddForecast0Screens(shell::ShellProgram& program) {
  program.addMainScreen(kMainScreen, MainScreen());
  program.addEntryScreen(kEntryScreen, EntryScreen());
  program.addResultsScreen(kResultsScreen, ResultsScreen());
}

}  // namespace forecast::forecast0_ui
