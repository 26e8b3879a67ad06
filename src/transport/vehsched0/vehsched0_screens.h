// VEHSCHED0's screens on the shell: Form1 main screen "车辆调度" (data mode, slot or a typed
// file number in Text6; "数据格式说明" to the help screen Form2, which returns to Form1),
// Form3 the entry screen (node count Text1, lower-triangle distance grid, demands, capacity;
// CLDD<n>.dat), Form5 the routes. Form4 of the old layout is not part of the program.
#pragma once

#include <QString>

#include "shell/shell.h"

namespace transport::vehsched0_ui {

inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kHelpScreen = QStringLiteral("Form2");
inline const QString kEntryScreen = QStringLiteral("Form3");
inline const QString kResultsScreen = QStringLiteral("Form5");
inline const QString kNodeCountBox = QStringLiteral("Text1");
inline const QString kTypedNumberBox = QStringLiteral("Text6");
inline const QString kNodeCountRefused = QStringLiteral("结点数不合理!?");

// Adds the four screens to `program` (named "VEHSCHED0").
void AddVehSchedScreens(shell::ShellProgram& program);

}  // namespace transport::vehsched0_ui
