// RESALLOC1's screens: the editions' start screen (caption "投资分配", banner "资源分配求解
// 程序", "数据输入" and "资源分配求解按钮") with the annotated example profit table below the
// hints, and the results screen Form2 (宋体 14.25, light orange) whose "返回" goes back to
// the start screen.
#pragma once

#include <memory>

#include "shell/shell.h"
#include "spreadsheet/workbook/workbook.h"

namespace spreadsheet::resalloc1_ui {

inline const QString kResultsScreen = QStringLiteral("Form2");

void AddResalloc1Screens(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app);

}  // namespace spreadsheet::resalloc1_ui
