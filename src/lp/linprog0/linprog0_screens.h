// LINPROG0's screens on the shell: Form1 the main screen "线型规划求解程序" with its typed file
// number, Form3 the entry grid "  LP数据录入" with three solve buttons and the colour button,
// the results screens Form9 ("LP程序2"), Form12 ("过程显示"), Form4 ("线性规划求解") and
// Form5 ("修正求解", from Form4 only), and the notes Form2, about Form6, toolbox guide Form10
// and the listing pages Form13 and Form14 (teaching_screens.h). The main screen's flow
// charts, listing, "返回" and the buttons "运筹学工具箱" and "查看VB程序代码" wait for
// "显示框图". The entry grid, the screens' names and the toolbox guide are the lp family's
// screen library (lp/lp_screens), which INTPROG0 shares.
#pragma once

#include <QString>
#include <memory>

#include "lp/lp_screens/linprog_entry_screen.h"
#include "platform/program_starter.h"
#include "shell/shell.h"

namespace lp::linprog0_ui {

// Main screen.
inline const QString kOkButton = QStringLiteral("Command1");          // "VB程序求解"
inline const QString kNotesButton = QStringLiteral("Command5");       // "补充说明"
inline const QString kShowChartsButton = QStringLiteral("Command8");  // "显示框图"
inline const QString kToolboxButton = QStringLiteral("Command4");     // "运筹学工具箱"
inline const QString kListingButton = QStringLiteral("Command6");     // "查看VB程序代码"
inline const QString kAboutButton = QStringLiteral("Command3");

// Adds LINPROG0's screens to `program` (named "LINPROG0"); the toolbox guide starts or.EXE
// through `starter` (empty: the platform's process starter).
void AddLinprog0Screens(shell::ShellProgram& program,
                        std::shared_ptr<platform::ProgramStarter> starter = nullptr);

}  // namespace lp::linprog0_ui
