/*
 * Builds the equation-solving program's screens and registers them with the shell: a main screen
 * leading to data entry and to the two demonstration screens, the entry grid that saves and moves
 * to results, and a results screen whose buttons add solution blocks. One MethodPresses object is
 * shared by the entry screen's save button, which empties it, and the results screen's buttons,
 * which append to it. Each results computation rereads the slot file and reports the system
 * followed by one block per method in that list, so the list must stay alive for both screens.
 */
#include "forecast/eqsolve/eqsolve_screens.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <memory>
#include <vector>

#include "forecast/eqsolve_method.h"
#include "forecast/eqsolve_report.h"
#include "forecast/eqsolve_results.h"
#include "forecast/eqsolve_types.h"
#include "platform/report_canvas.h"

namespace forecast::eqsolve_ui {
namespace {

using shell::Box;
using shell::Label;

constexpr uint32_t kWhiteBgr = 0xFFFFFF;
constexpr long long kRedText = 0x0000C0;
constexpr double kColumnLeft = 12840;
// Entry boxes numbered from here on start out holding a single space rather than empty text, and
// the clear range stops one box below this number.
constexpr int kBlankStartBox = 203;  // boxes 203..210 start with a blank

// The methods pressed since the results screen was last shown from "存盘计算".
struct MethodPresses {
  // Methods in the order they were pressed; pressing the same button twice appends it twice, so
  // the report repeats that block.
  std::vector<EqMethod> methods;
};

// Starts from the shell's standard main screen and moves its first two buttons, then appends two
// buttons that switch to the golden-section and quadratic screens.
shell::MainScreenSpec MainScreen() {
  shell::MainScreenSpec spec = shell::StandardMainScreen(
      QStringLiteral("解方程组"),
      {Label(QStringLiteral("Label1"), QStringLiteral("解方程组和优选法演示程序"), 2400, 1080,
             10800, 900, {"黑体", 26, true, 0xFF0000})},
      kEntryScreen);
  spec.modeLeft = 4320;
  spec.slotLeft = 8400;
  spec.modeTop = spec.slotTop = 1920;
  spec.buttons[0].caption = QStringLiteral("解方程组");
  spec.buttons[0].left = 4200;
  spec.buttons[0].top = 4800;
  spec.buttons[0].width = 1800;
  spec.buttons[1].left = 6480;
  spec.buttons[1].top = 4800;
  spec.buttons[1].width = 1800;
  spec.buttons.push_back(shell::ChangeButton(kGoldenButton, QStringLiteral("优选法演示"),
                                             kGoldenScreen, 8400, 4800, 1800, 720));
  spec.buttons.push_back(shell::ChangeButton(kQuadraticButton, QStringLiteral("解一元二次方程"),
                                             kQuadraticScreen, 5880, 6480, 2400, 720));
  return spec;
}

shell::EntryScreenSpec EntryScreen() {
  shell::EntryScreenSpec spec;
  spec.caption = QStringLiteral("Form3");
  spec.stem = QStringLiteral("Eqsolve");
  spec.lastRecord = kEqLastRecord;
  // Loading puts sy2, then sy3, into the title box.
  spec.header = {shell::HeaderField{kCountBox}, shell::HeaderField{kTitleBox},
                 shell::HeaderField{kTitleBox}, shell::HeaderField{kCountBox, false},
                 shell::HeaderField{kCountBox, false}};
  spec.title = {kTitleBox, QStringLiteral("题目")};
  // Clearing covers only boxes 1 to 202, so the boxes that start with a blank are not included in
  // the clear range.
  spec.clearRanges = {{1, kBlankStartBox - 1}};
  const platform::TextStyle text = {"宋体", 10.5};
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("线型方程组数据录入修改"), 480, 360, 5400, 480,
            {"宋体", 18, true, 0xFF}),
      Label(QStringLiteral("Label2"), QStringLiteral("变量个数"), 240, 990, 1080, 300, text),
      Label(QStringLiteral("Label3"), QStringLiteral("题目"), 3240, 990, 600, 300, text),
      Label(QStringLiteral("Label4"), QStringLiteral("方程矩阵系数"), 480, 1560, 2400, 300,
            {"宋体", 10.5, true}),
      Label(QStringLiteral("Label5"),
            QStringLiteral("（每一行填一个方程的系数和常数项，变量个数小于15）"), 3000, 1560, 9000,
            300, text),
      Label(QStringLiteral("Label6"),
            QStringLiteral("a11x1 + a12x2 + … + a1nxn = b1\na21x1 + a22x2 + … + a2nxn = b2\n"
                           "  ……\nam1x1 + am2x2 + … + amnxn = bm"),
            3000, 7320, 6000, 1440, {"Times New Roman", 12, false, 0x800000}),
  };
  for (int i = 1; i <= kEqMaxEquations; ++i) {
    // Each row gets a number label at left 120; rows are 360 twips apart from top 2160, so row 3
    // sits at 2880.
    spec.labels.push_back(Label(QStringLiteral("LabelRow%1").arg(i), QString::number(i), 120,
                                2160 + 360.0 * (i - 1), 360, 300, text));
    for (int k = 1; k <= kEqColumns; ++k) {
      // Columns are 960 twips apart from left 480: row 2, column 3 is box EqBox(2, 3) at left 2400
      // and top 2520.
      const int box = EqBox(i, k);
      spec.boxes.push_back(Box(box, 480 + 960.0 * (k - 1), 2160 + 360.0 * (i - 1), 975, 300,
                               box >= kBlankStartBox ? QStringLiteral(" ") : QString()));
    }
  }
  // The save button must stay first in the button list, because the program setup later gives
  // buttons[0] its limits and its custom action.
  shell::ButtonSpec save = shell::SolveButton(
      QStringLiteral("Command1"), QStringLiteral("存盘计算"), kResultsScreen, 6360, 0, 1800, 600);
  spec.buttons = {save, shell::ExitButton(QStringLiteral("Command2"), 8280, 0, 1800, 600)};
  spec.build = [](shell::ShellScreen& screen) {
    screen.addTextBox(kCountBox, QString(), 1320, 960, 975, 300);
    screen.addTextBox(kTitleBox, QString(), 3840, 960, 4800, 300);
  };
  return spec;
}

shell::ResultsScreenSpec ResultsScreen(std::shared_ptr<MethodPresses> presses) {
  shell::ResultsScreenSpec spec = shell::StandardResultsScreen(
      QStringLiteral("Form4"),
      [presses](const core::SlotFile& file) { return EqResults(file, presses->methods); });
  // The drawing stops 120 twips short of the button column, which starts at 12840.
  spec.canvasWidth = kColumnLeft - 120;
  spec.canvasHeight = shell::kScreenHeight;
  const auto press = [presses](EqMethod method) {
    return [presses, method](shell::ShellScreen& screen) {
      // The report is the system and every block pressed so far, each computed from the file.
      presses->methods.push_back(method);
      static_cast<shell::ResultsScreen&>(screen).showAndCompute();
      // The block just printed stands at the report's foot: the view follows it there.
      if (auto* view = screen.findChild<platform::ReportView*>()) {
        // The canvas's new size reaches the bar's range through posted events.
        QCoreApplication::sendPostedEvents(view->canvas());
        QCoreApplication::sendPostedEvents(view);
        QScrollBar* bar = view->verticalScrollBar();
        bar->setValue(bar->maximum());
      }
      return true;
    };
  };
  spec.buttons = {
      shell::ExitButton(QStringLiteral("Command2"), kColumnLeft, 240, 2160, 600),
      shell::CustomButton(kDirectButton, QStringLiteral("直接分解法"), press(EqMethod::kDirect),
                          kColumnLeft, 1080, 2160, 600),
      shell::CustomButton(kGaussButton, QStringLiteral("高斯消去法"), press(EqMethod::kGauss),
                          kColumnLeft, 1920, 2160, 600),
  };
  spec.labels = {Label(
      QStringLiteral("Label1"),
      QStringLiteral("两种求解程序可相互弥补，计算时如果出现不一致的情况，可代入方程组进行检查"
                     "验证，以选择正确的结果。"),
      kColumnLeft, 2880, 2160, 3600, {"宋体", 10.5, false, kRedText})};
  spec.build = [](shell::ShellScreen& screen) { platform::Form::SetBackBgr(&screen, kWhiteBgr); };
  return spec;
}

}  // namespace

void AddEqsolveScreens(shell::ShellProgram& program) {
  auto presses = std::make_shared<MethodPresses>();
  program.addMainScreen(kMainScreen, MainScreen());
  shell::EntryScreenSpec entry = EntryScreen();
  // A box beyond its limit (the count in its own box, or a coefficient) is refused beside it
  // before anything is saved; a new computation starts with the system alone.
  entry.limitBoxes = {{kEqCountBox, kCountBox}};
  entry.buttons[0].limits = EqLimits();
  // Every save press empties the list before the results screen computes, so a new computation
  // shows the system alone. Returning true lets the button's normal save and screen change go on.
  entry.buttons[0].custom = [presses](shell::ShellScreen&) {
    presses->methods.clear();
    return true;
  };
  program.addEntryScreen(kEntryScreen, std::move(entry));
  // The results screen gets the same presses object that the save action clears.
  program.addResultsScreen(kResultsScreen, ResultsScreen(presses));
  program.addScreen(kQuadraticScreen, QuadraticScreen());
  program.addScreen(kGoldenScreen, GoldenScreen());
}

}  // namespace forecast::eqsolve_ui
