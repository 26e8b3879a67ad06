/*
 * Builds VEHSCHED0's four screens as specs for the shell: a main screen, a help screen carrying
 * the distance-grid figure, an entry screen, and a results screen that shows VehSchedResults'
 * output. The entry screen holds the node count, a lower-triangle distance grid of 20 by 20 boxes,
 * a demand per node, the capacity and a few hidden boxes. Its build and afterLoad hooks recolour
 * the grid from the node count and refresh the data file's name. The plan button carries VehLimits
 * and a hook that writes that name into its box. AddVehSchedScreens registers all four under the
 * header's names.
 */
#include "transport/vehsched0/vehsched0_screens.h"

#include <QLineEdit>
#include <filesystem>

#include "core/number_text.h"
#include "platform/twips.h"
#include "transport/vehsched0/vehsched_help_figure.h"
#include "transport/vehsched_method.h"
#include "transport/vehsched_results.h"
#include "transport/vehsched_types.h"

namespace transport::vehsched0_ui {
namespace {

using shell::Box;
using shell::Label;

// Screen size in the same units as every left, top, width and height below; the help figure's
// rectangle goes through platform::TwipsRect in these units too.
constexpr double kWidth = 19080;
constexpr double kHeight = 11010;
// Colours are packed 0xBBGGRR: kScreenBgr has red FF, green C0 and blue 80, the orange the red
// text must read on, while kBlueText's FF sits in the blue byte.
constexpr uint32_t kScreenBgr = 0x80C0FF;
constexpr uint32_t kGreenBgr = 0xC0FFC0;
constexpr uint32_t kWhiteBgr = 0xFFFFFF;
// The entry screen's red, dark enough to read on its orange; the help screen's, on its yellow.
constexpr long long kRedText = 0x0000A0;
constexpr long long kHelpRedText = 0x0000C0;
constexpr uint32_t kBlueText = 0xFF0000;
constexpr int kNewDataNodes = 8;
// MarkTriangle stops below this row, so at most rows 1..19 turn green.
constexpr int kGridRows = 20;

// The grid cell of row i, column c (the distance between customer i and node c-1).
int Cell(int row, int column) { return 20 * (row - 1) + column; }

shell::MainScreenSpec MainScreen() {
  const platform::TextStyle kai = {"楷体_GB2312", 10.5, true};
  const platform::TextStyle blue = {"楷体_GB2312", 10.5, true, kBlueText};
  shell::MainScreenSpec spec = shell::StandardMainScreen(
      QStringLiteral("车辆调度"),
      {Label(QStringLiteral("Label1"), QStringLiteral("        Marovek(动态规划应用程序)"), 600,
             240, 8400, 420, kai),
       Label(QStringLiteral("Label2"), QStringLiteral("车辆调度程序"), 2400, 720, 6000, 720,
             {"楷体_GB2312", 26, true, 0xFF0000})},
      kEntryScreen);
  spec.width = kWidth;
  spec.modeLeft = 600;
  spec.slotLeft = 4800;
  // The typed file number box Text6 is read only when no slot is ticked.
  spec.modeTop = spec.slotTop = 2160;
  spec.typedNumber = shell::TypedNumberRule::kWhenNoSlotTicked;
  spec.typedBoxName = kTypedNumberBox;
  spec.typedLeft = 10080;
  spec.typedTop = 4200;
  // The two standard buttons and the help button stand in one row at top 6000, at lefts 600, 3300
  // and 6000.
  spec.buttons[0].left = 600;
  spec.buttons[0].top = 6000;
  spec.buttons[1].left = 3300;
  spec.buttons[1].top = 6000;
  spec.buttons.push_back(shell::ChangeButton(kHelpButton, QStringLiteral("数据格式说明"),
                                             kHelpScreen, 6000, 6000, 2400, 720));
  spec.labels.push_back(Label(QStringLiteral("Label3"),
                              QStringLiteral(" 1.选择输入新数据时，请输入结点个数。"), 600, 7200,
                              8400, 420, blue));
  spec.labels.push_back(
      Label(QStringLiteral("Label4"),
            QStringLiteral(" 2.结点之间的距离数据输入格式，请查看“数据格式说明”。"), 600, 7680,
            8400, 420, blue));
  spec.labels.push_back(Label(QStringLiteral("Label5"), QStringLiteral("多车路线规划"), 11400, 5400,
                              4800, 480, {"楷体_GB2312", 14, true}));
  spec.labels.push_back(Label(
      QStringLiteral("Label6"),
      QStringLiteral(
          "多车路线规划：配送中心使用同类型的车辆。各用户结点的货运量的总和大于一台车的载重量，"
          "因此需要多台配送车。在保证一条线路上各用户的货运量之和不大于车辆的载重量的前提下，"
          "合理安排车辆分配和行车路线，使距离最小。"),
      11400, 6000, 7200, 2400, kai));
  spec.build = [](shell::ShellScreen& screen) { platform::Form::SetBackBgr(&screen, kScreenBgr); };
  return spec;
}

shell::ScreenSpec HelpScreen() {
  shell::ScreenSpec spec;
  spec.caption = QStringLiteral("Form2");
  spec.width = kWidth;
  const platform::TextStyle text = {"宋体", 11};
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("提示:"), 600, 240, 3000, 420,
            {"黑体", 14, true}),
      Label(QStringLiteral("Label2"),
            QStringLiteral("一、数据处理方式从三种方式中选择一种（如果不选，默认最后一种）。"), 600,
            840, 17000, 360, text),
      Label(QStringLiteral("Label3"),
            QStringLiteral("二、磁盘文件序号从五个文件序号中选择一个（如果不选，默认最后一个）。"),
            600, 1260, 17000, 360, text),
      Label(QStringLiteral("Label4"), QStringLiteral("三、数据格式"), 600, 1680, 17000, 360, text),
      Label(QStringLiteral("Label5"),
            QStringLiteral(
                "可以只输入绿色方格中的数据。“0”表示配送中心，“1”、“2”、“3”......、“N”表示用户。"),
            600, 2100, 17000, 360, text),
      Label(kHelpNote, QStringLiteral("注意：本程序要求结点个数不大于20。"), 600, 7200, 17000, 360,
            {"宋体", 11, true, kHelpRedText}),
      Label(QStringLiteral("Label7"),
            QStringLiteral("四、车辆调度程序假设结点之间的距离（成本）与方向无关，即Dij=Dji。"
                           "对于与方向有关的问题，可使用Marovek中的“旅行路线程序”。"),
            600, 7680, 17000, 720, text),
  };
  spec.buttons = {shell::ChangeButton(kHelpBackButton, QStringLiteral("返回"), kMainScreen, 8400,
                                      9000, 1800, 600)};
  // The figure is a child of the screen, so Qt deletes it along with the screen.
  spec.build = [](shell::ShellScreen& screen) {
    platform::Form::SetBackBgr(&screen, 0xC0FFFF);
    auto* figure = new DistanceGridFigure(&screen);
    figure->setGeometry(platform::TwipsRect(1200, 2640, 6000, 4320));
  };
  return spec;
}

QLineEdit* NodeCountBox(shell::EntryScreen& entry) {
  return entry.findChild<QLineEdit*>(kNodeCountBox);
}

// The node count as a whole number, a half going to the even neighbour; 0 when unreadable.
int NodeCount(shell::EntryScreen& entry) {
  QLineEdit* box = NodeCountBox(entry);
  // With no Text1 box the count is 0, and MarkTriangle then only whitens the grid.
  if (!box) return 0;
  const auto whole =
      core::WholeNumber(core::ParseNumber(box->text().toStdString()), core::WholeWidth::k16);
  return whole.value_or(0);
}

// Rows 1..count-1: the cells to type in green and the diagonal " 0"; the other cells white.
void MarkTriangle(shell::EntryScreen& entry, int count) {
  // Every grid box up to 398 goes white first, so a smaller count after a load leaves no green
  // from a larger one.
  for (int b = 1; b <= 398; ++b) entry.setBoxBackBgr(b, kWhiteBgr);
  for (int i = 1; i < count && i < kGridRows; ++i) {
    // Cell(i, c) is 20(i-1)+c, so row 3 greens boxes 41..43, the distances from customer 3 to
    // nodes 0..2.
    for (int c = 1; c <= i; ++c) entry.setBoxBackBgr(Cell(i, c), kGreenBgr);
    entry.setBoxText(VehDiagonalBox(i), QStringLiteral(" 0"));
  }
}

// Box 399 keeps the data file's name without its folder: a full path could make the record
// too long for its 128 bytes.
void PutFileName(shell::EntryScreen& entry) {
  // Without a slot file the name box keeps whatever text it had.
  if (const core::SlotFile* file = entry.shell().slotFile()) {
    entry.setBoxText(kVehFileNameBox, QString::fromStdString(file->path().filename().string()));
  }
}

shell::EntryScreenSpec EntryScreen() {
  shell::EntryScreenSpec spec;
  spec.caption = QStringLiteral("Form3");
  spec.width = kWidth;
  spec.height = kHeight;
  spec.stem = QStringLiteral("CLDD");
  spec.lastRecord = kVehLastRecord;
  spec.header = {shell::HeaderField{kNodeCountBox}, shell::HeaderField{kNodeCountBox, false},
                 shell::HeaderField{kNodeCountBox, false}, shell::HeaderField{kNodeCountBox, false},
                 shell::HeaderField{QStringLiteral("Text2_0"), false}};
  spec.title = {QStringLiteral("Text2_%1").arg(kVehTitleBox), QStringLiteral("标题")};
  const platform::TextStyle bold = {"宋体", 10.5, true};
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("结点个数:"), 360, 240, 1200, 285, bold),
      Label(QStringLiteral("Label2"), QStringLiteral("标题"), 3600, 240, 600, 285, bold),
      Label(QStringLiteral("Label3"), QStringLiteral("打印标志"), 5640, 720, 1080, 285, bold),
      Label(QStringLiteral("Label4"), QStringLiteral("各结点之间的距离(成本)"), 360, 720, 3600, 285,
            bold),
      Label(QStringLiteral("Label5"), QStringLiteral("提示:"), 240, 6480, 840, 285,
            {"宋体", 10.5, true, kRedText}),
      Label(QStringLiteral("Label6"), QStringLiteral("多车路线规划时需填写下面数据。"), 1080, 6480,
            6000, 285, bold),
      Label(QStringLiteral("Label7"), QStringLiteral("车载重量:"), 240, 7200, 1440, 285, bold),
      Label(QStringLiteral("Label8"), QStringLiteral("各结点的货运量:"), 240, 7560, 2400, 285,
            bold),
      Label(QStringLiteral("Label9"),
            QStringLiteral("注意:各用户的货运量应剔除整车部分或者只能单独装车的数据。"), 240, 8640,
            12000, 285, {"宋体", 10.5, true, kRedText}),
  };
  // The grid: new data leaves every cell empty but the diagonal of the first rows.
  for (int i = 1; i <= kGridRows; ++i) {
    for (int c = 1; c <= 20; ++c) {
      // Column c sits at left 240 + 600(c-1) and row i at top 1080 + 240(i-1); each 615-wide box
      // overlaps the next by 15.
      const int b = Cell(i, c);
      // Cells numbered from kVehFileNameBox on get no box; the name box takes the place of the
      // first such cell, Cell(20, 19), at left 11040 = 240 + 600·18 and top 5640 = 1080 + 240·19.
      if (b >= kVehFileNameBox) continue;
      spec.boxes.push_back(
          Box(b, 240 + 600.0 * (c - 1), 1080 + 240.0 * (i - 1), 615, 285, QString()));
    }
  }
  shell::BoxSpec name = Box(kVehFileNameBox, 11040, 5640, 1215, 285, QString());
  name.foreBgr = kWhiteBgr;
  spec.boxes.push_back(name);
  // Box 0, beside the 打印标志 label, is the print flag and starts at 0.
  shell::BoxSpec flag = Box(0, 6720, 720, 375, 285, QStringLiteral("0"));
  flag.foreBgr = kRedText;
  spec.boxes.push_back(flag);
  shell::BoxSpec title = Box(kVehTitleBox, 4200, 240, 2415, 285, QString());
  title.foreBgr = kRedText;
  spec.boxes.push_back(title);
  // One demand box per grid column, under the 各结点的货运量 label and aligned with the grid above.
  for (int k = 1; k <= 20; ++k) {
    spec.boxes.push_back(Box(VehDemandBox(k), 240 + 600.0 * (k - 1), 7920, 615, 285, QString()));
  }
  // Boxes 421..429 take nine columns of the row at top 8280, and box 430 fills the rest of that
  // row as one wide box.
  for (int b = 421; b <= 429; ++b) {
    spec.boxes.push_back(Box(b, 240 + 600.0 * (b - 421), 8280, 615, 285, QString()));
  }
  spec.boxes.push_back(Box(430, 5640, 8280, 6615, 285, QString()));
  // Boxes 431..434 form a 2×2 block of 360 by 240 at the lower left, painted in the screen's own
  // colour.
  const double small[4][2] = {{0, 10560}, {360, 10560}, {0, 10800}, {360, 10800}};
  for (int b = 431; b <= 434; ++b) {
    spec.boxes.push_back(
        Box(b, small[b - 431][0], small[b - 431][1], 360, 240, QString(), kScreenBgr));
  }
  spec.boxes.push_back(Box(kVehCapacityBox, 1680, 7200, 1095, 285, QString()));

  shell::ButtonSpec plan = shell::SolveButton(kPlanButton, QStringLiteral("多车路线规划"),
                                              kResultsScreen, 13200, 7200, 2400, 600);
  // A box beyond the limits (the node count in Text1 among them) is refused beside it before
  // anything is saved.
  plan.limits = VehLimits();
  // Each time the plan button runs this hook, it rewrites the file name box from the current slot
  // file; the hook always returns true.
  plan.custom = [](shell::ShellScreen& screen) {
    PutFileName(static_cast<shell::EntryScreen&>(screen));
    return true;
  };
  // The node count's limit, numbered kVehCountBox, is tied to the Text1 box, the same value
  // VehCells places under that number from the count.
  spec.limitBoxes = {{kVehCountBox, kNodeCountBox}};
  spec.buttons = {plan, shell::ExitButton(QStringLiteral("Command2"), 16200, 7200, 1800, 600)};
  spec.build = [](shell::ShellScreen& screen) {
    platform::Form::SetBackBgr(&screen, kScreenBgr);
    auto& entry = static_cast<shell::EntryScreen&>(screen);
    // Text1 is added here, not in spec.boxes, starting at 8; MarkTriangle is given the constant
    // rather than reading the box back.
    screen.addTextBox(kNodeCountBox, QString::number(kNewDataNodes), 1560, 240, 855, 285);
    MarkTriangle(entry, kNewDataNodes);
    // Boxes that hold values the student never reads or types: the data file's name (white on
    // white) and the four boxes in the screen's colour at the lower left corner. They keep
    // their texts, which are saved as before, out of sight, and Enter passes over them.
    for (int b : {kVehFileNameBox, 431, 432, 433, 434}) {
      if (QLineEdit* box = entry.box(b)) box->hide();
    }
  };
  // After a slot loads, the green triangle follows the loaded node count, and the name box is
  // rewritten for the current slot file.
  spec.afterLoad = [](shell::EntryScreen& entry, const core::Record&) {
    MarkTriangle(entry, NodeCount(entry));
    PutFileName(entry);
  };
  return spec;
}

shell::ResultsScreenSpec ResultsScreen() {
  shell::ResultsScreenSpec spec = shell::StandardResultsScreen(
      QStringLiteral("Form5"), &VehSchedResults, std::nullopt, "宋体", 14.25);
  spec.width = kWidth;
  spec.canvasWidth = kWidth;
  spec.buttons[0].name = kResultsExitButton;
  spec.buttons[0].left = 16800;
  spec.build = [](shell::ShellScreen& screen) { platform::Form::SetBackBgr(&screen, 0xFFFFC0); };
  return spec;
}

}  // namespace

// Registers the four screens under the names the header gives; the buttons on the other screens
// refer to them by these names.
void AddVehSchedScreens(shell::ShellProgram& program) {
  program.addMainScreen(kMainScreen, MainScreen());
  program.addScreen(kHelpScreen, HelpScreen());
  program.addEntryScreen(kEntryScreen, EntryScreen());
  program.addResultsScreen(kResultsScreen, ResultsScreen());
}

}  // namespace transport::vehsched0_ui
