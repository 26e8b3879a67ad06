// VEHSCHED0's screens on the shell: Form1 main screen "车辆调度" (data mode, slot or a typed
// file number in Text6; "数据格式说明" to the help screen Form2, which returns to Form1),
// Form3 the entry screen (node count Text1, lower-triangle distance grid, demands, capacity;
// CLDD<n>.dat), Form5 the routes. No screen is named Form4.
#pragma once

#include <QString>

#include "shell/shell.h"

namespace transport::vehsched0_ui {

inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kHelpScreen = QStringLiteral("Form2");
inline const QString kEntryScreen = QStringLiteral("Form3");
inline const QString kResultsScreen = QStringLiteral("Form5");
inline const QString kHelpButton = QStringLiteral("Command5");         // Form1 "数据格式说明"
inline const QString kHelpNote = QStringLiteral("Label6");             // Form2: the node limit
inline const QString kHelpFigure = QStringLiteral("Picture1");         // Form2: the data layout
inline const QString kHelpBackButton = QStringLiteral("Command1");     // Form2 "返回"
inline const QString kPlanButton = QStringLiteral("Command3");         // Form3 "多车路线规划"
inline const QString kResultsExitButton = QStringLiteral("Command1");  // Form5 "退出"
inline const QString kNodeCountBox = QStringLiteral("Text1");
inline const QString kTypedNumberBox = QStringLiteral("Text6");

// Adds the four screens to `program` (named "VEHSCHED0").
void AddVehSchedScreens(shell::ShellProgram& program);

}  // namespace transport::vehsched0_ui
