// TOURPLAN0's screens on the shell. Form1 main screen with two ways on: "求解程序" to the
// current entry screen Form6 (distance grid, LX file) and "旧版程序" to the old entry screen
// Form3 (distances typed one after another, TRIPROUTE file). Form6 leads to Form7 (closed
// tour) or Form8 (open route), Form3 to Form4 (old open route) or Form5 (old closed tour).
// Every results screen ends the program with its exit, or goes back to its entry screen.
#pragma once

#include <QString>

#include "shell/shell.h"

namespace routes::tourplan0_ui {

inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kOldEntryScreen = QStringLiteral("Form3");
inline const QString kOldOpenScreen = QStringLiteral("Form4");
inline const QString kOldClosedScreen = QStringLiteral("Form5");
inline const QString kEntryScreen = QStringLiteral("Form6");
inline const QString kClosedScreen = QStringLiteral("Form7");
inline const QString kOpenScreen = QStringLiteral("Form8");

// Form1 "旧版程序" to Form3.
inline const QString kOldProgramButton = QStringLiteral("Command3");
// Form3's two "存盘计算": the open route (Form4) and the closed tour (Form5).
inline const QString kOldOpenSolveButton = QStringLiteral("Command1");
inline const QString kOldClosedSolveButton = QStringLiteral("Command3");
// Form6's solve buttons: the closed tour (Form7) and the open route (Form8).
inline const QString kClosedSolveButton = QStringLiteral("Command1");
inline const QString kOpenSolveButton = QStringLiteral("Command6");
// "退出" of Form7 and of Form8.
inline const QString kClosedExitButton = QStringLiteral("Command2");
inline const QString kOpenExitButton = QStringLiteral("Command1");
// "返回" of every results screen: back to its entry screen, whose boxes still hold what was
// saved, to mend a station count the report does not accept.
inline const QString kBackButton = QStringLiteral("Command9");

// Form6's own boxes and buttons.
inline const QString kCountBox = QStringLiteral("Text1");
inline const QString kFlagBox = QStringLiteral("Text3");
inline const QString kTitleBox = QStringLiteral("Text4");
inline const QString kToleranceBox = QStringLiteral("Text6");
inline const QString kColourButton = QStringLiteral("Command5");
inline const QString kGridMessage = QStringLiteral("LabelGridMessage");  // red refusal line
inline constexpr uint32_t kEntryCellBgr = 0xFFFFC0;                      // the cells the user fills

// The entry screens (current_entry_screen.cpp, old_entry_screen.cpp).
shell::EntryScreenSpec CurrentEntryScreen();
shell::EntryScreenSpec OldEntryScreen();

// Adds every screen to `program` (named "TOURPLAN0").
void AddTourPlan0Screens(shell::ShellProgram& program);

}  // namespace routes::tourplan0_ui
