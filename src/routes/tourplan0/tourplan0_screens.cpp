/*
 * Builds the TOURPLAN0 screen specs and registers them with the shell program under the names
 * declared in the header. MainScreen starts from the shell's standard main screen and then adjusts
 * its first two buttons and adds a third. CurrentResultsScreen and OldResultsScreen build results
 * screens from a caption, a compute function and layout numbers. Each one gets a white background,
 * an exit button and a "返回" button that leads back to its own entry screen. AddTourPlan0Screens
 * joins everything, pairing each results screen with one of the result functions from
 * tourplan_results.h.
 */
#include "routes/tourplan0/tourplan0_screens.h"

#include "routes/tourplan_results.h"

namespace routes::tourplan0_ui {
namespace {

using shell::ButtonSpec;
using shell::Label;

// The width of the current results screens and of their canvas, the same 19080 that Form6 uses.
constexpr double kWideScreen = 19080;
constexpr long long kTitleBgr = 0xC0;  // dark red titles of the results screens

shell::MainScreenSpec MainScreen() {
  shell::MainScreenSpec spec = shell::StandardMainScreen(
      QStringLiteral("旅行路线规划"),
      {Label(QStringLiteral("Label1"), QStringLiteral("配送与旅行路线规划程序"), 3000, 180, 9000,
             720, {"黑体", 24, true}),
       Label(QStringLiteral("Label2"), QStringLiteral(" 《MarovekQuilven》配套计算程序"), 4200, 960,
             7200, 400, {"宋体", 12}),
       Label(
           QStringLiteral("Label3"),
           QStringLiteral(
               "  旅行路线问题的表述：一个由N个结点（城市）组成的一般网络，一个旅行团从城市1（结点1）"
               "出发，到N－2个城市旅行，然后到达城市N（结点N）。"),
           600, 1560, 14000, 660),
       Label(QStringLiteral("Label4"),
             QStringLiteral("  配送路线的出发点与结束点合一，就是原始的旅行（商）路线问题。 "
                            "问如何规划运行路线才能使旅行所花费的时间最少？\n"),
             600, 2280, 14000, 660),
       Label(QStringLiteral("Label5"), QStringLiteral("操作提示:"), 600, 6600, 2000, 330),
       Label(QStringLiteral("Label6"),
             QStringLiteral(
                 "1.数据处理方式有三种,可任选一种,如果不选,默认最后一种(即\"修改磁盘数据\")."),
             600, 6960, 14000, 330),
       Label(QStringLiteral("Label7"),
             QStringLiteral("2.磁盘文件共5个，可任选一个,如果不选,默认最后一个(即第5个文件)."), 600,
             7320, 14000, 330)},
      kEntryScreen);
  spec.defaultMark = QStringLiteral("（默认）");
  // Indexing 0 and 1 assumes the standard main screen already has at least two buttons. Spreading
  // them to 2400 and 10800 leaves room between them for the 2400-wide old-program button at 6600.
  spec.buttons[0].caption = QStringLiteral("求解程序");
  spec.buttons[0].left = 2400;
  spec.buttons[1].left = 10800;
  spec.buttons.push_back(shell::ChooseButton(kOldProgramButton, QStringLiteral("旧版程序"),
                                             kOldEntryScreen, 6600, 8400, 2400, 720));
  return spec;
}

// Form7 and Form8: white, 宋体 12, the title in 宋体 24 bold dark red, the exit and "返回"; the
// report below the button.
shell::ResultsScreenSpec CurrentResultsScreen(const QString& caption,
                                              shell::ResultsFunction compute,
                                              std::vector<shell::LabelSpec> titles,
                                              const QString& exitName, double exitLeft,
                                              double exitTop) {
  shell::ResultsScreenSpec spec;
  spec.caption = caption;
  spec.compute = std::move(compute);
  spec.width = kWideScreen;
  spec.points = 12;
  spec.labels = std::move(titles);
  // "返回" sits 1095 right of the exit, which is 975 wide, so the gap is 120. For Form7 the exit is
  // at 6720 and "返回" at 7815.
  spec.buttons = {shell::ExitButton(exitName, exitLeft, exitTop, 975, 375),
                  shell::ChangeButton(kBackButton, QStringLiteral("返回"), kEntryScreen,
                                      exitLeft + 1095, exitTop, 975, 375)};
  spec.build = [](shell::ShellScreen& screen) { platform::Form::SetBackBgr(&screen, 0xFFFFFF); };
  // The report canvas starts at 4800, below both button rows. Form7's buttons end at 4320 + 375 =
  // 4695 and Form8's at 4575.
  spec.canvasTop = 4800;
  spec.canvasWidth = kWideScreen;
  spec.canvasHeight = 5700;
  return spec;
}

// Form4 and Form5: 宋体 14.25, the question in 楷体_GB2312 12 bold, the exit at the top right
// with "返回" left of it.
shell::ResultsScreenSpec OldResultsScreen(const QString& caption, shell::ResultsFunction compute,
                                          double width, const QString& question,
                                          double questionLeft, double questionTop, double exitLeft,
                                          double exitTop) {
  shell::ResultsScreenSpec spec;
  spec.caption = caption;
  spec.compute = std::move(compute);
  spec.width = width;
  spec.points = 14.25;
  spec.labels = {Label(QStringLiteral("Label1"), question, questionLeft, questionTop, 7200, 360,
                       {"楷体_GB2312", 12, true, 0xC000C0})};
  // "返回" sits 1215 left of the exit, which is its own width of 1095 plus a gap of 120. For Form4
  // the exit is at 13800 and "返回" at 12585.
  ButtonSpec exit = shell::ExitButton(QStringLiteral("Command2"), exitLeft, exitTop, 1095, 375);
  spec.buttons = {exit, shell::ChangeButton(kBackButton, QStringLiteral("返回"), kOldEntryScreen,
                                            exitLeft - 1215, exitTop, 1095, 375)};
  spec.build = [](shell::ShellScreen& screen) { platform::Form::SetBackBgr(&screen, 0xFFFFFF); };
  // The canvas starts at 600, below the question and the buttons. Those start at 0 or 120 and are
  // at most 375 high, so they end by 495.
  spec.canvasTop = 600;
  spec.canvasWidth = width;
  spec.canvasHeight = 9900;
  return spec;
}

}  // namespace

// The "返回" targets come from the factories, so Form7 and Form8 lead back to Form6, and Form4 and
// Form5 lead back to Form3.
void AddTourPlan0Screens(shell::ShellProgram& program) {
  program.addMainScreen(kMainScreen, MainScreen());
  program.addEntryScreen(kEntryScreen, CurrentEntryScreen());
  program.addEntryScreen(kOldEntryScreen, OldEntryScreen());
  // Form7 prices closed tours with ClosedTourResults and shows only its title. Form8 uses
  // OpenRouteResults and adds a subtitle.
  program.addResultsScreen(
      kClosedScreen,
      CurrentResultsScreen(QStringLiteral("Form7"), &ClosedTourResults,
                           {Label(QStringLiteral("Label1"), QStringLiteral("配送路线规划"), 600, 0,
                                  4575, 615, {"宋体", 24, true, kTitleBgr})},
                           kClosedExitButton, 6720, 4320));
  program.addResultsScreen(
      kOpenScreen,
      CurrentResultsScreen(QStringLiteral("Form8"), &OpenRouteResults,
                           {Label(QStringLiteral("Label1"), QStringLiteral("旅行路线规划"), 720, 0,
                                  6495, 735, {"宋体", 24, true, kTitleBgr}),
                            Label(QStringLiteral("Label2"), QStringLiteral("（起点与终点分离）"),
                                  3720, 120, 3000, 330, {"宋体", 12})},
                           kOpenExitButton, 6840, 4200));
  // Form4 is the old open route and Form5 the old closed tour. Their widths, question positions
  // and exit positions differ slightly.
  program.addResultsScreen(
      kOldOpenScreen,
      OldResultsScreen(QStringLiteral("Form4"), &OldOpenRouteResults, 15120,
                       QStringLiteral("从第1点出发,周游N-2个点,到达第N个点,求最佳路线?"), 240, 0,
                       13800, 120));
  program.addResultsScreen(
      kOldClosedScreen,
      OldResultsScreen(QStringLiteral("Form5"), &OldClosedTourResults, 15345,
                       QStringLiteral("从一个点出发,周游N-1个点,再回到出发点,求最佳路线?"), 360,
                       120, 13680, 0));
}

}  // namespace routes::tourplan0_ui
