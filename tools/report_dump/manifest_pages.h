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

}  // namespace report_dump
