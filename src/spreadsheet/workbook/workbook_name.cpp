/*
 * Checks the workbook number typed by the user, builds workbook file names from a stem and that
 * number, and looks the file up in one or two folders. The one-folder FindWorkbook tries the exact
 * ".XLS" name and then scans the folder for the same stem with ".xls" in any case.
 * ChooseWorkbookFolders sets the user folder to the program folder whenever a probe file can be
 * created there, so the two-folder lookup and WorkbookForEditing can tell from the two fields
 * being equal that there is only one folder. WorkbookForEditing copies a workbook found only in
 * the program folder into the user folder before it is opened.
 */
#include "spreadsheet/workbook/workbook_name.h"

#include "core/full_width.h"
#include "spreadsheet/workbook/workbook.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace sheet {

namespace {

// ASCII ranges only, so the result does not depend on the locale: a full-width digit is not a
// letter or digit here.
bool IsLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The lengths are compared first, so ".xlsx" never matches ".xls", while ".XLS" and ".Xls" both
// do.
bool SameIgnoringAsciiCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> WorkbookNumberFault(const std::string& number) {
  // An empty or three-character number fails here before any character is looked at: "A1" passes,
  // and "A1B" fails on its size.
  bool good = !number.empty() && number.size() <= 2;
  for (char c : number) good = good && IsLetterOrDigit(c);
  if (good) return std::nullopt;
  // "１２" is told why it is refused, not a rule it seems to keep.
  const std::string what =
      core::HoldsFullWidth(number) ? std::string(core::kFullWidthSaid) : "必须是1到2个字母或数字";
  return "EXCEL工作表编号" + what + "（现为\"" + number + "\"）";
}

bool HasExcelExtension(const std::string& path) {
  return SameIgnoringAsciiCase(std::filesystem::path(path).extension().string(), ".xls");
}

std::string WorkbookFileName(const std::string& stem, const std::string& number) {
  return stem + number + ".XLS";
}

std::string FindWorkbook(const std::string& folder, const std::string& stem,
                         const std::string& number) {
  namespace fs = std::filesystem;
  const std::string base = stem + number;
  const fs::path exact = fs::path(folder) / WorkbookFileName(stem, number);
  std::error_code error;
  // The usual name is tried first, so it needs no directory scan; a missing folder only sets error
  // and makes this false.
  if (fs::is_regular_file(exact, error)) return exact.string();
  // The loop ends at the first error, including a folder that cannot be opened, and the exact path
  // is then returned.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path name = it->path().filename();
    // stem() drops only the last extension: with base "AB1", "AB1.xls" matches, but "AB1.bak.xls"
    // has stem "AB1.bak" and does not.
    if (name.stem().string() == base && HasExcelExtension(name.string()) &&
        it->is_regular_file(error)) {
      return it->path().string();
    }
  }
  // Callers see that the workbook is missing because this path does not exist.
  return exact.string();
}

bool FolderWritable(const std::string& folder) {
  const std::string probe =
      (std::filesystem::path(folder) / (".write-probe-" + std::to_string(getpid()))).string();
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  // A missing folder, a lack of permission, a read-only file system, or a leftover probe of the
  // same name all count as not writable.
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

WorkbookFolders ChooseWorkbookFolders(const std::string& programFolder,
                                      const std::string& userFolder) {
  return {programFolder, FolderWritable(programFolder) ? programFolder : userFolder};
}

std::string FindWorkbook(const WorkbookFolders& folders, const std::string& stem,
                         const std::string& number) {
  std::error_code error;
  const std::string own = FindWorkbook(folders.user, stem, number);
  // When both folders are the same, a second search would only repeat this one.
  if (std::filesystem::is_regular_file(own, error) || folders.user == folders.program) return own;
  const std::string shipped = FindWorkbook(folders.program, stem, number);
  // When neither folder holds the workbook, the user-folder path is returned, so a new workbook
  // goes there.
  return std::filesystem::is_regular_file(shipped, error) ? shipped : own;
}

EditableWorkbook WorkbookForEditing(const WorkbookFolders& folders, const std::string& stem,
                                    const std::string& number) {
  namespace fs = std::filesystem;
  const std::string found = FindWorkbook(folders, stem, number);
  // The two are equal when the workbook is in the user folder, is in neither folder, or the
  // folders are the same; in none of these cases is a copy needed.
  if (found == FindWorkbook(folders.user, stem, number)) return {found, ""};
  // Found in the read-only program folder only.
  std::error_code error;
  // The copy takes the canonical ".XLS" name even when the shipped file has the extension in
  // another case.
  const fs::path copy = fs::path(folders.user) / WorkbookFileName(stem, number);
  fs::create_directories(folders.user, error);
  // The copy is tried only once the folder exists, and skip_existing keeps any file already at the
  // destination instead of overwriting it.
  if (!error) fs::copy_file(found, copy, fs::copy_options::skip_existing, error);
  // The shipped path is still returned so the workbook can be opened, together with a message
  // built from the copy path and the error text.
  if (error) return {found, UnsavedWorkbookMessage(copy.string(), error.message())};
  // The copy may keep the shipped file's read-only mode: the user must be able to save it.
  fs::permissions(copy, fs::perms::owner_write, fs::perm_options::add, error);
  return {copy.string(), ""};
}

}  // namespace sheet
