// The workbook layer on LibreOffice Calc: a `soffice` of our own, started on the suite's own
// profile folder (never the user's), reached through UNO over a named pipe. It is started by
// prepare() or at the first open, and ended when the application object goes, and it is told to end
// when our process dies, so it never outlives the program. File locking is off, so a workbook the
// user still has open is read without being locked.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "spreadsheet/workbook/workbook.h"

namespace sheet {

struct CalcOptions {
  // The suite's own LibreOffice profile (created when missing). While another of our
  // programs uses it, profileFolder-2, -3 ... are used instead.
  std::string profileFolder;
  bool headless = false;  // no display at all (tests, report making): nothing is visible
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

  // The process id of our soffice, 0 when none runs or it is still starting (tests check
  // that it ends).
  int processId() const;

 private:
  struct Office;
  Office& ready();  // the started office, waiting for its start when needed

  CalcOptions options_;
  int reads_ = 0;  // numbers the copies that hidden reads work on
  std::thread worker_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::unique_ptr<Office> office_;  // set by the worker once soffice is up (or failed)
  bool stopping_ = false;
};

}  // namespace sheet
