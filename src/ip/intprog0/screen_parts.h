// What INTPROG0's screen files share: the shell's label helper, and the spec of each screen
// group (each built in its own file).
#pragma once

#include <QString>
#include <memory>

#include "platform/program_starter.h"
#include "shell/shell.h"

namespace ip::intprog0_ui {

using shell::Label;

// Form3 (the Zghs file) and Form6 (Zs.dat).
shell::EntryScreenSpec GridEntryScreen();
shell::EntryScreenSpec SecondGridEntryScreen();

// Form8: LINPROG0's entry screen on the Zgh file.
shell::EntryScreenSpec NewEntryScreen();

// Form1, Form2 and Form7.
shell::MainScreenSpec MainScreen();
shell::ScreenSpec NotesScreen();
shell::ScreenSpec ToolboxScreen(std::shared_ptr<platform::ProgramStarter> starter);

}  // namespace ip::intprog0_ui
