/*
 * Builds the three COMPSTRAT screens on the shell and registers them under Form1, Form3 and Form4.
 * The main screen is the standard one with two labels and a route to the entry screen, and its
 * build hook sets the background colour. The entry screen starts from the shared matrix table
 * screen (stem "compstrat", payoffs from box 21). It then gets its own labels, the n, m and title
 * boxes, the hidden boxes 1..20 and the two buttons. The results screen hands each computation to
 * CompstratForm4 and returns to the entry screen.
 */
#include "decision/compstrat/compstrat_screens.h"

#include "decision/compstrat_method.h"
#include "decision/compstrat_results.h"
#include "decision/compstrat_types.h"

namespace decision::compstrat_ui {
namespace {

using shell::Box;
using shell::Label;

constexpr long long kEntryBgr = 0xFFC0C0;
constexpr int kFirstPayoffBox = kGamePayoffBase + 1;
// If this program's last file record drifts from the shared table screen's, the build fails
// instead of the two writing files of different lengths.
static_assert(kGameLastRecord == shell::kMatrixEntryLastRecord,
              "COMPSTRAT keeps the shared table screen's records");

shell::MainScreenSpec MainScreen() {
  shell::MainScreenSpec spec = shell::StandardMainScreen(
      QStringLiteral("线型规划"),
      {Label(QStringLiteral("Label1"), QStringLiteral("对策论应用程序程序"), 3600, 1200, 8400, 840,
             {"黑体", 26, true, 0xFF0000}),
       Label(QStringLiteral("Label2"), QStringLiteral("     通用科学计算工具:Marovek"), 3600, 2280,
             8400, 420, {"宋体", 12})},
      kEntryScreen);
  spec.build = [](shell::ShellScreen& screen) { platform::Form::SetBackBgr(&screen, 0x80C0FF); };
  return spec;
}

shell::EntryScreenSpec EntryScreen() {
  shell::EntryScreenSpec spec =
      shell::MatrixEntryScreen({QStringLiteral("compstrat"), kFirstPayoffBox, kEntryBgr});
  spec.title = {QStringLiteral("Text2_%1").arg(kGameTitleBox), QStringLiteral("题目")};
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("对策论应用程序数据录入修改"), 2400, 240, 9600,
            600, {"宋体", 21.75, true}),
      Label(QStringLiteral("Label2"), QString(80, QLatin1Char('=')), 600, 960, 13200, 300,
            {"宋体", 10.5}),
      Label(QStringLiteral("Label3"), QStringLiteral("竞争矩阵列数"), 240, 1470, 1320, 300),
      Label(QStringLiteral("Label4"), QStringLiteral("竞争矩阵行数"), 240, 1830, 1320, 300),
      Label(QStringLiteral("Label5"), QStringLiteral("题目"), 3240, 1830, 600, 300),
      Label(QStringLiteral("Label6"), QStringLiteral("竞争矩阵系数"), 1080, 2640, 2400, 300),
  };
  // The payoffs are numbered from 1 at every tenth box: " 1" beside box 21, "11" beside box 31...
  for (int payoff = 1; payoff <= kMaxGamePayoffs; payoff += 10) {
    // Worked example: payoff 71 gives index 70, which falls in the right half, on line (70-60)/5 =
    // 2. Its label sits at x 6000, y 3720 + 720 = 4440. Payoff 1 lands at 600, 3000.
    const int index = payoff - 1;  // 0-based place among boxes 21..130
    const bool left = index < 60;
    const int line = (left ? index : index - 60) / 5;
    // Single-digit numbers get a leading space so that " 1" lines up with "11".
    const QString text = payoff < 10 ? QStringLiteral(" %1").arg(payoff) : QString::number(payoff);
    spec.labels.push_back(Label(QStringLiteral("LabelPayoff%1").arg(payoff), text,
                                left ? 600 : 6000, (left ? 3000 : 3720) + 360.0 * line, 450, 300));
  }
  const double w = shell::kMatrixBoxWidth, h = shell::kMatrixBoxHeight;
  // Inserted at the front, so that n, m and the title come before every box the matrix screen
  // already put in the spec.
  spec.boxes.insert(spec.boxes.begin(),
                    {Box(kGameColumnsBox, 1680, 1440, w, h, QStringLiteral(" ")),
                     Box(kGameRowsBox, 1680, 1800, w, h, QStringLiteral(" ")),
                     Box(kGameTitleBox, 3840, 1800, 2400, h, QStringLiteral(" "))});
  // Boxes 1..20: stored and loaded with the file, beyond the right edge of the screen.
  for (int k = 1; k < kFirstPayoffBox; ++k) {
    // Box k sits in column (k-1)%5 and line (k-1)/5. Box 7, for example, goes to x 16000 + 960 =
    // 16960, y 3000 + 360 = 3360.
    spec.boxes.push_back(
        Box(k, 16000 + 960.0 * ((k - 1) % 5), 3000 + 360.0 * ((k - 1) / 5), w, h, QString()));
  }
  spec.buttons = {
      shell::SolveButton(kSolveButton, QStringLiteral("存盘计算"), kResultsScreen, 6600, 1680),
      shell::ExitButton(kExitButton, 8640, 1680)};  // a gap after "存盘计算"
  // The solve button carries the same limits that SolveGame checks through CheckLimits.
  spec.buttons[0].limits = CompstratLimits();
  return spec;
}

shell::ResultsScreenSpec ResultsScreen() {
  // Form4 runs CompstratForm4 for its text, and its return leads to the entry screen.
  shell::ResultsScreenSpec spec = shell::StandardResultsScreen(
      QStringLiteral("Form4"), &CompstratForm4, kEntryScreen, "宋体", 12);
  return spec;
}

}  // namespace

void AddCompstratScreens(shell::ShellProgram& program) {
  program.addMainScreen(kMainScreen, MainScreen());
  program.addEntryScreen(kEntryScreen, EntryScreen());
  program.addResultsScreen(kResultsScreen, ResultsScreen());
}

}  // namespace decision::compstrat_ui
