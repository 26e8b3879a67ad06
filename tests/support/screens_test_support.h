// What the screen tests of a method program share: the program on a fresh temporary program
// folder with recorded messages and printer copies and a counted exit, its slot files, and
// the walk main screen -> entry screen -> results screen. A Qt Test class derives from
// ProgramScreensTest (after QObject), calls start() in init() and stop() in cleanup().
// Compiled once into orc_screens_test_support (screens_test_support.cpp).
#pragma once

#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/report.h"
#include "core/results_page.h"
#include "core/slot_file.h"
#include "shell/shell.h"
#include "support/shell_test_support.h"

namespace screenstest {

using namespace shelltest;

// A program under test: its name, the stem of its slot files (<stem><slot>.dat), how it
// adds its screens, and the names of the screens and buttons the walk uses. A test passes
// the names its program's screens declare; the defaults are the shell's standard main
// screen and the usual Form4 / Command1 of a results screen and its "存盘计算".
struct ProgramUnderTest {
  QString name;
  QString stem;
  std::function<void(shell::ShellProgram&)> addScreens;
  QString mainScreen = shell::kFirstScreen;
  QString entryScreen = shell::kDefaultEntryScreen;
  QString resultsScreen = QStringLiteral("Form4");
  QString okButton = shell::kMainOkButton;           // main screen: "确定"
  QString solveButton = QStringLiteral("Command1");  // entry screen: "存盘计算"
};

class ProgramScreensTest {
 protected:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<shell::ShellProgram> program_;
  Recorded recorded_;
  int exits_ = 0;

  // A fresh program folder and program, with fakes for messages, printer and exit.
  void start(ProgramUnderTest program);

  void stop();

  // Runs `walk` on each of the two screens the suite is looked at on (1280 x 800, then
  // 1024 x 768), each time on the program started afresh as start() last started it; stops at
  // the first failure, and leaves no screen size set.
  void onBothScreens(const std::function<void()>& walk);

  // A file of the program folder, by name.
  QString filePath(const QString& name) const { return dir_->filePath(name); }

  QString slotPath(int slot) const {
    return filePath(QStringLiteral("%1%2.dat").arg(under_.stem).arg(slot));
  }

  // Data file `name` holding `records`, as an entry screen would have saved them.
  void storeFile(const QString& name, const std::vector<std::pair<int, core::Record>>& records);

  // Record n of data file `name`; empty when the file cannot be opened, "<damaged>" when the
  // record cannot be read.
  core::Record readFile(const QString& name, int n);

  void storeRecords(int slot, const std::vector<std::pair<int, core::Record>>& records) {
    storeFile(QFileInfo(slotPath(slot)).fileName(), records);
  }
  core::Record read(int slot, int n) { return readFile(QFileInfo(slotPath(slot)).fileName(), n); }

  // Ticks the boxes on the main screen and presses OK; the entry screen when it shows.
  shell::EntryScreen* openEntry(std::initializer_list<int> ticks);

  // Presses the solve button of the entry screen; the results screen.
  shell::ResultsScreen* solve(shell::EntryScreen* entry);

  static QStringList redLines(shell::ResultsScreen* r);

  // A refused problem: the results screen shows one red line that contains `named`, and no
  // printer copy is made.
  void expectOneRedLineNaming(shell::ResultsScreen* r, const QString& named);

  // The entry screen's data reaches its results screen anyway (as a file written elsewhere
  // would): the screen's one red line is `said`, and "返回" leads back to the entry screen with
  // `box` still holding `text`.
  void expectResultsRefuseAndLeadBack(shell::EntryScreen* entry, const QString& resultsScreen,
                                      const QString& said, QLineEdit* box, const QString& text);

  // Enter in box `from` moves the focus to box `to`, for each pair.
  static void expectEnterMoves(shell::EntryScreen* e,
                               std::initializer_list<std::pair<int, int>> moves);

  // A screen that computes into its own boxes shows what its results page gives: page
  // `screenName` of `pages`, computed on data file `fileName` of the program folder, fills at
  // least one box or refuses, `screen` shows each of the page's boxes with the page's text, and
  // a refusal stands in the screen's note. The page's output goes to *computed when given.
  void expectScreenShowsPage(QWidget* screen, const std::vector<core::ResultsPage>& pages,
                             std::string_view screenName, const QString& fileName,
                             core::ResultsOutput* computed = nullptr);

 private:
  ProgramUnderTest under_;
};

}  // namespace screenstest
