// Every shell program and spreadsheet edition of programs.manifest with the function that adds
// its screens and the screen it opens on, for the screen tests that walk every program (the
// build writes the table from the manifest: cmake/orc_manifest.cmake). Linked through the
// library orc_program_screens.
#pragma once

#include <QString>
#include <memory>
#include <string_view>
#include <vector>

#include "shell/shell.h"
#include "spreadsheet/workbook/workbook.h"

namespace program_screens {

struct ProgramScreens {
  std::string_view name;
  // Adds the program's screens; an edition also takes the workbook application it opens its
  // workbooks through (a shell program ignores it).
  void (*addScreens)(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app);
  QString firstScreen;
};

const std::vector<ProgramScreens>& AllProgramScreens();

}  // namespace program_screens
