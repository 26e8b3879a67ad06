// ASSIGN1's screen: the editions' start screen (caption "投资分配", banner "任务指派求解程序",
// "数据输入" and "任务指派(极小)求解按钮") with the example cost table below the hints. The
// solve press writes the assignment into the visible workbook and the start screen stays;
// there is no results screen.
#pragma once

#include <memory>

#include "platform/table_picture.h"
#include "shell/shell.h"
#include "spreadsheet/workbook/workbook.h"

namespace spreadsheet::assign1_ui {

// The example cost table under the start screen's hints (Image2) and the diagonal of its
// corner cell (Line2).
inline const QString kExampleTable = QStringLiteral("Image2");
inline const QString kCornerDiagonal = QStringLiteral("Line2");

// The example table as its picture draws it (its design in twips of the picture).
platform::TablePicture ExampleTable();

void AddAssign1Screens(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app);

}  // namespace spreadsheet::assign1_ui
