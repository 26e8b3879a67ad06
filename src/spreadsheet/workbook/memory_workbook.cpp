#include "spreadsheet/workbook/memory_workbook.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <tuple>

#include "spreadsheet/workbook/lock_file.h"
#include "spreadsheet/workbook/sheet_description.h"

namespace sheet {

namespace {

bool SameCells(const MemoryWorkbookApp::Cells& a, const MemoryWorkbookApp::Cells& b) {
  if (a.size() != b.size()) return false;
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
    if (i->first != j->first || CellValueText(i->second) != CellValueText(j->second)) return false;
  }
  return true;
}

// The user has edited a shown workbook: it is modified, and not as the program's writes left it.
bool UserEdited(const MemoryWorkbookApp::Shown& shown) {
  return shown.modified && (!shown.written || !SameCells(*shown.written, shown.cells));
}

// One open workbook: a copy of the stored cells, so writes reach the stored file only
// through save().
class MemoryWorkbook : public Workbook {
 public:
  using Store = std::function<void(const MemoryWorkbookApp::Cells&)>;
  using Leave = std::function<void(const MemoryWorkbookApp::Shown&)>;
  // `leave` receives a visible workbook dropped without close(): it stays open in the
  // application, as the user sees it.
  MemoryWorkbook(MemoryWorkbookApp::Shown shown, Store store, Leave leave)
      : cells_(std::move(shown.cells)),
        modified_(shown.modified),
        written_(std::move(shown.written)),
        activeCell_(shown.activeCell),
        store_(std::move(store)),
        leave_(std::move(leave)) {}
  ~MemoryWorkbook() override {
    if (closed_ || !leave_) return;
    if (wrote_) written_ = cells_;
    leave_({cells_, modified_, written_, activeCell_});
  }

  CellBlock read(int row, int column, int rows, int columns) override {
    if (closed_ || rows < 1 || columns < 1) return CellBlock(row, column, 0, 0, {});
    std::vector<std::string> texts(static_cast<size_t>(rows) * static_cast<size_t>(columns));
    for (int i = 0; i < rows; ++i) {
      for (int j = 0; j < columns; ++j) {
        const auto it = cells_.find({row + i, column + j});
        if (it != cells_.end())
          texts[static_cast<size_t>(i * columns + j)] = CellValueText(it->second);
      }
    }
    return CellBlock(row, column, rows, columns, std::move(texts));
  }

  void write(int row, int column, const std::string& text) override {
    if (closed_ || row < 1 || column < 1) return;
    CellValue cell;
    cell.row = row;
    cell.column = column;
    cell.text = text;
    cells_[{row, column}] = cell;
    modified_ = wrote_ = true;
  }

  std::string save() override {
    if (closed_ || !store_) return UnsavedWorkbookMessage("", "");
    store_(cells_);
    modified_ = false;
    return "";
  }

  void close() override {
    closed_ = true;
    cells_.clear();
  }

  // Only a workbook left open visible (`leave_`) has a window to show a cell in.
  void showCells(int row, int column, int /*lastRow*/) override {
    if (closed_ || !leave_ || row < 1 || column < 1) return;
    activeCell_ = {row, column};
  }

 private:
  MemoryWorkbookApp::Cells cells_;
  bool modified_ = false;
  std::optional<MemoryWorkbookApp::Cells> written_;
  std::pair<int, int> activeCell_;
  Store store_;
  Leave leave_;
  bool closed_ = false;
  bool wrote_ = false;
};

MemoryWorkbookApp::Cells ToCells(const std::vector<CellValue>& values) {
  MemoryWorkbookApp::Cells cells;
  for (const CellValue& v : values) {
    if (v.row >= 1 && v.column >= 1) cells[{v.row, v.column}] = v;
  }
  return cells;
}

}  // namespace

std::string MemoryWorkbookApp::shownText(const std::string& path, int row, int column) const {
  const auto it = shown_.find(path);
  if (it == shown_.end()) return "";
  const auto cell = it->second.cells.find({row, column});
  return cell == it->second.cells.end() ? "" : CellValueText(cell->second);
}

bool MemoryWorkbookApp::userEdit(const std::string& path, int row, int column,
                                 const std::string& text) {
  const auto it = shown_.find(path);
  if (it == shown_.end()) return false;
  CellValue cell;
  cell.row = row;
  cell.column = column;
  cell.text = text;
  it->second.cells[{row, column}] = cell;
  it->second.modified = true;
  return true;
}

bool MemoryWorkbookApp::userSave(const std::string& path) {
  const auto it = shown_.find(path);
  if (it == shown_.end()) return false;
  files_[path] = it->second.cells;
  it->second.modified = false;
  return true;
}

WorkbookView MemoryWorkbookApp::shownView(const std::string& path) {
  WorkbookView view;
  if (const auto it = shown_.find(path); it != shown_.end())
    std::tie(view.activeRow, view.activeColumn) = it->second.activeCell;
  return view;
}

std::vector<std::string> MemoryWorkbookApp::unsavedWorkbooks() {
  std::vector<std::string> paths;
  for (const auto& [path, shown] : shown_) {
    if (shown.modified) paths.push_back(path);
  }
  return paths;
}

std::string MemoryWorkbookApp::saveOpenWorkbooks() {
  for (const std::string& path : unsavedWorkbooks()) userSave(path);
  return "";
}

void MemoryWorkbookApp::closeOpenWorkbooks() { shown_.clear(); }

std::string CellValueText(const CellValue& cell) {
  if (cell.isLogical) return std::string(LogicalText(cell.number != 0));
  if (!cell.isNumber) return cell.text;
  if (!std::isfinite(cell.number)) return cell.number > 0 ? "1.#INF" : "-1.#INF";
  char buffer[40];
  // At most 15 significant digits, trailing zeros dropped.
  std::snprintf(buffer, sizeof buffer, "%.15G", cell.number);
  // "1E+20" rather than "1E+020"; "0" rather than "-0".
  std::string text;
  for (const char* c = buffer; *c; ++c) {
    const bool exponentZero = *c == '0' && c - buffer >= 2 && (c[-1] == '+' || c[-1] == '-') &&
                              c[-2] == 'E' && c[1] != '\0';
    if (!exponentZero) text += *c;
  }
  if (text == "-0") return "0";
  return text;
}

OpenedWorkbook MemoryWorkbookApp::open(const std::string& pathAsked, Visibility visibility) {
  const std::string path = pathAsked;  // the caller's text may live in opened(), which grows
  OpenedWorkbook result;
  if (!available_) {
    result.message = NoSpreadsheetMessage();
    return result;
  }
  opened_.push_back({path, visibility});
  if (std::find(unreadable_.begin(), unreadable_.end(), path) != unreadable_.end()) {
    result.message = UnreadableWorkbookMessage(path);
    return result;
  }
  // A save keeps the cells in memory under the path: a described file on disk stays as it is.
  MemoryWorkbook::Store store = [this, path](const Cells& cells) { files_[path] = cells; };
  MemoryWorkbook::Leave leave;
  if (const auto it = shown_.find(path); it != shown_.end()) {
    result.unsavedEdits = UserEdited(it->second);
  }
  if (const auto it = lockedElsewhere_.find(path);
      it != lockedElsewhere_.end() && visibility == Visibility::kVisible) {
    // Read-only, as an office opens a workbook another office has locked: nothing reaches the
    // file, and the application keeps no window of it for later opens.
    result.readOnly = true;
    result.lockText = it->second;
    result.note = ForeignLockNote(it->second);
    store = nullptr;
  } else if (visibility == Visibility::kVisible) {
    leave = [this, path](const Shown& shown) { shown_[path] = shown; };
    // The application shows the workbook it still has open, with what was written into it.
    if (const auto it = shown_.find(path); it != shown_.end()) {
      Shown shown = std::move(it->second);
      shown_.erase(it);
      result.workbook = std::make_unique<MemoryWorkbook>(std::move(shown), store, leave);
      return result;
    }
  }
  if (const auto it = files_.find(path); it != files_.end()) {
    result.workbook =
        std::make_unique<MemoryWorkbook>(Shown{it->second, false, std::nullopt}, store, leave);
    return result;
  }
  if (std::optional<std::string> fault = WorkbookFileFault(path)) {
    result.message = *fault;
    return result;
  }
  const std::optional<SheetDescription> description = ReadSheetDescription(path);
  if (!description || !description->fault.empty()) {
    result.message = UnreadableWorkbookMessage(path);
    return result;
  }
  result.workbook = std::make_unique<MemoryWorkbook>(
      Shown{ToCells(description->cells), false, std::nullopt}, store, leave);
  return result;
}

std::string MemoryWorkbookApp::create(const std::string& path,
                                      const std::vector<CellValue>& cells) {
  if (!available_) return NoSpreadsheetMessage();
  files_[path] = ToCells(cells);
  return "";
}

}  // namespace sheet
