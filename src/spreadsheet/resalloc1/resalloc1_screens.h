// RESALLOC1's screens: the editions' start screen (caption "投资分配", banner "资源分配求解
// 程序", "数据输入" and "资源分配求解按钮") with the annotated example profit table below the
// hints, and the results screen Form2 (宋体 14.25, light orange) whose "返回" goes back to
// the start screen.
#pragma once

#include <memory>

#include "platform/table_picture.h"
#include "shell/shell.h"
#include "spreadsheet/workbook/workbook.h"

namespace spreadsheet::resalloc1_ui {

inline const QString kResultsScreen = QStringLiteral("Form2");
// The example profit table under the start screen's hints: its picture, the header boxes
// "   单位" of units 0 to 4 (Label10(0) to Label10(4)), the corner's diagonal (Line2) and the
// corner cell's right and bottom edges (Line3, Line4).
inline const QString kExampleTable = QStringLiteral("Image1");
inline const QString kCornerDiagonal = QStringLiteral("Line2");
inline const QString kCornerRightEdge = QStringLiteral("Line3");
inline const QString kCornerBottomEdge = QStringLiteral("Line4");
QString UnitHeaderName(int unit);  // "Label10_0" ... "Label10_4"

// The example table as its picture draws it (its design in twips of the picture).
platform::TablePicture ExampleTable();

void AddResalloc1Screens(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app);

}  // namespace spreadsheet::resalloc1_ui
