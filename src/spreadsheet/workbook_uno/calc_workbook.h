// The workbook layer on LibreOffice Calc: a `soffice` of our own, started on the suite's own
// profile folder (never the user's), reached through UNO over a named pipe. It is started by
// prepare() or at the first open, started again at the next use when it was lost (the user
// quit it from its own menu, it crashed), and ended when the application object goes, with
// every document it holds closed first; it is told to end when our process dies, so it never
// outlives the program. Its user interface speaks the language asked for, and its working
// folder (where its Open and Save As dialogs start) is the folder asked for.
//
// A workbook is open in one window only: a visible open of a workbook the office shows already
// gives that window, brought to the front, edits and all. A hidden read works on a copy of the
// file as stored. The office never waits on a question of its own while we call it: a workbook
// another program holds ("document in use") opens read-only, with a note that says so.
#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "spreadsheet/workbook/workbook.h"

namespace sheet {

namespace calc {
struct Office;
}  // namespace calc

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

class CalcWorkbookApp : public WorkbookApp {
 public:
  explicit CalcWorkbookApp(CalcOptions options);
  ~CalcWorkbookApp() override;
  CalcWorkbookApp(const CalcWorkbookApp&) = delete;
  CalcWorkbookApp& operator=(const CalcWorkbookApp&) = delete;

  // Starts soffice in the background; the first open or create then waits only for what is
  // left of its start. Without it the first open or create starts it.
  void prepare() override;
  OpenedWorkbook open(const std::string& path, Visibility visibility) override;
  // An error value is written as a formula that gives it ("=1/0" for #DIV/0!). #NULL! and
  // #NAME? are refused with a message: no formula gives them that an Excel 97 workbook written
  // by Calc keeps.
  std::string create(const std::string& path, const std::vector<CellValue>& cells) override;

  // These never start the office: with none running there is nothing open.
  std::vector<std::string> unsavedWorkbooks() override;
  std::string saveOpenWorkbooks() override;
  void closeOpenWorkbooks() override;

  // The process id of our soffice, 0 when none runs or it is still starting (tests check
  // that it ends, and end it as a user would).
  int processId() const;
  // The value of a setting of the running office's configuration ("/org.openoffice.Setup/L10N",
  // "ooLocale"), or of a path setting ("Work"), read through the office; "" when none runs.
  std::string setting(const std::string& node, const std::string& name);
  std::string pathSetting(const std::string& name);
  // Quits the office as the user does from its own menu (File > Exit, Ctrl+Q): tests.
  void quitOffice();

 private:
  calc::Office& ready();          // the started office, waiting for its start when needed
  calc::Office* runningOffice();  // the office when it is up, without starting or waiting

  CalcOptions options_;
  int reads_ = 0;  // numbers the copies that hidden reads work on
  // What the program itself last left on the first sheet of each visible workbook (by URL):
  // edits of the user are what differs from it.
  std::shared_ptr<std::map<std::string, std::string>> written_;
  std::thread worker_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::unique_ptr<calc::Office> office_;  // set by the worker once soffice is up (or failed)
  bool restart_ = false;                  // asked of the worker: end the office, start anew
  bool stopping_ = false;
};

}  // namespace sheet
