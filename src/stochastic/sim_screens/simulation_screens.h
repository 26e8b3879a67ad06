// The five screens of a table-driven simulation on the shell, shared by QUEUESIM and
// STOCKSIM: Form1 the main screen ("确定" to Form3), Form3 the entry screen (boxes 1..54,
// stored in records 2..16; "模拟计算" saves and shows Form5, "存盘计算" saves and shows
// Form4, "退 出" exits), Form4 the printed run (computed from the file each time it is
// shown, with the printer copy when the stored print flag is 1; "返回" back to Form3),
// Form5 the list run (the run parameters in its own boxes, one run into List1 per press of
// its start button, "返回" back to Form3). Form2 is not built: nothing leads to it. Both
// "模拟计算" and "存盘计算" refuse a box beyond the program's declared limits before saving;
// Form5's start button refuses its own boxes beside them, keeping the last good run's list and
// totals. Shown from "模拟计算", Form5 opens with the list's start-up lines and no totals.
//
// Every control a user must reach lies inside the designed window, and the print flag is
// loaded with the data, so a modify-save keeps it. The random source is the caller's: the
// clock-seeded default in the programs, a scripted one in the tests.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "core/random_source.h"
#include "shell/shell.h"
#include "stochastic/simulation_results.h"

class QListWidget;

namespace stochastic::sim_ui {

inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kEntryScreen = QStringLiteral("Form3");
inline const QString kPrintedRun = QStringLiteral("Form4");
inline const QString kListRun = QStringLiteral("Form5");

// Control names, shared by the screens and their tests.
inline const QString kSimulateButton = QStringLiteral("Command3");  // Form3 "模拟计算"
inline const QString kSaveButton = QStringLiteral("Command1");      // Form3 "存盘计算"
inline const QString kEntryExit = QStringLiteral("Command2");       // Form3 "退 出"
inline const QString kResultsExit = QStringLiteral("Command2");     // Form4 "退出"
inline const QString kResultsBack = QStringLiteral("Command1");     // Form4 "返回"
inline const QString kListBox = QStringLiteral("List1");
inline const QString kListBack = QStringLiteral("Command1");   // Form5 "返回"
inline const QString kListTotals = QStringLiteral("Totals");   // Form5's printed totals
inline const QString kListHeading = QStringLiteral("Label1");  // Form5's column heading

// What differs between the two programs' screens.
struct SimulationScreens {
  const SimulationProgram* program;
  QString stem;  // slot file stem
  shell::MainScreenSpec main;
  // Form3: size, labels, boxes (the print-flag box among them) and its three buttons'
  // places (left, top, width, height) for "模拟计算", "退 出" and "存盘计算".
  double entryWidth = 0, entryHeight = 11010;
  std::vector<shell::LabelSpec> entryLabels;
  std::vector<shell::BoxSpec> entryBoxes;
  std::array<double, 4> simulatePlace{}, exitPlace{}, savePlace{};
  // Form4: report font and the exit button's place.
  std::string resultsFont;
  double resultsPoints = 12;
  std::array<double, 4> resultsExitPlace{};
  // Form5: size, labels (heading included), the list's place, its parameter boxes (box
  // index and place), the start button (name, caption, place) and "返回".
  double listWidth = 0;
  std::vector<shell::LabelSpec> listLabels;
  std::array<double, 4> listPlace{};
  std::vector<shell::BoxSpec> listBoxes;
  QString startName, startCaption;
  std::array<double, 4> startPlace{}, backPlace{};
};

// Adds Form1, Form3, Form4 and Form5 to `program`; every run draws from `source`.
void AddSimulationScreens(shell::ShellProgram& program, const SimulationScreens& screens,
                          std::shared_ptr<core::RandomSource> source);

// The column heading lines of the program's list, one text (the heading label's).
std::string ListHeadingText(const SimulationProgram& program);

// Pixels from a list's left edge to its items' text: the heading label stands there.
int ListTextInset(const QListWidget* list);

// The list screen's List1 items, in order (tests).
QStringList ListItems(shell::ShellScreen* listScreen);

}  // namespace stochastic::sim_ui
