// make-workbooks PROFILE DESCRIPTION.txt OUTPUT.XLS [DESCRIPTION.txt OUTPUT.XLS ...]
//
// Writes each sheet description (spreadsheet/workbook/sheet_description.h) as a real Excel 97
// workbook through the workbook layer on LibreOffice Calc: one headless soffice, started on
// the profile folder PROFILE, writes them all. The build makes the editions' example
// workbooks this way. A description that cannot be read or understood, or a workbook that
// cannot be written, is reported on stderr with exit code 1, and that output is removed.
#include <filesystem>
#include <iostream>
#include <string>

#include "core/shared_module.h"
#include "spreadsheet/workbook/calc_workbook_app.h"
#include "spreadsheet/workbook/sheet_description.h"

int main(int argc, char** argv) {
  if (argc < 4 || argc % 2 != 0) {
    std::cerr
        << "usage: make-workbooks PROFILE DESCRIPTION.txt OUTPUT.XLS [DESCRIPTION OUTPUT ...]\n";
    return 1;
  }
  // Built in build/tools: the Calc module stands in the build's program folder.
  core::SharedModule::AlsoSearch(ORC_PROGRAM_DIR);
  sheet::CalcWorkbookApp app({argv[1], true});
  int status = 0;
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string description = argv[i];
    const std::string output = argv[i + 1];
    std::error_code error;
    std::filesystem::remove(output, error);
    const auto cells = sheet::ReadSheetDescription(description);
    std::string fault;
    if (!cells) {
      fault = "cannot read " + description;
    } else if (!cells->fault.empty()) {
      fault = description + ": " + cells->fault;
    } else {
      fault = app.create(output, cells->cells);
    }
    if (!fault.empty()) {
      std::cerr << "make-workbooks: " << fault << "\n";
      std::filesystem::remove(output, error);
      status = 1;
    }
  }
  return status;
}
