#include "dp/dynprog/dynprog_screens.h"

#include "dp/dp_screens/dp_screens_common.h"
#include "dp/dynprog_method.h"
#include "dp/dynprog_results.h"

namespace dp::dynprog_ui {
namespace {

using shell::Box;
using shell::Label;
using shell::LabelSpec;

// &HBBGGRR colours of the entry grid.
constexpr long long kPurple = 0xFF80C0;  // coefficient boxes
constexpr long long kGreen = 0x80FF80;   // exponent boxes

// Grid columns: one per variable, 700 twips apart from the left margin.
constexpr double kMargin = 600;
constexpr double kColumn = 700;
constexpr double kConstraintTop = 2520;
constexpr double kCoefficientTop = 3960;
constexpr double kSpareTop = 4920;

shell::MainScreenSpec MainScreen() {
  shell::MainScreenSpec spec = shell::StandardMainScreen(
      QStringLiteral("动态规划"),
      {screens::MainTitle(QStringLiteral("非线性规划求解程序"), 3000, 840),
       Label(QStringLiteral("Label2"), QStringLiteral("       Marovek(用动态规划解非线性规划问题)"),
             2400, 2040, 10800, 480, {"宋体", 14})},
      kEntryScreen);
  spec.buttons[0].name = kOkButton;
  spec.buttons[1].name = kExitButton;
  spec.modeLeft = 2400;
  spec.slotLeft = 8400;
  spec.modeTop = spec.slotTop = 3480;
  return spec;
}

shell::EntryScreenSpec EntryScreen() {
  shell::EntryScreenSpec spec = screens::EntryScreenFrame(
      QStringLiteral("DT"), kLastDataBox, kLastRecord, kResultsScreen, 4200, 9000, 9600);
  spec.buttons[0].name = kSolveButton;
  spec.buttons[1].name = kExitButton;
  spec.buttons[0].limits = DynprogLimits();
  spec.labels = {
      screens::EntryTitle(QStringLiteral("用动态规划方法解非线型规划问题的整数解"), 2400, 10800),
      Label(QStringLiteral("Label2"), QStringLiteral("变量个数"), kMargin, 1140, 1200, 330),
      Label(QStringLiteral("Label3"), QStringLiteral("(n<20)"), 2640, 1140, 1000, 330),
      Label(QStringLiteral("Label4"), QStringLiteral("题目"), 4200, 1140, 600, 330),
      Label(QStringLiteral("Label5"), QStringLiteral("约束不等式参数"), kMargin, 1800, 3600, 360,
            {"宋体", 12, true}),
      Label(QStringLiteral("Label6"), QStringLiteral("目标函数各变量的系数与幂指数"), kMargin, 3240,
            4800, 360, {"宋体", 12, true}),
      Label(QStringLiteral("Label7"), QStringLiteral("(紫框中填系数Cj , 绿框中填幂指数 )"), 5640,
            3270, 6600, 330),
  };
  for (int j = 1; j <= 19; ++j) {
    LabelSpec x = Label(XLabelName(j), QStringLiteral("X%1").arg(j),
                        kMargin + kColumn * (j - 1) + 120, 2220, 500, 300);
    spec.labels.push_back(x);
  }

  // Header: count, title, spare; the print flag at the foot.
  spec.boxes.push_back(Box(kCountBox, 1800, 1080, 735, 360, QStringLiteral(" ")));
  spec.boxes.push_back(Box(kTitleBox, 4800, 1080, 6000, 360, QStringLiteral(" ")));
  spec.boxes.push_back(Box(kSpareBox, 11400, 1080, 735, 360, QString()));
  shell::BoxSpec flag = screens::PrintFlagBox(kMargin, 10260, 285);
  flag.points = 8;
  spec.boxes.push_back(flag);

  // a_1..a_19 and b: boxes 1..20 in one row under X1..X19.
  for (int k = 1; k <= 20; ++k) {
    spec.boxes.push_back(
        Box(k, kMargin + kColumn * (k - 1), kConstraintTop, 615, 345, QStringLiteral(" ")));
  }
  // c_j purple, p_j green and raised beside it, in the column of X_j.
  for (int j = 1; j <= 19; ++j) {
    const double left = kMargin + kColumn * (j - 1);
    spec.boxes.push_back(
        Box(19 + 2 * j, left, kCoefficientTop, 435, 345, QStringLiteral(" "), kPurple));
    shell::BoxSpec p =
        Box(20 + 2 * j, left + 435, kCoefficientTop - 180, 255, 285, QStringLiteral(" "), kGreen);
    p.points = 8;
    spec.boxes.push_back(p);
  }
  // Boxes the model does not use: 59..125 (" " at start), then 126 and 0, in rows of 20.
  std::vector<int> spare;
  for (int k = 59; k <= 126; ++k) spare.push_back(k);
  spare.push_back(0);
  for (size_t i = 0; i < spare.size(); ++i) {
    const int k = spare[i];
    const int row = static_cast<int>(i / 20);
    const int col = static_cast<int>(i % 20);
    spec.boxes.push_back(Box(k, kMargin + kColumn * col, kSpareTop + 480 * row, 615, 345,
                             k <= kLastDataBox ? QStringLiteral(" ") : QString()));
  }
  return spec;
}

}  // namespace

void AddDynprogScreens(shell::ShellProgram& program) {
  program.addMainScreen(kMainScreen, MainScreen());
  program.addScreen(kHintScreen, shell::HintScreen(QStringLiteral("Form2"), QStringLiteral("提示:"),
                                                   {}, kEntryScreen));
  program.addEntryScreen(kEntryScreen, EntryScreen());
  // "返回" leads back to the data, kept as typed, from a problem whose values pass single
  // precision (the one fault the entry screen cannot see).
  program.addResultsScreen(
      kResultsScreen,
      shell::StandardResultsScreen(QStringLiteral("Form4"), &dp::DynprogResults, kEntryScreen));
}

}  // namespace dp::dynprog_ui
