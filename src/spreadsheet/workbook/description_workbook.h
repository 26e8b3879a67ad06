// The spreadsheet editions' stand-in when no spreadsheet application is built in: a hidden
// read of a workbook takes its sheet description instead (sheet_description.h), the file of
// the same name with ".txt" for its extension, beside the workbook's path or in the program
// folder (the build ships the examples' descriptions there when it cannot make workbooks; a
// user may write more by hand). Everything else (a visible open, a workbook without a
// description, create) says that no spreadsheet application is there.
#pragma once

#include <string>
#include <vector>

#include "spreadsheet/workbook/memory_workbook.h"
#include "spreadsheet/workbook/workbook.h"

namespace sheet {

class DescriptionWorkbookApp : public WorkbookApp {
 public:
  explicit DescriptionWorkbookApp(std::string programFolder)
      : programFolder_(std::move(programFolder)) {}
  OpenedWorkbook open(const std::string& path, Visibility visibility) override;
  std::string create(const std::string& path, const std::vector<CellValue>& cells) override;

 private:
  std::string programFolder_;
  MemoryWorkbookApp descriptions_;
};

}  // namespace sheet
