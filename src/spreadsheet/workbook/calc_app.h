// LibreOffice Calc as the workbook layer's spreadsheet application: what a program asks of it
// (CalcApp) and what it starts with (CalcOptions). The part that speaks to the office through
// UNO is a module of its own in the program folder (spreadsheet/workbook_uno/), loaded at the
// first use by CalcWorkbookApp (calc_workbook_app.h); this header is all the two share.
//
// Our office is a `soffice` of our own, started on the suite's own profile folder (never the
// user's), reached through UNO over a named pipe. It is started by prepare() or at the first
// open, started again at the next use when it was lost (the user quit it from its own menu, it
// crashed), and ended when the application object goes, with every document it holds closed
// first (one that does not end in time is ended by force, and the lock files of the documents it
// held are removed); it is told to end when our process dies, so it never outlives the program.
// A lock file another office of ours left beside a workbook, and that no running office of ours
// holds, is removed before the workbook is opened for editing. Its user
// interface speaks the language asked for, and its working folder (where its Open and Save As
// dialogs start) is the folder asked for.
//
// A workbook is open in one window only: a visible open of a workbook the office shows already
// gives that window, brought to the front, edits and all. A hidden read works on a copy of the
// file as stored. The office never waits on a question of its own while we call it: a workbook
// another program holds ("document in use") opens read-only, with a note that says so, and is
// opened afresh at the next visible open (for editing once that program has let go).
#pragma once

#include <string>
#include <utility>

#include "spreadsheet/workbook/workbook.h"

namespace sheet {

struct CalcOptions {
  CalcOptions(std::string profile = {}, bool noDisplay = false)
      : profileFolder(std::move(profile)), headless(noDisplay) {}

  // The suite's own LibreOffice profile (created when missing). While another of our
  // programs uses it, profileFolder-2, -3 ... are used instead.
  std::string profileFolder;
  bool headless = false;  // no display at all (tests, report making): nothing is visible
  // The office's working folder: where its Open and Save As dialogs start (the folder of the
  // program's workbooks). Empty: left as the office has it.
  std::string workFolder;
  // The office's user interface language; empty: the office's own choice.
  std::string uiLanguage = "zh-CN";
};

class CalcApp : public WorkbookApp {
 public:
  // Starts soffice in the background; the first open or create then waits only for what is
  // left of its start. Without it the first open or create starts it.
  void prepare() override = 0;
  // An error value is written as a formula that gives it ("=1/0" for #DIV/0!). #NULL! and
  // #NAME? are refused with a message: no formula gives them that an Excel 97 workbook written
  // by Calc keeps.
  std::string create(const std::string& path, const std::vector<CellValue>& cells) override = 0;
  // unsavedWorkbooks, saveOpenWorkbooks and closeOpenWorkbooks never start the office: with
  // none running there is nothing open.

  // The process id of our soffice, 0 when none runs or it is still starting (tests check
  // that it ends, and end it as a user would).
  virtual int processId() const = 0;
  // The value of a setting of the running office's configuration ("/org.openoffice.Setup/L10N",
  // "ooLocale"), or of a path setting ("Work"), read through the office; "" when none runs.
  virtual std::string setting(const std::string& node, const std::string& name) = 0;
  virtual std::string pathSetting(const std::string& name) = 0;
  // Quits the office as the user does from its own menu (File > Exit, Ctrl+Q): tests.
  virtual void quitOffice() = 0;
};

// The module: its file in the program folder and its one C entry point, which makes a new
// application on these options (the caller owns it).
inline constexpr char kCalcModule[] = "orc_calc_module.so";
inline constexpr char kCalcFactory[] = "orc_make_calc_app";
using CalcFactory = CalcApp* (*)(const CalcOptions& options);

}  // namespace sheet
