// GAMEAN's screens on the shell: Form1 the main screen "对策分析", Form3 the entry screen
// (m box 1, n box 2, the payoffs row by row in boxes 3..77 five to a line, the print flag
// box 78, the probabilities of states 1..22 in boxes 79..100 three to a line) and the
// results screen Form4, whose "返回" leads back to the data it refuses. Record 1 of the
// GAMEAN file holds box 78 and four single blanks; records 2..21 hold boxes 1..100.
#pragma once

#include <QString>

#include "shell/shell.h"

namespace decision::gamean_ui {

inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kEntryScreen = QStringLiteral("Form3");
inline const QString kResultsScreen = QStringLiteral("Form4");
inline const QString kOkButton = QStringLiteral("Command1");     // "确定"
inline const QString kSolveButton = QStringLiteral("Command1");  // "存盘计算"
inline const QString kExitButton = QStringLiteral("Command2");   // "退 出"
inline const QString kBackButton = QStringLiteral("Command1");   // Form4: "返回" to Form3

void AddGameanScreens(shell::ShellProgram& program);

}  // namespace decision::gamean_ui
