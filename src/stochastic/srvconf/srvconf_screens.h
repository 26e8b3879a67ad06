// SRVCONF's screens on the shell. Form1 main screen "排队论分析计算程序": "系统配置分析"
// reads the data mode and slot and shows the entry screen Form3 (SYSCONFIG<slot>.dat), whose
// "存盘计算" shows the configuration report Form4; "排队参数计算" shows the calculator Form5
// (M/M/1 on the left, M/M/c on the right, nothing stored).
#pragma once

#include <QString>

#include "shell/shell.h"
#include "stochastic/srvconf_results.h"

namespace stochastic::srvconf_ui {

inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kEntryScreen = QStringLiteral("Form3");
inline const QString kReportScreen = QStringLiteral("Form4");
inline const QString kCalculator = QStringLiteral("Form5");

inline const QString kConfigButton = QStringLiteral("Command1");
inline const QString kCalculatorButton = QStringLiteral("Command3");
// Form5: "计算1" and "计算2"; a refused input is said beside its box (ShellScreen::refuse).
inline const QString kSingleCompute = QStringLiteral("Command1");
inline const QString kMultiCompute = QStringLiteral("Command3");

// Adds the four screens to `program` (named "SRVCONF").
void AddSrvconfScreens(shell::ShellProgram& program);

// The calculator Form5.
shell::ScreenSpec CalculatorScreen();

}  // namespace stochastic::srvconf_ui
