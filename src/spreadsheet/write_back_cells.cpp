#include "spreadsheet/write_back_cells.h"

#include <algorithm>

namespace spreadsheet {

namespace {

constexpr int kSecondLabelColumn = 4;  // D: the even tableau rows of a variable list

bool StartsWith(const std::string& text, const std::string& start) {
  return !start.empty() && text.compare(0, start.size(), start) == 0;
}

bool Alone(const std::string& text, const ResultTexts& texts) {
  return std::any_of(texts.alone.begin(), texts.alone.end(),
                     [&](const std::string& start) { return StartsWith(text, start); });
}

bool WithValue(const std::string& text, const ResultTexts& texts) {
  return IsVariableLabel(text) ||
         std::find(texts.withValue.begin(), texts.withValue.end(), text) != texts.withValue.end();
}

}  // namespace

void WriteTexts(sheet::Workbook& workbook, const std::vector<SheetText>& texts) {
  for (const SheetText& t : texts) workbook.write(t.row, t.column, t.text);
}

std::string TextBeforeNumber(const std::string& text) {
  return text.substr(0, text.find_first_of("0123456789"));
}

bool IsVariableLabel(const std::string& text) {
  return text.size() > 4 && StartsWith(text, "X(") && text.compare(text.size() - 2, 2, ")=") == 0;
}

void ClearEarlierResults(sheet::Workbook& workbook, int first, int last,
                         const std::vector<int>& labelColumns, const ResultTexts& texts) {
  if (labelColumns.empty() || last < first) return;
  const int widest = *std::max_element(labelColumns.begin(), labelColumns.end()) + 1;
  const sheet::CellBlock block = workbook.read(first, 1, last - first + 1, widest);
  for (int row = first; row <= last; ++row) {
    for (const int column : labelColumns) {
      const std::string& text = block.text(row, column);
      if (WithValue(text, texts)) {
        workbook.write(row, column, "");
        workbook.write(row, column + 1, "");
      } else if (Alone(text, texts)) {
        workbook.write(row, column, "");
      }
    }
  }
}

void AddVariableTexts(std::vector<SheetText>& texts, int headingRow, int tableauRow,
                      const std::string& label, const std::string& value) {
  const int row = headingRow + (tableauRow + 1) / 2;
  const int column = tableauRow % 2 == 1 ? 1 : kSecondLabelColumn;
  texts.push_back({row, column, label});
  texts.push_back({row, column + 1, value});
}

void ClearAroundData(sheet::Workbook& workbook, int first, int last, int dataColumns,
                     int lastResultRow, const ResultTexts& texts) {
  const int below = last + 1;
  ClearEarlierResults(workbook, below, std::max(below, lastResultRow), {1, kSecondLabelColumn},
                      texts);
  if (dataColumns < kSecondLabelColumn)
    ClearEarlierResults(workbook, first, last, {kSecondLabelColumn}, texts);
}

void ClearIfResult(sheet::Workbook& workbook, int row, int column, const ResultTexts& texts) {
  if (Alone(workbook.text(row, column), texts)) workbook.write(row, column, "");
}

}  // namespace spreadsheet
