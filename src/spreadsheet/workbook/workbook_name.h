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

// Whether path ends in ".xls", in any case.
bool HasExcelExtension(const std::string& path);

// stem + number + ".XLS".
std::string WorkbookFileName(const std::string& stem, const std::string& number);

// The workbook file in folder for stem and number: an existing file whose name is
// stem + number + ".xls" with the extension in any case (a Save As may write ".xls"), else
// the path with ".XLS" (which the layer then reports missing).
std::string FindWorkbook(const std::string& folder, const std::string& stem,
                         const std::string& number);

// Where an edition's workbooks live. The program folder holds the shipped examples and, when
// the user may write there, the user's own workbooks too. A program folder that refuses
// writing (installed for every user, read-only media) gets a folder of the user's own
// beside it: the input button opens a workbook from there, so Calc saves it (and saves it
// under a new number) there, and the solve button looks there first.
struct WorkbookFolders {
  std::string program;
  std::string user;  // the program folder itself when it is writable
};

// Whether a file can be created in folder right now (tried, not guessed from permissions).
bool FolderWritable(const std::string& folder);

// The program folder, and userFolder for the user's own workbooks only when the program
// folder is not writable.
WorkbookFolders ChooseWorkbookFolders(const std::string& programFolder,
                                      const std::string& userFolder);

// The workbook for stem and number: in the user's folder first, then in the program folder
// (the extension in any case); when in neither, the path in the user's folder.
std::string FindWorkbook(const WorkbookFolders& folders, const std::string& stem,
                         const std::string& number);

struct EditableWorkbook {
  std::string path;   // the workbook to open for the user to fill in and save
  std::string fault;  // why it could not be put where the user can save it
};

// The workbook the input button opens: as FindWorkbook finds it, except that a workbook found
// only in a read-only program folder is first copied into the user's folder (created when
// missing), so that what the user saves stays beside it.
EditableWorkbook WorkbookForEditing(const WorkbookFolders& folders, const std::string& stem,
                                    const std::string& number);

}  // namespace sheet
