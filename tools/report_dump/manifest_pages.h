// The functions that list each program's results pages, as programs.manifest names them (the
// build writes this table from the manifest's `pages` lines).
#pragma once

#include <string_view>
#include <vector>

#include "results_pages.h"

namespace report_dump {

struct ManifestPages {
  std::string_view program;
  PagesFn pages;
};

const std::vector<ManifestPages>& PagesOfListedPrograms();

// The same for the spreadsheet editions, whose pages read a workbook.
struct ManifestWorkbookPages {
  std::string_view program;
  spreadsheet::WorkbookPagesFn pages;
};

const std::vector<ManifestWorkbookPages>& WorkbookPagesOfListedPrograms();

}  // namespace report_dump
