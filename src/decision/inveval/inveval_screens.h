// INVEVAL's screens on the shell. Form1 the main screen "对策分析" with two OK buttons:
// "投资效益分析" (Command1) to the investment entry screen Form3 and "经营效益分析" (Command3)
// to the operating-ratio screen Form2; each takes the data mode and slot chosen at that
// press, so a screen reached again from the main screen opens the newly chosen file and
// loads its boxes anew. Form3 saves to LSE<slot>.dat and shows the results Form4 (report on
// the left, five boxes on the right, "退出" back to Form1, "返回" back to the data). Form2
// computes the ratios into its pink boxes (a refused figure said beside its box) and saves
// to JJXY<slot>.dat on "存盘退出". Form6 shows the worked examples.
// Each data screen keeps its own file: nothing one screen does touches the other's.
#pragma once

#include <QString>

#include "decision/inveval_results.h"
#include "shell/shell.h"

namespace decision::inveval_ui {

inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kRatioScreen = QStringLiteral("Form2");
inline const QString kInvestScreen = QStringLiteral("Form3");
inline const QString kResultsScreen = QStringLiteral("Form4");
inline const QString kExamplesScreen = QStringLiteral("Form6");

// Form1.
inline const QString kInvestButton = QStringLiteral("Command1");  // "投资效益分析"
inline const QString kMainExitButton = QStringLiteral("Command2");
inline const QString kRatioButton = QStringLiteral("Command3");  // "经营效益分析"
// Form3.
inline const QString kSolveButton = QStringLiteral("Command1");           // "存盘计算"
inline const QString kInvestExitButton = QStringLiteral("Command2");      // "退 出"
inline const QString kInvestExamplesButton = QStringLiteral("Command3");  // "查看例题"
// Form4: "退出" back to the main screen, "返回" back to the data on Form3.
inline const QString kResultsBackButton = QStringLiteral("Command2");
inline const QString kResultsReturnButton = QStringLiteral("Command1");
// Form2.
inline const QString kComputeButton = QStringLiteral("Command1");        // "参数计算"
inline const QString kSaveExitButton = QStringLiteral("Command2");       // "存盘退出"
inline const QString kRatioExamplesButton = QStringLiteral("Command3");  // "查看例题"
// Refused figures, in red.
inline const QString kRatioMessage = QString::fromLatin1(kRatioMessageLabel);
// The pictures: under the two program headings of Form1, the rate search's flow chart
// "计算框图" on Form3, and on Form2 the formulas of "计算公式摘录" and the picture after them.
inline const QString kRatioProgramPicture = QStringLiteral("Image1");
inline const QString kInvestProgramPicture = QStringLiteral("Image2");
inline const QString kRateSearchChart = QStringLiteral("Image1");
inline const QString kRatioFormulas = QStringLiteral("ImageFormulas");
inline const QString kRatioChain = QStringLiteral("Image1");
// Form6.
inline const QString kBackToInvestButton = QStringLiteral("Command1");  // "返回投资效益分析"
inline const QString kBackToRatioButton = QStringLiteral("Command2");  // "返回运营效益分析"
inline const QString kInvestExampleTable = QStringLiteral("Picture1");
inline const QString kRatioExampleTable = QStringLiteral("Picture2");

// What "存盘退出" says in data mode 2 before the program ends.
inline const QString kNoSaveInLoadMode =
    QStringLiteral("当前为“调用磁盘数据”方式：数据不存盘，程序直接退出。");

void AddInvevalScreens(shell::ShellProgram& program);

// The screens of each part (ratio_screen.cpp, examples_screen.cpp).
shell::EntryScreenSpec RatioScreen();
shell::ScreenSpec ExamplesScreen();

}  // namespace decision::inveval_ui
