// CARGOLOAD's screens on the shell: Form1 main screen "货物配装程序" with "提示", Form2 the
// hints ("返回" to the entry screen), Form3 the entry grid, Form4 the results (宋体 14.25
// bold, 15930 by 11010 twips).
//
// Entry grid Text2: kind i's weight in box 19+2i and its count or value in box 20+2i, three
// kinds to a row (row r holds boxes 21+6r..26+6r). The slot file keeps boxes 1..100, so the
// grid offers kinds 1..40 and no box after 100. Box 16 is the mode flag (1: by value);
// boxes 1..15 and 17..20 lie below the visible area and only travel with the file.
// 139 N, 140 W, 141 title, 142 print flag.
//
// Reached through "提示" and "返回" without OK, the entry screen uses CARGOLOAD0.dat.
#pragma once

#include <QString>

#include "dp/dp_screens/dp_screens_common.h"
#include "shell/shell.h"

namespace dp::cargoload_ui {

using namespace dp::screens;  // the family's names of screens, buttons and boxes

inline constexpr int kLimitBox = 140;
inline constexpr int kModeBox = 16;
inline const QString kModeNote = QStringLiteral("Label7");  // "(1表示按价值优化)" by box 16

// Adds the four screens to `program` (named "CARGOLOAD").
void AddCargoLoadScreens(shell::ShellProgram& program);

}  // namespace dp::cargoload_ui
