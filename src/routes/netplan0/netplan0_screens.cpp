/*
 * Builds the specs of NETPLAN0's screens and registers them with the shell program. One Presses
 * list, made in AddNetPlanScreens, is shared by the entry and results screens. The entry's save
 * button empties it, each path button on the results screen appends to it and redraws, and the
 * results screen's compute passes it with the saved file to NetPlanResults. The help pages share
 * one layout from HelpPage, with lines from Line, buttons from PageButton and figures placed in
 * twips by a build step.
 */
#include "routes/netplan0/netplan0_screens.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <vector>

#include "platform/fonts.h"
#include "platform/twips.h"
#include "routes/netplan0/netplan_help_figure.h"
#include "routes/netplan_method.h"
#include "routes/netplan_results.h"
#include "routes/netplan_types.h"

namespace routes::netplan0_ui {
namespace {

using shell::Box;
using shell::Label;

// Width shared by the help pages and by the entry and results screens.
constexpr double kWideScreen = 19080;
constexpr uint32_t kGreenBgr = 0x008000;  // the pages' number label: a green that reads on ivory
// Background of the help pages, given like kGreenBgr as a BGR value for SetBackBgr.
constexpr uint32_t kHelpBgr = 0xF0FFFF;
const platform::TextStyle kHelpText = {"宋体", 11};
const platform::TextStyle kHelpHeading = {"黑体", 14, true};

// The presses of the results screen's two buttons since "存盘绘图" last showed it.
using Presses = std::vector<NetButton>;

// Appends the help button beside buttons[1], the exit button, so StandardMainScreen must return at
// least two buttons. The help button copies that button's top and size and sits 2640 further
// right.
shell::MainScreenSpec MainScreen() {
  shell::MainScreenSpec spec =
      shell::StandardMainScreen(QStringLiteral("统筹方法"),
                                {Label(QStringLiteral("Label1"), QStringLiteral("网络分析程序"),
                                       3600, 1200, 8400, 900, {"黑体", 26, true, 0xFF0000})},
                                kEntryScreen);
  // Right of "退出", a little apart from it.
  spec.buttons.push_back(shell::ChangeButton(kHelpButton, QStringLiteral("提示"), kHelpPage1,
                                             spec.buttons[1].left + 2640, spec.buttons[1].top,
                                             spec.buttons[1].width, spec.buttons[1].height));
  return spec;
}

// A help page: its number in green, its lines, its figures, and two buttons.
struct HelpFigureSpec {
  NetHelpFigure::Kind kind;
  // In twips, passed to TwipsRect when the figure is built.
  double left, top, width, height;
};

// The page-number label is appended after the given lines, and the two page buttons are the page's
// only buttons. The figures are made only when the screen's build step runs, so the lambda keeps
// its own copy of the list.
shell::ScreenSpec HelpPage(const QString& caption, int number, std::vector<shell::LabelSpec> lines,
                           std::vector<HelpFigureSpec> figures, shell::ButtonSpec first,
                           shell::ButtonSpec second) {
  shell::ScreenSpec spec;
  spec.caption = caption;
  spec.width = kWideScreen;
  spec.labels = std::move(lines);
  spec.labels.push_back(Label(QStringLiteral("LabelPage"), QStringLiteral("提示第%1页").arg(number),
                              12600, 10080, 1800, 360, {"宋体", 12, true, kGreenBgr}));
  spec.buttons = {std::move(first), std::move(second)};
  spec.build = [figures](shell::ShellScreen& screen) {
    platform::Form::SetBackBgr(&screen, kHelpBgr);
    int n = 1;
    for (const HelpFigureSpec& f : figures) {
      auto* figure = new NetHelpFigure(f.kind, &screen);
      // The figure's constructor names every figure Picture1. Renaming here numbers them in list
      // order, so page 4 gets Picture1 to Picture3 and each figure on a page has its own name.
      figure->setObjectName(QStringLiteral("Picture%1").arg(n++));
      figure->setGeometry(platform::TwipsRect(f.left, f.top, f.width, f.height));
    }
  };
  return spec;
}

// Every page button sits on the row at 10080 and is 1500 wide and 420 high. With the lefts 14760
// and 16440 used below, the two buttons stand 180 apart (14760 + 1500 = 16260).
shell::ButtonSpec PageButton(const QString& name, const QString& caption, const QString& target,
                             double left) {
  return shell::ChangeButton(name, caption, target, left, 10080, 1500, 420);
}

// A help line named Label<n>, 14400 wide. Unless told otherwise it starts at 480, is 330 high and
// uses the help text style.
shell::LabelSpec Line(int n, const QString& text, double top, double height = 330,
                      platform::TextStyle style = kHelpText, double left = 480) {
  return Label(QStringLiteral("Label%1").arg(n), text, left, top, 14400, height, style);
}

// Page 1 leads back to the main screen and on to page 2, with the example network figure beside
// its numbered input rules.
shell::ScreenSpec HelpPage1() {
  return HelpPage(
      kHelpPage1, 1,
      {Line(1, QStringLiteral("提示:"), 120, 420, kHelpHeading),
       Line(2, QStringLiteral("一、数据处理方式从三种方式中选择一种（如果不选，默认最后一种）。"),
            540),
       Line(3,
            QStringLiteral("二、磁盘文件序号从五个文件序号中选择一个（如果不选，默认最后一个）。"),
            900),
       Line(4, QStringLiteral("网络分析程序的数据输入格式及最短路径原理"), 1380, 420, kHelpHeading,
            3600),
       Line(5, QStringLiteral("一、网络分析程序的数据输入格式"), 1860, 360, {"宋体", 12, true}),
       Line(6,
            QStringLiteral(
                "统筹方法把一项工程画成有向的网络图：从起点出发，经过若干中间结点，到达终点；"
                "每条弧表示一道工序或一段路程，弧上的数字是它的长度（时间、距离或费用）。"
                "下图（图5-2）是一个例子。"),
            2280, 720),
       Line(7, QStringLiteral("1．结点总数：网络图中结点的个数。"), 7200, 330, kHelpText, 8400),
       Line(8, QStringLiteral("2．题目：本题的名称。"), 7560, 330, kHelpText, 8400),
       Line(9, QStringLiteral("3．结点：结点的编号，从起点 1 到终点 N。"), 7920, 330, kHelpText,
            8400),
       Line(10, QStringLiteral("4．链数：按由前往后的顺序输入时，该结点后面与它相连的结点个数。"),
            8280, 600, kHelpText, 8400),
       Line(11, QStringLiteral("5．连点：与该结点相连的后续结点号，后续结点必须排在它的后面。"),
            8880, 600, kHelpText, 8400),
       Line(12, QStringLiteral("6．距离：两个结点之间的长度、时间或费用，写在连点号的减号之后。"),
            9480, 600, kHelpText, 8400)},
      {{NetHelpFigure::Kind::kNetwork, 480, 3120, 7560, 6600}},
      PageButton(QStringLiteral("Command1"), QStringLiteral("返回"), kMainScreen, 14760),
      PageButton(QStringLiteral("Command2"), QStringLiteral("转下页"), kHelpPage2, 16440));
}

// Page 2 goes back to page 1 and on to page 3. Its figures are the numbered places and the labels
// counted from the end.
shell::ScreenSpec HelpPage2() {
  return HelpPage(
      kHelpPage2, 2,
      {Line(1,
            QStringLiteral("  7．图位：图位是指结点的位置。统筹方法规划程序在屏幕上设置了30个点位，"
                           "用于安排结点的图位。各图位的编号见图5-4。"),
            120, 660),
       Line(2, QStringLiteral("图5-2的数据:  结点  链数  连点        图位"), 4800, 330, kHelpText,
            8400),
       Line(3,
            QStringLiteral("              1     2     2-7,3-8,    3\n"
                           "              2     1     4-8,        6\n"
                           "              3     2     4-8,5-6,    14\n"
                           "              4     1     6-5,        21\n"
                           "              5     1     6-6,        24\n"
                           "              6     0                 23"),
            5160, 1980, kHelpText, 8400),
       Line(4, QStringLiteral("输入完毕，按“存盘绘图”按钮存盘并绘出网络图；按“退出”按钮结束程序。"),
            7200, 330),
       Line(5, QStringLiteral("二、最短路径的求解方法"), 7680, 360, {"宋体", 12, true}),
       Line(6, QStringLiteral("    1．第一种方式：从终点开始依次向前。"), 8100),
       Line(
           7,
           QStringLiteral(
               "终点的标号为 0；每个结点的标号取它的各连点的标号加上弧长中最小的一个（右图绿色数字），"
               "起点的标号就是最短路径的总长度 20，沿取到最小值的弧走出的 1→2→4→6 就是最短路径。"),
           8460, 1320, kHelpText, 480)},
      {{NetHelpFigure::Kind::kPlaces, 480, 900, 7560, 3720},
       {NetHelpFigure::Kind::kFromEnd, 9600, 900, 7560, 3720}},
      PageButton(QStringLiteral("Command1"), QStringLiteral("返前页"), kHelpPage1, 14760),
      PageButton(QStringLiteral("Command2"), QStringLiteral("转下页"), kHelpPage3, 16440));
}

shell::ScreenSpec HelpPage3() {
  return HelpPage(
      kHelpPage3, 3,
      {Line(1, QStringLiteral("2．第二种方式：从起点开始依次向后"), 120, 360, {"宋体", 12, true}),
       Line(
           2,
           QStringLiteral(
               "起点的标号为 0；每个结点的标号取所有指向它的结点的标号加上弧长中最小的一个（图中绿色数字），"
               "终点的标号 20 就是最短路径的总长度；从终点沿取到最小值的弧倒退回起点，得到同一条路径。"),
           540, 720)},
      {{NetHelpFigure::Kind::kFromStart, 480, 1440, 10800, 7800}},
      PageButton(QStringLiteral("Command1"), QStringLiteral("返前页"), kHelpPage2, 14760),
      PageButton(QStringLiteral("Command2"), QStringLiteral("转下页"), kHelpPage4, 16440));
}

// Page 4 has no text lines, only three figures. Its first button returns to page 1 and its second
// to page 3, so the chain ends here.
shell::ScreenSpec HelpPage4() {
  return HelpPage(
      kHelpPage4, 4, {},
      {{NetHelpFigure::Kind::kNetwork, 480, 360, 8400, 4560},
       {NetHelpFigure::Kind::kPaths, 480, 5160, 8400, 4560},
       {NetHelpFigure::Kind::kFromEnd, 9240, 360, 8400, 4560}},
      PageButton(QStringLiteral("Command1"), QStringLiteral("返首回"), kHelpPage1, 14760),
      PageButton(QStringLiteral("Command2"), QStringLiteral("返前页"), kHelpPage3, 16440));
}

double LineTop(int line) { return 2760 + 360.0 * (line - 1); }

// The save button's hook captures presses, so a save empties the very list the results screen
// reads.
shell::EntryScreenSpec EntryScreen(std::shared_ptr<Presses> presses) {
  shell::EntryScreenSpec spec;
  spec.caption = QStringLiteral("统筹方法程序数据 输入与修改");
  spec.width = kWideScreen;
  spec.stem = QStringLiteral("TC");
  spec.lastRecord = kNetStoredLastRecord;
  const QString count = QStringLiteral("Text2_%1").arg(kNetCountBox);
  spec.header = {shell::HeaderField{count},
                 shell::HeaderField{QStringLiteral("Text2_%1").arg(kNetSmallBox)},
                 shell::HeaderField{QStringLiteral("Text2_%1").arg(kNetTitleBox)},
                 shell::HeaderField{count, false}, shell::HeaderField{count, false}};
  spec.title = {QStringLiteral("Text2_%1").arg(kNetTitleBox), QStringLiteral("题目")};
  spec.clearRanges = {{1, 88}};
  spec.blankBoxes = {kNetCountBox, kNetSmallBox, kNetTitleBox};
  const platform::TextStyle bold = {"宋体", 10.5, true};
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("统筹方法程序数据 输入与修改"), 4800, 240,
            9600, 540, {"宋体", 18, true, 0xFF0000}),
      Label(QStringLiteral("Label2"), QStringLiteral("输入网络图参数"), 4800, 960, 4800, 420,
            {"宋体", 14, true}),
      Label(QStringLiteral("Label3"), QStringLiteral(" 结点总数"), 600, 1680, 1080, 300, bold),
      Label(QStringLiteral("Label4"), QStringLiteral("题目"), 2760, 1680, 600, 300, bold),
      // As wide as the space before Label6: drawn a little smaller (a 1280-pixel screen), the
      // line still holds "图位" whole.
      Label(QStringLiteral("Label5"),
            QStringLiteral("      结点 链数  连点(##-##,#-###,...,)     图位"), 720, 2400, 5160,
            300, bold),
      Label(QStringLiteral("Label6"),
            QStringLiteral("    结点 链数  连点(##-##,#-###,...,)   图位"), 5880, 2400, 4800, 300,
            bold),
      Label(
          QStringLiteral("Label7"),
          QStringLiteral(
              "提示：从起点到终点依次输入各结点的参数，全部为整数；每个连点写成“结点号 - 长度 ,”，"
              "减号和逗号都不能省略，例如 3-25,23-125,...,"),
          720, LineTop(14) + 120, 17400, 300, bold),
      Label(
          QStringLiteral("Label8"),
          QStringLiteral(
              "注意：输入数据时，最好在英文状态下操作，因为减号“-”、逗号“，”在汉字状态与英文状态的是有区别的。"),
          720, LineTop(14) + 480, 17400, 300, {"宋体", 10.5, true, 0x0000C0}),  // dark red
  };
  // The header boxes, each starting with a single space.
  spec.boxes.push_back(Box(kNetCountBox, 1680, 1680, 975, 300, QStringLiteral(" ")));
  spec.boxes.push_back(Box(kNetTitleBox, 3360, 1680, 2655, 300, QStringLiteral(" ")));
  spec.boxes.push_back(Box(kNetSmallBox, 18840, 9720, 255, 345, QStringLiteral(" ")));
  // Left edge and width of the four boxes in a row (node, count, successor list, place), one set
  // for each half of the screen, under the headings Label5 and Label6.
  const double leftX[4] = {1200, 1680, 2160, 5280}, leftW[4] = {495, 495, 3135, 375};
  const double rightX[4] = {6120, 6600, 7080, 9960}, rightW[4] = {495, 495, 2895, 495};
  for (int row = 1; row <= kNetEntryRows; ++row) {
    const bool left = row % 2 == 1;
    const int line = (row + 1) / 2;
    spec.labels.push_back(Label(QStringLiteral("LabelRow%1").arg(row), QString::number(row),
                                left ? 720 : 5760, LineTop(line), 420, 300));
    for (int column = 1; column <= 4; ++column) {
      spec.boxes.push_back(Box(NetBox(row, column), left ? leftX[column - 1] : rightX[column - 1],
                               LineTop(line), left ? leftW[column - 1] : rightW[column - 1], 300,
                               QStringLiteral(" ")));
    }
  }
  shell::ButtonSpec save = shell::SolveButton(kSaveDrawButton, QStringLiteral("存盘绘图"),
                                              kResultsScreen, 11400, 3120, 1800, 600);
  // A new drawing starts without the paths of the last one.
  save.custom = [presses](shell::ShellScreen&) {
    presses->clear();
    return true;
  };
  save.limits = NetLimits();
  // The entry screen has just these two buttons, stacked at left 11400 with tops 960 apart.
  spec.buttons = {save, shell::ExitButton(kExitButton, 11400, 4080, 1800, 600)};
  // The small box at the lower right edge is saved and loaded with the header but used by
  // nothing, and it stood half past the window's edge: it keeps its text, out of sight.
  spec.build = [](shell::ShellScreen& screen) {
    // findChild gives nullptr when no box has that name, and nothing is hidden then.
    if (auto* box = screen.findChild<QLineEdit*>(QStringLiteral("Text2_%1").arg(kNetSmallBox))) {
      box->hide();
    }
  };
  return spec;
}

// Draws the saved network on a canvas 15360 wide, with the buttons in the strip to its right. Each
// computation reads the file and the current presses.
shell::ResultsScreenSpec ResultsScreen(std::shared_ptr<Presses> presses) {
  shell::ResultsScreenSpec spec;
  spec.caption = kResultsScreen;
  spec.width = kWideScreen;
  spec.height = shell::kScreenHeight;
  spec.fontName = "宋体";
  spec.points = 14.25;
  spec.canvasWidth = 15360;
  spec.canvasHeight = shell::kScreenHeight;
  spec.compute = [presses](const core::SlotFile& file) { return NetPlanResults(file, *presses); };
  // Makes one handler per path button, each keeping presses and its own button. The cast relies on
  // the handler running on this results screen, the only screen these buttons are put on.
  auto press = [presses](NetButton button) {
    return [presses, button](shell::ShellScreen& screen) {
      // The report is the load and the latest press of each button, drawn again from the file.
      AddPress(*presses, button);
      static_cast<shell::ResultsScreen&>(screen).showAndCompute();
      return true;
    };
  };
  // All four buttons stand in one column at 15480, 120 to the right of the canvas's 15360, with
  // tops 480 apart.
  spec.buttons = {
      shell::ExitButton(kExitButton, 15480, 120, 1335, 375),
      shell::CustomButton(kCriticalButton, QStringLiteral("主要矛盾线"),
                          press(NetButton::kCritical), 15480, 600, 1335, 375),
      shell::CustomButton(kShortestButton, QStringLiteral("最短路径"), press(NetButton::kShortest),
                          15480, 1080, 1335, 375),
      shell::ChangeButton(kBackButton, QStringLiteral("返回"), kEntryScreen, 15480, 1560, 1335,
                          375),
  };
  // Replaces the caption ExitButton gives the exit button with a spaced one.
  spec.buttons[0].caption = QStringLiteral("退 出");
  spec.build = [](shell::ShellScreen& screen) {
    platform::Form::SetBackBgr(&screen, 0xFFFFFF);
    // Each button is found by name and set in 9-point Song; a name that finds nothing is skipped.
    for (const QString& name : {kExitButton, kCriticalButton, kShortestButton, kBackButton}) {
      if (auto* button = screen.findChild<QPushButton*>(name))
        button->setFont(platform::FontFor(platform::kSong, 9));
    }
  };
  return spec;
}

}  // namespace

// The main screen is added with addMainScreen and the rest by name. The one presses list goes to
// both the entry and results screens, and the shared_ptr keeps it alive while either spec's
// lambdas hold it.
void AddNetPlanScreens(shell::ShellProgram& program) {
  auto presses = std::make_shared<Presses>();
  program.addMainScreen(kMainScreen, MainScreen());
  program.addScreen(kHelpPage1, HelpPage1());
  program.addScreen(kHelpPage2, HelpPage2());
  program.addScreen(kHelpPage3, HelpPage3());
  program.addScreen(kHelpPage4, HelpPage4());
  program.addEntryScreen(kEntryScreen, EntryScreen(presses));
  program.addResultsScreen(kResultsScreen, ResultsScreen(presses));
}

}  // namespace routes::netplan0_ui
