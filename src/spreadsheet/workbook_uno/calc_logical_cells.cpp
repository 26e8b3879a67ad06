#include "spreadsheet/workbook_uno/calc_logical_cells.h"

#include <algorithm>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeFormula.hpp>
#include <com/sun/star/sheet/XCellRangesQuery.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XUniqueCellFormatRangesSupplier.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/util/NumberFormat.hpp>
#include <com/sun/star/util/XNumberFormatTypes.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

#include "spreadsheet/workbook/workbook.h"
#include "spreadsheet/workbook_uno/calc_documents.h"

namespace sheet::calc {

namespace {

using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY_THROW;

// Calls each(i, j) for every cell of `ranges` inside `block`, i and j counted within it.
template <typename Each>
void ForEachCell(const Reference<css::sheet::XSheetCellRanges>& ranges,
                 const css::table::CellRangeAddress& block, Each each) {
  if (!ranges.is()) return;
  const Sequence<css::table::CellRangeAddress> addresses = ranges->getRangeAddresses();
  for (sal_Int32 k = 0; k < addresses.getLength(); ++k) {
    const css::table::CellRangeAddress& a = addresses[k];
    for (sal_Int32 r = std::max(a.StartRow, block.StartRow); r <= std::min(a.EndRow, block.EndRow);
         ++r) {
      for (sal_Int32 c = std::max(a.StartColumn, block.StartColumn);
           c <= std::min(a.EndColumn, block.EndColumn); ++c) {
        each(r - block.StartRow, c - block.StartColumn);
      }
    }
  }
}

// Whether `formula`, as the API writes it, is the logical constant TRUE or FALSE.
bool IsLogicalFormula(const rtl::OUString& formula) {
  const rtl::OUString upper = formula.trim().toAsciiUpperCase();
  return upper == "=TRUE()" || upper == "=FALSE()";
}

// Whether the number format `key` shows logical values.
bool IsLogicalFormat(const Reference<css::util::XNumberFormats>& formats, sal_Int32 key) {
  sal_Int16 type = 0;
  if (const Reference<css::beans::XPropertySet> format = formats->getByKey(key); format.is())
    format->getPropertyValue(U("Type")) >>= type;
  return (type & css::util::NumberFormat::LOGICAL) != 0;
}

// Whether `formula`, entered again in `cell` (of a General format), gives a logical value: Calc
// gives a formula entered into a General cell the format of its result's type once it computes
// it, as when the user types it. A cell that refuses the entry (part of an array formula) keeps
// its value as it was read.
bool GivesLogical(const Reference<css::table::XCell>& cell, const rtl::OUString& formula,
                  const Reference<css::util::XNumberFormats>& formats) {
  try {
    cell->setFormula(formula);
    cell->getValue();  // computes the formula, and with it its format
    sal_Int32 key = 0;
    Reference<css::beans::XPropertySet>(cell, UNO_QUERY_THROW)
        ->getPropertyValue(U("NumberFormat")) >>= key;
    return IsLogicalFormat(formats, key);
  } catch (const css::uno::Exception&) {
    return false;
  }
}

}  // namespace

void ReadLogicalTexts(const Reference<css::lang::XComponent>& document,
                      const Reference<css::table::XCellRange>& range,
                      const Sequence<Sequence<Any>>& values, int columns,
                      std::vector<std::string>& texts, FormulaEntry entry) {
  const auto at = [columns](sal_Int32 i, sal_Int32 j) {
    return static_cast<size_t>(i * columns + j);
  };
  // Only a 1 or a 0 can be a logical value (-1: the cell cannot be one): most blocks hold
  // neither and need no more calls.
  std::vector<double> candidate(texts.size(), -1);
  bool any = false;
  for (sal_Int32 i = 0; i < values.getLength(); ++i) {
    for (sal_Int32 j = 0; j < values[i].getLength() && j < columns; ++j) {
      double v = 0;
      if (at(i, j) < texts.size() && (values[i][j] >>= v) && (v == 0 || v == 1)) {
        candidate[at(i, j)] = v;
        any = true;
      }
    }
  }
  if (!any) return;
  const css::table::CellRangeAddress block =
      Reference<css::sheet::XCellRangeAddressable>(range, UNO_QUERY_THROW)->getRangeAddress();
  const auto mark = [&](sal_Int32 i, sal_Int32 j) {
    const size_t k = at(i, j);
    if (j >= columns || k >= texts.size() || candidate[k] < 0) return;
    texts[k] = std::string(LogicalText(candidate[k] != 0));
    candidate[k] = -1;
  };
  // Cells formatted as logical values: each run of cells of one format looked at once.
  const Reference<css::util::XNumberFormats> formats =
      Reference<css::util::XNumberFormatsSupplier>(document, UNO_QUERY_THROW)->getNumberFormats();
  const Reference<css::container::XIndexAccess> runs =
      Reference<css::sheet::XUniqueCellFormatRangesSupplier>(range, UNO_QUERY_THROW)
          ->getUniqueCellFormatRanges();
  for (sal_Int32 g = 0; runs.is() && g < runs->getCount(); ++g) {
    Reference<css::sheet::XSheetCellRanges> run(runs->getByIndex(g), UNO_QUERY_THROW);
    sal_Int32 key = 0;
    Reference<css::beans::XPropertySet>(run, UNO_QUERY_THROW)
        ->getPropertyValue(U("NumberFormat")) >>= key;
    if (IsLogicalFormat(formats, key)) ForEachCell(run, block, mark);
  }
  // The formulas TRUE() and FALSE() (Calc's reading of an Excel workbook's logical values), and
  // in our own copy any other formula that gives 1 or 0, entered again.
  const Reference<css::sheet::XSheetCellRanges> formulas =
      Reference<css::sheet::XCellRangesQuery>(range, UNO_QUERY_THROW)
          ->queryFormulaCells(css::sheet::FormulaResult::VALUE);
  Sequence<Sequence<rtl::OUString>> formulaTexts;
  bool read = false;
  ForEachCell(formulas, block, [&](sal_Int32 i, sal_Int32 j) {
    const size_t k = at(i, j);
    if (j >= columns || k >= texts.size() || candidate[k] < 0) return;
    if (!read) {
      formulaTexts =
          Reference<css::sheet::XCellRangeFormula>(range, UNO_QUERY_THROW)->getFormulaArray();
      read = true;
    }
    if (i >= formulaTexts.getLength() || j >= formulaTexts[i].getLength()) return;
    const rtl::OUString& formula = formulaTexts[i][j];
    if (IsLogicalFormula(formula) ||
        (entry == FormulaEntry::kEnterAgain &&
         GivesLogical(range->getCellByPosition(j, i), formula, formats)))
      mark(i, j);
  });
}

void SetLogical(const Reference<css::lang::XComponent>& document,
                const Reference<css::table::XCell>& cell, bool value) {
  cell->setValue(value ? 1 : 0);
  Reference<css::util::XNumberFormatTypes> types(
      Reference<css::util::XNumberFormatsSupplier>(document, UNO_QUERY_THROW)->getNumberFormats(),
      UNO_QUERY_THROW);
  const sal_Int32 logical =
      types->getStandardFormat(css::util::NumberFormat::LOGICAL, css::lang::Locale());
  Reference<css::beans::XPropertySet>(cell, UNO_QUERY_THROW)
      ->setPropertyValue(U("NumberFormat"), Any(logical));
}

}  // namespace sheet::calc
