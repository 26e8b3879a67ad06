/*
 * Answers a hidden open with the sheet description named like the workbook but ending ".txt",
 * found beside the workbook or in the program folder. Any other request returns the no-spreadsheet
 * message.
 */
#include "spreadsheet/workbook/description_workbook.h"

#include <filesystem>
#include <system_error>

namespace sheet {

OpenedWorkbook DescriptionWorkbookApp::open(const std::string& path, Visibility visibility) {
  namespace fs = std::filesystem;
  if (visibility == Visibility::kHidden) {
    const fs::path name = fs::path(path).filename().replace_extension(".txt");
    std::error_code error;
    for (const fs::path& description :
         {fs::path(path).parent_path() / name, fs::path(programFolder_) / name}) {
      // The error_code form never throws, so an unreadable place just counts as no file.
      if (fs::is_regular_file(description, error))
        return descriptions_.open(description.string(), visibility);
    }
  }
  OpenedWorkbook none;
  none.message = NoSpreadsheetMessage();
  return none;
}

std::string DescriptionWorkbookApp::create(const std::string&, const std::vector<CellValue>&) {
  return NoSpreadsheetMessage();
}

}  // namespace sheet
