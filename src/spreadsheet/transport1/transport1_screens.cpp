#include "spreadsheet/transport1/transport1_screens.h"

#include <iterator>
#include <numeric>

#include "platform/drawn_picture.h"
#include "platform/twips.h"
#include "spreadsheet/edition_screens/edition_screens.h"
#include "spreadsheet/transport1_edition.h"

namespace spreadsheet::transport1_ui {

namespace {

// The example table beside its note, in twips of the start screen: the corner cell, a column
// for each demand point and the supplies' column; a header row, a row for each supply point
// and the demands' row. The picture covers the grid and its last lines.
constexpr double kTableLeft = 7800, kTableTop = 8640;
constexpr double kCornerWidth = 1320, kPointWidth = 720, kSupplyWidth = 1080;
constexpr double kHeaderHeight = 600, kRowHeight = 360;

// The example of the note (and of the shipped workbook): unit costs by supply point, the
// supplies and the demands.
// clang-format off
constexpr int kCosts[][4] = {{3, 1, 4, 5},
                             {7, 3, 8, 6},
                             {2, 3, 9, 2}};
// clang-format on
constexpr int kSupplies[] = {50, 50, 75};
constexpr int kDemands[] = {40, 55, 60, 20};
constexpr int kSupplyPoints = static_cast<int>(std::size(kSupplies));
constexpr int kDemandPoints = static_cast<int>(std::size(kDemands));
static_assert(std::size(kCosts) == std::size(kSupplies) && std::size(kCosts[0]) == kDemandPoints);
const QColor kAmountInk(0x00, 0x00, 0xA0);  // the supplies and demands, apart from the costs

void AddExampleTable(shell::ShellScreen& screen) {
  const platform::TablePicture table = ExampleTable();
  platform::AddPicture(&screen, kExampleTable, kTableLeft, kTableTop, table.design.width(),
                       table.design.height(), platform::TablePictureDrawing(table));
}

ui::EditionScreens Transport1() {
  ui::EditionScreens e = ui::EditionFor(Transport1Pages());
  e.caption = QStringLiteral("投资分配");
  e.title = QStringLiteral("         运输规划计算程序");
  e.subtitle = QStringLiteral("                         (利用EXCEL数据)");
  e.inputCaption = QStringLiteral("数据输入");
  e.solveCaption = QStringLiteral("运输规划(极小)求解按钮");
  e.modelLine = QStringLiteral(
      "   2.这里的运输规划问题是指可以化为运输表形式的一类问题。本程序按极小模型处理。"
      "要求化为平衡运输问题，即总供应量等于总需求量。");
  e.stepsHeading = QStringLiteral("   3.计算操作分为三步：");
  e.stepTwo = QStringLiteral(
      "   第二步是把运输规划问题的数据输入到EXCEL表格中去。点击“数据输入”进入EXCEL表，然后按要求填写。"
      "数据输入结束后,另存于\"TRANSPORT??\"，这里\"??\"表示工作表文件编号,为1-2个数字或符号,退出。");
  e.stepThree = QStringLiteral(
      "   第三步是计算。把新工作表编号\"??\"填入黄色文本框,再点击“求解按钮”，进入EXCEL界面，"
      "在原始数据下面将显示最优解数据。");
  // The note beside the example transportation table (unit costs, supplies right, demands
  // below, the total in the corner).
  e.extraLabels = {
      {QStringLiteral("Label10"),
       QStringLiteral("  右面运输表的含义为:3个起点站,对应的供应量为50、50，75；4个终点站，"
                      "对应的需求量为40、55、60、20；表格中央的数据表示各站间的单位运输成本。"),
       600,
       8640,
       6600,
       1680,
       {"楷体_GB2312", 10.5, true, ui::kNoteMagenta}},
  };
  e.addToStart = &AddExampleTable;
  return e;
}

}  // namespace

platform::TablePicture ExampleTable() {
  platform::TablePicture t;
  t.columns.push_back(kCornerWidth);
  t.columns.insert(t.columns.end(), kDemandPoints, kPointWidth);
  t.columns.push_back(kSupplyWidth);
  t.rows.push_back(kHeaderHeight);
  t.rows.insert(t.rows.end(), kSupplyPoints + 1, kRowHeight);
  // One pixel more than the grid, so its right and bottom lines lie inside the picture.
  t.design = QSizeF(std::accumulate(t.columns.begin(), t.columns.end(), 0.0),
                    std::accumulate(t.rows.begin(), t.rows.end(), 0.0)) +
             QSizeF(platform::kTwipsPerPixel, platform::kTwipsPerPixel);
  t.face = "宋体";
  t.points = 10.5;
  t.cornerDiagonal = true;
  t.aboveDiagonal = QStringLiteral("终点站");
  t.belowDiagonal = QStringLiteral("起点站");
  std::vector<std::vector<platform::TableCell>> costs;
  for (const auto& row : kCosts) {
    costs.emplace_back();
    for (const int cost : row) costs.back().push_back({QString::number(cost)});
  }
  std::vector<platform::TableCell> supplies, demands;
  for (const int supply : kSupplies) supplies.push_back({QString::number(supply), kAmountInk});
  for (const int demand : kDemands) demands.push_back({QString::number(demand), kAmountInk});
  // The balanced total: supply and demand alike.
  const int total = std::accumulate(std::begin(kSupplies), std::end(kSupplies), 0);
  t.cells = platform::NumberedTableCells(costs, QStringLiteral("供应量"), supplies,
                                         QStringLiteral("需求量"), demands,
                                         {QString::number(total), Qt::red});
  return t;
}

void AddTransport1Screens(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app) {
  static const ui::EditionScreens edition = Transport1();
  ui::AddEditionScreens(program, edition, std::move(app));
}

}  // namespace spreadsheet::transport1_ui
