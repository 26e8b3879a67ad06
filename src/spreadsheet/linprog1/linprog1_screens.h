// LINPROG1's screens. Form1, the main screen of the form programs (caption "入"): the data
// mode boxes (shown, not read), the slot boxes and the file-number box Text4 that name the
// workbook LINPROG<number>.XLS, "Excel求解" (Command7) to the workbook screen and "退出".
// Form15, the workbook screen: its first showing opens the workbook in the visible
// spreadsheet application for the user to fill in and save; "算法1" (Command3) and "算法2"
// (Command2) read the saved workbook hidden, close it unsaved and show the report on the
// results screen Form16, whose "返回" comes back to Form15; "返回" (Command4) goes back to the
// main screen, and the next "Excel求解" opens the workbook then chosen; "退出" (Command1). A
// bad number, a missing workbook or no spreadsheet application is a red line on Form15. With no
// slot ticked and no file number the workbook is LINPROG5.XLS, the example the build ships.
#pragma once

#include <QString>
#include <memory>

#include "shell/shell.h"
#include "spreadsheet/workbook/workbook.h"

namespace spreadsheet::linprog1_ui {

inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kWorkbookScreen = QStringLiteral("Form15");
inline const QString kResultsScreen = QStringLiteral("Form16");
inline const QString kExcelButton = QStringLiteral("Command7");
inline const QString kMainExitButton = QStringLiteral("Command2");
inline const QString kFileNumberBox = QStringLiteral("Text4");
inline const QString kAlgorithmOneButton = QStringLiteral("Command3");
inline const QString kAlgorithmTwoButton = QStringLiteral("Command2");
inline const QString kWorkbookExitButton = QStringLiteral("Command1");
inline const QString kWorkbookBackButton = QStringLiteral("Command4");
inline const QString kBigMBox = QStringLiteral("Text1");
inline const QString kBackButton = QStringLiteral("Command1");
// The main screen's pictures: the model, the flow charts of a solve and of a pivot.
inline const QString kModelPicture = QStringLiteral("Image1");
inline const QString kSolveChartPicture = QStringLiteral("Image2");
inline const QString kPivotChartPicture = QStringLiteral("Image3");

void AddLinprog1Screens(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app);

}  // namespace spreadsheet::linprog1_ui
