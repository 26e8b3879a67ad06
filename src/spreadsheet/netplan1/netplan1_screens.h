// NETPLAN1's screens: the editions' start screen (caption "投资分配", banner "网络分析(统筹
// 方法)程序", "数据输入" and "网络分析按钮") with the legend of the 30 drawing places below
// the hints, and the network screen Form2 (宋体 15.75): the drawing of the network read by
// the last press of "网络分析按钮", "求关键路径" (Command1) and "求最短路径" (Command3) adding
// their paths as often and in any order as they are pressed, and "退出" (Command2) ending
// the program.
#pragma once

#include <memory>

#include "shell/shell.h"
#include "spreadsheet/workbook/workbook.h"

namespace spreadsheet::netplan1_ui {

inline const QString kResultsScreen = QStringLiteral("Form2");
inline const QString kCriticalButton = QStringLiteral("Command1");  // "求关键路径"
inline const QString kShortestButton = QStringLiteral("Command3");  // "求最短路径"
inline const QString kExitButton = QStringLiteral("Command2");      // "退出"

void AddNetplan1Screens(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app);

}  // namespace spreadsheet::netplan1_ui
