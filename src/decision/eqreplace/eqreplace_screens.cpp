/*
 * Builds the EQREPLACE screens and registers them under Form1, Form3 and Form4. The entry screen
 * is assembled here from scratch rather than taken from the matrix screen. It has the RENEWAL
 * stem, three boxes on the top line, a grid of year number, salvage value and operating cost
 * boxes, and labels showing the annual cost formula. It also sets a clear range, a header filled
 * from box 1 and a solve button checked by RenewalLimits. The results screen runs RenewalResults
 * and returns to the entry screen.
 */
#include "decision/eqreplace/eqreplace_screens.h"

#include "decision/eqreplace_method.h"
#include "decision/eqreplace_results.h"
#include "decision/eqreplace_types.h"

namespace decision::eqreplace_ui {
namespace {

using shell::Box;
using shell::Label;

constexpr double kGridLeft = 1200;
constexpr double kGridTop = 2640;
constexpr double kLinePitch = 450;
constexpr double kColumnPitch = 1500;

shell::MainScreenSpec MainScreen() {
  return shell::StandardMainScreen(
      QStringLiteral("设备更新"),
      {Label(QStringLiteral("Label1"), QStringLiteral("设备更新优化计算程序"), 3600, 1200, 8400,
             840, {"黑体", 26, true, 0xFF0000})},
      kEntryScreen);
}

shell::EntryScreenSpec EntryScreen() {
  shell::EntryScreenSpec spec;
  spec.stem = QStringLiteral("RENEWAL");
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("                 设备更新程序数据录入修改"),
            0, 240, 12000, 600, {"宋体", 18, true}),
      Label(QStringLiteral("Label2"), QStringLiteral("购置成本"), 600, 1140, 1200, 330),
      Label(QStringLiteral("Label3"), QStringLiteral("年利率(%)"), 3600, 1140, 1200, 330),
      Label(QStringLiteral("Label4"), QStringLiteral(" 使用年限(n的最大值)"), 6300, 1140, 2400,
            330),
      Label(QStringLiteral("Label5"), QStringLiteral("  年限    设备残值  操作成本"), kGridLeft,
            2220, 4500, 330),
      Label(QStringLiteral("Label6"), QStringLiteral("年平均成本计算公式："), 7200, 2640, 4000, 330,
            {"宋体", 12, true}),
      Label(QStringLiteral("Label7"),
            QStringLiteral("A(n) = [ C - Sn/(1+i)^n + C1/(1+i) + C2/(1+i)^2 + … + Cn/(1+i)^n ]\n"
                           "        × i(1+i)^n / [ (1+i)^n - 1 ]\n\n"
                           "C: 购置成本   i: 年利率   Sn: 第n年末的设备残值\n"
                           "Ct: 第t年的操作成本   n = 1, 2, …, N0\n"
                           "年利率为0时 A(n) = [ C - Sn + C1 + … + Cn ] / n"),
            7200, 3120, 7600, 2400, {"宋体", 10.5}),
  };
  // Purchase cost, rate and years share one line at y 1080, each beside its label at 1140.
  spec.boxes.push_back(Box(kRenewalCostBox, 1800, 1080, 1400, 360, QStringLiteral(" ")));
  spec.boxes.push_back(Box(kRenewalRateBox, 4800, 1080, 1000, 360, QStringLiteral(" ")));
  spec.boxes.push_back(Box(kRenewalYearsBox, 8700, 1080, 800, 360, QStringLiteral(" ")));
  // One line of three boxes is added per possible year, up to kRenewalMaxYears, whatever years the
  // user later types.
  for (int i = 1; i <= kRenewalMaxYears; ++i) {
    const double top = kGridTop + kLinePitch * (i - 1);
    spec.boxes.push_back(Box(YearNumberBox(i), kGridLeft, top, 1000, 360, QStringLiteral(" ")));
    spec.boxes.push_back(
        Box(SalvageBox(i), kGridLeft + kColumnPitch, top, 1300, 360, QStringLiteral(" ")));
    spec.boxes.push_back(
        Box(OperatingBox(i), kGridLeft + 2 * kColumnPitch, top, 1300, 360, QStringLiteral(" ")));
  }
  // A single range covering boxes 1 through kRenewalBoxes.
  spec.clearRanges = {{1, kRenewalBoxes}};
  // Record 1: box 1 in every field, never read back into a box.
  const QString cost = QStringLiteral("Text2_%1").arg(kRenewalCostBox);
  // Every header field is overwritten the same way, whatever the header holds by default.
  for (shell::HeaderField& field : spec.header) field = shell::HeaderField{cost, false};
  spec.lastRecord = kRenewalLastRecord;
  spec.buttons = {
      shell::SolveButton(kSolveButton, QStringLiteral("存盘计算"), kResultsScreen, 8400, 9600),
      shell::ExitButton(kExitButton, 11400, 9600)};
  // The solve button carries RenewalLimits.
  spec.buttons[0].limits = RenewalLimits();
  return spec;
}

}  // namespace

void AddEqreplaceScreens(shell::ShellProgram& program) {
  program.addMainScreen(kMainScreen, MainScreen());
  program.addEntryScreen(kEntryScreen, EntryScreen());
  // The default results screen, with no font given.
  program.addResultsScreen(
      kResultsScreen,
      shell::StandardResultsScreen(QStringLiteral("Form4"), &RenewalResults, kEntryScreen));
}

}  // namespace decision::eqreplace_ui
