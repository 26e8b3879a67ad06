#include "spreadsheet/workbook_uno/calc_view.h"

#include <algorithm>

#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XViewPane.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

namespace sheet::calc {

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

// The window's controller; none for a document opened hidden.
Reference<css::frame::XController> ControllerOf(const Reference<css::frame::XModel>& document) {
  return document.is() ? document->getCurrentController() : nullptr;
}

}  // namespace

void ShowCells(const Reference<css::frame::XModel>& document,
               const Reference<css::sheet::XSpreadsheet>& sheet, int row, int column, int lastRow) {
  if (!sheet.is() || row < 1 || column < 1) return;
  try {
    const Reference<css::frame::XController> controller = ControllerOf(document);
    if (!controller.is()) return;
    Reference<css::sheet::XSpreadsheetView>(controller, UNO_QUERY_THROW)->setActiveSheet(sheet);
    // Selecting one cell moves the cell cursor there, and Calc scrolls the cursor into view.
    Reference<css::view::XSelectionSupplier>(controller, UNO_QUERY_THROW)
        ->select(css::uno::Any(sheet->getCellByPosition(column - 1, row - 1)));
    // Rows 0-based from here. The last row a window shows may be cut at its foot: it counts as
    // out of view.
    const Reference<css::sheet::XViewPane> pane(controller, UNO_QUERY_THROW);
    const css::table::CellRangeAddress seen = pane->getVisibleRange();
    const sal_Int32 wholeRows = std::max<sal_Int32>(1, seen.EndRow - seen.StartRow);
    const sal_Int32 first = std::min<sal_Int32>(row - 1, lastRow - wholeRows);
    if (first > seen.StartRow) pane->setFirstVisibleRow(first);
  } catch (const css::uno::Exception&) {
    // The window went (the user closed it): there is nothing to show the cell in.
  }
}

WorkbookView ViewOf(const Reference<css::frame::XModel>& document) {
  WorkbookView view;
  try {
    const Reference<css::frame::XController> controller = ControllerOf(document);
    if (!controller.is()) return view;
    const css::table::CellRangeAddress seen =
        Reference<css::sheet::XViewPane>(controller, UNO_QUERY_THROW)->getVisibleRange();
    view.firstRow = seen.StartRow + 1;
    view.lastRow = seen.EndRow + 1;
    view.firstColumn = seen.StartColumn + 1;
    view.lastColumn = seen.EndColumn + 1;
    const Reference<css::sheet::XCellRangeAddressable> selected(
        Reference<css::view::XSelectionSupplier>(controller, UNO_QUERY_THROW)->getSelection(),
        UNO_QUERY);
    if (selected.is()) {
      const css::table::CellRangeAddress cell = selected->getRangeAddress();
      view.activeRow = cell.StartRow + 1;
      view.activeColumn = cell.StartColumn + 1;
    }
  } catch (const css::uno::Exception&) {
    return {};
  }
  return view;
}

}  // namespace sheet::calc
