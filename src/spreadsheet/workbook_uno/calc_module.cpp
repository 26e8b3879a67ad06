// The Calc module's one entry point: the programs load this module at their first use of the
// office (spreadsheet/workbook/calc_workbook_app.h) and make their application through it, so
// only the module links the office's UNO libraries.
#include <type_traits>

#include "spreadsheet/workbook/calc_app.h"
#include "spreadsheet/workbook_uno/calc_workbook.h"

extern "C" __attribute__((visibility("default"))) sheet::CalcApp* orc_make_calc_app(
    const sheet::CalcOptions& options) {
  return new sheet::UnoCalcApp(options);
}

// The entry point has the type the programs call it by.
static_assert(std::is_same_v<decltype(&orc_make_calc_app), sheet::CalcFactory>);
