// The method-program shell: one main screen, entry grid, results screen and hint screens
// shared by every form-based method program.
//
// How a program uses the shell
// ----------------------------
// 1. Make a ShellProgram named as the deliverable (folder: default, the program's own).
// 2. Describe each screen with a spec (screen_spec.h) and add it under its form name:
//      MainScreenSpec main = StandardMainScreen("动态规划", {title labels...}, "Form3");
//      p.addMainScreen("Form1", main);
//      EntryScreenSpec entry;        // caption, stem "DT", boxes (index -> place, start
//      entry.stem = "DT";           // text, colour), labels, clearRanges/blankBoxes for
//      entry.header = {...};        // data mode 1, header fields {"Text2_139"}, ...,
//      entry.lastRecord = 15;       // records 2..R, buttons
//      entry.buttons = {SolveButton("Command1", "存盘计算", "Form4", ...), ExitButton(...)};
//      p.addEntryScreen("Form3", entry);
//      ResultsScreenSpec results;   // compute = the family's core::ResultsFn (or a lambda)
//      p.addResultsScreen("Form4", results);
//      p.addScreen("Form2", HintScreen(...));   // hints, "返回" to a named screen
//    Screens are created at their first showing and then only hidden and shown.
// 3. return p.run("Form1");
//
// Buttons (ButtonSpec::Action): kChoose (main screen OK: read data mode and slot, show the
// entry screen), kSolve (save unless data mode 2, show and compute a results screen; the
// results screen recomputes every time), kChange (hide this screen, show another: "返回",
// hint chains, back from results), kExit ("退出": ends the program; closing any window
// does the same), kCustom (the program's own action, e.g. a colouring button; the screen
// is passed in, cast it to EntryScreen).
// Variations: a typed file number (MainScreenSpec::typedNumber; only a whole number 1 to
// 99 is accepted, through core::TypedFileNumber), extra main-screen buttons (more kChoose
// or kChange buttons), several solve buttons (one kSolve each), a colouring button
// (kCustom + EntryScreen::setBoxBackBgr, its counts read by CheckCounts), a scrolled grid
// (EntryScreenSpec::panel with onPanel boxes and labels), header layout (EntryScreenSpec::header:
// which control holds each record-1 field; beforeSave/afterLoad for fields such as a sense tick
// box). The program-wide DataMode and FileSlot are ShellProgram::choice(); the open slot file is
// ShellProgram::slotFile(). Tests inject a folder, a MessageService, a PrinterService and
// an exit handler (platform/program.h).
#pragma once

#include "shell/control_names.h"
#include "shell/count_colouring.h"
#include "shell/data_choice.h"
#include "shell/entry_screen.h"
#include "shell/main_screen.h"
#include "shell/matrix_entry_screen.h"
#include "shell/results_screen.h"
#include "shell/screen_spec.h"
#include "shell/shell_program.h"
#include "shell/shell_screen.h"
#include "shell/standard_screens.h"
