// DYNPROG's screens on the shell: Form1 main screen "动态规划", Form3 the entry grid, Form4
// the results (宋体 12), Form2 the hints (present, though no control leads to it).
// Every screen measures 15240 by 11010 twips.
//
// Entry grid Text2 (boxes 0..126 and 139..142): boxes 1..n hold a_1..a_n under X1..X19 and
// box n+1 holds b; box 19+2j holds c_j (purple) and box 20+2j p_j (green, raised like an
// exponent) for j = 1..19; 139 n, 140 spare, 141 title, 142 print flag (small red box).
// Boxes 0 and 59..126 exist but carry no data of the model.
#pragma once

#include <QString>

#include "dp/dp_screens/dp_screens_common.h"
#include "shell/shell.h"

namespace dp::dynprog_ui {

using namespace dp::screens;  // the family's names of screens, buttons and boxes

inline constexpr int kSpareBox = 140;
inline constexpr int kLastDataBox = 125;
inline constexpr int kLastRecord = 15;  // the entry screen writes records 1..15

// The label "Xj" over box j of the entry grid.
inline QString XLabelName(int j) { return QStringLiteral("LabelX%1").arg(j); }

// Adds the four screens to `program` (named "DYNPROG").
void AddDynprogScreens(shell::ShellProgram& program);

}  // namespace dp::dynprog_ui
