// A readable description of a worksheet's cells, for example workbooks kept as small text
// fixtures. One entry a line, "REF: value | value | ...": the values fill the cells from REF
// (e.g. B4) rightwards. A value that reads wholly as a number is stored as a number, a value
// in double quotes as exactly the text inside them, one of the error values of kErrorTexts
// written as it is (#DIV/0!, #N/A, ... as a spreadsheet shows it; the cell of a formula that
// failed) as that error value, TRUE and FALSE as logical values, anything else as its text
// with the surrounding blanks dropped; an empty value leaves its cell empty. A3: #DIV/0! | 5
// holds an error in A3 and 5 in B3, A3: "#DIV/0!" the text, A4: TRUE a logical value. Lines
// starting with "#" and blank lines are comments.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "spreadsheet/workbook/workbook.h"

namespace sheet {

// "B4" -> row 4, column 2; false for anything else.
bool ParseCellReference(const std::string& ref, int& row, int& column);

struct SheetDescription {
  std::vector<CellValue> cells;
  std::string fault;  // empty when every line was understood; else the first bad line
};

SheetDescription ParseSheetDescription(const std::string& text);

// Reads a description file; a missing file, or one that is no regular file of at most
// kMaxWorkbookBytes, gives nullopt.
std::optional<SheetDescription> ReadSheetDescription(const std::string& path);

}  // namespace sheet
