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

// The texts an edition writes as labels: ones that stand alone (headings and messages, matched
// by their beginning, since a message may carry numbers) and ones followed by a value in the
// next column (matched whole, and every variable label "X(i-j)=").
struct ResultTexts {
  std::vector<std::string> alone;
  std::vector<std::string> withValue;
};

// A message's text up to its first digit: how a message that carries numbers is known.
std::string TextBeforeNumber(const std::string& text);

// "X(" ... ")=": the label of a variable as the editions write it.
bool IsVariableLabel(const std::string& text);

// Clears, in rows first..last, every cell of `labelColumns` that holds one of the texts, and
// for a label with a value the cell right of it. One block is read; other cells stay.
void ClearEarlierResults(sheet::Workbook& workbook, int first, int last,
                         const std::vector<int>& labelColumns, const ResultTexts& texts);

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
