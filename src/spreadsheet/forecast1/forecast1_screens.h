// FORECAST1's screens: the editions' start screen (caption "投资分配", banner "定量预测计算
// 程序", "数据输入EXCEL表" and "定量预测计算按钮") and the results screen Form2 (宋体 12,
// light yellow) with the models, forecasts and chart, whose "返回" ends the program.
#pragma once

#include <memory>

#include "shell/shell.h"
#include "spreadsheet/workbook/workbook.h"

namespace spreadsheet::forecast1_ui {

inline const QString kResultsScreen = QStringLiteral("Form2");
inline const QString kReturnButton = QStringLiteral("Command1");

void AddForecast1Screens(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app);

}  // namespace spreadsheet::forecast1_ui
