// Cells of a worksheet as a test or a benchmark stores them in a workbook it creates: a
// number, a text, an error value or a logical value at (row, column).
#pragma once

#include <string>
#include <utility>

#include "spreadsheet/workbook/workbook.h"

namespace sheettest {

inline sheet::CellValue Number(int row, int column, double value) {
  sheet::CellValue cell;
  cell.row = row;
  cell.column = column;
  cell.isNumber = true;
  cell.number = value;
  return cell;
}

inline sheet::CellValue Text(int row, int column, std::string text) {
  sheet::CellValue cell;
  cell.row = row;
  cell.column = column;
  cell.text = std::move(text);
  return cell;
}

// An error value, one of sheet::kErrorTexts: the cell of a formula that failed.
inline sheet::CellValue Error(int row, int column, std::string text) {
  sheet::CellValue cell = Text(row, column, std::move(text));
  cell.isError = true;
  return cell;
}

// A logical value: TRUE or FALSE as a spreadsheet holds it, not the text.
inline sheet::CellValue Logical(int row, int column, bool value) {
  sheet::CellValue cell;
  cell.row = row;
  cell.column = column;
  cell.isLogical = true;
  cell.number = value ? 1 : 0;
  return cell;
}

}  // namespace sheettest
