// Cells of a worksheet as a test or a benchmark stores them in a workbook it creates: a
// number, a text, an error value or a logical value at (row, column).
#pragma once

#include <string>
#include <utility>
#include <vector>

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

// An assignment table of n persons and tasks as ASSIGN1 reads it: n in A2, person i's costs
// (1 to n, scattered) in row 2 + i.
inline std::vector<sheet::CellValue> AssignTable(int n) {
  std::vector<sheet::CellValue> cells = {Number(2, 1, n)};
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) cells.push_back(Number(i + 2, j, (i * 7 + j * 5) % n + 1));
  }
  return cells;
}

}  // namespace sheettest
