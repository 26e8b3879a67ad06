/*
 * Builds INTPROG0's screen specs and registers them on the shell program. Form1, Form2 and Form7
 * are built here, the entry screens come from their own files, and every results screen goes
 * through one helper that renames its exit and back buttons. Form3 and Form6 share one string with
 * Form5: a solve button on either grid writes its own screen name into it, and Form5's "返回" reads
 * it when clicked, so it returns to the grid that solved. Form1's model picture is drawn by a
 * build callback once the screen exists.
 */
#include "ip/intprog0/intprog0_screens.h"

#include <QFrame>

#include "ip/equality_grid_results.h"
#include "ip/gomory_results.h"
#include "ip/intprog0/screen_parts.h"
#include "lp/lp_screens/toolbox_guide.h"
#include "platform/twips.h"

namespace ip::intprog0_ui {

namespace {

constexpr double kFootTop = 10080;  // the button row at the foot of a screen

// ---- Form1 ---------------------------------------------------------------------------------

// The model that Form8's grid takes, drawn as text in a framed box.
void AddModelPicture(shell::ShellScreen& screen) {
  // Parented to the screen, so Qt deletes the frame with it. The box spans 8400..14640 by
  // 5160..6960 twips, which holds LabelModel1..3 (tops 5280, 5820, 6360). lower() keeps the frame
  // beneath those labels so their text stays visible.
  auto* frame = new QFrame(&screen);
  frame->setObjectName(QStringLiteral("Image1"));
  frame->setFrameShape(QFrame::Box);
  frame->setGeometry(platform::TwipsRect(8400, 5160, 6240, 1800));
  frame->lower();
  // Decoration: coloured boxes without text.
  const uint32_t colours[] = {0xFFC0C0, 0xC0FFC0, 0xC0C0FF};
  // k is incremented before use, so the boxes are named Shape1..Shape3 and their lefts are 600 +
  // 480k: 1080, 1560 and 2040 twips.
  int k = 0;
  for (uint32_t bgr : colours) {
    auto* box = new QFrame(&screen);
    box->setObjectName(QStringLiteral("Shape%1").arg(++k));
    box->setGeometry(platform::TwipsRect(600 + 480.0 * k, 1800, 360, 360));
    platform::Form::SetBackBgr(box, bgr);
  }
}

}  // namespace

shell::MainScreenSpec MainScreen() {
  // The last argument is the screen that the shell's OK button opens, Form3. That button is
  // renamed "旧版程序" below.
  shell::MainScreenSpec spec = shell::StandardMainScreen(
      QStringLiteral("整数规划"),
      {Label(QStringLiteral("Label1"), QStringLiteral("整数线型规划求解程序"), 2400, 480, 10800,
             900, {"黑体", 26, true, 0xFF0000})},
      kGridEntryScreen);
  // The typed file number counts only when no file slot is ticked, which matches the second hint
  // line.
  spec.typedNumber = shell::TypedNumberRule::kWhenNoSlotTicked;
  spec.defaultMark = QStringLiteral("（默认）");
  spec.modeLeft = 600;
  spec.slotLeft = 4200;
  spec.modeTop = spec.slotTop = 2400;
  spec.typedLeft = 600;
  spec.typedTop = 5760;
  const platform::TextStyle hint{"宋体", 10};
  spec.labels.push_back(Label(QStringLiteral("Label2"), QStringLiteral("操作提示："), 600, 6480,
                              3000, 360, {"宋体", 11, true}));
  // These lines become LabelHint3..LabelHint5, because n starts after Label2, the heading. Their
  // tops are 6900, 7420 and 7940: each label is 480 high, and the 520 step leaves a 40-twip gap.
  const QStringList hints = {
      QStringLiteral("一、数据处理方式从三种方式中选择一种（如果不选，默认最后一种）。"),
      QStringLiteral(
          "二、磁盘文件序号从五个文件序号中选择一个（如果不选，默认最后一个）。也可使用文件编号的文本框。"),
      QStringLiteral(
          "四、在新版程序中，数据屏幕有一个大M标志，里面的0表示不等式约束所加的辅助变量对应的价值系数取0;"
          "如果方块中填写其它数字，则价值系数取大M值。"),
  };
  double top = 6900;
  int n = 3;
  for (const QString& line : hints) {
    spec.labels.push_back(
        Label(QStringLiteral("LabelHint%1").arg(n++), line, 600, top, 14000, 480, hint));
    top += 520;
  }
  spec.labels.push_back(Label(QStringLiteral("Label6"),
                              QStringLiteral("新版整数规划程序的数学模型"), 8400, 4680, 6000, 360,
                              {"宋体", 11, true}));
  spec.labels.push_back(Label(QStringLiteral("LabelModel1"),
                              QStringLiteral("min(max) Z = C1X1 + C2X2 + … + CnXn"), 8640, 5280,
                              5760, 360, {"宋体", 10.5}));
  spec.labels.push_back(Label(QStringLiteral("LabelModel2"),
                              QStringLiteral("s.t. Ai1X1 + … + AinXn ≥(=,≤) Bi  (i=1,…,m)"), 8640,
                              5820, 5760, 360, {"宋体", 10.5}));
  spec.labels.push_back(Label(QStringLiteral("LabelModel3"), QStringLiteral("X1, X2, …, Xn ≥ 0"),
                              8640, 6360, 5760, 360, {"宋体", 10.5}));
  // Command1 "旧版程序" (the shell's OK) and Command2 "退出" come from the plain screen.
  spec.buttons[0].caption = QStringLiteral("旧版程序");
  // The indexes 0 and 1 rely on StandardMainScreen listing OK first and exit second.
  spec.buttons[0].left = 3000;
  spec.buttons[0].top = 8700;
  spec.buttons[0].width = 2100;
  spec.buttons[1].left = 12000;
  spec.buttons[1].top = 8700;
  spec.buttons.push_back(shell::ChooseButton(kSolveProgramButton, QStringLiteral("求解程序"),
                                             kEntryScreen, 600, 8700, 2100, 720));
  spec.buttons.push_back(shell::ChangeButton(kToolboxButton, QStringLiteral("运筹学工具箱"),
                                             kToolboxScreen, 5400, 8700, 2100, 720));
  spec.buttons.push_back(shell::ChangeButton(kNotesButton, QStringLiteral("补充说明"), kNotesScreen,
                                             7800, 8700, 2100, 720));
  // The small button at the foot: Form6, reading neither mode nor slot.
  spec.buttons.push_back(shell::ChangeButton(kSmallButton, QStringLiteral("消元"),
                                             kSecondGridEntryScreen, 600, 10320, 600, 300));
  // Runs when the screen is built, because the picture needs the live screen as parent.
  spec.build = AddModelPicture;
  return spec;
}

// ---- Form2 ---------------------------------------------------------------------------------

shell::ScreenSpec NotesScreen() {
  shell::ScreenSpec spec;
  spec.caption = QStringLiteral("补充说明");
  spec.labels.push_back(Label(QStringLiteral("Label1"), QStringLiteral("提示:"), 600, 480, 6000,
                              480, {"黑体", 14, true}));
  const QStringList lines = {
      QStringLiteral("一、旧版程序数据标准格式:"),
      QStringLiteral("    1.目标函数求极大。如果是极小问题，可把目标函数变负，化为极大问题。"),
      QStringLiteral(
          "    2.约束条件为等式。如果是不等式约束，可加入惰性变量或松弛变量，使之变为等式约束。"),
      QStringLiteral("二、数据输入屏幕内容说明"),
      QStringLiteral(
          "    1.变量个数是指化为标准形式后的变量数目；约束方程个数是指模型中的约束方程数目；"
          "题目是指线性规划问题的标题；原始变量个数是指化为标准形式前的变量数目。"),
      QStringLiteral(
          "    2.价值系数是指极大目标函数的系数；约束方程矩阵系数包括约束方程等号右边的常数项；"
          "打印标志置1时表示用打印机打印数据。"),
  };
  // This gives six lines, Label2..Label7, at tops 1200, 1920, …, 4800. Each is 600 high on a 720
  // step.
  double top = 1200;
  int n = 2;
  for (const QString& line : lines) {
    spec.labels.push_back(Label(NotesLineName(n++), line, 600, top, 14000, 600, {"宋体", 11}));
    top += 720;
  }
  spec.buttons = {
      shell::ChangeButton(kNotesBackButton, QStringLiteral("返回"), kMainScreen, 6600, kFootTop)};
  return spec;
}

// ---- Form7 ---------------------------------------------------------------------------------

// LINPROG0's toolbox guide with the integer-programming texts; its "返回" goes back to Form1.
shell::ScreenSpec ToolboxScreen(std::shared_ptr<platform::ProgramStarter> starter) {
  return lp::guide::ToolboxGuideScreen(
      lp::guide::IntegerProgrammingGuide(),
      shell::ChangeButton(lp::guide::kBackButton, QStringLiteral("返回"), kMainScreen, 9000,
                          kFootTop),
      std::move(starter));
}

// ---- Results screens and the program -------------------------------------------------------

namespace {

// The exit button takes exitName. A back button that already has that name moves to
// kBackBesideExitButton, so the two never share a name. The test compares with the parameter, not
// the exit button's new name, so the order of the buttons does not matter.
shell::ResultsScreenSpec Results(const QString& caption, shell::ResultsFunction compute,
                                 const QString& exitName, const QString& backTo, double points) {
  shell::ResultsScreenSpec spec =
      shell::StandardResultsScreen(caption, std::move(compute), backTo, "宋体", points);
  for (shell::ButtonSpec& b : spec.buttons) {
    if (b.action == shell::ButtonSpec::Action::kExit) b.name = exitName;
    // "返回" gives its name up where "退出" takes it.
    if (b.action == shell::ButtonSpec::Action::kChange && b.name == exitName) {
      b.name = kBackBesideExitButton;
    }
  }
  return spec;
}

// Form5 serves Form3 and Form6: their solve buttons note which of them solved, and Form5's
// "返回" leads there.
shell::EntryScreenSpec NotingTheSolver(shell::EntryScreenSpec spec, const QString& name,
                                       std::shared_ptr<QString> solver) {
  // Each solve button's callback is wrapped. The wrapper records name first, then runs the earlier
  // callback if there is one, or reports true if there is none. The name is recorded even when
  // that callback returns false.
  for (shell::ButtonSpec& b : spec.buttons) {
    if (b.action != shell::ButtonSpec::Action::kSolve) continue;
    b.custom = [own = b.custom, name, solver](shell::ShellScreen& screen) {
      *solver = name;
      return own ? own(screen) : true;
    };
  }
  return spec;
}

}  // namespace

void AddIntprog0Screens(shell::ShellProgram& program,
                        std::shared_ptr<platform::ProgramStarter> starter) {
  program.addMainScreen(kMainScreen, MainScreen());
  program.addScreen(kNotesScreen, NotesScreen());
  program.addScreen(kToolboxScreen, ToolboxScreen(std::move(starter)));

  program.addEntryScreen(kEntryScreen, NewEntryScreen());
  // Form9, Form10 and Form11 all lead back to Form8 and use 10.5-point text. Form9 keeps Command2
  // for "退出", while the other two put "退出" on Command1.
  program.addResultsScreen(kGomoryScreen, Results(QStringLiteral("Form9"), &IntprogForm9Results,
                                                  kResultsExitButton, kEntryScreen, 10.5));
  program.addResultsScreen(kDisplayScreen, Results(QStringLiteral("Form10"), &IntprogForm10Results,
                                                   kExitBesideBackButton, kEntryScreen, 10.5));
  program.addResultsScreen(kSecondRuleScreen,
                           Results(QStringLiteral("Form11"), &IntprogForm11Results,
                                   kExitBesideBackButton, kEntryScreen, 10.5));

  // It starts as Form3, so Form5's "返回" goes to Form3 until a grid has solved. Both grids hold the
  // same pointer, so the most recent solve decides.
  auto gridSolver = std::make_shared<QString>(kGridEntryScreen);
  program.addEntryScreen(kGridEntryScreen,
                         NotingTheSolver(GridEntryScreen(), kGridEntryScreen, gridSolver));
  program.addEntryScreen(
      kSecondGridEntryScreen,
      NotingTheSolver(SecondGridEntryScreen(), kSecondGridEntryScreen, gridSolver));
  program.addResultsScreen(kCuttingPlaneScreen,
                           Results(QStringLiteral("Form4"), &IntprogForm4Results,
                                   kResultsExitButton, kGridEntryScreen, 12));
  shell::ResultsScreenSpec branching =
      Results(QStringLiteral("Form5"), &IntprogForm5Results, kExitBesideBackButton, QString(), 12);
  // Each back button becomes a custom action. It builds a change button on every click, so
  // *gridSolver is read at click time rather than when the spec is made.
  for (shell::ButtonSpec& b : branching.buttons) {
    if (b.action != shell::ButtonSpec::Action::kChange) continue;
    b.action = shell::ButtonSpec::Action::kCustom;
    b.custom = [gridSolver](shell::ShellScreen& screen) {
      screen.runButton(shell::ChangeButton(QString(), QString(), *gridSolver, 0, 0));
      return true;
    };
  }
  // This assignment replaces any build callback the standard results spec carried.
  branching.build = [](shell::ShellScreen& screen) {
    platform::Form::SetBackBgr(&screen, 0xC0E0FF);
  };
  program.addResultsScreen(kBranchingScreen, std::move(branching));
}

}  // namespace ip::intprog0_ui
