// LOTSIZE's screens on the shell: Form1 main screen "产品分批程序" with "提示", Form2 the
// hints ("数据管理提示:", "返回" to the entry screen), Form3 the entry grid, Form4 the
// results (宋体 14.25 bold, 16260 by 11010 twips).
//
// Entry grid Text2: boxes 1..5 (N, capacity, p, h, K) in one column at the left, each under
// its label; the demand of period k in box k+5, ten boxes a row (row r holds 6+10r..15+10r).
// The slot file keeps boxes 1..100, so the grid offers periods 1..95 and no box after 100.
// 141 title at the top of the demand column, 142 print flag at its foot; 139 and 140 lie
// right of the visible area and only travel with the file.
//
// Reached through "提示" and "返回" without OK, the entry screen uses LOTSIZE0.dat.
#pragma once

#include <QString>

#include "dp/dp_screens/dp_screens_common.h"
#include "shell/shell.h"

namespace dp::lotsize_ui {

using namespace dp::screens;  // the family's names of screens, buttons and boxes

// The label over box k = 1..5 of the entry screen (分期数 ... 每批固定成本).
inline QString BoxLabelName(int k) { return QStringLiteral("Label%1").arg(k + 1); }

// Adds the four screens to `program` (named "LOTSIZE").
void AddLotSizeScreens(shell::ShellProgram& program);

}  // namespace dp::lotsize_ui
