// THEOFCST's screens on the shell: Form1 the main screen "理论预测程序(试验)", Form3 the
// entry screen "理论预测程序数据录入修改", Form4 the fit with an estimated prior stock and
// Form5 the fit with the prior stock and inflection period of the right-hand panel.
//
// Entry boxes Text2: the single values in boxes 1..128 (sixteen rows of five at the left,
// then rows of five at the right), 129 the prior stock and 130 the inflection period (right-
// hand panel), 139 the count N, 140 the iteration coefficient, 141 the title, 142 the print
// flag; 131..138, 0 and 143 are neither saved nor read. Record 1 of the THEOFCST file holds
// 139, 140, 141, 142 and 139 again; records 2..27 boxes 1..130. Loading puts the print flag
// back into box 142, so a modify-and-save keeps it. The screen opens wide enough to show the
// right-hand panel.
#pragma once

#include <QString>

#include "shell/shell.h"

namespace forecast::theofcst_ui {

inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kEntryScreen = QStringLiteral("Form3");
inline const QString kEstimatedStockScreen = QStringLiteral("Form4");
inline const QString kGivenStockScreen = QStringLiteral("Form5");

inline const QString kOkButton = QStringLiteral("Command1");
inline const QString kSolveButton = QStringLiteral("Command1");  // "存盘计算" -> Form4
inline const QString kGivenStockSolveButton = QStringLiteral("Command3");  // panel -> Form5
inline const QString kExitButton = QStringLiteral("Command2");  // Form3 "退出", Form4 "退出",
                                                                // Form5 "返回" (ends the run)

// The main screen's pictures: the growth curve, its speed curve and the model.
inline const QString kGrowthPicture = QStringLiteral("Image1");
inline const QString kSpeedPicture = QStringLiteral("Image2");
inline const QString kModelPicture = QStringLiteral("Image3");

void AddTheofcstScreens(shell::ShellProgram& program);

}  // namespace forecast::theofcst_ui
