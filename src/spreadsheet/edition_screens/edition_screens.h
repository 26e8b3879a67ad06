// The screens every spreadsheet edition with a results screen shares, on the shell:
// Form1, the start screen (15240 by 11010 twips, light green): the title banner, "(利用EXCEL
//数据)", the yellow workbook-number box Text1 (default "0"), "文件位置" with Text2 "D:",
// the input button Command3 (opens the numbered workbook visibly for the user), the solve
// button Command2 (opens it hidden, reads the cells, shows the results screen with the
// report of this very data; an edition with a write-back instead writes its results into
// the visible workbook and stays on the start screen), "退出" Command1 and the hints; and
// the results screen (none for a write-back edition). The keyboard follows the hints: the
// screen opens with the cursor in the number box, Enter there presses the input button, and Tab
// goes number box, place box, input, solve, exit.
//
// The workbook is the program folder's stem + number + ".XLS" (the extension in any case);
// the number must be one or two letters or digits. When the program folder refuses writing,
// the user's own workbooks live in UserWorkbookFolder (sheet::WorkbookFolders). A bad number, a
// missing or unreadable workbook, or no spreadsheet application is a red line on the start screen
// (LabelMessage), and the program's window comes to the front with it, over the spreadsheet.
//
// A solve reads the workbook as stored: while the application shows it with edits the user has
// not saved, the solve is refused with a red line that asks to save first. A write-back edition
// checks the stored data before it brings the spreadsheet forward, so a refusal stands on the
// start screen in front; then it writes into the one window the application shows of the
// workbook, unless another program holds the workbook (then it writes nothing and says so). Leaving
// ("退出", or closing a window) never loses an edit: with unsaved workbooks in the application the
// program asks first (save, don't save, stay), then closes them and ends.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colors.h"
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
// The magenta of the notes an edition adds to its start screen: the readable magenta, dark
// enough to read on the screen's light green.
inline constexpr long long kNoteMagenta = platform::kReadableMagentaBgr;

// A results-screen button that adds to the report of the workbook read last (NETPLAN1's
// path buttons); `press` is what the edition's report is told.
struct ResultsPressButton {
  QString name, caption;
  double left = 0, top = 0, width = 0, height = 0;
  int press = 0;
};

// The report of the workbook read last with the results screen's presses so far, in order.
using PressedReport = std::function<core::ResultsOutput(const std::vector<int>& presses)>;

// What differs between the editions' start and results screens.
struct EditionScreens {
  WorkbookResultsPage page;  // program, results screen name, stem, compute
  QString caption;           // "投资分配"
  QString title;             // the banner Label2
  QString inputCaption;      // "数据输入"
  QString solveCaption;      // "资源分配求解按钮"
  // Label6(5), Label6(6), Label6(2); the first step reads the same in most editions.
  QString stepOne = QStringLiteral(
      "   第一步是把EXCEL工作表编号填入黄色文本框内。原黄色文本框中的\"0\"表示原始EXCEL工作表编号为0。");
  QString stepTwo, stepThree;
  std::vector<shell::LabelSpec> extraLabels;  // the edition's own notes below the hints
  // What else the edition puts on its start screen (an example of its sheet: a picture and
  // lines), once its controls stand.
  std::function<void(shell::ShellScreen&)> addToStart;
  // Label3 under the banner, and Label6(4) above the three steps. An edition that explains
  // its model first (Label6(1), `modelLine`, when not empty) numbers the steps' heading 3;
  // the steps then stand one hint row lower.
  QString subtitle = QStringLiteral("                                   (利用EXCEL数据)");
  QString stepsHeading = QStringLiteral("   2.计算操作分为三步：");
  QString modelLine;
  double modelLineHeight = 720;  // INTPROG1's longer hint takes two rows and a half
  // The results screen: font, its one button and whether it returns to the start screen
  // ("返回") or ends the program.
  std::string resultsFont = "宋体";
  double resultsPoints = 14.25;
  long long resultsBackBgr = 0x00C0E0FF;
  QString resultsButtonName = QStringLiteral("Command1");
  QString resultsButtonCaption = QStringLiteral("返回");
  bool resultsReturns = true;
  // A drawing over the whole results screen, its buttons on it (NETPLAN1): the canvas's
  // top and height, the one button's place (left, top, width, height) and the font of every
  // results-screen button (empty: the platform's).
  double resultsCanvasTop = 720, resultsCanvasHeight = 9900;
  std::array<double, 4> resultsButtonPlace = {10320, 120, 1200, 480};
  std::optional<platform::TextStyle> resultsButtonStyle;
  // Buttons that add to the report, and what reads a workbook once for them: with these, the
  // solve button shows readPressable(workbook) with no presses, and every press shows it
  // again with the presses since that solve (nothing is read again).
  std::vector<ResultsPressButton> resultsPresses;
  std::function<PressedReport(sheet::Workbook& workbook)> readPressable;
};

// The folder of the user's own workbooks of `program`, used when the program folder refuses
// writing (sheet::WorkbookFolders): ~/Documents/orcourse/PROGRAM (Qt's documents location).
QString UserWorkbookFolder(const QString& program);

// An edition's screens with its first results page (of its pages function) set, the rest
// default.
EditionScreens EditionFor(const std::vector<WorkbookResultsPage>& pages);

// The spreadsheet application the programs use: LibreOffice Calc where its layer is built
// (our own soffice, started in the background when the start screen shows), otherwise one
// that solves from sheet descriptions (STEM0.txt) and says for everything else that no
// spreadsheet application is there.
std::shared_ptr<sheet::WorkbookApp> ProgramWorkbookApp();

// Starts `app` in the background once `screen`, an edition's first screen, has been drawn: the
// first workbook a press opens then waits only for what is left of the start.
void PrepareOnceDrawn(QWidget& screen, std::shared_ptr<sheet::WorkbookApp> app);

// Opens the workbook stem + number + ".XLS" of the program folder as asked. A bad number, a
// missing or unreadable workbook or no spreadsheet application is a red line on the screen's
// LabelMessage (cleared first) and opens nothing. For editions with screens of their own.
struct EditionWorkbook {
  std::unique_ptr<sheet::Workbook> workbook;  // none: the red line says why
  std::string path;
  bool unsavedEdits = false;  // shown in the application with edits not saved (OpenedWorkbook)
  bool readOnly = false;      // shown read-only: another program holds it (OpenedWorkbook)
  bool lockUnusable = false;  // read-only for its unusable lock file instead (OpenedWorkbook)
  std::optional<std::string> lockText;  // the other office's lock, as read (OpenedWorkbook)
};
EditionWorkbook OpenEditionWorkbook(shell::ShellScreen& screen, sheet::WorkbookApp& app,
                                    std::string_view stem, const std::string& number,
                                    sheet::Visibility visibility);

// Says `message` on the screen's red line (LabelMessage) and, when it is not empty, brings the
// program's window to the front so the user sees it over the spreadsheet application.
void Tell(shell::ShellScreen& screen, const QString& message);

// The answer to the question before the program ends with unsaved workbooks.
enum class LeaveAnswer { kSave, kDiscard, kStay };
using LeaveQuestion =
    std::function<LeaveAnswer(QWidget& parent, const std::vector<std::string>& workbooks)>;
// Replaces the question (tests answer it themselves); empty: a message box with "保存",
// "不保存" and "取消" (stay).
void SetLeaveQuestion(LeaveQuestion question);

// Leaving the program from `screen`: with workbooks the application shows unsaved, asks first;
// "stay" (or a save that fails, said on the screen) keeps the program and the workbooks as
// they are. Otherwise the workbooks are closed (no lock file is left beside them) and the
// program ends. Returns whether it ends.
bool Leave(shell::ShellScreen& screen, sheet::WorkbookApp& app);
// "退出" that leaves so.
shell::ButtonSpec LeaveButton(const QString& name, double left, double top, double width,
                              double height, std::shared_ptr<sheet::WorkbookApp> app);
// Closing the screen's window through its frame leaves so too.
void LeaveOnClose(shell::ShellScreen& screen, std::shared_ptr<sheet::WorkbookApp> app);

// A solve press: the numbered workbook opened hidden, its report computed, the workbook closed
// unsaved (only read: never saved over the user's newer save), `screen` hidden and the report
// shown on the results screen `results`. A workbook that cannot be opened, or that the
// application shows with unsaved edits, is a red line.
void SolveIntoResults(shell::ShellScreen& screen, sheet::WorkbookApp& app, std::string_view stem,
                      const std::string& number,
                      const std::function<core::ResultsOutput(sheet::Workbook&)>& compute,
                      const QString& results);

// A write-back edition's solve press (WorkbookResultsPage::writeBack, ::refusal): the stored
// workbook read hidden and its refusal checked, then the results written into the workbook the
// application shows (opened visibly, or its window brought forward), whose window then shows
// the cells written, the first as its active cell. A workbook another office has locked opens
// read-only there: nothing is written, its window is closed again, and the red line says what the
// lock says (who took it, where, when: that office may be gone) and the ways on, never "close it".
void WriteBackPress(shell::ShellScreen& screen, sheet::WorkbookApp& app, std::string_view stem,
                    const std::string& number, WorkbookWriteBackFn writeBack,
                    WorkbookWriteBackFn refusal);

// Adds the start screen (Form1) and the results screen to `program`; `app` opens the
// workbooks (tests pass an in-memory one).
void AddEditionScreens(shell::ShellProgram& program, const EditionScreens& edition,
                       std::shared_ptr<sheet::WorkbookApp> app);

}  // namespace spreadsheet::ui
