// EQREPLACE's screens on the shell: Form1 the main screen "设备更新", Form3 the entry screen
// (purchase cost box 1, rate in per cent box 2, N0 box 3, fourteen grid lines of year number,
// salvage value and operating cost in boxes 3i+1..3i+3) and the results screen Form4, whose
// "返回" leads back to the data when it refuses them. Record
// 1 of the RENEWAL file holds box 1 in all five fields and is not read back; records 2..10
// hold boxes 1..45.
#pragma once

#include <QString>

#include "shell/shell.h"

namespace decision::eqreplace_ui {

inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kEntryScreen = QStringLiteral("Form3");
inline const QString kResultsScreen = QStringLiteral("Form4");
inline const QString kOkButton = QStringLiteral("Command1");     // "确定"
inline const QString kSolveButton = QStringLiteral("Command1");  // "存盘计算"
inline const QString kExitButton = QStringLiteral("Command2");   // "退出"
inline const QString kBackButton = QStringLiteral("Command1");   // Form4: "返回" to Form3

void AddEqreplaceScreens(shell::ShellProgram& program);

}  // namespace decision::eqreplace_ui
