// NETPLAN0's screens on the shell. Form1 main screen "网络分析程序" with "提示" to the four
// chained help pages Form2, Form5, Form6, Form7; Form3 the node-row entry (TC<slot>.dat) with
// "存盘绘图" to Form4, the drawn network, where "主要矛盾线" and "最短路径" print and trace
// one path each, as often and in any order as they are pressed.
#pragma once

#include <QString>

#include "shell/shell.h"

namespace routes::netplan0_ui {

inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kHelpPage1 = QStringLiteral("Form2");
inline const QString kEntryScreen = QStringLiteral("Form3");
inline const QString kResultsScreen = QStringLiteral("Form4");
inline const QString kHelpPage2 = QStringLiteral("Form5");
inline const QString kHelpPage3 = QStringLiteral("Form6");
inline const QString kHelpPage4 = QStringLiteral("Form7");
inline const QString kHelpButton = QStringLiteral("Command5");      // Form1 "提示"
inline const QString kSaveDrawButton = QStringLiteral("Command1");  // Form3 "存盘绘图"
inline const QString kCriticalButton = QStringLiteral("Command1");  // Form4 "主要矛盾线"
inline const QString kShortestButton = QStringLiteral("Command3");  // Form4 "最短路径"
inline const QString kExitButton = QStringLiteral("Command2");
// Form4 "返回": back to the entry screen, whose boxes still hold what was saved, to mend a
// network the results screen refuses.
inline const QString kBackButton = QStringLiteral("Command4");

// Adds the eight screens to `program` (named "NETPLAN0").
void AddNetPlanScreens(shell::ShellProgram& program);

}  // namespace routes::netplan0_ui
