// Logical values (TRUE, FALSE) in Calc. Calc holds one as a number, 1 or 0, told apart only by
// how it is kept: a cell formatted as a logical value (TRUE typed in a cell, or a formula whose
// result is logical, "=1>0", which Calc formats so as it is entered), or the formula "=TRUE()"
// or "=FALSE()" (how Calc reads an Excel workbook's TRUE and FALSE). An Excel workbook keeps no
// logical format, so a formula read from one shows 1 or 0 until it is entered again. A block
// read as numbers would give 1 or 0; these find such cells, so the layer reads them as "TRUE" or
// "FALSE" (workbook.h), and write one. Internal to the Calc workbook layer.
#pragma once

#include <string>
#include <vector>

#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/uno/Any.hxx>
#include <com/sun/star/uno/Sequence.hxx>

namespace sheet::calc {

namespace css = com::sun::star;

// Whether ReadLogicalTexts may enter formulas again: only in a copy of the workbook that is
// ours alone (a hidden read's), never in the one the user sees.
enum class FormulaEntry { kKeep, kEnterAgain };

// The texts of `range` (of `document`), read from its data array `values` into `texts` row by
// row, `columns` wide: each cell of a logical value gets "TRUE" or "FALSE" in place of its
// number. With kEnterAgain, each formula whose value is 1 or 0 is entered again first, so
// that Calc formats it by the type of its result.
void ReadLogicalTexts(const css::uno::Reference<css::lang::XComponent>& document,
                      const css::uno::Reference<css::table::XCellRange>& range,
                      const css::uno::Sequence<css::uno::Sequence<css::uno::Any>>& values,
                      int columns, std::vector<std::string>& texts, FormulaEntry entry);

// Stores a logical value in `cell` of `document`: the number 1 or 0, formatted as a logical
// value (an Excel workbook keeps it as TRUE or FALSE).
void SetLogical(const css::uno::Reference<css::lang::XComponent>& document,
                const css::uno::Reference<css::table::XCell>& cell, bool value);

}  // namespace sheet::calc
