/*
 * Builds the page tables that report-dump and the tests search, by joining the manifest's program
 * rows with the build-written lists of page functions. Each table is built on first call into a
 * function-local static and never changed afterwards, so the pointers handed out by
 * FindWorkbookPage and ShippedExampleOf stay valid for the whole run. Slot-file pages and workbook
 * pages are kept apart: ListedPrograms drops workbook examples, and ListedWorkbookPages keeps only
 * those. Every lookup is a linear scan.
 */
#include "results_pages.h"

#include "core/program_manifest.h"
#include "manifest_pages.h"

namespace report_dump {
namespace {

using core::manifest::ExampleKind;

// Every page that the functions list, in order: `pagesOf(entry)` calls the function of an
// entry of `lists`.
template <class Page, class Lists, class PagesOf>
std::vector<Page> PagesListedBy(const Lists& lists, PagesOf pagesOf) {
  std::vector<Page> all;
  for (const auto& entry : lists) {
    // Each list function returns a fresh vector, so its pages can be moved out; the result keeps
    // the order of `lists`, then each function's own order.
    for (Page& page : pagesOf(entry)) all.push_back(std::move(page));
  }
  return all;
}

}  // namespace

std::vector<core::ResultsPage> ListedProgram::pages() const {
  // The functions run again on every call; nothing here caches their pages.
  return PagesListedBy<core::ResultsPage>(pageLists, [](PagesFn list) { return list(); });
}

// A program joins by its manifest row: its `pages` functions and its slot or boxes examples.
const std::vector<ListedProgram>& ListedPrograms() {
  static const std::vector<ListedProgram> programs = [] {
    std::vector<ListedProgram> listed;
    for (const core::manifest::Program& program : core::manifest::Programs()) {
      ListedProgram entry{program.name, {}, {}};
      for (const ManifestPages& pages : PagesOfListedPrograms()) {
        if (pages.program == program.name) entry.pageLists.push_back(pages.pages);
      }
      // A manifest program with no page functions gets no entry at all.
      if (entry.pageLists.empty()) continue;
      for (const core::manifest::Example& example : program.examples) {
        // Workbook examples are served through ListedWorkbookPages instead.
        if (example.kind != ExampleKind::kWorkbook) {
          entry.examples.push_back(example);
        }
      }
      listed.push_back(std::move(entry));
    }
    return listed;
  }();
  return programs;
}

const std::vector<spreadsheet::WorkbookResultsPage>& AllWorkbookPages() {
  static const std::vector<spreadsheet::WorkbookResultsPage> pages =
      PagesListedBy<spreadsheet::WorkbookResultsPage>(
          WorkbookPagesOfListedPrograms(),
          [](const ManifestWorkbookPages& listed) { return listed.pages(); });
  return pages;
}

// Each edition page with the example workbook whose goldens name it.
const std::vector<ListedWorkbookPage>& ListedWorkbookPages() {
  static const std::vector<ListedWorkbookPage> pages = [] {
    std::vector<ListedWorkbookPage> listed;
    for (const spreadsheet::WorkbookResultsPage& page : AllWorkbookPages()) {
      const core::manifest::Program* program = core::manifest::FindProgram(page.program);
      // A page whose program has no manifest row is dropped.
      if (!program) continue;
      for (const core::manifest::Example& example : program->examples) {
        if (example.kind != ExampleKind::kWorkbook) continue;
        for (const core::manifest::Golden& golden : example.goldens) {
          // A page that no golden names gets no entry; a page named by two goldens gets two, and
          // FindWorkbookPage returns the first.
          if (golden.screen == page.screen)
            listed.push_back({page, example.description, golden.report});
        }
      }
    }
    return listed;
  }();
  return pages;
}

const ListedWorkbookPage* FindWorkbookPage(std::string_view program, std::string_view screen) {
  // Only an edition has workbook pages: a dump of any other program lists none of them.
  const core::manifest::Program* row = core::manifest::FindProgram(program);
  // A row that is not an edition returns before the workbook table is built.
  if (!row || row->kind != core::manifest::ProgramKind::kEdition) return nullptr;
  for (const ListedWorkbookPage& listed : ListedWorkbookPages()) {
    if (listed.page.program == program && listed.page.screen == screen) return &listed;
  }
  return nullptr;
}

const std::vector<core::ResultsPage>& AllResultsPages() {
  static const std::vector<core::ResultsPage> pages = PagesListedBy<core::ResultsPage>(
      PagesOfListedPrograms(), [](const ManifestPages& listed) { return listed.pages(); });
  return pages;
}

std::optional<core::ResultsPage> FindResultsPage(std::string_view program,
                                                 std::string_view screen) {
  // Only the named program's own page functions: a dump lists one program's pages, not all.
  for (const ManifestPages& listed : PagesOfListedPrograms()) {
    if (listed.program != program) continue;
    for (const core::ResultsPage& page : listed.pages()) {
      if (page.screen == screen) return page;
    }
  }
  return std::nullopt;
}

const ShippedExample* ShippedExampleOf(std::string_view program, std::string_view screen) {
  for (const ListedProgram& listed : ListedPrograms()) {
    for (const core::ResultsPage& page : listed.pages()) {
      if (page.program != program || page.screen != screen) continue;
      for (const ShippedExample& example : listed.examples) {
        for (const auto& golden : example.goldens) {
          // The first example whose goldens name the screen wins; otherwise the first example
          // serves the page, or nullptr when the program ships none.
          if (golden.screen == screen) return &example;
        }
      }
      return listed.examples.empty() ? nullptr : &listed.examples.front();
    }
  }
  return nullptr;
}

}  // namespace report_dump
