// INTPROG0's screens on the shell. Three roads, chosen on the main screen Form1 "整数规划":
//   - "求解程序": Form8, LINPROG0's entry grid on the Zgh file, with "求解算法1" (Form9),
//     "过程显示" (Form10) and "求解算法2" (Form11);
//   - "旧版程序": Form3, the equality grid (a problem in standard form, the user's own slack
//     columns) on the Zghs file, with "割平面法" (Form4) and "序列分支法" / "消元法" (Form5);
//   - the small button at the foot: Form6, the equality grid on the file Zs.dat, with
//     "序列消元法" (Form5).
// Form2 holds the notes on the equality grid's data format, Form7 the guide to the outside
// toolbox program or.EXE; both lead back to Form1.
//
// Equality grid Text2 (boxes 0..419): box 20r + c is grid row r (0 the objective, 1..19 the
// equality rows) and column c (1..20); in row r >= 1 the right-hand side stands in box
// 20r+N+1. Record 1 of the Zghs and Zs files holds boxes 417 (N), 418 (M), 419 (title), 414
// (N0) and 416 (print flag); records 2..81 boxes 1..400. Form8's grid: see lp/linprog0.
#pragma once

#include <QString>
#include <memory>

#include "ip/equality_grid_types.h"
#include "platform/program_starter.h"
#include "shell/shell.h"

namespace ip::intprog0_ui {

inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kNotesScreen = QStringLiteral("Form2");
inline const QString kGridEntryScreen = QStringLiteral("Form3");
inline const QString kCuttingPlaneScreen = QStringLiteral("Form4");
inline const QString kBranchingScreen = QStringLiteral("Form5");
inline const QString kSecondGridEntryScreen = QStringLiteral("Form6");
inline const QString kToolboxScreen = QStringLiteral("Form7");
inline const QString kEntryScreen = QStringLiteral("Form8");
inline const QString kGomoryScreen = QStringLiteral("Form9");
inline const QString kDisplayScreen = QStringLiteral("Form10");
inline const QString kSecondRuleScreen = QStringLiteral("Form11");

// Main screen.
inline const QString kSolveProgramButton = QStringLiteral("Command6");  // "求解程序"
inline const QString kGridProgramButton = QStringLiteral("Command1");   // "旧版程序"
inline const QString kSmallButton = QStringLiteral("Command3");         // to Form6
inline const QString kToolboxButton = QStringLiteral("Command4");       // "运筹学工具箱"
inline const QString kNotesButton = QStringLiteral("Command5");         // "补充说明"
inline const QString kExitButton = QStringLiteral("Command2");  // "退出" (also Form3, 6, 8)

// Form8 (names as LINPROG0's entry screen).
inline const QString kAlgorithm1Button = QStringLiteral("Command1");  // "求解算法1"
inline const QString kDisplayButton = QStringLiteral("Command4");     // "过程显示"
inline const QString kAlgorithm2Button = QStringLiteral("Command5");  // "求解算法2"
inline const QString kNewColourButton = QStringLiteral("Command3");   // "文本框标色"

// Form3 and Form6.
inline const QString kCuttingPlaneButton = QStringLiteral("Command1");  // "割平面法" (Form3)
inline const QString kBranchingButton = QStringLiteral("Command5");     // "序列分支法" (Form3)
inline const QString kEliminationButton = QStringLiteral("Command3");  // "消元法" / "序列消元法"
inline const QString kGridColourButton = QStringLiteral("Command4");  // "文本框标色"

// Equality grid boxes.
inline constexpr int kGridVariablesBox = ip::kGridVariablesBoxIndex;  // N
inline constexpr int kGridRowsBox = ip::kGridRowsBoxIndex;            // M
inline constexpr int kGridTitleBox = 419;
inline constexpr int kGridN0Box = ip::kGridN0BoxIndex;  // N0
inline constexpr int kGridPrintBox = 416;               // print flag
inline constexpr int kGridLastBox = 419;

// Colours (&HBBGGRR).
inline constexpr uint32_t kGridValueBgr = 0x80FFFF;  // coefficients
inline constexpr uint32_t kGridRhsBgr = 0xC0E0FF;    // right-hand sides
inline constexpr uint32_t kRedBgr = 0xFF;

// Form2: line n of the notes (n = 2 up, under the heading) and "返回".
inline QString NotesLineName(int n) { return QStringLiteral("Label%1").arg(n); }
inline const QString kNotesBackButton = QStringLiteral("Command1");

// Results screens: Form9 and Form4 "返回" (Command1) and "退出" (Command2); Form5, Form10 and
// Form11 "退出" (Command1) and "返回" (Command2). Each "返回" leads back to the data, where a
// refused box can be mended: Form4's to Form3, Form5's to the grid (Form3 or Form6) whose
// button solved, those of Form9, Form10 and Form11 to Form8.
inline const QString kBackButton = QStringLiteral("Command1");
inline const QString kBackBesideExitButton = QStringLiteral("Command2");  // Form5, 10, 11
inline const QString kResultsExitButton = QStringLiteral("Command2");     // Form4, Form9
inline const QString kExitBesideBackButton = QStringLiteral("Command1");  // Form5, Form10, Form11

// Form7 (LINPROG0's toolbox guide): "工具箱" starts or.EXE from the program folder.
inline const QString kStartToolboxButton = QStringLiteral("Command2");

// Adds INTPROG0's screens to `program` (named "INTPROG0"); Form7 starts the toolbox through
// `starter` (empty: the platform's process starter).
void AddIntprog0Screens(shell::ShellProgram& program,
                        std::shared_ptr<platform::ProgramStarter> starter = nullptr);

// "文本框标色" on Form3 and Form6: the N0 check, then boxes 1..N and each row's coefficients
// &H80FFFF and right-hand side &HC0E0FF. False when N or M breaks the solve buttons' limits
// (EqualityGridCountLimits: 1..19 each), said as they say it, beside the count; nothing is
// coloured then.
bool ColourEqualityGrid(shell::EntryScreen& entry);

}  // namespace ip::intprog0_ui
