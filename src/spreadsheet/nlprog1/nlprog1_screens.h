// NLPROG1's screens: the editions' start screen (caption "动态规划", banner "非线性规划求解
// 程序", "数据输入" and "非线性规划求解按钮") and the results screen Form4 (宋体 12, light
// orange) whose "退出" ends the program.
#pragma once

#include <memory>

#include "shell/shell.h"
#include "spreadsheet/workbook/workbook.h"

namespace spreadsheet::nlprog1_ui {

inline const QString kResultsScreen = QStringLiteral("Form4");

void AddNlprog1Screens(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app);

}  // namespace spreadsheet::nlprog1_ui
