// The workbook layer: what the spreadsheet editions ask of a spreadsheet application, and
// nothing more. Open a workbook file (hidden or visible), work on its first worksheet by
// position, read cells as texts or numbers (a block in one call), write texts, close without
// saving. Every failure is a message, never an exception or a crash.
//
// Conventions: rows and columns count from 1 (row 1, column 1 is A1). A cell read as text is
// its value's text: a number becomes its shortest decimal text (at most 15 significant
// digits), an empty cell the empty text, a formula cell the text of its value, and a cell
// whose value is an error (a formula that failed, "=1/0") its error text as the spreadsheet
// shows it ("#DIV/0!", "Err:502"), never the empty text: every number check refuses it as a
// text that is not a number, and IsErrorText tells it from an empty cell where a reader
// takes leading-number parsing. A cell that holds a logical value (TRUE or FALSE, typed as such
// or the value of a formula such as "=1>0") reads as "TRUE" or "FALSE", never as 1 or 0: a
// count or a datum is a number, and every number check refuses a logical cell as a text. A
// cell read as a number is core::ParseNumber of that text (empty, non-numeric, logical or an
// error reads 0).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/box_limits.h"

namespace sheet {

// A rectangle of cell texts read in one call, row by row.
class CellBlock {
 public:
  CellBlock() = default;
  CellBlock(int row, int column, int rows, int columns, std::vector<std::string> texts);
  int rows() const { return rows_; }
  int columns() const { return columns_; }
  // The text of the cell at sheet row r, column c; a cell outside the block reads "".
  const std::string& text(int r, int c) const;
  double number(int r, int c) const;

 private:
  int row_ = 1;
  int column_ = 1;
  int rows_ = 0;
  int columns_ = 0;
  std::vector<std::string> texts_;
};

// The first worksheet of one open workbook. Destroying a workbook opened hidden closes it
// without saving, as close() does; one opened visible stays open in the application, in the
// user's hands (to be filled in and saved under a new number, or read after a write-back).
class Workbook {
 public:
  virtual ~Workbook() = default;
  // Reads rows x columns cells from (row, column) in one call; rows or columns below 1 give
  // an empty block.
  virtual CellBlock read(int row, int column, int rows, int columns) = 0;
  // Writes a text into a cell of the open workbook (not saved to the file).
  virtual void write(int row, int column, const std::string& text) = 0;
  // Stores the worksheet as it now stands in the workbook's own file (an Excel 97 workbook).
  // Only an explicit save writes the file: reading never does. Returns an empty text on
  // success, else the message.
  virtual std::string save() = 0;
  // Closes the workbook without saving; reading or writing afterwards does nothing.
  virtual void close() = 0;
  // Makes the cell at (row, column) the active cell of the window that shows the workbook and
  // scrolls the window so that the user sees it and, as far as they fit below it, the rows down
  // to lastRow (after a write-back: the first result, and the results after it). A workbook
  // opened hidden has no window: nothing happens.
  virtual void showCells(int row, int column, int lastRow) = 0;

  std::string text(int row, int column);
  double number(int row, int column);
};

enum class Visibility { kHidden, kVisible };

// A cell's stored value when a workbook is created: a number, a text ("" leaves it empty), an
// error value, whose text is one of kErrorTexts (a spreadsheet application that holds errors
// only as formula results stores a formula that gives it), or a logical value. With `formula`
// the cell holds that formula ("=1>0"): a spreadsheet application that computes stores the
// formula and reads the value it gives; the in-memory workbook, which computes nothing, reads
// the value the other fields say it gives.
struct CellValue {
  int row = 1;
  int column = 1;
  bool isNumber = false;
  double number = 0;
  std::string text;
  bool isError = false;
  bool isLogical = false;  // TRUE where `number` is not 0, else FALSE
  std::string formula{};
};

// How a logical value reads: "TRUE" or "FALSE", as a spreadsheet shows it.
inline constexpr std::string_view kTrueText = "TRUE";
inline constexpr std::string_view kFalseText = "FALSE";
constexpr std::string_view LogicalText(bool value) { return value ? kTrueText : kFalseText; }

// The error values a workbook stores (an Excel 97 workbook holds these seven), as read.
inline constexpr std::array<std::string_view, 7> kErrorTexts = {
    "#NULL!", "#DIV/0!", "#VALUE!", "#REF!", "#NAME?", "#NUM!", "#N/A"};

// True for the text of a cell whose value is an error: one of kErrorTexts, or an error code of
// LibreOffice Calc's own that has no Excel name ("Err:502").
bool IsErrorText(std::string_view text);

// Where the window that shows a workbook stands: its active cell and the cells in its view
// (rows firstRow..lastRow, columns firstColumn..lastColumn). All 0 when no window shows the
// workbook, or where the application cannot tell (the in-memory workbook has no view).
struct WorkbookView {
  int activeRow = 0, activeColumn = 0;
  int firstRow = 0, lastRow = 0, firstColumn = 0, lastColumn = 0;
  bool inView(int row, int column) const {
    return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
  }
};

struct OpenedWorkbook {
  std::unique_ptr<Workbook> workbook;  // empty when the workbook could not be opened
  std::string message;                 // why not, for the start screen
  // The workbook was open in the visible application already and the user has edited it since
  // it was last saved (the program's own writes do not count): a hidden open reads the file as
  // stored, without those edits; a visible open gives that very window, edits and all.
  bool unsavedEdits = false;
  // Opened, but the user should know something (opened read-only: another program has it).
  std::string note;
  // Opened visibly, but read-only: another office's lock stands beside the file (that office may
  // be gone: its lock stays), so nothing written into the window can be saved into it. Once the
  // lock has gone, the next visible open gives the workbook for editing (the read-only window is
  // not kept while it holds nothing new).
  bool readOnly = false;
  // Read-only because the workbook's lock file cannot be used and has nothing to read (no lock
  // file an office could read or make: a folder, a pipe, a device, a huge file, none at all).
  bool lockUnusable = false;
  // Read-only for another office's lock (a whole one, or one the office could not make sense
  // of): the text of that lock file as read then (none when it could not be read), for the
  // messages that say what it says (lock_file.h).
  std::optional<std::string> lockText;
};

// A spreadsheet application.
class WorkbookApp {
 public:
  virtual ~WorkbookApp() = default;
  // Gets the application ready ahead of the first open (a start screen calls it when it
  // shows, so the first press does not wait for the application to start). Optional.
  virtual void prepare() {}
  // Opens the workbook file at path and takes its first worksheet. A missing or unreadable
  // file, or an application that is not there, gives a message and no workbook.
  virtual OpenedWorkbook open(const std::string& path, Visibility visibility) = 0;
  // Writes a new workbook file holding these cells on its first worksheet (the example
  // workbooks are made this way). Returns an empty text on success, else the message.
  virtual std::string create(const std::string& path, const std::vector<CellValue>& cells) = 0;

  // Before the program ends. The workbooks open in the visible application that hold edits not
  // yet saved (the user's or the program's own writes), by path.
  virtual std::vector<std::string> unsavedWorkbooks() { return {}; }
  // Saves each of them in its own file, as it is. Returns an empty text, else the message.
  virtual std::string saveOpenWorkbooks() { return ""; }
  // Closes every workbook open in the application without saving (the program ends, and the
  // user has been asked about unsaved edits): nothing of them is left behind, no lock file.
  virtual void closeOpenWorkbooks() {}
  // Where the window that shows the workbook at `path` stands (tests look at it); an
  // application without windows shows none.
  virtual WorkbookView shownView(const std::string& /*path*/) { return {}; }
};

// A cell's name as the user sees it: row 4, column 2 is "B4".
std::string CellName(int row, int column);
// A cell and the text read from it, as a message names them: "单元格B5“5x”".
std::string CellQuote(int row, int column, const std::string& text);
// How a red line names the cell that breaks a limit: "（单元格B5“5x”）", the text as read.
std::string CellNote(int row, int column, const std::string& text);
// A declared limit's fault in the cell that holds its box: what the cell holds and what is
// wrong, then the cell and its text: "变量个数必须是 1 到 10 的整数（单元格A2“x”）".
std::string CellFaultMessage(const core::BoxFault& fault, int row, int column);

// An edition's cells numbered as boxes for its declared limits, row after row: the cell at
// row r (from `firstRow`), column c of rows read `width` cells wide is box width·(r − firstRow)
// + c.
struct CellNumbering {
  int width = 1;
  int firstRow = 1;
  constexpr int box(int row, int column) const { return width * (row - firstRow) + column; }
  constexpr int row(int box) const { return (box - 1) / width + firstRow; }
  constexpr int column(int box) const { return (box - 1) % width + 1; }
};
std::string CellFaultMessage(const core::BoxFault& fault, const CellNumbering& cells);

// The messages of the layer, one text each.
std::string MissingWorkbookMessage(const std::string& path);
std::string UnreadableWorkbookMessage(const std::string& path);
// The largest workbook file opened (an Excel workbook or a sheet description): hundreds of
// times an edition's largest problem (under 100 KB), so a larger file is no workbook of the
// editions, and the office would take minutes and much memory to load it.
inline constexpr long kMaxWorkbookBytes = 16L * 1024 * 1024;
// Why the file at `path` cannot be a workbook before anything opens it: missing, or there but
// not a regular file (a pipe, a device, a folder), larger than kMaxWorkbookBytes or not
// readable; nullopt for a regular file that can be read.
std::optional<std::string> WorkbookFileFault(const std::string& path);
std::string NoSpreadsheetMessage();
std::string UnsavedWorkbookMessage(const std::string& path, const std::string& reason);
// The workbook is open in the application with edits not saved yet: a solve would read the file
// without them.
std::string SaveFirstMessage(const std::string& path);
// The note of a workbook opened read-only because its lock file cannot be used and has nothing to
// read (a folder, a pipe, a device, a huge file under its name, or no lock file at all).
std::string UnusableLockNote();
// A solve that writes into the workbook, refused because the workbook opened read-only for its
// unusable lock file: nothing is written.
std::string UnusableLockWriteBackMessage(const std::string& path);

}  // namespace sheet
