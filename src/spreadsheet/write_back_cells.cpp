/*
 * Finds and clears the cells an earlier solve wrote into a worksheet by matching their texts
 * against an edition's ResultTexts, and skips any cell inside a user data area. EarlierResultCells
 * scans a block that has already been read, row by row over the label columns in sorted order. It
 * takes a text that stands alone, or a label together with the cell to its right.
 * ClearEarlierResults reads one block wide enough to reach the rightmost label's value cell and
 * blanks each cell found. AddVariableTexts lays variables out two per sheet row, and
 * ClearAroundData picks which rows and columns below and beside the data to clear.
 */
#include "spreadsheet/write_back_cells.h"

#include <algorithm>
#include <cstddef>

namespace spreadsheet {

namespace {

// Column 1 and this column are the list's two label columns, each with its value one column to the
// right; ClearAroundData clears both below the data and this one beside the data only when the
// data stops short of it.
constexpr int kSecondLabelColumn = 4;  // D: the even tableau rows of a variable list

bool StartsWith(const std::string& text, const std::string& start) {
  // An empty start never matches, so an empty entry in messageStarts cannot make every text look
  // like a message.
  return !start.empty() && text.compare(0, start.size(), start) == 0;
}

bool Listed(const std::string& text, const std::vector<std::string>& list) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

// A text stands alone when it equals a listed heading or begins with a message start; only its own
// cell is then taken, not a value cell.
bool Alone(const std::string& text, const ResultTexts& texts) {
  return Listed(text, texts.alone) ||
         std::any_of(texts.messageStarts.begin(), texts.messageStarts.end(),
                     [&](const std::string& start) { return StartsWith(text, start); });
}

// A variable label of the edition's form, or any listed label, also claims the next column's cell
// as its value.
bool WithValue(const std::string& text, const ResultTexts& texts) {
  return IsVariableLabel(text, texts.labels) || Listed(text, texts.withValue);
}

// True only for a non-empty run of ASCII digits in [from, to); an empty range is false, which is
// what refuses "X()=" and "X(3-)=".
bool IsDigits(const std::string& text, size_t from, size_t to) {
  return to > from && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                                  text.begin() + static_cast<std::ptrdiff_t>(to),
                                  [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool InAreas(int row, int column, const std::vector<CellArea>& areas) {
  return std::any_of(areas.begin(), areas.end(),
                     [&](const CellArea& area) { return area.contains(row, column); });
}

void WriteTexts(sheet::Workbook& workbook, const std::vector<SheetText>& texts) {
  for (const SheetText& t : texts) workbook.write(t.row, t.column, t.text);
}

// With no digit, find_first_of gives npos and substr returns the whole text; a text that starts
// with a digit gives an empty start, which StartsWith never matches.
std::string TextBeforeNumber(const std::string& text) {
  return text.substr(0, text.find_first_of("0123456789"));
}

bool IsVariableLabel(const std::string& text, VariableLabels form) {
  // "X(1)=" is the shortest label at five characters, and the size check also keeps size() - 2
  // from wrapping below zero.
  if (text.size() < 5 || !StartsWith(text, "X(") || text.compare(text.size() - 2, 2, ")=") != 0)
    return false;
  const size_t end = text.size() - 2;  // where ")=" starts
  if (form == VariableLabels::kColumn) return IsDigits(text, 2, end);
  // The first dash after "X(" splits the numbers: for "X(3-4)=", dash is 3 and end is 5, and both
  // "3" and "4" must be digits; with no dash, npos is not below end and the text is refused.
  const size_t dash = text.find('-', 2);
  return dash < end && IsDigits(text, 2, dash) && IsDigits(text, dash + 1, end);
}

std::vector<SheetText> EarlierResultCells(const sheet::CellBlock& block, int first, int last,
                                          const std::vector<int>& labelColumns,
                                          const ResultTexts& texts,
                                          const std::vector<CellArea>& data) {
  // The label columns in sheet order, so that the cells come out row by row, left to right.
  std::vector<int> columns = labelColumns;
  std::sort(columns.begin(), columns.end());
  std::vector<SheetText> cells;
  for (int row = first; row <= last; ++row) {
    int listedUpTo = 0;  // the rightmost column listed in this row
    // The add lambda skips any column at or left of the last one taken in this row, so a value
    // cell that is itself a label column is not listed twice. With label columns {1, 2} and a
    // label in column 1, columns 1 and 2 are taken and column 2 is not tested again. The lambda
    // also never lists empty cells or data cells.
    const auto add = [&](int column) {
      const std::string& text = block.text(row, column);
      if (column <= listedUpTo || text.empty() || InAreas(row, column, data)) return;
      cells.push_back({row, column, text});
      listedUpTo = column;
    };
    for (const int column : columns) {
      const std::string& text = block.text(row, column);
      // A label inside the data is the user's, so neither it nor its value cell is considered.
      if (InAreas(row, column, data)) continue;
      if (WithValue(text, texts)) {
        add(column);
        // The value cell is taken whatever non-empty text it holds, even one that matches no list.
        add(column + 1);
      } else if (Alone(text, texts)) {
        add(column);
      }
    }
  }
  return cells;
}

void ClearEarlierResults(sheet::Workbook& workbook, int first, int last,
                         const std::vector<int>& labelColumns, const ResultTexts& texts,
                         const std::vector<CellArea>& data) {
  // With no label columns max_element would have nothing to dereference, and an inverted range has
  // no rows, so both cases return without reading.
  if (labelColumns.empty() || last < first) return;
  // The block reaches one column past the rightmost label column so that a label's value cell
  // there can be read; label columns {1, 4} read columns 1..5.
  const int widest = *std::max_element(labelColumns.begin(), labelColumns.end()) + 1;
  const sheet::CellBlock block = workbook.read(first, 1, last - first + 1, widest);
  for (const SheetText& cell : EarlierResultCells(block, first, last, labelColumns, texts, data))
    workbook.write(cell.row, cell.column, "");
}

void AddVariableTexts(std::vector<SheetText>& texts, int headingRow, int tableauRow,
                      const std::string& label, const std::string& value) {
  // (tableauRow + 1) / 2 pairs the rows: tableau row 3 goes to headingRow + 2 in column 1, and row
  // 4 goes to the same sheet row in column 4.
  const int row = headingRow + (tableauRow + 1) / 2;
  const int column = tableauRow % 2 == 1 ? 1 : kSecondLabelColumn;
  texts.push_back({row, column, label});
  texts.push_back({row, column + 1, value});
}

void ClearAroundData(sheet::Workbook& workbook, int first, int last, int dataColumns,
                     int lastResultRow, const ResultTexts& texts) {
  const int below = last + 1;
  // Below the data the clear runs to lastResultRow, or covers just the single row after the data
  // when lastResultRow is not beyond it. No data areas are passed, since these rows hold no data.
  ClearEarlierResults(workbook, below, std::max(below, lastResultRow), {1, kSecondLabelColumn},
                      texts);
  // When the data spans fewer than four columns, column D beside the data rows can only hold
  // earlier results, so it is cleared there as well.
  if (dataColumns < kSecondLabelColumn)
    ClearEarlierResults(workbook, first, last, {kSecondLabelColumn}, texts);
}

void ClearIfResult(sheet::Workbook& workbook, int row, int column, const ResultTexts& texts) {
  // Only texts that stand alone are tested, so a label that has a value stays, and so does its
  // value.
  if (Alone(workbook.text(row, column), texts)) workbook.write(row, column, "");
}

}  // namespace spreadsheet
