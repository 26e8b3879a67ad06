/*
 * Turns a sheet description's text into cell values. ReadSheetDescription loads the file, within
 * kMaxWorkbookBytes, and hands its text to ParseSheetDescription. That function reads line by
 * line, takes the reference before the colon through ParseCellReference, and splits the rest at
 * bars outside double quotes into values for successive columns. A line it cannot read is skipped,
 * and only the first such line becomes the fault.
 */
#include "spreadsheet/workbook/sheet_description.h"

#include <algorithm>
#include <sstream>

#include "core/file_io.h"
#include "core/number_text.h"

namespace sheet {

namespace {

// Bounds on references: ParseCellReference refuses a row or column beyond them, and a line's
// values stop once they pass the last column.
constexpr int kMaxRow = 1048576;
constexpr int kMaxColumn = 1024;

std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const size_t last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

std::vector<std::string> SplitValues(const std::string& s) {
  std::vector<std::string> parts;
  std::string current;
  bool quoted = false;
  for (char c : s) {
    // The quote stays in the value, so ParseSheetDescription can still see it; a bar between
    // quotes is text, and an unclosed quote makes the rest of the line one value.
    if (c == '"') quoted = !quoted;
    if (c == '|' && !quoted) {
      parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  parts.push_back(current);
  return parts;
}

}  // namespace

bool ParseCellReference(const std::string& ref, int& row, int& column) {
  size_t i = 0;
  long long c = 0;
  // Capital letters read in base 26 with A as 1: "AB" gives 1·26 + 2 = 28. Stopping once the count
  // passes kMaxColumn keeps a long run of letters from overflowing.
  while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z' && c <= kMaxColumn) {
    c = c * 26 + (ref[i] - 'A' + 1);
    ++i;
  }
  // No capital letters first (so "b4" fails), no digits after them, or too large a column.
  if (i == 0 || i == ref.size() || c > kMaxColumn) return false;
  long long r = 0;
  for (; i < ref.size(); ++i) {
    // Checking r before each digit keeps it from overflowing; a sign, blank or letter among the
    // digits refuses the reference, and row 0 fails below.
    if (ref[i] < '0' || ref[i] > '9' || r > kMaxRow) return false;
    r = r * 10 + (ref[i] - '0');
  }
  if (r < 1 || r > kMaxRow) return false;
  row = static_cast<int>(r);
  column = static_cast<int>(c);
  return true;
}

SheetDescription ParseSheetDescription(const std::string& text) {
  SheetDescription out;
  std::istringstream in(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    const std::string trimmed = Trimmed(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    const size_t colon = trimmed.find(':');
    int row = 0;
    int column = 0;
    if (colon == std::string::npos ||
        !ParseCellReference(Trimmed(trimmed.substr(0, colon)), row, column)) {
      if (out.fault.empty())
        out.fault = "第" + std::to_string(lineNumber) + "行无法识别：" + trimmed;
      continue;
    }
    for (const std::string& raw : SplitValues(trimmed.substr(colon + 1))) {
      const std::string value = Trimmed(raw);
      CellValue cell;
      cell.row = row;
      cell.column = column++;
      // Tested first, so "#DIV/0!" or "TRUE" in quotes stays text.
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        cell.text = value.substr(1, value.size() - 2);
      } else if (std::find(kErrorTexts.begin(), kErrorTexts.end(), value) != kErrorTexts.end()) {
        cell.isError = true;
        cell.text = value;
      } else if (value == kTrueText || value == kFalseText) {
        cell.isLogical = true;
        cell.number = value == kTrueText ? 1 : 0;
      } else if (const auto number = core::ParseNumberStrict(value);
                 number && value.find_first_of(" \t") == std::string::npos) {
        cell.isNumber = true;
        cell.number = *number;
      } else {
        cell.text = value;
      }
      // An empty value adds no cell but still uses its column: A1: 1 | | 3 fills A1 and C1.
      if (cell.isNumber || cell.isLogical || !cell.text.empty()) out.cells.push_back(cell);
      // Values past the last column are dropped without a fault.
      if (column > kMaxColumn) break;
    }
  }
  return out;
}

std::optional<SheetDescription> ReadSheetDescription(const std::string& path) {
  const std::optional<std::string> text = core::ReadSmallFile(path, kMaxWorkbookBytes);
  if (!text) return std::nullopt;
  return ParseSheetDescription(*text);
}

}  // namespace sheet
