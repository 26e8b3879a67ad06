// Logical values (TRUE, FALSE) in Calc. Calc holds one as a number, 1 or 0, told apart only by
// how it is kept: a cell formatted as a logical value (TRUE typed in a cell), or the formula
// "=TRUE()" or "=FALSE()" (how Calc reads an Excel workbook's TRUE and FALSE). A block read
// as numbers would give 1 or 0; these find such cells, so the layer reads them as "TRUE" or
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

// The texts of `range` (of `document`), read from its data array `values` into `texts` row by
// row, `columns` wide: each cell of a logical value gets "TRUE" or "FALSE" in place of its
// number.
void ReadLogicalTexts(const css::uno::Reference<css::lang::XComponent>& document,
                      const css::uno::Reference<css::table::XCellRange>& range,
                      const css::uno::Sequence<css::uno::Sequence<css::uno::Any>>& values,
                      int columns, std::vector<std::string>& texts);

// Stores a logical value in `cell` of `document`: the number 1 or 0, formatted as a logical
// value (an Excel workbook keeps it as TRUE or FALSE).
void SetLogical(const css::uno::Reference<css::lang::XComponent>& document,
                const css::uno::Reference<css::table::XCell>& cell, bool value);

}  // namespace sheet::calc
