// QUALCTL's screens on the shell: Form1 main screen "质量控制分析程序" ("提示" to the help
// screen Form2, which returns to Form1), Form3 the entry screen (count in box 139, title in
// box 141, values in boxes 1..130; QUALCTL<n>.dat), Form4 the statistics and the chart.
#pragma once

#include <QString>

#include "shell/shell.h"

namespace forecast::qualctl_ui {

inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kHelpScreen = QStringLiteral("Form2");
inline const QString kEntryScreen = QStringLiteral("Form3");
inline const QString kResultsScreen = QStringLiteral("Form4");
inline const QString kHelpButton = QStringLiteral("Command5");

// Adds the four screens to `program` (named "QUALCTL").
void AddQualctlScreens(shell::ShellProgram& program);

}  // namespace forecast::qualctl_ui
