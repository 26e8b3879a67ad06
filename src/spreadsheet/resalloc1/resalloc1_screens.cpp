#include "spreadsheet/resalloc1/resalloc1_screens.h"

#include <iterator>

#include "platform/drawn_picture.h"
#include "platform/line_control.h"
#include "platform/twips.h"
#include "spreadsheet/edition_screens/edition_screens.h"
#include "spreadsheet/resalloc1_results.h"

namespace spreadsheet::resalloc1_ui {

namespace {

// The example table in twips of the start screen: the corner cell, then one column for each
// number of units 0 to 4; a header row (the units' number over its "单位" box), then one row
// for each project. The picture covers the grid and its last lines.
constexpr double kTableLeft = 600, kTableTop = 8280;
constexpr double kCornerWidth = 1440, kUnitWidth = 1152;
constexpr double kHeaderHeight = 600, kRowHeight = 420;
constexpr double kUnitBoxWidth = 960, kUnitBoxTop = 300, kUnitBoxHeight = 270;
constexpr int kUnits = 5;

// clang-format off
const char* const kProfits[][kUnits] = {{"0", "5", "12", "19", "25"},
                                        {"0", "10", "18", "24", "28"},
                                        {"0", "6", "17", "24", "26"},
                                        {"0", "15", "20", "24", "27"}};
// clang-format on
constexpr int kProjects = static_cast<int>(std::size(kProfits));

double TableWidth() { return kCornerWidth + kUnitWidth * kUnits; }
double TableHeight() { return kHeaderHeight + kRowHeight * kProjects; }
double UnitLeft(int unit) { return kTableLeft + kCornerWidth + kUnitWidth * unit; }

void AddExampleTable(shell::ShellScreen& screen) {
  const platform::TablePicture table = ExampleTable();
  auto* picture =
      platform::AddPicture(&screen, kExampleTable, kTableLeft, kTableTop, table.design.width(),
                           table.design.height(), platform::TablePictureDrawing(table));
  picture->lower();  // under the corner caption and the header boxes
  const double cornerRight = kTableLeft + kCornerWidth, headerBottom = kTableTop + kHeaderHeight;
  platform::AddLine(&screen, kCornerDiagonal, kTableLeft, kTableTop, cornerRight, headerBottom);
  platform::AddLine(&screen, kCornerRightEdge, cornerRight, kTableTop, cornerRight, headerBottom);
  platform::AddLine(&screen, kCornerBottomEdge, kTableLeft, headerBottom, cornerRight,
                    headerBottom);
}

ui::EditionScreens Resalloc1() {
  ui::EditionScreens e = ui::EditionFor(Resalloc1Pages());
  e.caption = QStringLiteral("投资分配");
  e.title = QStringLiteral("           资源分配求解程序");
  e.inputCaption = QStringLiteral("数据输入");
  e.solveCaption = QStringLiteral("资源分配求解按钮");
  e.stepTwo = QStringLiteral(
      "   第二步是把原始数据输入到EXCEL表格中去。点击“数据输入”进入EXCEL表，然后按要求填写。"
      "数据输入结束后,另存于\"RESALLOC??\"，这里\"??\"表示工作表文件编号,为1-2个数字或符号,退出。");
  e.stepThree = QStringLiteral(
      "   第三步是计算。把新工作表编号\"??\"填入黄色文本框,再点击“求解按钮”，程序显示原始数据,"
      "接下显示各项目的投资额。");
  // The annotated example profit table below the hints: "投资额" above the corner's diagonal,
  // a "单位" box under each number of units.
  const platform::TextStyle caption{"楷体_GB2312", 10.5, true, 0x000000C0};
  e.extraLabels = {
      {QStringLiteral("Label12"), QStringLiteral("投资收益表(表中的数据为利润)"), 600, 7800, 6000,
       420, caption},
      {QStringLiteral("Label11"), QStringLiteral("投资额"), kTableLeft + 760, kTableTop + 10, 670,
       270, caption},
      {QStringLiteral("Label7"),
       QStringLiteral("这里投资总额为4"),
       9000,
       8280,
       3600,
       420,
       {"楷体_GB2312", 10.5, true, ui::kNoteMagenta}},
  };
  for (int i = 0; i < kUnits; ++i) {
    e.extraLabels.push_back({UnitHeaderName(i),
                             QStringLiteral("   单位"),
                             UnitLeft(i) + (kUnitWidth - kUnitBoxWidth) / 2,
                             kTableTop + kUnitBoxTop,
                             kUnitBoxWidth,
                             kUnitBoxHeight,
                             {"宋体", 9, false, -1, 0x00FFFFFF}});
  }
  e.addToStart = &AddExampleTable;
  return e;
}

}  // namespace

QString UnitHeaderName(int unit) { return QStringLiteral("Label10_%1").arg(unit); }

platform::TablePicture ExampleTable() {
  platform::TablePicture t;
  // One pixel more than the grid, so its right and bottom lines lie inside the picture.
  t.design =
      QSizeF(TableWidth() + platform::kTwipsPerPixel, TableHeight() + platform::kTwipsPerPixel);
  t.columns.push_back(kCornerWidth);
  t.columns.insert(t.columns.end(), kUnits, kUnitWidth);
  t.rows.push_back(kHeaderHeight);
  t.rows.insert(t.rows.end(), kProjects, kRowHeight);
  t.face = "宋体";
  t.points = 10.5;
  // The corner's diagonal and inner edges are the screen's lines; "投资额" is its label.
  t.cornerEdges = false;
  t.belowDiagonal = QStringLiteral("项目");
  std::vector<platform::TableCell> header(1);
  for (int i = 0; i < kUnits; ++i) {
    header.push_back({QString::number(i), Qt::black, Qt::AlignHCenter | Qt::AlignTop});
  }
  t.cells.push_back(header);
  for (int j = 0; j < kProjects; ++j) {
    std::vector<platform::TableCell> row{{QStringLiteral("项目%1").arg(j + 1)}};
    for (const char* profit : kProfits[j]) row.push_back({QString::fromUtf8(profit)});
    t.cells.push_back(row);
  }
  return t;
}

void AddResalloc1Screens(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app) {
  static const ui::EditionScreens edition = Resalloc1();
  ui::AddEditionScreens(program, edition, std::move(app));
}

}  // namespace spreadsheet::resalloc1_ui
