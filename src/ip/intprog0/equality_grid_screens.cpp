// Form3 and Form6: the equality grid for a problem in standard form (maximisation, equality
// rows), on the Zghs file and on Zs.dat.
#include <string>
#include <vector>

#include "core/full_width.h"
#include "core/number_text.h"
#include "ip/equality_grid_input.h"
#include "ip/intprog0/intprog0_screens.h"
#include "ip/intprog0/screen_parts.h"

namespace ip::intprog0_ui {
namespace {

using shell::ButtonSpec;

constexpr double kGridHeight = 11250;
constexpr double kBoxWidth = 735;
constexpr double kBoxHeight = 300;
constexpr int kGridColumns = 20;
constexpr int kLastGridRow = 19;
constexpr double kHeaderTop = 840;
constexpr double kSecondHeaderTop = 1320;

double BoxLeft(int c) { return 600 + 720.0 * (c - 1); }
// Grid row 0 at 2400, rows 1..19 from 3480; row 20 holds the boxes that take no data.
double BoxTop(int r) { return r == 0 ? 2400 : 3480 + 360.0 * (r - 1); }

shell::BoxSpec Box(int index, double left, double top, double width, const QString& text) {
  shell::BoxSpec b;
  b.index = index;
  b.left = left;
  b.top = top;
  b.width = width;
  b.height = kBoxHeight;
  b.text = text;
  return b;
}

// Boxes 1..N and each row's coefficients &H80FFFF, its right-hand side &HC0E0FF: `counts` are
// N and M as EqualityGridCountLimits() reads them. Colours are set, never taken back.
void ColourCells(shell::EntryScreen& entry, const std::vector<int>& counts) {
  const int n = counts[0];
  const int m = counts[1];
  for (int c = 1; c <= n; ++c) entry.setBoxBackBgr(c, kGridValueBgr);
  for (int r = 1; r <= m; ++r) {
    for (int c = 1; c <= n; ++c) entry.setBoxBackBgr(kGridColumns * r + c, kGridValueBgr);
    entry.setBoxBackBgr(kGridColumns * r + n + 1, kGridRhsBgr);
  }
}

// N0 reading below 1 becomes "???" on red; one typed in full-width characters ("２", which
// reads 0) keeps its text on red, for the solve's check to say why it is refused.
void MarkN0BelowOne(shell::EntryScreen& entry) {
  const std::string n0 = entry.boxText(kGridN0Box);
  if (core::ParseNumber(n0) >= 1) return;
  if (!core::HoldsFullWidth(n0)) entry.setBoxText(kGridN0Box, QStringLiteral("???"));
  entry.setBoxBackBgr(kGridN0Box, kRedBgr);
}

struct GridScreenTexts {
  QString caption;
  std::vector<shell::LabelSpec> titles;
  QString requirement;
  QString steps;
  QString objectiveNote;
  bool headerIndexTexts;  // Form3's header boxes show their own index numbers at start
};

shell::EntryScreenSpec GridSpec(const GridScreenTexts& texts) {
  shell::EntryScreenSpec spec;
  spec.caption = texts.caption;
  spec.height = kGridHeight;
  spec.labels = texts.titles;
  const platform::TextStyle plain{"宋体", 10.5};
  const platform::TextStyle bold{"宋体", 10.5, true};
  const std::vector<shell::LabelSpec> common = {
      Label(QStringLiteral("LabelFirst"), QStringLiteral("首选"), 120, 60, 600, 240, {"宋体", 8}),
      Label(QStringLiteral("LabelSpare"), QStringLiteral("备用"), 14400, 60, 600, 240, {"宋体", 8}),
      Label(QStringLiteral("Label3"), QStringLiteral("变量个数"), 600, kHeaderTop + 30, 1140, 300,
            plain),
      Label(QStringLiteral("Label4"), QStringLiteral("约束条件个数"), 2700, kHeaderTop + 30, 1440,
            300, plain),
      Label(QStringLiteral("Label5"), QStringLiteral("原始变量个数"), 5220, kHeaderTop + 30, 1560,
            300, plain),
      Label(QStringLiteral("Label6"), QStringLiteral("题目"), 600, kSecondHeaderTop + 30, 1140, 300,
            plain),
      Label(QStringLiteral("Label7"), QStringLiteral("打印标志"), 5640, kSecondHeaderTop + 30, 1140,
            300, plain),
      Label(QStringLiteral("Label8"), texts.requirement, 600, 1660, 14000, 240, plain),
      Label(QStringLiteral("Label9"), texts.steps, 600, 1900, 14400, 240, plain),
      // Down to the objective's boxes: drawn smaller (1024 x 768), the bold line keeps its feet.
      Label(QStringLiteral("Label10"), QStringLiteral("目标函数系数"), 600, 2140, 1800, 260, bold),
      Label(QStringLiteral("Label11"), texts.objectiveNote, 2520, 2140, 12000, 240, plain),
      Label(QStringLiteral("Label12"), QStringLiteral("约束方程矩阵系数"), 600, 2820, 2400, 240,
            bold),
      Label(QStringLiteral("Label13"),
            QStringLiteral(
                "提示：每个约束方程填写一行（Aj1, Aj2, ..., Ajn, Bj )，只适用于等式约束。"),
            600, 3100, 14000, 240, plain),
  };
  spec.labels.insert(spec.labels.end(), common.begin(), common.end());
  for (int r = 1; r <= kLastGridRow; ++r) {
    spec.labels.push_back(Label(QStringLiteral("LabelRow%1").arg(r), QString::number(r), 240,
                                BoxTop(r), 330, kBoxHeight, {"宋体", 9}));
  }

  for (int k = 1; k <= 400; ++k) {
    const int r = (k - 1) / kGridColumns;
    const int c = k - kGridColumns * r;
    // The objective row has no right-hand side: box 20 says so at start.
    spec.boxes.push_back(
        Box(k, BoxLeft(c), BoxTop(r), kBoxWidth, k == 20 ? QStringLiteral("   空") : QString()));
  }
  // Boxes 401..413 and 415 (a partial row below row 19) and box 0 exist but take no data.
  for (int k = 401; k <= 415; ++k) {
    if (k == kGridN0Box) continue;
    spec.boxes.push_back(Box(k, BoxLeft(k - 400), BoxTop(kLastGridRow + 1), kBoxWidth, QString()));
  }
  spec.boxes.push_back(
      Box(0, BoxLeft(kGridColumns), BoxTop(kLastGridRow + 1), kBoxWidth, QString()));
  auto header = [&texts](const char* start) {
    return texts.headerIndexTexts ? QString::fromLatin1(start) : QString();
  };
  spec.boxes.push_back(Box(kGridVariablesBox, 1800, kHeaderTop, kBoxWidth, header("417 ")));
  spec.boxes.push_back(Box(kGridRowsBox, 4200, kHeaderTop, kBoxWidth, header(" 418")));
  spec.boxes.push_back(Box(kGridN0Box, 6840, kHeaderTop, kBoxWidth, header(" 414")));
  spec.boxes.push_back(Box(kGridTitleBox, 1800, kSecondHeaderTop, 3615, header(" 419")));
  // The print flag shows " 0" whenever the screen has loaded, in every data mode: the user
  // sets it anew before each save.
  spec.boxes.push_back(Box(kGridPrintBox, 6840, kSecondHeaderTop, kBoxWidth, QStringLiteral(" 0")));

  // Data mode 1: every box but the print flag becomes empty text.
  spec.clearRanges = {{1, kGridPrintBox - 1}, {kGridPrintBox + 1, kGridLastBox}};
  spec.header = {shell::HeaderField{QStringLiteral("Text2_417")},
                 shell::HeaderField{QStringLiteral("Text2_418")},
                 shell::HeaderField{QStringLiteral("Text2_419")},
                 shell::HeaderField{QStringLiteral("Text2_414")},
                 shell::HeaderField{QStringLiteral("Text2_416"), false}};
  spec.title = {QStringLiteral("Text2_%1").arg(kGridTitleBox), QStringLiteral("题目")};
  spec.lastRecord = 81;
  // Counts loaded beyond the grid leave it uncoloured, for the buttons to say why.
  spec.afterLoad = [](shell::EntryScreen& entry, const core::Record&) {
    MarkN0BelowOne(entry);
    if (const auto counts = shell::HeldCounts(entry, EqualityGridCountLimits()))
      ColourCells(entry, *counts);
  };
  return spec;
}

ButtonSpec ColourButton() {
  return shell::CustomButton(
      kGridColourButton, QStringLiteral("文本框标色"),
      [](shell::ShellScreen& screen) {
        return ColourEqualityGrid(static_cast<shell::EntryScreen&>(screen));
      },
      8400, 780, 1920, 450);
}

// A button to Form5, which refuses a box beyond the branching limits before saving.
ButtonSpec Branching(const QString& name, const QString& caption, double left, double top,
                     double width, double height) {
  ButtonSpec b = shell::SolveButton(name, caption, kBranchingScreen, left, top, width, height);
  b.limits = EqualityGridLimits(EqualityGridScreen::kBranching);
  return b;
}

}  // namespace

bool ColourEqualityGrid(shell::EntryScreen& entry) {
  MarkN0BelowOne(entry);
  const auto counts = shell::CheckCounts(entry, EqualityGridCountLimits());
  if (counts) ColourCells(entry, *counts);
  return counts.has_value();
}

shell::EntryScreenSpec GridEntryScreen() {
  GridScreenTexts texts;
  texts.caption = QStringLiteral("元");
  texts.titles = {
      Label(QStringLiteral("Label1"), QStringLiteral("整数规划程序数据录入与修改"), 3600, 0, 8400,
            480, {"黑体", 16, true}),
      Label(QStringLiteral("Label2"), QStringLiteral(" 整数规划数据录入与修改"), 9600, 420, 4200,
            360, {"宋体", 12}),
  };
  texts.requirement =
      QStringLiteral("（旧版程序要求：目标函数要化为极大形式，约束条件要化为等式。）");
  texts.steps = QStringLiteral(
      "操作步骤：输入变量个数→输入约束个数→选极大极小→确认第一行设置→输入其它参数→计算求解→--");
  texts.objectiveNote = QStringLiteral("(变量个数应小于20。如果变量数目更多，建议使用EXCEL程序）");
  texts.headerIndexTexts = true;
  shell::EntryScreenSpec spec = GridSpec(texts);
  spec.stem = QStringLiteral("Zghs");
  // Each solve button refuses a box beyond its screen's limits before anything is saved.
  ButtonSpec cuts = shell::SolveButton(kCuttingPlaneButton, QStringLiteral("割平面法"),
                                       kCuttingPlaneScreen, 10440, 780, 1920, 450);
  cuts.limits = EqualityGridLimits(EqualityGridScreen::kCuttingPlanes);
  spec.buttons = {
      ColourButton(),
      cuts,
      Branching(kBranchingButton, QStringLiteral("序列分支法"), 12480, 780, 1920, 450),
      Branching(kEliminationButton, QStringLiteral("消元法"), 14520, 10740, 540, 270),
      shell::ExitButton(kExitButton, 12480, 1260, 1920, 450),
  };
  return spec;
}

shell::EntryScreenSpec SecondGridEntryScreen() {
  GridScreenTexts texts;
  texts.caption = QStringLiteral("元");
  texts.titles = {
      Label(QStringLiteral("Label1"), QStringLiteral("           整数规划数据录入与修改"), 1800, 0,
            10200, 480, {"黑体", 16, true}),
      Label(QStringLiteral("Label2"), QStringLiteral("（目标函数要化为极大形式）"), 9600, 420, 4200,
            360, {"宋体", 12})};
  texts.requirement = QString();
  texts.steps = QStringLiteral(
      "操作步骤：输入变量个数→输入约束个数→选极大极小→标色→输入其它参数→计算求解→--");
  texts.objectiveNote = QStringLiteral("(原始变量个数应小于14）");
  texts.headerIndexTexts = false;
  shell::EntryScreenSpec spec = GridSpec(texts);
  spec.stem = QStringLiteral("Zs");
  spec.fixedSlotText = std::string();  // Zs.dat, whatever the main screen says
  spec.buttons = {
      ColourButton(),
      Branching(kEliminationButton, QStringLiteral("序列消元法"), 10440, 780, 1920, 450),
      shell::ExitButton(kExitButton, 12480, 1260, 1920, 450),
  };
  return spec;
}

}  // namespace ip::intprog0_ui
