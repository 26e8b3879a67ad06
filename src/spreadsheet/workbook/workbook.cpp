/*
 * Implements the layer's shared pieces. CellBlock keeps its texts row by row and answers a cell
 * outside its rectangle with one static empty text. Workbook's single-cell text and number go
 * through a one-cell read. The rest builds cell names and the layer's messages.
 */
#include "spreadsheet/workbook/workbook.h"

#include <algorithm>

#include "core/file_io.h"
#include "core/number_text.h"

namespace sheet {

namespace {
const std::string kEmpty;
}  // namespace

CellBlock::CellBlock(int row, int column, int rows, int columns, std::vector<std::string> texts)
    : row_(row), column_(column), rows_(rows), columns_(columns), texts_(std::move(texts)) {
  // Pads with "" or cuts to exactly rows·columns texts, and to none when either count is below 1,
  // so text() indexes only within texts_.
  texts_.resize(static_cast<size_t>(rows_ > 0 && columns_ > 0 ? rows_ * columns_ : 0));
}

const std::string& CellBlock::text(int r, int c) const {
  const int i = r - row_;
  const int j = c - column_;
  // A reference to a static empty text, which outlives the block.
  if (i < 0 || j < 0 || i >= rows_ || j >= columns_) return kEmpty;
  return texts_[static_cast<size_t>(i * columns_ + j)];
}

double CellBlock::number(int r, int c) const { return core::ParseNumber(text(r, c)); }

std::string Workbook::text(int row, int column) {
  return read(row, column, 1, 1).text(row, column);
}

double Workbook::number(int row, int column) { return core::ParseNumber(text(row, column)); }

bool IsErrorText(std::string_view text) {
  constexpr std::string_view kCalcCode = "Err:";
  // "Err:" must be followed by at least one digit and digits only: "Err:502" is an error, "Err:"
  // and "Err:5x" are not.
  if (text.starts_with(kCalcCode)) {
    const std::string_view code = text.substr(kCalcCode.size());
    return !code.empty() && code.find_first_not_of("0123456789") == std::string_view::npos;
  }
  return std::find(kErrorTexts.begin(), kErrorTexts.end(), text) != kErrorTexts.end();
}

std::string CellName(int row, int column) {
  std::string letters;
  // Base 26 without a zero digit: column 28 gives (27 % 26) → B, then c = 27 / 26 = 1 → A, so
  // "AB". Column 0 or below gives no letters.
  for (int c = column; c > 0; c = (c - 1) / 26)
    letters.insert(letters.begin(), char('A' + (c - 1) % 26));
  return letters + std::to_string(row);
}

std::string CellQuote(int row, int column, const std::string& text) {
  return "单元格" + CellName(row, column) + "“" + text + "”";
}

std::string CellNote(int row, int column, const std::string& text) {
  return "（" + CellQuote(row, column, text) + "）";
}

std::string CellFaultMessage(const core::BoxFault& fault, int row, int column) {
  return core::BoxFaultSaid(fault) + CellNote(row, column, fault.typed);
}

std::string CellFaultMessage(const core::BoxFault& fault, const CellNumbering& cells) {
  // The box number goes back to its cell: width 3, firstRow 2, box 5 gives row 4 / 3 + 2 = 3,
  // column 4 % 3 + 1 = 2.
  return CellFaultMessage(fault, cells.row(fault.box), cells.column(fault.box));
}

std::string MissingWorkbookMessage(const std::string& path) {
  return "找不到EXCEL工作表文件：" + path;
}

std::string UnreadableWorkbookMessage(const std::string& path) {
  return "EXCEL工作表文件无法打开：" + path;
}

std::optional<std::string> WorkbookFileFault(const std::string& path) {
  const core::ReadableFile file(path, kMaxWorkbookBytes);
  if (file.ok()) return std::nullopt;
  if (file.refusal() == core::FileRefusal::kMissing) return MissingWorkbookMessage(path);
  // A missing file has its own message; any other refusal says why in parentheses.
  return UnreadableWorkbookMessage(path) + "（" + core::RefusalSaid(file) + "）";
}

std::string NoSpreadsheetMessage() {
  return "找不到电子表格程序（LibreOffice Calc），无法打开EXCEL工作表";
}

std::string UnsavedWorkbookMessage(const std::string& path, const std::string& reason) {
  return "EXCEL工作表文件无法写入：" + path + (reason.empty() ? "" : "（" + reason + "）");
}

std::string SaveFirstMessage(const std::string& path) {
  return "EXCEL工作表有未保存的修改，请先在电子表格中保存（文件—保存），再求解：" + path;
}

std::string UnusableLockNote() {
  return "该EXCEL工作表的锁定文件无法使用，已以只读方式打开：要保存修改，请另存为新的编号";
}

std::string UnusableLockWriteBackMessage(const std::string& path) {
  return "工作簿 " + path +
         " 的锁定文件无法使用，只能只读打开，结果没有写入：请另存为新的编号后再求解";
}

}  // namespace sheet
