/*
 * Builds THEOFCST's four screens as specs for the shell and registers them. The main screen with
 * its three pictures leads to the entry screen, whose two "存盘计算" buttons lead to Form4 and Form5.
 * Each of those renders TheofcstResults for its own form from the saved file. Positions and sizes
 * are in the shell's layout units. The box numbers decide where each value is saved and read.
 */
#include "forecast/theofcst/theofcst_screens.h"

#include "forecast/theofcst/theofcst_pictures.h"
#include "forecast/theofcst_method.h"
#include "forecast/theofcst_results.h"
#include "forecast/theofcst_types.h"
#include "platform/colors.h"
#include "platform/drawn_picture.h"

namespace forecast::theofcst_ui {
namespace {

using shell::Box;
using shell::Label;

constexpr double kEntryWidth = 18975;  // the right-hand panel ends at 18735
constexpr double kHeight = 11010;
constexpr double kBoxWidth = 975;
constexpr double kBoxHeight = 300;
constexpr double kRowPitch = 360;
// The right-hand panel's colour is given both to the panel rectangle and as the background of each
// label on it, so the labels blend into the panel.
constexpr long long kPanelBgr = 0x80FF80;

shell::MainScreenSpec MainScreen() {
  shell::MainScreenSpec spec = shell::StandardMainScreen(
      QStringLiteral("理论预测程序"),
      {Label(QStringLiteral("Label1_0"), QStringLiteral("   通用科学计算工具:Marovek"), 600, 360,
             8400, 480, {"宋体", 14, true}),
       Label(QStringLiteral("Label2"), QStringLiteral("理论预测程序(试验)"), 2400, 960, 7200, 720,
             {"黑体", 24, true, 0xFF0000})},
      kEntryScreen);
  // The growth curve at the top right, its speed curve under it, the model under the data
  // modes.
  spec.build = [](shell::ShellScreen& screen) {
    platform::AddPicture(&screen, kGrowthPicture, 9960, 240, 4920, 3840, &GrowthCurvePicture);
    // The speed picture starts 120 below the growth picture, which ends at 240 + 3840 = 4080.
    platform::AddPicture(&screen, kSpeedPicture, 9960, 4200, 4920, 3960, &SpeedCurvePicture);
    platform::AddPicture(&screen, kModelPicture, 600, 5760, 6960, 2400, &GrowthModelPicture);
  };
  return spec;
}

// Boxes 1..128: sixteen rows of five at the left (1..80), rows of five at the right from
// 81; box 128 is the wide last one.
void AddValueBoxes(shell::EntryScreenSpec& spec) {
  const double left[] = {1200, 2160, 3120, 4080, 5040};
  const double right[] = {6480, 7440, 8400, 9360, 10320};
  for (int k = 1; k <= 128; ++k) {
    // For k = 37, column (37 − 1) % 5 = 1 gives left 2160 and row 36 / 5 = 7 gives top 2160 +
    // 7·360 = 4680; box 80 ends row 15 at 7560.
    if (k <= 80) {
      spec.boxes.push_back(Box(k, left[(k - 1) % 5], 2160 + kRowPitch * ((k - 1) / 5), kBoxWidth,
                               kBoxHeight, QStringLiteral(" ")));
    } else {
      // Box 128 is (128 − 81) % 5 = 2, which is column 8400, in row 9, which is top 6840; its
      // width of 2895 reaches 11295, the right edge of columns 3 and 4.
      const double width = k == 128 ? 2895 : kBoxWidth;
      spec.boxes.push_back(Box(k, right[(k - 81) % 5], 3600 + kRowPitch * ((k - 81) / 5), width,
                               kBoxHeight, QStringLiteral(" ")));
    }
  }
  // Each label names the first of ten values, that is two rows of five, so the labels stand at
  // every second row, 720 apart.
  const QString rows[] = {QStringLiteral("1"),  QStringLiteral("11"), QStringLiteral(" 21"),
                          QStringLiteral("31"), QStringLiteral("41"), QStringLiteral("51"),
                          QStringLiteral("61"), QStringLiteral("71")};
  for (int r = 0; r < 8; ++r) {
    spec.labels.push_back(Label(QStringLiteral("LabelRow%1").arg(r + 1), rows[r], 720,
                                2160 + kRowPitch * 2 * r, 450, kBoxHeight, {"宋体", 9}));
  }
  // The right-hand block is numbered the same way, with 81 at its first row and 91 two rows below.
  spec.labels.push_back(Label(QStringLiteral("LabelRow9"), QStringLiteral("81"), 6000, 3600, 450,
                              kBoxHeight, {"宋体", 9}));
  spec.labels.push_back(Label(QStringLiteral("LabelRow10"), QStringLiteral("91"), 6000,
                              3600 + 2 * kRowPitch, 450, kBoxHeight, {"宋体", 9}));
  // Boxes that are neither saved nor read.
  for (int k = 131; k <= 138; ++k) {
    // i runs from 0 to 7: five boxes fill the row at 7200 and three fill columns 6480..8400 of the
    // row at 7560; boxes 0 and 143 take that row's last two columns.
    const int i = k - 131;
    spec.boxes.push_back(Box(k, right[i % 5], 7200 + kRowPitch * (i / 5), kBoxWidth, kBoxHeight,
                             QStringLiteral(" ")));
  }
  shell::BoxSpec empty0 = Box(0, 9360, 7560, kBoxWidth, kBoxHeight, QStringLiteral("  空 "));
  shell::BoxSpec empty143 = Box(143, 10320, 7560, kBoxWidth, kBoxHeight, QStringLiteral("  空"));
  empty0.points = empty143.points = 9;
  spec.boxes.push_back(empty0);
  spec.boxes.push_back(empty143);
}

void AddRightPanel(shell::EntryScreenSpec& spec) {
  // This captionless label is the panel rectangle, 15360..18855 across and 360..3480 down; the
  // labels and boxes added after it all lie inside it.
  spec.labels.push_back(Label(QStringLiteral("LabelPanel"), QString(), 15360, 360, 3495, 3120,
                              {"宋体", 10.5, false, -1, kPanelBgr}));
  spec.labels.push_back(Label(
      QStringLiteral("Label21"), QStringLiteral("经验估计与定量分析\n相结合的预测方法"), 15480, 400,
      3255, 900, {"楷体_GB2312", 15.75, true, platform::kReadableMagentaBgr, kPanelBgr}));
  spec.labels.push_back(Label(QStringLiteral("Label19"), QStringLiteral("前期数量"), 15480, 1320,
                              1860, kBoxHeight, {"宋体", 10.5, false, -1, kPanelBgr}));
  spec.labels.push_back(Label(QStringLiteral("Label20"), QStringLiteral("速度曲线拐点序号"), 15480,
                              1800, 1860, kBoxHeight, {"宋体", 10.5, false, -1, kPanelBgr}));
  spec.labels.push_back(Label(QStringLiteral("Label23"), QStringLiteral(" (此程序尚未调试成功!)"),
                              15600, 2880, 3135, 360,
                              {"楷体_GB2312", 12, false, 0xFF0000, kPanelBgr}));
  // Boxes 129 and 130 share the tops 1320 and 1800 of their labels "前期数量" and "速度曲线拐点序号".
  spec.boxes.push_back(
      Box(kTheoPriorStockBox, 17400, 1320, kBoxWidth, kBoxHeight, QStringLiteral(" ")));
  spec.boxes.push_back(
      Box(kTheoInflectionBox, 17400, 1800, kBoxWidth, kBoxHeight, QStringLiteral(" ")));
}

shell::EntryScreenSpec EntryScreen() {
  shell::EntryScreenSpec spec;
  spec.caption = QStringLiteral(" ");
  spec.width = kEntryWidth;
  spec.height = kHeight;
  spec.stem = QStringLiteral("THEOFCST");
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("理论预测程序数据录入修改"), 2400, 120, 8400,
            600, {"宋体", 21.75, true, -1, 0xC0E0FF}),
      Label(QStringLiteral("Label17"), QString(150, QLatin1Char('=')), 0, 780, 13875, 255,
            {"宋体", 6.75}),
      Label(QStringLiteral("Label2"), QStringLiteral("数据个数"), 360, 1440, 1020, kBoxHeight),
      Label(QStringLiteral("Label5"), QStringLiteral("迭代控制系数"), 2880, 1440, 1500, kBoxHeight),
      Label(QStringLiteral("Label22"), QStringLiteral("题目"), 5640, 1440, 570, kBoxHeight),
      Label(QStringLiteral("Label8"), QStringLiteral("打印标志"), 6720, 2520, 1020, kBoxHeight,
            {"宋体", 10.5, false, -1, 0xFFC0FF}),
      Label(QStringLiteral("Label9"), QStringLiteral("统\n计\n数\n据"), 120, 3600, 420, 1900,
            {"宋体", 15.75, true}),
      Label(
          QStringLiteral("Label6"),
          QStringLiteral(
              "提示:生长理论曲线模型一般用于某类事物的长期趋势预测,对于短、中期预测，可用多项式或指数模型。"),
          600, 8040, 13200, kBoxHeight),
      Label(
          QStringLiteral("Label7"),
          QStringLiteral("     迭代控制系数的默认值为 0.00001, 如果迭代不收敛,可适当加大系数值. "),
          600, 8400, 13200, kBoxHeight),
  };
  AddValueBoxes(spec);
  spec.boxes.push_back(Box(kTheoCountBox, 1440, 1440, kBoxWidth, kBoxHeight, QStringLiteral(" ")));
  spec.boxes.push_back(
      Box(kTheoCoefficientBox, 4440, 1440, kBoxWidth, kBoxHeight, QStringLiteral(" 0.00001")));
  spec.boxes.push_back(Box(kTheoTitleBox, 6240, 1440, 1215, kBoxHeight, QStringLiteral(" ")));
  spec.boxes.push_back(Box(kTheoPrintBox, 7800, 2520, 495, kBoxHeight, QStringLiteral("0")));
  AddRightPanel(spec);
  // New data: boxes 1..139 empty; coefficient, title and print flag stay.
  spec.clearRanges = {{1, kTheoCountBox}};
  spec.header = {shell::HeaderField{QStringLiteral("Text2_139")},
                 shell::HeaderField{QStringLiteral("Text2_140")},
                 shell::HeaderField{QStringLiteral("Text2_141")},
                 shell::HeaderField{QStringLiteral("Text2_142")},
                 shell::HeaderField{QStringLiteral("Text2_139"), false}};
  // The field name is built from kTheoTitleBox, so it follows that box's number.
  spec.title = {QStringLiteral("Text2_%1").arg(kTheoTitleBox), QStringLiteral("题目")};
  spec.lastRecord = kTheoLastRecord;
  spec.buttons = {
      shell::SolveButton(kSolveButton, QStringLiteral("存盘计算"), kEstimatedStockScreen, 8640,
                         1560, 1455, 495),
      shell::ExitButton(kExitButton, 10320, 1560, 1455, 495),
      shell::SolveButton(kGivenStockSolveButton, QStringLiteral("存盘计算"), kGivenStockScreen,
                         16680, 2280, 1095, 375),
  };
  // These indexes follow the order of the list above: buttons[0] is the Form4 solve button and
  // buttons[2] the panel's Form5 button, so reordering the list must move them too.
  spec.buttons[0].limits = TheoLimits(TheoForm::kEstimatedStock);
  spec.buttons[2].limits = TheoLimits(TheoForm::kGivenStock);
  spec.build = [](shell::ShellScreen& screen) { platform::Form::SetBackBgr(&screen, 0xFFC0C0); };
  return spec;
}

shell::ResultsScreenSpec EstimatedStockScreen() {
  shell::ResultsScreenSpec spec = shell::StandardResultsScreen(
      QStringLiteral("Form4"),
      [](const core::SlotFile& file) { return TheofcstResults(file, TheoForm::kEstimatedStock); },
      std::nullopt, "宋体", 12);
  spec.width = 15735;
  spec.height = kHeight;
  // The button sits in a strip 495 high at the top; the canvas starts below it at 600 and fills
  // the remaining kHeight − 600 = 10410.
  spec.buttons[0].left = 13320;
  spec.buttons[0].top = 0;
  spec.buttons[0].width = 975;
  spec.buttons[0].height = 495;
  spec.canvasTop = 600;
  spec.canvasWidth = 15735;
  spec.canvasHeight = kHeight - 600;
  return spec;
}

shell::ResultsScreenSpec GivenStockScreen() {
  shell::ResultsScreenSpec spec = shell::StandardResultsScreen(
      QStringLiteral("Form5"),
      [](const core::SlotFile& file) { return TheofcstResults(file, TheoForm::kGivenStock); },
      std::nullopt, "宋体", 12);
  // Form5 is 495 narrower than Form4, and its button sits further left at 11160.
  spec.width = 15240;
  spec.height = kHeight;
  // "返回" ends the run like every exit: a results screen leads nowhere else.
  spec.buttons[0].caption = QStringLiteral("返回");
  spec.buttons[0].left = 11160;
  spec.buttons[0].top = 0;
  spec.buttons[0].width = 975;
  spec.buttons[0].height = 495;
  spec.canvasTop = 600;
  spec.canvasWidth = 15240;
  spec.canvasHeight = kHeight - 600;
  spec.build = [](shell::ShellScreen& screen) { platform::Form::SetBackBgr(&screen, 0xC0E0FF); };
  return spec;
}

}  // namespace

void AddTheofcstScreens(shell::ShellProgram& program) {
  // The screens link only by name: the main screen reaches kEntryScreen and the entry buttons
  // reach kEstimatedStockScreen and kGivenStockScreen, so each name they use must be registered
  // here.
  program.addMainScreen(kMainScreen, MainScreen());
  program.addEntryScreen(kEntryScreen, EntryScreen());
  program.addResultsScreen(kEstimatedStockScreen, EstimatedStockScreen());
  program.addResultsScreen(kGivenStockScreen, GivenStockScreen());
}

}  // namespace forecast::theofcst_ui
