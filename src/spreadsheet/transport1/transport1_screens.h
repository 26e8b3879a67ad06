// TRANSPORT1's screen: the editions' start screen (caption "投资分配", banner "运输规划计算
// 程序", "数据输入" and "运输规划(极小)求解按钮") with the model line and the example table
// below the hints. The solve press writes the routes into the visible workbook and the
// start screen stays; there is no results screen.
#pragma once

#include <memory>

#include "platform/table_picture.h"
#include "shell/shell.h"
#include "spreadsheet/workbook/workbook.h"

namespace spreadsheet::transport1_ui {

// The example transportation table beside its note under the start screen's hints (Image1):
// the unit costs, the supplies in the last column, the demands in the last row and their
// common total in the corner.
inline const QString kExampleTable = QStringLiteral("Image1");

// The example table as its picture draws it (its design in twips of the picture).
platform::TablePicture ExampleTable();

void AddTransport1Screens(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app);

}  // namespace spreadsheet::transport1_ui
