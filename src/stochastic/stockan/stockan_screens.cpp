/*
 * Builds the STOCKAN main, help, safety-stock entry and safety report screens as specs and
 * registers them with a shell program, together with the model and single-period screens added
 * through AddModelScreens and AddSinglePeriodScreen. The main screen's buttons lead to the three
 * entry screens and to help. The safety entry screen lays out the order inputs, the parameter
 * boxes and a two-grid usage/percent table. Its solve button saves and goes to the report; its
 * quick-order button computes without saving. The shared helpers keep one refusal label in step:
 * it is emptied before new results are shown and again when an input box it concerns is edited.
 */
#include "stochastic/stockan/stockan_screens.h"

#include <QLabel>
#include <QListWidget>

#include "platform/colors.h"
#include "platform/twips.h"
#include "stochastic/stockan_method.h"
#include "stochastic/stockan_results.h"
#include "stochastic/stockan_types.h"

namespace stochastic::stockan_ui {
namespace {

using shell::Box;
using shell::Label;

// Refusal text colour, kept as a BGR value like the other colours in the label styles.
constexpr long long kRefusalRedBgr = platform::kReadableRedBgr;

shell::MainScreenSpec MainScreen() {
  shell::MainScreenSpec spec = shell::StandardMainScreen(
      QStringLiteral("库存分析"),
      {Label(QStringLiteral("Label1"), QStringLiteral("库存分析程序"), 4200, 1080, 6600, 900,
             {"黑体", 26, true, 0xFF0000}),
       Label(QStringLiteral("Label2"), QStringLiteral("      通用科学计算工具:Marovek"), 4200, 2160,
             6600, 420, {"宋体", 12})},
      kSafetyEntry);
  // Assigning the list replaces any buttons the standard spec carried, so these five are the
  // screen's only buttons.
  spec.buttons = {
      shell::ChooseButton(kSafetyButton, QStringLiteral("安全存量测算"), kSafetyEntry, 600, 8400,
                          2400, 720),
      shell::ChooseButton(kModelButton, QStringLiteral("确定型模型"), kModelEntry, 3360, 8400, 2400,
                          720),
      shell::ChooseButton(kSingleButton, QStringLiteral("随机型模型"), kSinglePeriod, 6120, 8400,
                          2400, 720),
      shell::ChangeButton(kHelpButton, QStringLiteral("操作提示"), kHelpScreen, 8880, 8400, 2400,
                          720),
      shell::ExitButton(QStringLiteral("Command2"), 11640, 8400, 2400, 720),
  };
  return spec;
}

shell::ScreenSpec HelpScreen() {
  shell::ScreenSpec spec = shell::HintScreen(
      QStringLiteral("操作提示"), QStringLiteral("提示:"),
      {QStringLiteral("四、数据文件:"), QStringLiteral("1.安全库存量测算程序的数据文件为:STOCKAN?"),
       QStringLiteral("2.确定型模型1/2/3/4程序的数据文件为:STOCKANX?"),
       QStringLiteral("3.随机型模型程序的数据文件为:STOCKANY?"), QStringLiteral("例题:")},
      kMainScreen);
  // The list is parented to the screen, so Qt deletes it along with the screen.
  spec.build = [](shell::ShellScreen& screen) {
    auto* list = new QListWidget(&screen);
    list->setObjectName(QStringLiteral("List1"));
    list->addItems(
        {QStringLiteral("1.某厂扬声器订货:需求R=6000个/月,订货费C3=1200元,存储费C1=0.10元/个·月,"
                        "缺货费C2=1元/个,供应能力无限(模型2)。"),
         QStringLiteral("2.报童问题:每售出一份报纸获利k,每剩余一份损失h,需求量r的概率为P(r)。"),
         QStringLiteral("3.挂历问题:每售出一千份获利7,每剩余一千份损失4,一年只订一次货。")});
    list->setGeometry(platform::TwipsRect(600, 4800, 14000, 1500));
  };
  return spec;
}

// ---- Safety stock (Form3, Form4) ----

constexpr double kBoxWidth = 960;
constexpr double kRowHeight = 360;
constexpr double kGridTop = 1560;

// Row k of the usage table: rows 1..22 on the left grid, 23..44 on the right, two a line.
double GridLeft(int row) { return row <= 22 ? 6360 : 10800; }
// Two rows share a screen line, so the line index is the row's position within its grid halved:
// row 5 gives (4 % 22) / 2 = 2, top 1560 + 720 = 2280; row 23 starts the right grid again at 1560.
double GridTop(int row) { return kGridTop + kRowHeight * (((row - 1) % 22) / 2); }
// Odd rows sit at offset 0 and even rows one usage/percent pair to the right, 2 × 960 = 1920: row
// 2 gives 1 % 2 = 1, offset 1920.
double GridColumn(int row) { return 2 * kBoxWidth * ((row - 1) % 2); }

shell::EntryScreenSpec SafetyEntry() {
  shell::EntryScreenSpec spec;
  spec.caption = QStringLiteral("安全库存量测算");
  spec.stem = QStringLiteral("STOCKAN");
  spec.lastRecord = kSafetyLastRecord;
  spec.clearRanges = {{1, kSafetyCells}};
  // Record 1 carries nothing: five single blanks, read back and ignored.
  spec.beforeSave = [](shell::EntryScreen&, core::Record& header) { header.fill(" "); };
  // A printer copy only when 1 is typed again before saving.
  spec.afterLoad = [](shell::EntryScreen& e, const core::Record&) {
    e.setBoxText(kSafetyPrintBox, QStringLiteral("0"));
  };
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("    安全库存量测算"), 3600, 120, 4800, 480,
            {"宋体", 18, true, 0xFF}),
      Label(QStringLiteral("Label2"), QStringLiteral("(附经济订货分析)"), 8400, 240, 2400, 360,
            {"宋体", 12}),
      Label(QStringLiteral("Label3"), QStringLiteral("库存分析"), 120, 840, 2400, 300,
            {"宋体", 10.5, true}),
      Label(QStringLiteral("Label4"), QStringLiteral("即确定型库存模型1"), 120, 1200, 2400, 300),
      Label(QStringLiteral("Label5"), QStringLiteral("输入数据:"), 120, 1560, 1200, 300),
      Label(QStringLiteral("Label6"), QStringLiteral("全年耗用量"), 120, 1920, 1440, 300),
      Label(QStringLiteral("Label7"), QStringLiteral("每次订货费用"), 120, 2280, 1440, 300),
      Label(QStringLiteral("Label8"), QStringLiteral("库存费用"), 120, 2640, 1440, 300),
      Label(QStringLiteral("Label9"), QStringLiteral("计算结果:"), 120, 3000, 1200, 300),
      Label(QStringLiteral("Label10"), QStringLiteral("经济订货次数"), 120, 3360, 1440, 300),
      Label(QStringLiteral("Label11"), QStringLiteral("经济订货数量"), 120, 3720, 1440, 300),
      Label(QStringLiteral("Label12"), QStringLiteral("安全库存量计算"), 3240, 840, 2400, 300,
            {"宋体", 10.5, true}),
      Label(QStringLiteral("Label20"), QStringLiteral("交货期间耗用数量及概率统计表"), 6360, 840,
            6000, 300, {"宋体", 10.5, true}),
      // Room for a refusal that names the box's range and the text typed, over several lines.
      RefusalLabel(kRefusalLabel, 120, 4740, 3000, 1800),
  };
  // These seven labels pair with boxes 6..12 in order; only the last box, the print flag, starts
  // at "0", the others at a blank.
  const char* middle[] = {"全年耗用量", "库存费用",     "缺货成本",      "订货次数",
                          "交货天数",   "统计数据组数", "打印标志1-打印"};
  for (int i = 0; i < 7; ++i) {
    spec.labels.push_back(Label(QStringLiteral("Label%1").arg(13 + i), QString::fromUtf8(middle[i]),
                                3240, 1200 + kRowHeight * i, 1800, 300));
    spec.boxes.push_back(Box(6 + i, 5100, 1200 + kRowHeight * i, 1000, 300,
                             i == 6 ? QStringLiteral("0") : QStringLiteral(" ")));
  }
  // Boxes 1..3 line up with the three input labels at 1920, 2280 and 2640; boxes 4 and 5 line up
  // with the two result labels at 3360 and 3720.
  for (int k = 1; k <= 5; ++k) {
    const double top = k <= 3 ? 1920 + kRowHeight * (k - 1) : 3360 + kRowHeight * (k - 4);
    spec.boxes.push_back(Box(k, 1560, top, 1500, 300, QStringLiteral(" ")));
  }
  for (int grid = 0; grid < 2; ++grid) {
    spec.labels.push_back(Label(QStringLiteral("LabelGrid%1").arg(grid + 1),
                                QStringLiteral("耗用量   概率%          耗用量    概率%"),
                                grid == 0 ? 6360 : 10800, 1200, 4200, 300, {"宋体", 9}));
  }
  // Each table row gets a usage box and, one box width to its right, its percent box.
  for (int row = 1; row <= kSafetyMaxRows; ++row) {
    const double left = GridLeft(row) + GridColumn(row);
    spec.boxes.push_back(
        Box(UsageBox(row), left, GridTop(row), kBoxWidth, 300, QStringLiteral(" ")));
    spec.boxes.push_back(
        Box(PercentBox(row), left + kBoxWidth, GridTop(row), kBoxWidth, 300, QStringLiteral(" ")));
  }
  spec.buttons = {
      shell::SolveButton(QStringLiteral("Command1"), QStringLiteral("存盘计算"), kSafetyReport,
                         3240, 4200, 1800, 480),
      shell::CustomButton(
          kQuickOrderButton, QStringLiteral("订货计算(不存盘)"),
          [](shell::ShellScreen& screen) {
            auto& e = static_cast<shell::EntryScreen&>(screen);
            // Four cells so boxes 1..3 can be indexed directly; cell 0 stays empty.
            std::vector<std::string> cells(4);
            for (int k = 1; k <= 3; ++k) cells[static_cast<size_t>(k)] = e.boxText(k);
            // Only boxes 1..3 are read and nothing is saved; a refusal comes back among the output
            // boxes and lands in the red label.
            ShowCalculation(e, QuickOrderOutput(cells), kRefusalLabel);
            return true;
          },
          120, 4200, 2940, 480),
      shell::ExitButton(QStringLiteral("Command2"), 3240, 4860, 1800, 480),
  };
  // The exit button is last in the list, so back() reaches it and its default caption is replaced.
  spec.buttons.back().caption = QStringLiteral("退 出");
  // Index 0 is the save-and-compute button, so the limits belong to it and not to the quick
  // calculation.
  spec.buttons[0].limits = SafetyLimits();
  // The quick calculation's refusal stands only until D, S or H is corrected.
  spec.build = [](shell::ShellScreen& s) { ClearRefusalOnEdit(s, kRefusalLabel, 3); };
  return spec;
}

// "返回" leads back to the entry screen, where a refused box can be mended.
shell::ResultsScreenSpec SafetyReport() {
  shell::ResultsScreenSpec spec = shell::StandardResultsScreen(
      QStringLiteral("安全库存量分析"), &SafetyResults, kSafetyEntry, "楷体_GB2312", 14.25);
  return spec;
}

}  // namespace

void ShowCalculation(shell::ShellScreen& screen, const core::ResultsOutput& output,
                     const char* refusal) {
  // The label is found by object name; when none exists, only the boxes are updated. Clearing
  // first keeps an earlier refusal from standing beside a new outcome that has none.
  if (auto* label = screen.findChild<QLabel*>(QString::fromUtf8(refusal))) label->clear();
  screen.showBoxes(output.boxes);
}

void ClearRefusalOnEdit(shell::ShellScreen& screen, const char* refusal, int lastBox) {
  // The cast requires that this runs only on an entry screen being built.
  auto& entry = static_cast<shell::EntryScreen&>(screen);
  auto* label = entry.findChild<QLabel*>(QString::fromUtf8(refusal));
  // Every box 1..lastBox is wired to the same label, so editing any one of them removes the
  // message.
  for (int k = 1; k <= lastBox; ++k) shell::ClearMessageOnEdit(label, {entry.box(k)});
}

shell::LabelSpec RefusalLabel(const char* name, double left, double top, double width,
                              double height) {
  // The label starts with empty text and is filled only when a calculation refuses.
  return Label(QString::fromUtf8(name), QString(), left, top, width, height,
               {"宋体", 10.5, false, kRefusalRedBgr});
}

void AddStockanScreens(shell::ShellProgram& program) {
  program.addMainScreen(kMainScreen, MainScreen());
  program.addScreen(kHelpScreen, HelpScreen());
  program.addEntryScreen(kSafetyEntry, SafetyEntry());
  program.addResultsScreen(kSafetyReport, SafetyReport());
  // The deterministic branch and the single-period screen are added after the safety screens, all
  // to the same program.
  AddModelScreens(program);
  AddSinglePeriodScreen(program);
}

}  // namespace stochastic::stockan_ui
