// The screens every spreadsheet edition with a results screen shares, on the shell:
// Form1, the start screen (15240 by 11010 twips, light green): the title banner, "(利用EXCEL
//数据)", the yellow workbook-number box Text1 (default "0"), "文件位置" with Text2 "D:",
// the input button Command3 (opens the numbered workbook visibly for the user), the solve
// button Command2 (opens it hidden, reads the cells, shows the results screen with the
// report of this very data; an edition with a write-back instead writes its results into
// the visible workbook and stays on the start screen), "退出" Command1 and the hints; and
// the results screen (none for a write-back edition).
//
// The workbook is the program folder's stem + number + ".XLS" (the extension in any case);
// the number must be one or two letters or digits. When the program folder refuses writing,
// the user's own workbooks live in UserWorkbookFolder (sheet::WorkbookFolders). A bad number, a
// missing or unreadable workbook, or no spreadsheet application is a red line on the start screen
// (LabelMessage).
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "shell/shell.h"
#include "spreadsheet/edition_pages.h"
#include "spreadsheet/workbook/workbook.h"

namespace spreadsheet::ui {

inline const QString kStartScreen = QStringLiteral("Form1");
inline const QString kNumberBox = QStringLiteral("Text1");
inline const QString kPlaceBox = QStringLiteral("Text2");
inline const QString kInputButton = QStringLiteral("Command3");
inline const QString kSolveButton = QStringLiteral("Command2");
inline const QString kExitButton = QStringLiteral("Command1");
inline const QString kMessageLabel = QStringLiteral("LabelMessage");

// What differs between the editions' start and results screens.
struct EditionScreens {
  WorkbookResultsPage page;                   // program, results screen name, stem, compute
  QString caption;                            // "投资分配"
  QString title;                              // the banner Label2
  QString inputCaption;                       // "数据输入"
  QString solveCaption;                       // "资源分配求解按钮"
  QString stepOne, stepTwo, stepThree;        // Label6(5), Label6(6), Label6(2)
  std::vector<shell::LabelSpec> extraLabels;  // the edition's own notes below the hints
  // The results screen: font, its one button and whether it returns to the start screen
  // ("返回") or ends the program.
  std::string resultsFont = "宋体";
  double resultsPoints = 14.25;
  long long resultsBackBgr = 0x00C0E0FF;
  QString resultsButtonName = QStringLiteral("Command1");
  QString resultsButtonCaption = QStringLiteral("返回");
  bool resultsReturns = true;
};

// The folder of the user's own workbooks of `program`, used when the program folder refuses
// writing (sheet::WorkbookFolders): ~/Documents/orcourse/PROGRAM (Qt's documents location).
QString UserWorkbookFolder(const QString& program);

// The spreadsheet application the programs use: LibreOffice Calc where its layer is built
// (our own soffice, started in the background when the start screen shows), otherwise one
// that solves from sheet descriptions (STEM0.txt) and says for everything else that no
// spreadsheet application is there.
std::shared_ptr<sheet::WorkbookApp> ProgramWorkbookApp();

// Adds the start screen (Form1) and the results screen to `program`; `app` opens the
// workbooks (tests pass an in-memory one).
void AddEditionScreens(shell::ShellProgram& program, const EditionScreens& edition,
                       std::shared_ptr<sheet::WorkbookApp> app);

}  // namespace spreadsheet::ui
