// Every edition's example through LibreOffice Calc: the example's cells are written as a
// real Excel 97 workbook, read back through the layer and solved, and the report is the
// example's golden report; so is the report of the example workbook the build shipped into
// the program folder, read by the same office and by report-dump. Our soffice ends with the
// application object (no process left).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc_test_support.h"
#include "core/program_manifest.h"
#include "edition_test_support.h"
#include "results_pages.h"
#include "spreadsheet/edition_pages.h"
#include "spreadsheet/workbook/calc_workbook_app.h"
#include "spreadsheet/workbook/memory_workbook.h"
#include "spreadsheet/workbook/sheet_description.h"
#include "support/event_wait.h"
#include "support/slot_test_support.h"

namespace spreadsheet {
namespace {

namespace fs = std::filesystem;
using calctest::TestFolder;

// The example workbook the build shipped into the program folder for this description.
std::string ShippedWorkbook(const std::string& description) {
  return std::string(ORC_PROGRAM_DIR) + "/" + fs::path(description).stem().string() + ".XLS";
}

// An edition's example workbook as programs.manifest lists it, with the golden of its first
// page (its load, or for a write-back edition its solve press): report-dump's table.
struct Example {
  std::string program;
  std::string description;  // relative to the source tree
  std::string golden;       // beside the tests, without ".txt"
};

// The editions' examples, those that write back into the workbook or the others.
std::vector<Example> EditionExamples(bool writeBack) {
  std::vector<Example> examples;
  for (const report_dump::ListedWorkbookPage& listed : report_dump::ListedWorkbookPages()) {
    if ((listed.page.writeBack != nullptr) != writeBack) continue;
    const bool seen = std::any_of(examples.begin(), examples.end(), [&](const Example& e) {
      return e.program == listed.page.program;
    });
    if (seen) continue;  // an edition's first page only
    examples.push_back({std::string(listed.page.program), std::string(listed.example),
                        fs::path(listed.golden).stem().string()});
  }
  return examples;
}

// The editions programs.manifest lists, by name: those whose first page writes back into the
// workbook, or the others.
std::set<std::string> ManifestEditions(bool writeBack) {
  std::set<std::string> names;
  for (const core::manifest::Program& program : core::manifest::Programs()) {
    if (program.kind != core::manifest::ProgramKind::kEdition) continue;
    const std::optional<WorkbookResultsPage> page = sheet_test::PageOf(program.name);
    if (page && (page->writeBack != nullptr) == writeBack) names.emplace(program.name);
  }
  return names;
}

std::set<std::string> Names(const std::vector<Example>& examples) {
  std::set<std::string> names;
  for (const Example& e : examples) names.insert(e.program);
  return names;
}

std::string SourcePath(const std::string& description) {
  return std::string(ORC_TEST_DATA_DIR) + "/../../" + description;
}

TEST(CalcEditions, ExamplesWrittenAsWorkbooksGiveTheirReports) {
  const fs::path folder = TestFolder("orc_calc_editions");
  fs::remove_all(folder);
  fs::create_directories(folder);
  int pid = 0;
  {
    sheet::CalcWorkbookApp app({(folder / "profile").string(), true});
    const std::vector<Example> examples = EditionExamples(false);
    EXPECT_FALSE(examples.empty());
    EXPECT_EQ(Names(examples), ManifestEditions(false)) << "an edition without its example";
    for (const Example& e : examples) {
      const auto description = sheet::ReadSheetDescription(SourcePath(e.description));
      ASSERT_TRUE(description);
      const std::string path = (folder / (e.program + "0.XLS")).string();
      ASSERT_EQ(app.create(path, description->cells), "") << e.program;
      const std::string stored = slot_test::ReadText(path);
      sheet::OpenedWorkbook opened = app.open(path, sheet::Visibility::kHidden);
      ASSERT_TRUE(opened.workbook) << opened.message;
      // The build's own workbook, as shipped.
      sheet::OpenedWorkbook shipped =
          app.open(ShippedWorkbook(e.description), sheet::Visibility::kHidden);
      ASSERT_TRUE(shipped.workbook) << shipped.message;
      // An edition's first page is its load; the example's golden is the load's.
      const std::optional<WorkbookResultsPage> page = sheet_test::PageOf(e.program);
      ASSERT_TRUE(page);
      slot_test::ExpectGolden(e.golden, slot_test::DumpText(page->compute(*opened.workbook)));
      slot_test::ExpectGolden(e.golden, slot_test::DumpText(page->compute(*shipped.workbook)));
      opened.workbook->close();
      EXPECT_EQ(slot_test::ReadText(path), stored) << e.program << ": reading saved the workbook";
    }
    pid = app.processId();
    ASSERT_GT(pid, 0);
  }
  EXPECT_NE(kill(pid, 0), 0) << "soffice outlived its application object";
  fs::remove_all(folder);
}

// The editions that write back: the example as a real workbook, the solve written into it
// through Calc and saved, then the workbook opened again: every cell the golden lists holds
// its text, every data cell its value, and no other cell holds anything (the exact texts,
// trailing blanks included, are the in-memory tests' part).
TEST(CalcEditions, WriteBackSavedAndReopenedKeepsResultsAndData) {
  const fs::path folder = TestFolder("orc_calc_write_back");
  fs::remove_all(folder);
  fs::create_directories(folder);
  int pid = 0;
  {
    sheet::CalcWorkbookApp app({(folder / "profile").string(), true});
    const std::vector<Example> examples = EditionExamples(true);
    EXPECT_FALSE(examples.empty());
    EXPECT_EQ(Names(examples), ManifestEditions(true)) << "an edition without its example";
    for (const Example& e : examples) {
      const auto description = sheet::ReadSheetDescription(SourcePath(e.description));
      ASSERT_TRUE(description);
      const std::string path = (folder / (e.program + "0.XLS")).string();
      ASSERT_EQ(app.create(path, description->cells), "") << e.program;
      std::map<std::pair<int, int>, std::string> expected;
      for (const sheet::CellValue& cell : description->cells)
        expected[{cell.row, cell.column}] = sheet::CellValueText(cell);
      const std::string golden =
          slot_test::ReadText(fs::path(ORC_TEST_DATA_DIR) / (e.golden + ".txt"));
      std::istringstream lines(golden);
      for (std::string line; std::getline(lines, line);) {
        const size_t gap = line.find("  ");
        int row = 0, column = 0;
        ASSERT_TRUE(sheet::ParseCellReference(line.substr(0, gap), row, column)) << line;
        expected[{row, column}] = line.substr(gap + 2);
      }
      {
        sheet::OpenedWorkbook shipped =
            app.open(ShippedWorkbook(e.description), sheet::Visibility::kHidden);
        ASSERT_TRUE(shipped.workbook) << shipped.message;
        const std::optional<WorkbookResultsPage> page = sheet_test::PageOf(e.program);
        ASSERT_TRUE(page);
        slot_test::ExpectGolden(e.golden, slot_test::DumpText(page->compute(*shipped.workbook)));
      }
      {
        sheet::OpenedWorkbook opened = app.open(path, sheet::Visibility::kVisible);
        ASSERT_TRUE(opened.workbook) << opened.message;
        const std::optional<WorkbookResultsPage> page = sheet_test::PageOf(e.program);
        ASSERT_TRUE(page && page->writeBack);
        EXPECT_EQ(page->writeBack(*opened.workbook), "");
        ASSERT_EQ(opened.workbook->save(), "") << e.program;
        opened.workbook->close();
      }
      sheet::OpenedWorkbook reopened = app.open(path, sheet::Visibility::kHidden);
      ASSERT_TRUE(reopened.workbook) << reopened.message;
      const sheet::CellBlock cells = reopened.workbook->read(1, 1, 24, 12);
      for (int row = 1; row <= 24; ++row) {
        for (int column = 1; column <= 12; ++column) {
          const auto it = expected.find({row, column});
          // A dump line ends without its trailing blanks ("总成本: " dumps as "总成本:").
          std::string text = cells.text(row, column);
          text.erase(text.find_last_not_of(' ') + 1);
          EXPECT_EQ(text, it == expected.end() ? "" : it->second)
              << e.program << " " << sheet::CellName(row, column);
        }
      }
    }
    pid = app.processId();
    ASSERT_GT(pid, 0);
  }
  EXPECT_NE(kill(pid, 0), 0) << "soffice outlived its application object";
  fs::remove_all(folder);
}

// A program that started our soffice in the background (as its start screen does) and then
// dies without a word: soffice must not outlive it.
TEST(CalcEditions, SofficeStartedInTheBackgroundEndsWhenTheProgramDies) {
  const fs::path folder = TestFolder("orc_calc_background");
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t program = fork();
  ASSERT_GE(program, 0);
  if (program == 0) {
    close(pipeEnds[0]);
    sheet::CalcWorkbookApp app({(folder / "profile").string(), true});
    app.prepare();
    int pid = 0;
    for (int i = 0; i < support::kEventWaitMs / 50 && (pid = app.processId()) == 0; ++i)
      usleep(50000);
    if (write(pipeEnds[1], &pid, sizeof pid) != sizeof pid) _exit(1);
    raise(SIGKILL);
  }
  close(pipeEnds[1]);
  int office = 0;
  const bool read = ::read(pipeEnds[0], &office, sizeof office) == sizeof office;
  close(pipeEnds[0]);
  int status = 0;
  waitpid(program, &status, 0);
  ASSERT_TRUE(read);
  ASSERT_GT(office, 0) << "prepare() started no soffice";
  const bool ended = calctest::WaitEnded(office);
  EXPECT_TRUE(ended) << "soffice " << office << " outlived the program";
  if (!ended) kill(office, SIGKILL);
  fs::remove_all(folder);
}

// Two programs started on the suite's one profile at once (two editions open side by side):
// each gets an office of its own and reads its workbook.
TEST(CalcEditions, TwoProgramsOnOneProfileEachGetTheirOwnOffice) {
  const fs::path folder = TestFolder("orc_calc_two_programs");
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string profile = (folder / "profile").string();
  {
    auto first = std::make_unique<sheet::CalcWorkbookApp>(sheet::CalcOptions{profile, true});
    sheet::CalcWorkbookApp second({profile, true});
    first->prepare();
    second.prepare();
    const std::string path = (folder / "TWO0.XLS").string();
    ASSERT_EQ(first->create(path, {{1, 1, true, 42, ""}}), "");
    for (sheet::CalcWorkbookApp* app : {first.get(), &second}) {
      sheet::OpenedWorkbook opened = app->open(path, sheet::Visibility::kHidden);
      ASSERT_TRUE(opened.workbook) << opened.message;
      EXPECT_EQ(opened.workbook->text(1, 1), "42");
    }
    // The first program ends (and its office with it): the second one's office goes on.
    first.reset();
    sheet::OpenedWorkbook opened = second.open(path, sheet::Visibility::kHidden);
    ASSERT_TRUE(opened.workbook) << opened.message;
    EXPECT_EQ(opened.workbook->text(1, 1), "42");
  }
  fs::remove_all(folder);
}

// What each edition opens when the student changes nothing: the workbook number its start
// screen's box holds at start ("0"), and for LINPROG1 the slot its main screen takes with no
// box ticked and no file number (the fifth, as the form programs). Each must be shipped in the
// program folder and give its example's report.
// LINPROG1's main screen opens slot 5 by default; every other edition workbook number 0, its
// example workbook.
constexpr std::string_view kSlotFiveEdition = "LINPROG1";

std::string DefaultWorkbook(const Example& e) {
  if (e.program == kSlotFiveEdition) return e.program.substr(0, e.program.size() - 1) + "5.XLS";
  return fs::path(e.description).stem().string() + ".XLS";
}

TEST(CalcEditions, EveryEditionsDefaultChoiceOpensAShippedExample) {
  const fs::path folder = TestFolder("orc_calc_defaults");
  fs::remove_all(folder);
  {
    sheet::CalcWorkbookApp app({(folder / "profile").string(), true});
    std::vector<Example> editions = EditionExamples(false);
    for (const Example& e : EditionExamples(true)) editions.push_back(e);
    std::set<std::string> everyEdition = ManifestEditions(false);
    everyEdition.merge(ManifestEditions(true));
    EXPECT_EQ(Names(editions), everyEdition);
    for (const Example& d : editions) {
      const std::string workbook = DefaultWorkbook(d);
      const std::string path = std::string(ORC_PROGRAM_DIR) + "/" + workbook;
      ASSERT_TRUE(fs::is_regular_file(path)) << d.program << ": " << workbook << " is not shipped";
      sheet::OpenedWorkbook opened = app.open(path, sheet::Visibility::kHidden);
      ASSERT_TRUE(opened.workbook) << opened.message;
      const std::optional<WorkbookResultsPage> page = sheet_test::PageOf(d.program);  // its load
      ASSERT_TRUE(page);
      slot_test::ExpectGolden(d.golden, slot_test::DumpText(page->compute(*opened.workbook)));
    }
  }
  fs::remove_all(folder);
}

// Runs report-dump with these arguments (an argument list, no shell) and `temporary` as its
// temporary folder (TMPDIR, as any program takes it); its standard output.
std::string RunReportDump(const std::vector<std::string>& args, const fs::path& temporary,
                          int& status) {
  const fs::path output = TestFolder("orc_calc_report_dump") += ".txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv = {const_cast<char*>(ORC_REPORT_DUMP)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    if (!std::string_view(*entry).starts_with("TMPDIR=")) environment.emplace_back(*entry);
  }
  environment.push_back("TMPDIR=" + temporary.string());
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  status = -1;
  if (posix_spawn(&pid, ORC_REPORT_DUMP, &actions, nullptr, argv.data(), envp.data()) == 0) {
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream in(output, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  fs::remove(output);
  return text;
}

// The office profiles that report-dump made for its runs in `temporary`.
int ReportDumpProfiles(const fs::path& temporary) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(temporary)) {
    count += entry.path().filename().string().rfind("report-dump-calc-", 0) == 0;
  }
  return count;
}

// report-dump makes its office's profile in the temporary folder and removes it as it ends. It
// runs here on a temporary folder of its own: report-dumps through Calc elsewhere on the
// machine come and go in the shared one meanwhile.
TEST(CalcEditions, ReportDumpReadsAnExcelWorkbookThroughCalc) {
  const calctest::CalcFolder temporary("orc_calc_report_dump_tmp");
  int status = 0;
  const std::string text =
      RunReportDump({"RESALLOC1", "Form2", std::string(ORC_PROGRAM_DIR) + "/RESALLOC0.XLS"},
                    temporary.path(), status);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  slot_test::ExpectGolden("resalloc1_worked_example", text);
  EXPECT_EQ(ReportDumpProfiles(temporary.path()), 0)
      << "report-dump left its office profile behind";
}

}  // namespace
}  // namespace spreadsheet
