// ASSIGN's screens on the shell: Form1 the main screen "任务指派" inside its blue frame, Form3 the
// entry screen "任务指派程序数据录入修改" with N in box 139, the title in box 141 and the costs in
// boxes 31..130 in index order (the cost of assignee i for task j in box 30 + (i-1)N + j), and the
// results screen Form4 with "退出" and "返回" (back to the entry screen as typed). "存盘计算"
// refuses a box beyond its declared limits (assign_method.h) beside it, before saving.
// Record 1 of the ASSIGN file holds boxes 139, 140, 141, 139, 139; records 2..27 boxes 1..130
// (boxes 1..30 are the "空白" boxes).
#pragma once

#include <QString>

#include "shell/shell.h"

namespace transport::assign_ui {

inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kEntryScreen = QStringLiteral("Form3");
inline const QString kResultsScreen = QStringLiteral("Form4");
inline const QString kOkButton = QStringLiteral("Command1");
inline const QString kSolveButton = QStringLiteral("Command1");  // "存盘计算"
inline const QString kExitButton = QStringLiteral("Command2");
inline constexpr int kCountBox = 139;
// The blue frame of four lines round the main screen's controls: top, right, bottom, left.
inline const QString kFrameLines[] = {QStringLiteral("Line1"), QStringLiteral("Line2"),
                                      QStringLiteral("Line3"), QStringLiteral("Line4")};
inline constexpr int kTitleBox = 141;

void AddAssignScreens(shell::ShellProgram& program);

}  // namespace transport::assign_ui
