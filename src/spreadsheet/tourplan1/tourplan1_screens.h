// TOURPLAN1's screens: the editions' start screen (caption "投资分配", banner "旅行路线求解
// 程序", "输入数据EXCEL表" and "旅行路线(极小)求解按钮") and the route screen Form2 (宋体
// 14.25, light yellow) whose "返回" ends the program.
#pragma once

#include <memory>

#include "shell/shell.h"
#include "spreadsheet/workbook/workbook.h"

namespace spreadsheet::tourplan1_ui {

inline const QString kResultsScreen = QStringLiteral("Form2");

void AddTourplan1Screens(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app);

}  // namespace spreadsheet::tourplan1_ui
