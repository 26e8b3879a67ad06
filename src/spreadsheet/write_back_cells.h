// What the write-back editions share: finding the results of an earlier solve in the
// worksheet and clearing them, without touching anything else the user has put there.
// An earlier solve may have had other counts, so its results can stand anywhere below the
// data; they are found by their texts, not by their places.
#pragma once

#include <string>
#include <vector>

#include "spreadsheet/workbook/workbook.h"

namespace spreadsheet {

// A text for one cell of the worksheet.
struct SheetText {
  int row = 1;
  int column = 1;
  std::string text;
  bool operator==(const SheetText&) const = default;
};

// Writes the texts in their order.
void WriteTexts(sheet::Workbook& workbook, const std::vector<SheetText>& texts);

// How an edition labels a variable: by its column, "X(12)=", or by a row and a column,
// "X(3-4)=" (every number one or more digits).
enum class VariableLabels { kColumn, kRowColumn };

// The texts an edition writes as labels, each matched whole: ones that stand alone (headings
// and messages) and ones followed by a value in the next column (and every variable label of
// the edition's form). A message that carries numbers is known by what stands before them
// (TextBeforeNumber), so it goes in `messageStarts`, matched by its beginning.
struct ResultTexts {
  std::vector<std::string> alone;
  std::vector<std::string> withValue;
  std::vector<std::string> messageStarts;
  VariableLabels labels = VariableLabels::kRowColumn;
};

// A message's text up to its first digit: how a message that carries numbers is known.
std::string TextBeforeNumber(const std::string& text);

// A variable's label of the given form, as the editions write it. A text such as "X(a)=", or
// a label of the other form, is the user's.
bool IsVariableLabel(const std::string& text, VariableLabels form);

// A rectangle of the worksheet: rows firstRow..lastRow, columns firstColumn..lastColumn.
struct CellArea {
  int firstRow = 1;
  int lastRow = 0;
  int firstColumn = 1;
  int lastColumn = 0;
  bool contains(int row, int column) const {
    return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
  }
};

// The cell lies in one of `areas`.
bool InAreas(int row, int column, const std::vector<CellArea>& areas);

// The cells of `block` (as read from the worksheet) that hold what an earlier solve wrote, in
// rows first..last: each cell of `labelColumns` that holds one of the texts, and for a label
// with a value the cell right of it when it holds anything. Cells inside an area of `data`
// hold the user's data and are never among them. Each with the text it holds, row by row.
std::vector<SheetText> EarlierResultCells(const sheet::CellBlock& block, int first, int last,
                                          const std::vector<int>& labelColumns,
                                          const ResultTexts& texts,
                                          const std::vector<CellArea>& data = {});

// Clears the EarlierResultCells of the worksheet (one block is read); other cells stay.
void ClearEarlierResults(sheet::Workbook& workbook, int first, int last,
                         const std::vector<int>& labelColumns, const ResultTexts& texts,
                         const std::vector<CellArea>& data = {});

// A variable's label and value in the two-column list under the heading in `headingRow`:
// tableau rows 2k-1 and 2k share sheet row headingRow + k, the odd one in A, B, the even in D, E.
void AddVariableTexts(std::vector<SheetText>& texts, int headingRow, int tableauRow,
                      const std::string& label, const std::string& value);

// Clears what an earlier solve wrote around the data rows first..last (data in columns
// 1..dataColumns): below them down to lastResultRow, in both label columns of the list above,
// and beside them when column D holds no data.
void ClearAroundData(sheet::Workbook& workbook, int first, int last, int dataColumns,
                     int lastResultRow, const ResultTexts& texts);

// Clears one cell when it holds a text that stands alone (a message cell).
void ClearIfResult(sheet::Workbook& workbook, int row, int column, const ResultTexts& texts);

}  // namespace spreadsheet
