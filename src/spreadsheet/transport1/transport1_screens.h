// TRANSPORT1's screen: the editions' start screen (caption "投资分配", banner "运输规划计算
// 程序", "数据输入" and "运输规划(极小)求解按钮") with the model line and the example table
// below the hints. The solve press writes the routes into the visible workbook and the
// start screen stays; there is no results screen.
#pragma once

#include <memory>

#include "shell/shell.h"
#include "spreadsheet/workbook/workbook.h"

namespace spreadsheet::transport1_ui {

void AddTransport1Screens(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app);

}  // namespace spreadsheet::transport1_ui
