/*
 * Assembles LINPROG0 on the shell. MainScreen starts from the standard main screen and adjusts it:
 * the places of the tick boxes and the typed number, a column of hint labels, a row of seven
 * buttons, and a build hook that adds the teaching controls and hides them. AddLinprog0Screens
 * creates one ProgramState and gives it to the entry screen and to all four results screens. Their
 * compute functions read its printCopy only when a solve runs, so whatever the entry screen has
 * set by then takes effect.
 */
#include "lp/linprog0/linprog0_screens.h"

#include <memory>
#include <optional>
#include <string>

#include "lp/linprog0/listing_view.h"
#include "lp/linprog0/notes_screens.h"
#include "lp/linprog0/teaching_screens.h"
#include "lp/linprog_results.h"
#include "lp/linprog_types.h"
#include "lp/lp_screens/toolbox_guide.h"

namespace lp::linprog0_ui {
namespace {

using shell::ButtonSpec;
using shell::Label;

// ---- Main screen ---------------------------------------------------------------------------

shell::MainScreenSpec MainScreen() {
  // The title label is red 26-point Hei, 7560 twips wide.
  shell::MainScreenSpec spec =
      shell::StandardMainScreen(QStringLiteral("线型规划求解程序"),
                                {Label(QStringLiteral("Label1"), QStringLiteral("线型规划求解程序"),
                                       4320, 150, 7560, 900, {"黑体", 26, true, 0xFF0000})},
                                kEntryScreen);
  // Wide enough for the second flow chart, which stands 12000 twips from the left edge.
  spec.width = kMainScreenWidth;
  // Only the caption of the first standard button is changed here; its place is set with the rest
  // of the row below.
  spec.buttons[0].caption = QStringLiteral("VB程序求解");
  spec.typedNumber = shell::TypedNumberRule::kWhenNoSlotTicked;
  spec.defaultMark = QStringLiteral("（默认）");
  // The tick boxes, the typed file number and the listing stand between the two charts.
  spec.modeLeft = 4440;
  spec.slotLeft = 8160;
  spec.modeTop = spec.slotTop = 1200;
  spec.typedLeft = 4680;
  spec.typedTop = 3360;
  QStringList hints = shell::StandardHintLines(true);
  hints << QStringLiteral(
      "三、变量个数的限制：VB程序要求变量个数不超过28个。Excel求解要求变量个数不超过48个。"
      "注意Excel数据输入的数学符号有特殊要求，请查看那里的操作提示。");
  spec.labels.push_back(Label(QStringLiteral("Label2"), QStringLiteral("操作提示："), 240, 6960,
                              3000, 360, {"宋体", 11, true}));
  // Each hint is 660 twips tall if it has more than 70 characters and 330 otherwise, with a
  // 30-twip gap. Example: a short first hint at 7350 puts the next at 7710. Names start at
  // LabelHint3, after Label1 and Label2.
  double top = 7350;
  int n = 3;
  for (const QString& line : hints) {
    const double height = line.size() > 70 ? 660 : 330;
    spec.labels.push_back(
        Label(QStringLiteral("LabelHint%1").arg(n++), line, 480, top, 15600, height, {"宋体", 10}));
    top += height + 30;
  }
  // The button row: OK, the side screens, the teaching controls, exit.
  constexpr double kRowTop = 9720, kWidth = 2040, kStep = 2280;
  // Buttons stand at 300 + i·kStep: i = 0 the first standard button, 1 notes, 2 show charts, 3
  // toolbox, 4 listing, 5 about, and 6 the second standard button. Width 2040 with a step of 2280
  // leaves 240-twip gaps, and the last button ends at 13980 + 2040 = 16020.
  spec.buttons[0].left = 300;
  spec.buttons[0].top = kRowTop;
  spec.buttons[0].width = kWidth;
  spec.buttons[0].height = 600;
  spec.buttons[1].left = 300 + 6 * kStep;
  spec.buttons[1].top = kRowTop;
  spec.buttons[1].width = kWidth;
  spec.buttons[1].height = 600;
  spec.buttons.push_back(shell::ChangeButton(kNotesButton, QStringLiteral("补充说明"), kNotesScreen,
                                             300 + kStep, kRowTop, kWidth));
  spec.buttons.push_back(shell::CustomButton(
      kShowChartsButton, QStringLiteral("显示框图"),
      [](shell::ShellScreen& screen) {
        // Shows the charts, the listing, the "返回" label and the two buttons that the build hook
        // hid.
        ShowCharts(screen, kToolboxButton, kListingButton);
        return true;
      },
      300 + 2 * kStep, kRowTop, kWidth));
  spec.buttons.push_back(shell::ChangeButton(kToolboxButton, QStringLiteral("运筹学工具箱"),
                                             kToolboxScreen, 300 + 3 * kStep, kRowTop, kWidth));
  spec.buttons.push_back(shell::ChangeButton(kListingButton, QStringLiteral("查看VB程序代码"),
                                             kListingScreen, 300 + 4 * kStep, kRowTop, kWidth));
  spec.buttons.push_back(shell::ChangeButton(kAboutButton, QStringLiteral("关于本程序"),
                                             kAboutScreen, 300 + 5 * kStep, kRowTop, kWidth));
  spec.build = [](shell::ShellScreen& screen) {
    // The teaching controls are added first, since the loop that follows looks them up by name to
    // hide them.
    AddMainScreenTeaching(screen);
    // At start the charts, the listing, "返回" and two buttons wait for "显示框图".
    for (const QString& name : ChartControls(kToolboxButton, kListingButton)) {
      SetControlShown(&screen, name, false);
    }
  };
  return spec;
}

// ---- Results screens -----------------------------------------------------------------------

shell::ResultsFunction Compute(lp::Solver solver, std::shared_ptr<ProgramState> state) {
  // The lambda copies the solver and the shared state, and reads printCopy only when it is called,
  // so a value set on the entry screen after this screen was built is still used.
  return [solver, state](const core::SlotFile& file) {
    return lp::LinprogResults(solver, file, state->printCopy);
  };
}

shell::ResultsScreenSpec ResultsScreen(const QString& caption, lp::Solver solver,
                                       std::shared_ptr<ProgramState> state, bool backToEntry,
                                       double points, const std::string& font = "宋体") {
  // Only when backToEntry is set does the standard results screen get the entry screen as a place
  // to go back to; otherwise it gets nullopt.
  return shell::StandardResultsScreen(
      caption, Compute(solver, std::move(state)),
      backToEntry ? std::optional<QString>(kEntryScreen) : std::nullopt, font, points);
}

// The toolbox guide's "返回" ends the program rather than going back to a screen.
ButtonSpec GuideBack() {
  // An exit button at the guide's back-button name and place, captioned "返回", so pressing it ends
  // the program.
  ButtonSpec b = shell::ExitButton(guide::kBackButton, 2400, 10080);
  b.caption = QStringLiteral("返回");
  return b;
}

}  // namespace

void AddLinprog0Screens(shell::ShellProgram& program,
                        std::shared_ptr<platform::ProgramStarter> starter) {
  // One state shared by the entry screen and every results screen.
  auto state = std::make_shared<ProgramState>();
  program.addMainScreen(kMainScreen, MainScreen());
  program.addScreen(kNotesScreen, NotesScreen(kMainScreen));
  program.addEntryScreen(kEntryScreen, LinprogEntryScreen(state));

  // The big-M screen gets no standard way back (false). It adds its own "修正求解" and "返回" buttons
  // instead.
  shell::ResultsScreenSpec bigM =
      ResultsScreen(QStringLiteral("Form4"), lp::Solver::kBigM, state, false, 10.5);
  bigM.buttons.push_back(shell::CustomButton(
      kCorrectButton, QStringLiteral("修正求解"),
      [](shell::ShellScreen& screen) {
        // The corrected results are opened through the shell's solve, from this screen and under
        // the corrected screen's name.
        screen.shell().solve(&screen, kCorrectedScreen);
        return true;
      },
      10200, 10080));
  // A page that refuses the data (a file saved before the limits were checked) leads back
  // to them.
  bigM.buttons.push_back(
      shell::ChangeButton(kBigMBackButton, QStringLiteral("返回"), kEntryScreen, 7800, 10080));
  program.addResultsScreen(kBigMScreen, std::move(bigM));
  shell::ResultsScreenSpec corrected =
      ResultsScreen(QStringLiteral("Form5"), lp::Solver::kCorrected, state, true, 12);
  corrected.build = [](shell::ShellScreen& screen) {
    // The corrected screen's background colour is set each time it is built.
    platform::Form::SetBackBgr(&screen, 0xC0E0FF);
  };
  program.addResultsScreen(kCorrectedScreen, std::move(corrected));
  program.addResultsScreen(kTableauScreen, ResultsScreen(QStringLiteral("Form9"),
                                                         lp::Solver::kTableau, state, true, 10.5));
  program.addResultsScreen(kDisplayScreen, ResultsScreen(QStringLiteral("Form12"),
                                                         lp::Solver::kDisplay, state, true, 10.5));
  program.addScreen(kAboutScreen, AboutScreen());
  // The starter is moved into the toolbox guide here; this is its only use.
  program.addScreen(kToolboxScreen, guide::ToolboxGuideScreen(guide::LinearProgrammingGuide(),
                                                              GuideBack(), std::move(starter)));
  program.addScreen(kListingScreen, ListingPage1Screen());
  program.addScreen(kListingPage2, ListingPage2Screen());
}

}  // namespace lp::linprog0_ui
