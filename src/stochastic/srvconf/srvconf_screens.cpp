/*
 * Builds SRVCONF's main screen, its data entry screen and their registration, beside the
 * calculator screen built elsewhere. The main screen's buttons lead to the entry screen or the
 * calculator. The entry screen lays out the queue boxes, the cost boxes, the segment table and the
 * carrier boxes, and saves records 1..kConfigLastRecord under the SYSCONFIG stem. Its save button
 * first checks the typed boxes against ConfigLimits and only then goes on to the report screen.
 */
#include "stochastic/srvconf/srvconf_screens.h"

#include "platform/colors.h"
#include "stochastic/srvconf_method.h"
#include "stochastic/srvconf_results.h"
#include "stochastic/srvconf_types.h"

namespace stochastic::srvconf_ui {
namespace {

using shell::Box;
using shell::Label;

// The vertical step between rows of boxes. 720 + 360·i puts queue box i beside Label2..Label5 at
// 720, 1080, 1440 and 1800.
constexpr double kRowHeight = 360;
constexpr double kBoxWidth = 840;

shell::MainScreenSpec MainScreen() {
  shell::MainScreenSpec spec = shell::StandardMainScreen(
      QStringLiteral("服务配置"),
      {Label(QStringLiteral("Label1"), QStringLiteral("排队论分析计算程序"), 3000, 1200, 9000, 900,
             {"黑体", 26, true, 0xFF0000})},
      kEntryScreen);
  // Replaces the standard screen's buttons with the three shown.
  spec.buttons = {
      shell::ChooseButton(kConfigButton, QStringLiteral("系统配置分析"), kEntryScreen, 1800, 8400,
                          2640, 720),
      shell::ChangeButton(kCalculatorButton, QStringLiteral("排队参数计算"), kCalculator, 6000,
                          8400, 2640, 720),
      shell::ExitButton(QStringLiteral("Command2"), 10200, 8400, 2400, 720),
  };
  return spec;
}

shell::EntryScreenSpec Entry() {
  shell::EntryScreenSpec spec;
  spec.caption = QStringLiteral("服务配置数据录入修改");
  spec.stem = QStringLiteral("SYSCONFIG");
  spec.lastRecord = kConfigLastRecord;
  spec.clearRanges = {{1, kConfigCells}};
  // The header record is filled with spaces before every save.
  spec.beforeSave = [](shell::EntryScreen&, core::Record& header) { header.fill(" "); };
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("课题一:配置几条服务通道?"), 240, 240, 6000,
            360, {"宋体", 12, true, platform::kReadableRedBgr}),
      Label(QStringLiteral("Label2"), QStringLiteral("单位时间到达顾客数"), 240, 720, 2880, 300),
      Label(QStringLiteral("Label3"), QStringLiteral("单位时间被服务的顾客数"), 240, 1080, 2880,
            300),
      Label(QStringLiteral("Label4"), QStringLiteral("顾客等待费用"), 240, 1440, 2880, 300),
      Label(QStringLiteral("Label5"), QStringLiteral("通道单位时间运营费用"), 240, 1800, 2880, 300),
      Label(QStringLiteral("Label6"), QStringLiteral("课题二:配置多少台设备?"), 240, 2400, 6000,
            360, {"宋体", 12, true, platform::kReadableRedBgr}),
      Label(QStringLiteral("Label7"), QStringLiteral("自备设备使用费"), 240, 2880, 2880, 300),
      Label(QStringLiteral("Label8"), QStringLiteral("自备设备闲置费"), 240, 3240, 2880, 300),
      Label(QStringLiteral("Label9"), QStringLiteral("租用设备费用"), 240, 3600, 2880, 300),
      Label(QStringLiteral("Label10"), QStringLiteral("统计数据分段数"), 240, 3960, 2880, 300),
      Label(QStringLiteral("Label11"), QStringLiteral("设备最佳数量:"), 240, 4320, 2880, 300),
      Label(QStringLiteral("Label12"), QStringLiteral("必要设备分布(分段)统计表"), 7200, 2400, 6000,
            360, {"宋体", 10.5, true}),
      Label(QStringLiteral("Label13"), QStringLiteral("  分段(起点--止点)      概率(%)"), 7200,
            2880, 3840, 300),
      Label(QStringLiteral("Label14"), QStringLiteral("  分段(起点--止点)    概率(%)"), 10800, 2880,
            3840, 300),
  };
  // Row i holds two boxes: queue box kArrivalBox + i on the upper half, and cost box 1 + i beside
  // Label7..Label10 (2880..3960).
  for (int i = 0; i < 4; ++i) {
    spec.boxes.push_back(
        Box(kArrivalBox + i, 3240, 720 + kRowHeight * i, 1500, 300, QStringLiteral(" ")));
    spec.boxes.push_back(Box(1 + i, 3240, 2880 + kRowHeight * i, 1500, 300, QStringLiteral(" ")));
  }
  // Box 5 stands beside "设备最佳数量:" and starts as " 不填".
  spec.boxes.push_back(Box(5, 3240, 4320, 1500, 300, QStringLiteral(" 不填")));
  // Ten lines of two segments: line r holds segments 2r-1 and 2r.
  for (int k = 1; k <= kConfigMaxSegments; ++k) {
    // Odd segments go in the left column at 7200 and even ones in the right at 10800. For example,
    // segment 3 lands on line (3-1)/2 = 1, at top 3600.
    const double left = k % 2 == 1 ? 7200 : 10800;
    const double top = 3240 + kRowHeight * ((k - 1) / 2);
    spec.boxes.push_back(Box(SegmentStartBox(k), left, top, kBoxWidth, 300, QStringLiteral(" ")));
    spec.boxes.push_back(
        Box(SegmentEndBox(k), left + kBoxWidth + 120, top, kBoxWidth, 300, QStringLiteral(" ")));
    // Start, end and percent sit side by side: each box is 840 wide with a 120 gap, so the percent
    // box starts at left + 1920.
    spec.boxes.push_back(Box(SegmentPercentBox(k), left + 2 * kBoxWidth + 240, top, kBoxWidth, 300,
                             QStringLiteral(" ")));
  }
  // Boxes 70..75 carry no figure; they travel with the file.
  for (int k = 70; k <= kConfigCells; ++k) {
    // Each carrier box is 600 further right than the one before, along a row at 10320.
    spec.boxes.push_back(shell::CarrierBox(k, 240 + 600.0 * (k - 70), 10320, 495, 300));
  }
  spec.buttons = {
      shell::SolveButton(QStringLiteral("Command1"), QStringLiteral("存盘计算"), kReportScreen,
                         7200, 720, 1800, 600),
      shell::ExitButton(QStringLiteral("Command2"), 9360, 720, 1800, 600),
  };
  // back() is the exit button, the last in the list, so only its caption changes.
  spec.buttons.back().caption = QStringLiteral("退 出");
  // A box beyond its part's limits is refused beside it before anything is saved; which
  // limits hold depends on which parts are filled, so they are taken from the boxes.
  spec.buttons[0].custom = [](shell::ShellScreen& screen) {
    // The cast holds only while this button stays on the entry screen.
    auto& entry = static_cast<shell::EntryScreen&>(screen);
    // ConfigLimits adds the channel rows only when some queue box is filled, and the equipment
    // rows only when the segment count box is filled.
    return entry.checkLimits(ConfigLimits(entry.limitCells()));
  };
  return spec;
}

}  // namespace

void AddSrvconfScreens(shell::ShellProgram& program) {
  program.addMainScreen(kMainScreen, MainScreen());
  program.addEntryScreen(kEntryScreen, Entry());
  // The report screen gets its text from ConfigResults and names the entry screen as its link
  // back.
  program.addResultsScreen(
      kReportScreen,
      shell::StandardResultsScreen(QStringLiteral("服务配置分析"), &ConfigResults, kEntryScreen));
  program.addScreen(kCalculator, CalculatorScreen());
}

}  // namespace stochastic::srvconf_ui
