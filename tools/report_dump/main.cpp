// report-dump [--seed N] PROGRAM SCREEN SLOTFILE
// report-dump EDITION SCREEN WORKBOOK.XLS|DESCRIPTION.txt
//
// Prints the text form (core::ReportToText) of the report that a results screen would show
// for a slot file, the texts of the screen's own boxes ("@box NAME|TEXT" lines), and, after a
// line "@printer", the printer copy when the data ask for one. No display and no Qt. An
// unknown program or screen, a missing or unreadable file and a wrong argument list are
// reported on stderr with exit code 2; a damaged record is the report's own red message, as
// on the screen. Pages that simulate draw their random numbers from a fixed seed
// (core::kDefaultPageSeed), so a dump repeats; --seed N, a whole number, draws another run
// that the same N repeats. A spreadsheet edition's page reads the first worksheet of a
// workbook instead: an Excel workbook (".xls" in any case) through LibreOffice Calc where
// its module is built (a headless soffice of our own on a profile made for this run and
// removed after it; the module, and the office's libraries with it, are loaded only then),
// anything else as a sheet description file through the in-memory workbook.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "core/random_source.h"
#include "core/report.h"
#include "core/slot_file.h"
#include "results_pages.h"
#include "spreadsheet/workbook/memory_workbook.h"
#include "spreadsheet/workbook/workbook_name.h"
#ifdef ORC_HAVE_CALC
#include <unistd.h>

#include "core/shared_module.h"
#include "spreadsheet/workbook/calc_workbook_app.h"
#endif

namespace {

constexpr int kUsageError = 2;

// Output through C's standard streams: report-dump starts as a short process per dump, and
// the C++ streams' set-up at start-up would cost it more than a small dump's whole work.
void Write(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

int Refuse(const std::string& message) {
  Write(stderr, "report-dump: " + message + "\n");
  return kUsageError;
}

// 0 when everything reached standard output, 1 when some of it could not be written.
int OutputStatus() { return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1; }

// Written as it is rendered, a piece at a time: a long report's text is never held whole.
void PrintReport(const core::Report& report) {
  core::WriteReportText(report, [](std::string_view piece) { Write(stdout, piece); });
}

void PrintOutput(const core::ResultsOutput& output) {
  PrintReport(output.screen);
  Write(stdout, core::BoxLines(output));
  if (output.printer) {
    Write(stdout, "@printer\n");
    PrintReport(*output.printer);
  }
}

// Prints the page's report for a workbook read through `app`; exit code as main's.
int DumpWorkbook(sheet::WorkbookApp& app, const report_dump::ListedWorkbookPage& listed,
                 const std::filesystem::path& path) {
  sheet::OpenedWorkbook opened = app.open(path.string(), sheet::Visibility::kHidden);
  if (!opened.workbook) return Refuse(opened.message);
  PrintOutput(listed.page.compute(*opened.workbook));
  return OutputStatus();
}

// An Excel workbook through Calc, on a profile of this run's own (two dumps at once never
// share an office).
int DumpExcelWorkbook(const report_dump::ListedWorkbookPage& listed,
                      const std::filesystem::path& path) {
#ifdef ORC_HAVE_CALC
  std::error_code missing;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path(missing);
  std::string profile = (temporary / "report-dump-calc-XXXXXX").string();
  if (missing || !mkdtemp(profile.data())) {
    return Refuse("cannot make a folder for the office's profile in the temporary folder (TMPDIR)");
  }
  int status = 0;
  {
    // Built in build/tools: the Calc module stands in the build's program folder.
    core::SharedModule::AlsoSearch(ORC_PROGRAM_DIR);
    sheet::CalcWorkbookApp app({profile, true});
    status = DumpWorkbook(app, listed, path);
  }
  std::error_code ignored;
  std::filesystem::remove_all(profile, ignored);
  return status;
#else
  (void)listed;
  return Refuse(sheet::NoSpreadsheetMessage() + ": " + path.string());
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "--seed") {
    const std::string seed = argc >= 3 ? argv[2] : "";
    if (seed.empty() || seed.find_first_not_of("0123456789") != std::string::npos ||
        seed.size() > 19) {
      return Refuse("--seed takes a whole number 0 to 9999999999999999999");
    }
    core::SetPageSeed(std::stoull(seed));
    argv += 2;
    argc -= 2;
  }
  if (argc != 4) {
    std::string known;
    for (const core::ResultsPage& page : report_dump::AllResultsPages()) {
      known += "\n  " + std::string(page.program) + " " + std::string(page.screen);
    }
    for (const report_dump::ListedWorkbookPage& listed : report_dump::ListedWorkbookPages()) {
      known += "\n  " + std::string(listed.page.program) + " " + std::string(listed.page.screen) +
               " (workbook)";
    }
    return Refuse(
        "usage: report-dump [--seed N] PROGRAM SCREEN SLOTFILE|WORKBOOK\nresults screens:" + known);
  }
  const std::string program = argv[1];
  const std::string screen = argv[2];
  const std::filesystem::path path = argv[3];

  if (const report_dump::ListedWorkbookPage* listed =
          report_dump::FindWorkbookPage(program, screen)) {
    if (sheet::HasExcelExtension(path.string())) return DumpExcelWorkbook(*listed, path);
    sheet::MemoryWorkbookApp app;
    return DumpWorkbook(app, *listed, path);
  }
  const std::optional<core::ResultsPage> page = report_dump::FindResultsPage(program, screen);
  if (!page) return Refuse("no results screen " + screen + " of program " + program);

  // A dump only reads: it neither creates a missing file nor needs write access, so a file
  // on read-only media or of another user dumps as well.
  // Anything else there (a folder, a pipe, a device) is refused by the slot file's own check,
  // which says what it is.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return Refuse("no such slot file: " + path.string());
  core::SlotError error;
  const std::optional<core::SlotFile> file =
      core::SlotFile::Open(path, &error, core::SlotAccess::kRead);
  if (!file) return Refuse("cannot open " + path.string() + ": " + error.message);

  PrintOutput(page->compute(*file));
  return OutputStatus();
}
