// INTPROG1's start screen: the editions' start screen (caption "投资分配", banner "整数规划计算
// 程序", "数据输入" and "整数规划(极大)求解按钮") with the hint on the model first; its solve
// press writes the results into the visible workbook and the start screen stays. There is no
// results screen.
#pragma once

#include <memory>

#include "shell/shell.h"
#include "spreadsheet/workbook/workbook.h"

namespace spreadsheet::intprog1_ui {

void AddIntprog1Screens(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app);

}  // namespace spreadsheet::intprog1_ui
