// INVESTALLOC's screens on the shell: Form1 main screen "投资分配程序", Form3 the entry grid,
// Form4 the results (宋体 14.25), Form2 the hints (present, though no control leads to it).
// The main, entry and results screens measure 19080 by 11010 twips.
//
// Entry grid Text2: the profit table runs through boxes 1..100 in index order, project by
// project (M+1 profits each), five boxes a row: 1..80 in 16 rows on the left, 81..100 in 4
// rows on the right with a yellow background. The slot file keeps boxes 1..100 only, so no
// box after 100 is offered. 139 N, 140 M, 141 title, 142 print flag.
#pragma once

#include <QString>

#include "dp/dp_screens/dp_screens_common.h"
#include "shell/shell.h"

namespace dp::investalloc_ui {

using namespace dp::screens;  // the family's names of screens, buttons and boxes

inline constexpr int kUnitsBox = 140;
inline const QString kTableHeading = QStringLiteral("Label6");  // "投资利润数据表  || 按项目"

// Adds the four screens to `program` (named "INVESTALLOC").
void AddInvestAllocScreens(shell::ShellProgram& program);

}  // namespace dp::investalloc_ui
