// The shared clearing of the write-back editions (write_back_cells.h): which cells of an
// earlier solve a new solve finds again. Headings and messages whole, a message with numbers
// by its start, a label's value beside it, variable labels of the edition's own form only,
// only the label columns, and never a cell of the user's data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edition_test_support.h"
#include "spreadsheet/write_back_cells.h"

namespace spreadsheet {
namespace {

const ResultTexts& Texts(VariableLabels form) {
  static const ResultTexts row{{"最优解:", "无可行解!"}, {"总成本:"}, {"迭代次数超过"}};
  static const ResultTexts column{
      {"最优解:", "无可行解!"}, {"总成本:"}, {"迭代次数超过"}, VariableLabels::kColumn};
  return form == VariableLabels::kColumn ? column : row;
}

struct ClearCase {
  const char* name;
  const char* sheet;  // rows 5..9, columns A..F
  VariableLabels labels;
  std::vector<int> labelColumns;
  std::vector<CellArea> data;
  std::vector<std::string> found;  // the cells found, row by row
};

void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.name; }

class EarlierResults : public testing::TestWithParam<ClearCase> {};

std::vector<std::string> Names(const std::vector<SheetText>& cells) {
  std::vector<std::string> names;
  for (const SheetText& cell : cells) names.push_back(sheet::CellName(cell.row, cell.column));
  return names;
}

TEST_P(EarlierResults, FoundAndCleared) {
  const ClearCase& c = GetParam();
  auto workbook = sheet_test::SheetFrom(c.sheet);
  ASSERT_TRUE(workbook);
  const sheet::CellBlock before = workbook->read(1, 1, 10, 6);
  const ResultTexts& texts = Texts(c.labels);
  EXPECT_EQ(Names(EarlierResultCells(before, 5, 9, c.labelColumns, texts, c.data)), c.found);
  // Clearing empties exactly those cells.
  ClearEarlierResults(*workbook, 5, 9, c.labelColumns, texts, c.data);
  const sheet::CellBlock after = workbook->read(1, 1, 10, 6);
  std::vector<std::string> emptied;
  for (int r = 1; r <= 10; ++r) {
    for (int col = 1; col <= 6; ++col) {
      if (after.text(r, col) != before.text(r, col)) {
        EXPECT_EQ(after.text(r, col), "") << sheet::CellName(r, col);
        emptied.push_back(sheet::CellName(r, col));
      }
    }
  }
  EXPECT_EQ(emptied, c.found);
}

const std::vector<int> kAD = {1, 4};
const std::vector<int> kAll = {1, 2, 3, 4, 5, 6};
constexpr VariableLabels kRowColumn = VariableLabels::kRowColumn;
constexpr VariableLabels kColumn = VariableLabels::kColumn;

// clang-format off
const ClearCase kCases[] = {
    {"HeadingsWhole", "A5: 最优解:\nA6: 最优解:备注\nD7: 无可行解!\nA8: 最优解\n",
     kRowColumn, kAD, {}, {"A5", "D7"}},
    {"MessageByItsStart", "A5: 迭代次数超过 1000 次\nA6: 迭代次数\n",
     kRowColumn, kAD, {}, {"A5"}},
    {"ValueBesideItsLabel", "A5: 总成本: | 17 | 备注\nA6: 总成本 | 5\n",
     kRowColumn, kAD, {}, {"A5", "B5"}},
    {"EmptyValueNotListed", "A5: 总成本:\nD6: X(1-2)=\n",
     kRowColumn, kAD, {}, {"A5", "D6"}},
    {"RowColumnLabels",
     "A5: X(3-4)= | 7\nA6: X(12)= | 8\nA7: X(a)= | 9\nA8: X(3-)= | 1\nA9: X(-4)= | 1\n",
     kRowColumn, kAD, {}, {"A5", "B5"}},
    {"ColumnLabels", "A5: X(3-4)= | 7\nA6: X(12)= | 8\nA7: X(a)= | 9\nA8: X()= | 1\n",
     kColumn, kAD, {}, {"A6", "B6"}},
    {"OnlyTheLabelColumns", "B5: 最优解:\nD5: 最优解:\nC6: X(1-1)= | 3\n",
     kRowColumn, kAD, {}, {"D5"}},
    {"ALabelAsAValueChains", "A5: X(1-1)= | X(1-2)= | 5\n",
     kRowColumn, kAll, {}, {"A5", "B5", "C5"}},
    {"DataIsTheUsers", "A5: 最优解: | X(1-1)= | 3\nA6: X(1-1)= | 4\n",
     kRowColumn, kAll, {{5, 5, 1, 2}}, {"A6", "B6"}},
    {"AValueInTheDataStays", "A5: X(1-1)= | 4\nD8: 最优解:\n",
     kRowColumn, kAll, {{5, 5, 2, 2}, {8, 9, 4, 6}}, {"A5"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, EarlierResults, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ClearCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace spreadsheet
