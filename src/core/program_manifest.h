// The suite's programs as programs.manifest lists them (the build writes that file out as this
// data): each program's kind, folder, title, launch button and shipped examples with the
// golden report of each results page on them. The one list of programs: report-dump, the
// tests and the launcher look programs up here.
#pragma once

#include <span>
#include <string_view>

namespace core::manifest {

enum class ProgramKind {
  kShell,    // a ShellProgram made from its screens function
  kEdition,  // the same, its screens also given the Calc workbook application
  kOwn,      // a main of its own (the launcher and the tutorial)
};

enum class ExampleKind {
  kSlot,      // a shipped slot file, made from a readable description
  kBoxes,     // the boxes of a screen that stores no file, beside the tests (not shipped)
  kWorkbook,  // a spreadsheet edition's example workbook (its sheet description)
};

// A results page an example serves, and its golden report (relative to the source tree;
// empty: the page is served but its report is not checked).
struct Golden {
  std::string_view screen;
  std::string_view report;
};

// How a student reaches an example's first golden page from the main screen: "确定" (ok) on
// the main screen opens the entry screen holding slot 5's data, whose solve button shows the
// page's screen. An empty name: the shell's own (Form3, Command1, Command1).
struct Walk {
  std::string_view entryScreen;
  std::string_view okButton;
  std::string_view solveButton;
};

struct Example {
  ExampleKind kind;
  std::string_view description;  // relative to the source tree
  std::string_view shippedFile;  // the slot file's name in the program folder (slots only)
  int records;                   // how many records the entry screen writes (slots and boxes)
  bool relations;                // a 30-box grid: row i's relation in box 30i+n+1 (gh, Zgh files)
  std::span<const Golden> goldens;
  Walk walk;
};

struct Program {
  std::string_view name;  // its executable's name, e.g. "LINPROG0"
  ProgramKind kind;
  std::string_view folder;         // its sources, relative to the source tree
  std::string_view title;          // its subject in Chinese, e.g. "线性规划"
  std::string_view launchControl;  // the launcher button that starts it ("" for none)
  std::string_view launchFile;     // the file that button names, e.g. "QUALCTL1.EXE"
  std::span<const Example> examples;
  // The largest problems it admits (each count at the top of its declared limit, with valid
  // data), beside its tests: a slot description stored as `shippedFile` in place of the
  // shipped one (reached by `walk`), or an edition's workbook description stored as the
  // workbook `shippedFile`. The screen tests over every program show them; nothing ships.
  std::span<const Example> largest;
};

// Every program, in the manifest's order.
std::span<const Program> Programs();

// The program named `name`, or nullptr.
const Program* FindProgram(std::string_view name);

// The program the launcher's button `control` starts, or nullptr.
const Program* ProgramLaunchedBy(std::string_view control);

}  // namespace core::manifest
