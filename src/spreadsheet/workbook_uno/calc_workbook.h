// The workbook layer on LibreOffice Calc: a `soffice` of our own, started on the suite's own
// profile folder (never the user's), reached through UNO over a named pipe. It is started at
// the first open and ended when the application object goes, and it is told to end when our
// process dies, so it never outlives the program. File locking is off, so a workbook the user
// still has open is read without being locked.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "spreadsheet/workbook/workbook.h"

namespace sheet {

struct CalcOptions {
  std::string profileFolder;  // the suite's own LibreOffice profile (created when missing)
  bool headless = false;      // no display at all (tests, report making): nothing is visible
};

class CalcWorkbookApp : public WorkbookApp {
 public:
  explicit CalcWorkbookApp(CalcOptions options);
  ~CalcWorkbookApp() override;
  CalcWorkbookApp(const CalcWorkbookApp&) = delete;
  CalcWorkbookApp& operator=(const CalcWorkbookApp&) = delete;

  OpenedWorkbook open(const std::string& path, Visibility visibility) override;
  std::string create(const std::string& path, const std::vector<CellValue>& cells) override;

  // The process id of our soffice, 0 when none runs (tests check that it ends).
  int processId() const;

 private:
  struct Office;
  std::unique_ptr<Office> office_;
  CalcOptions options_;
  int reads_ = 0;  // numbers the copies that hidden reads work on
};

}  // namespace sheet
