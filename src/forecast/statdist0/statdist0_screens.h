// STATDIST0's screens on the shell: Form1 main screen "概率分布统计程序" ("提示" to the help
// screen Form2, which returns to Form1), Form3 the entry screen (M in box 1, value j in box
// 5 + j for j = 1..120; statdist<n>.dat), Form4 the summary, with the class boxes Text1..Text3
// and "划分区间" appending a class table and redrawing the bar chart.
#pragma once

#include <QString>

#include "shell/shell.h"

namespace forecast::statdist0_ui {

inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kHelpScreen = QStringLiteral("Form2");
inline const QString kEntryScreen = QStringLiteral("Form3");
inline const QString kResultsScreen = QStringLiteral("Form4");
inline const QString kHelpButton = QStringLiteral("Command5");
inline const QString kFirstRightBox = QStringLiteral("Text1");
inline const QString kLastLeftBox = QStringLiteral("Text2");
inline const QString kWidthBox = QStringLiteral("Text3");
inline const QString kClassButton = QStringLiteral("Command1");

// Adds the four screens to `program` (named "STATDIST0").
void AddStatdistScreens(shell::ShellProgram& program);

}  // namespace forecast::statdist0_ui
