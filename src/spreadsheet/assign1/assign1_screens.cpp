#include "spreadsheet/assign1/assign1_screens.h"

#include <iterator>

#include "platform/drawn_picture.h"
#include "platform/line_control.h"
#include "spreadsheet/assign1_edition.h"
#include "spreadsheet/edition_screens/edition_screens.h"

namespace spreadsheet::assign1_ui {

namespace {

// The example sheet below the hints, in twips: the picture (7410 by 2790) with its title above
// the grid; the grid's corner cell, four task columns and "人员数"; the header row, four
// persons and "任务数".
constexpr double kPictureLeft = 4200, kPictureTop = 7800;
constexpr double kPictureWidth = 7410, kPictureHeight = 2790;
constexpr double kGridLeft = 480, kGridTop = 480;  // within the picture
constexpr double kCornerWidth = 1440, kTaskWidth = 900, kCountWidth = 1410;
constexpr double kHeaderHeight = 600, kRowHeight = 276;

// clang-format off
const char* const kCosts[][4] = {{"4", "8", "7", "9"},
                                 {"3", "6", "7", "8"},
                                 {"3", "1", "4", "8"},
                                 {"3", "3", "5", "6"}};
// clang-format on
constexpr int kSize = static_cast<int>(std::size(kCosts));
const QColor kCostInk(0x80, 0x00, 0x80);  // purple, as the note under the table says

void AddExampleTable(shell::ShellScreen& screen) {
  auto* picture =
      platform::AddPicture(&screen, kExampleTable, kPictureLeft, kPictureTop, kPictureWidth,
                           kPictureHeight, platform::TablePictureDrawing(ExampleTable()));
  picture->lower();  // under the note
  const double left = kPictureLeft + kGridLeft, top = kPictureTop + kGridTop;
  platform::AddLine(&screen, kCornerDiagonal, left, top, left + kCornerWidth, top + kHeaderHeight);
}

ui::EditionScreens Assign1() {
  ui::EditionScreens e = ui::EditionFor(Assign1Pages());
  e.caption = QStringLiteral("投资分配");
  e.title = QStringLiteral("           任务指派求解程序");
  e.inputCaption = QStringLiteral("数据输入");
  e.solveCaption = QStringLiteral("任务指派(极小)求解按钮");
  e.stepTwo = QStringLiteral(
      "   第二步是把原始数据输入到EXCEL表格中去。点击“数据输入”进入EXCEL表，然后按要求填写。"
      "数据输入结束后,另存于\"ASSIGN??\"，这里\"??\"表示工作表文件编号,为1-2个数字或符号,退出。");
  e.stepThree = QStringLiteral(
      "   第三步是计算。把新工作表编号\"??\"填入黄色文本框,再点击“求解按钮”，程序显示原始数据,"
      "接下显示最优解数据。");
  // The note on the picture's white, under the table.
  e.extraLabels.push_back({QStringLiteral("Label7"),
                           QStringLiteral("表格中间的紫色数字表示成本"),
                           4800,
                           kPictureTop + kPictureHeight - 300,
                           4200,
                           300,
                           {"楷体_GB2312", 10.5, true, -1, 0x00FFFFFF}});
  e.addToStart = &AddExampleTable;
  return e;
}

}  // namespace

platform::TablePicture ExampleTable() {
  platform::TablePicture t;
  t.design = QSizeF(kPictureWidth, kPictureHeight);
  t.origin = QPointF(kGridLeft, kGridTop);
  t.columns.push_back(kCornerWidth);
  t.columns.insert(t.columns.end(), kSize, kTaskWidth);
  t.columns.push_back(kCountWidth);
  t.rows.push_back(kHeaderHeight);
  t.rows.insert(t.rows.end(), kSize + 1, kRowHeight);
  t.title = QStringLiteral("指派问题系数矩阵");
  // The corner's diagonal is the screen's line Line2.
  t.aboveDiagonal = QStringLiteral("任务");
  t.belowDiagonal = QStringLiteral("人员");
  std::vector<std::vector<platform::TableCell>> costs;
  for (const auto& row : kCosts) {
    costs.emplace_back();
    for (const char* cost : row) costs.back().push_back({QString::fromUtf8(cost), kCostInk});
  }
  // Each person takes one task, and each task one person.
  const std::vector<platform::TableCell> ones(kSize, {QStringLiteral("1")});
  t.cells = platform::NumberedTableCells(costs, QStringLiteral("人员数"), ones,
                                         QStringLiteral("任务数"), ones, {QString::number(kSize)});
  return t;
}

void AddAssign1Screens(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app) {
  static const ui::EditionScreens edition = Assign1();
  ui::AddEditionScreens(program, edition, std::move(app));
}

}  // namespace spreadsheet::assign1_ui
