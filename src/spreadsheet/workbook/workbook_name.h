// How an edition names its workbook: the program folder, the edition's stem, the workbook
// number typed in the yellow box, and ".XLS". The number is one or two letters or digits,
// never a path, so a typed text can only name a workbook beside the program.
#pragma once

#include <optional>
#include <string>

namespace sheet {

// The red line for a workbook number that is not one or two ASCII letters or digits;
// empty when the number is good.
std::optional<std::string> WorkbookNumberFault(const std::string& number);

// stem + number + ".XLS".
std::string WorkbookFileName(const std::string& stem, const std::string& number);

// The workbook file in folder for stem and number: an existing file whose name is
// stem + number + ".xls" with the extension in any case (a Save As may write ".xls"), else
// the path with ".XLS" (which the layer then reports missing).
std::string FindWorkbook(const std::string& folder, const std::string& stem,
                         const std::string& number);

}  // namespace sheet
