// The in-memory spreadsheet application: workbooks are cell maps keyed by their path, made
// by create() or read from a sheet description file (sheet_description.h) on disk. It
// behaves as the layer's contract says (workbook.h) so that unit tests and report-dump can
// stand in for a real spreadsheet application; tests can also take the application away,
// make a file unreadable, and see which workbooks were opened and how.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "spreadsheet/workbook/workbook.h"

namespace sheet {

// A cell's value as the layer reads it: a number as its shortest decimal text with at most
// 15 significant digits ("0.5", "42", "1E+20"), a text as it is, an error value as its error
// text ("#DIV/0!"), a logical value as "TRUE" or "FALSE".
std::string CellValueText(const CellValue& cell);

class MemoryWorkbookApp : public WorkbookApp {
 public:
  using Cells = std::map<std::pair<int, int>, CellValue>;

  OpenedWorkbook open(const std::string& path, Visibility visibility) override;
  std::string create(const std::string& path, const std::vector<CellValue>& cells) override;
  std::vector<std::string> unsavedWorkbooks() override;
  std::string saveOpenWorkbooks() override;
  void closeOpenWorkbooks() override;

  void prepare() override { ++prepares_; }

  // Test controls.
  int prepares() const { return prepares_; }
  void setAvailable(bool available) { available_ = available; }
  void setUnreadable(const std::string& path) { unreadable_.push_back(path); }
  // Another office has locked the workbook at `path`, its lock file holding `lockText` (none:
  // unreadable): a visible open gives it read-only, with the note that says what the lock says.
  void setLockedElsewhere(const std::string& path, std::optional<std::string> lockText) {
    lockedElsewhere_[path] = std::move(lockText);
  }
  struct OpenCall {
    std::string path;
    Visibility visibility;
  };
  const std::vector<OpenCall>& opened() const { return opened_; }
  // A cell of a workbook left open visible (dropped without close()), as the user sees it
  // in the application: with the texts written into it, unsaved. "" when none is open.
  std::string shownText(const std::string& path, int row, int column) const;
  // The user types into a cell of the workbook left open visible, or saves it there (File >
  // Save): false when no such workbook is open.
  bool userEdit(const std::string& path, int row, int column, const std::string& text);
  bool userSave(const std::string& path);
  // Whether the application still shows a workbook of this path.
  bool isShown(const std::string& path) const { return shown_.count(path) > 0; }
  // The active cell that showCells() left in the workbook shown of this path (no view: the
  // cells in view are not known here).
  WorkbookView shownView(const std::string& path) override;

  // A visible workbook the application keeps open: its cells, whether they differ from the
  // file, and what the program's own writes left in it (to tell the user's edits from them).
  struct Shown {
    Cells cells;
    bool modified = false;
    std::optional<Cells> written;
    std::pair<int, int> activeCell = {1, 1};  // row, column: A1 as a workbook opens
  };

 private:
  bool available_ = true;
  int prepares_ = 0;
  std::map<std::string, Cells> files_;
  std::map<std::string, Shown> shown_;  // visible workbooks the application keeps open
  std::vector<std::string> unreadable_;
  std::map<std::string, std::optional<std::string>> lockedElsewhere_;
  std::vector<OpenCall> opened_;
};

}  // namespace sheet
