// The window our office shows of a document: a cell brought into its view as the active cell,
// and where the window stands. Internal to the Calc workbook layer.
#pragma once

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>

#include "spreadsheet/workbook/workbook.h"

namespace sheet::calc {

namespace css = com::sun::star;

// Makes `sheet` the window's sheet and the cell at (row, column) its selected, active cell; the
// window scrolls to it, and further down while rows up to lastRow are out of view and the cell
// stays in it. A document without a window (opened hidden) is left as it is.
void ShowCells(const css::uno::Reference<css::frame::XModel>& document,
               const css::uno::Reference<css::sheet::XSpreadsheet>& sheet, int row, int column,
               int lastRow);

// The window's active cell (the top left one of its selection) and the cells in its view,
// counted from 1; all 0 for a document without a window.
WorkbookView ViewOf(const css::uno::Reference<css::frame::XModel>& document);

}  // namespace sheet::calc
