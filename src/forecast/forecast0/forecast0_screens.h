// FORECAST0's screens on the shell: Form1 the main screen "预测计算程序" with its typed file
// number, Form3 the entry screen "预测计算程序数据录入修改", Form4 the results, whose "返回"
// leads back to the data it refuses.
//
// Entry boxes Text2: the observations in boxes 1..60 (twelve rows of five at the left), the
// x values of unequally spaced data in boxes 61..130 (fourteen rows of five at the right),
// 139 the count N, 140 the equal-interval flag, 141 the title, 142 the print switch in the
// bottom right corner. Record 1 of the SJNH file holds 139, 140, 141, 142 and 139 again;
// records 2..27 boxes 1..130. Loading puts the print switch back into box 142, so a
// modify-and-save keeps it.
#pragma once

#include <QString>

#include "shell/shell.h"

namespace forecast::forecast0_ui {

inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kEntryScreen = QStringLiteral("Form3");
inline const QString kResultsScreen = QStringLiteral("Form4");

inline const QString kOkButton = QStringLiteral("Command1");
inline const QString kMainExitButton = QStringLiteral("Command2");
inline const QString kTypedNumberBox = QStringLiteral("Text4");
inline const QString kSolveButton = QStringLiteral("Command1");  // "存盘计算"
inline const QString kExitButton = QStringLiteral("Command2");   // "退出", on Form3 and Form4
inline const QString kBackButton = QStringLiteral("Command1");   // Form4: "返回" to Form3

void AddForecast0Screens(shell::ShellProgram& program);

}  // namespace forecast::forecast0_ui
