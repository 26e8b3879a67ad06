// COMPSTRAT's screens on the shell: Form1 the main screen "线型规划", Form3 the assignment
// program's table screen under the stem "compstrat" ("对策论应用程序数据录入修改": n in box
// 139, m in box 140, the title in box 141, the payoffs row by row from box 21), and the
// results screen Form4, which computes while it shows; its "返回" leads back to the data.
#pragma once

#include <QString>

#include "shell/shell.h"

namespace decision::compstrat_ui {

inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kEntryScreen = QStringLiteral("Form3");
inline const QString kResultsScreen = QStringLiteral("Form4");
inline const QString kOkButton = QStringLiteral("Command1");
inline const QString kSolveButton = QStringLiteral("Command1");  // "存盘计算"
inline const QString kExitButton = QStringLiteral("Command2");
inline const QString kBackButton = QStringLiteral("Command1");  // Form4: "返回" to Form3

void AddCompstratScreens(shell::ShellProgram& program);

}  // namespace decision::compstrat_ui
