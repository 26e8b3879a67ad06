// SITESEL's screens on the shell. Form1 main screen "选址计算程序" with two method buttons
// ("重心法分析" to Form3, "成本比较法" to Form5); the centre-of-gravity road Form3 (entry,
// LOCATOR1<slot>.dat), Form2 (help page with figures, "返回" to Form3), Form4 (results,
// one more step per press of "迭代计算", "返回" to Form3); the cost-comparison road Form5
// (entry, LOCATOR<slot>.dat) with "存盘计算1" to Form6 and "存盘计算2" to Form7.
#pragma once

#include <QString>

#include "shell/shell.h"

namespace transport::sitesel_ui {

inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kHelpScreen = QStringLiteral("Form2");
inline const QString kGravityEntry = QStringLiteral("Form3");
inline const QString kGravityResults = QStringLiteral("Form4");
inline const QString kCostEntry = QStringLiteral("Form5");
inline const QString kFirstFormResults = QStringLiteral("Form6");
inline const QString kSecondFormResults = QStringLiteral("Form7");

// Form1: "成本比较法" beside the shell's "确定" (here "重心法分析").
inline const QString kCostButton = QStringLiteral("Command5");
// Form3: "计算", "清屏幕", "重心法简介".
inline const QString kGravitySolveButton = QStringLiteral("Command1");
inline const QString kClearButton = QStringLiteral("Command3");
inline const QString kHelpButton = QStringLiteral("Command4");
// Form2: its heading, the figure and "返回" to Form3.
inline const QString kHelpHeading = QStringLiteral("Label1");
inline const QString kHelpFigure = QStringLiteral("Picture1");
inline const QString kHelpBackButton = QStringLiteral("Command2");
// Form4: "迭代计算", one more step per press.
inline const QString kIterateButton = QStringLiteral("Command1");
// Form4: "返回" to Form3, the data as typed, when the centre cannot be computed.
inline const QString kGravityBackButton = QStringLiteral("Command3");
// Form5: "存盘计算1" (to Form6) and "存盘计算2" (to Form7).
inline const QString kFirstFormButton = QStringLiteral("Command1");
inline const QString kSecondFormButton = QStringLiteral("Command3");

// Adds the seven screens to `program` (named "SITESEL").
void AddSiteselScreens(shell::ShellProgram& program);

}  // namespace transport::sitesel_ui
