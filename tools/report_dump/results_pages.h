// Every results screen of the suite, by program and screen name, with the worked example its
// program ships: the programs, their page functions and their examples as programs.manifest
// lists them. report-dump finds a page here, the robustness test feeds every page bad slot
// files seeded from the shipped example, and the shipped-example test dumps each example as
// its golden reports.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/program_manifest.h"
#include "core/results_page.h"
#include "spreadsheet/edition_pages.h"

namespace report_dump {

// A shipped worked example, as its manifest row gives it: the readable slot description that
// make-slot-file turns into the shipped slot file (or, for a screen that stores no file, the
// boxes beside its tests), and the golden report of each page on it (an empty golden names a
// page served by this example whose report is not checked).
using ShippedExample = core::manifest::Example;

using PagesFn = std::vector<core::ResultsPage> (*)();

// One program's results pages and their shipped examples. A program that ships one slot file
// per kind of data lists each; a page that no example's goldens name is served by the first.
struct ListedProgram {
  std::string_view name;
  std::vector<PagesFn> pageLists;  // the functions that list its pages
  std::vector<ShippedExample> examples;

  std::vector<core::ResultsPage> pages() const;
};

const std::vector<ListedProgram>& ListedPrograms();

const std::vector<core::ResultsPage>& AllResultsPages();

// The page `screen` of `program`, as the program's own page functions list it (each lists
// only its program's pages); nullopt for a page that is not listed.
std::optional<core::ResultsPage> FindResultsPage(std::string_view program, std::string_view screen);

// The shipped example behind a page, or nullptr for a page that is not listed.
const ShippedExample* ShippedExampleOf(std::string_view program, std::string_view screen);

// The spreadsheet editions' results pages read a workbook instead of a slot file: each with
// its example workbook (a sheet description until the example ships as a real workbook,
// relative to the source tree) and the golden report of the page on it.
struct ListedWorkbookPage {
  spreadsheet::WorkbookResultsPage page;
  std::string_view example;
  std::string_view golden;
};

const std::vector<ListedWorkbookPage>& ListedWorkbookPages();

// Every page of every edition, as the editions' page functions list them.
const std::vector<spreadsheet::WorkbookResultsPage>& AllWorkbookPages();

const ListedWorkbookPage* FindWorkbookPage(std::string_view program, std::string_view screen);

}  // namespace report_dump
