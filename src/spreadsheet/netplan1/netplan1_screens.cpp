#include "spreadsheet/netplan1/netplan1_screens.h"

#include "routes/netplan_types.h"
#include "spreadsheet/edition_screens/edition_screens.h"
#include "spreadsheet/netplan1_edition.h"

namespace spreadsheet::netplan1_ui {

namespace {

constexpr long long kMagenta = ui::kNoteMagenta;
constexpr long long kWhite = 0x00FFFFFF;

// The legend of the drawing places: five rows of place numbers on a white area.
std::vector<shell::LabelSpec> PlaceLegend() {
  const platform::TextStyle numbers = {"宋体", 12, true, kMagenta};
  // The caption stands left of the legend, beside its first row: above it, it would share a
  // line with the last hint line.
  std::vector<shell::LabelSpec> labels = {
      shell::Label(QStringLiteral("Label8"), QStringLiteral("结点的图位编号"), 3360, 7800, 2040,
                   330, {"宋体", 12, true, kMagenta}),
      shell::Label(QStringLiteral("Label11"), QString(), 5520, 7560, 6735, 3135,
                   {"宋体", 9, false, -1, kWhite}),
  };
  // clang-format off
  const struct { int index; double top; const char* text; } rows[] = {
      {0, 7800, "1     6     11      16      21      26"},
      {3, 8280, "2     7     12      17      22      27"},
      {4, 8760, "3     8     13      18      23      28"},
      {1, 9240, "4     9     14      19      24      29"},
      {2, 9720, "5    10     15      20      25      30"},
  };
  // clang-format on
  for (const auto& row : rows) {
    labels.push_back(shell::Label(QStringLiteral("Label10_%1").arg(row.index),
                                  QString::fromUtf8(row.text), 5760, row.top, 6495, 375, numbers));
  }
  return labels;
}

// The network read by a solve press, solved once; its report with the presses since.
ui::PressedReport ReadNetwork(sheet::Workbook& workbook) {
  auto result = std::make_shared<const routes::NetResult>(SolveNetplan(ReadNetplanSheet(workbook)));
  return [result](const std::vector<int>& presses) {
    std::vector<routes::NetButton> buttons;
    for (const int press : presses) buttons.push_back(static_cast<routes::NetButton>(press));
    return NetplanReport(*result, buttons);
  };
}

ui::EditionScreens Netplan1() {
  ui::EditionScreens e = ui::EditionFor(Netplan1Pages());  // its first page: Form2's load
  e.caption = QStringLiteral("投资分配");
  e.title = QStringLiteral("        网络分析(统筹方法)程序");
  e.inputCaption = QStringLiteral("数据输入");
  e.solveCaption = QStringLiteral("网络分析按钮");
  e.stepTwo = QStringLiteral(
      "   第二步是把原始数据输入到EXCEL表格中去。点击“数据输入”进入EXCEL表，然后按要求填写。"
      "数据输入结束后,另存于\"NETPLAN??\"，这里\"??\"表示工作表文件编号,为1-2个数字或符号,退出。");
  e.stepThree = QStringLiteral(
      "   第三步是计算。把新工作表编号\"??\"填入黄色文本框,再点击“网络分析按钮”，进入计算程序，"
      "屏幕显示网络图形,还可以显示最短路径和关键路径。");
  e.extraLabels = PlaceLegend();
  e.resultsPoints = 15.75;
  e.resultsBackBgr = 0x00C0E0FF;
  e.resultsButtonName = kExitButton;
  e.resultsButtonCaption = QStringLiteral("退出");
  e.resultsReturns = false;
  // The drawing covers the screen (its places reach y 9200 and the title y 9700); the
  // buttons stand on it at the right.
  e.resultsCanvasTop = 0;
  e.resultsCanvasHeight = 10800;
  // "退出" ends above the drawing's rule (y 2000), which ran under its foot at y 1560.
  e.resultsButtonPlace = {12600, 1440, 2175, 495};
  e.resultsButtonStyle = platform::TextStyle{"楷体_GB2312", 15.75, true};
  e.resultsPresses = {
      {kCriticalButton, QStringLiteral("求关键路径"), kNetplanButtonsLeft, 120, 2175, 495,
       static_cast<int>(routes::NetButton::kCritical)},
      {kShortestButton, QStringLiteral("求最短路径"), kNetplanButtonsLeft, 840, 2175, 495,
       static_cast<int>(routes::NetButton::kShortest)},
  };
  e.readPressable = &ReadNetwork;
  return e;
}

}  // namespace

void AddNetplan1Screens(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app) {
  static const ui::EditionScreens edition = Netplan1();
  ui::AddEditionScreens(program, edition, std::move(app));
}

}  // namespace spreadsheet::netplan1_ui
