// What the screen tests of a method program share: the program on a fresh temporary program
// folder with recorded messages and printer copies and a counted exit, its slot files, and
// the walk main screen -> entry screen -> results screen. A Qt Test class derives from
// ProgramScreensTest (after QObject), calls start() in init() and stop() in cleanup().
#pragma once

#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "core/report.h"
#include "core/slot_file.h"
#include "shell/shell.h"
#include "../shell/shell_test_support.h"

namespace screenstest {

using namespace shelltest;

// A program under test: its name, the stem of its slot files (<stem><slot>.dat), how it
// adds its screens, and the names of the screens and buttons the walk uses.
struct ProgramUnderTest {
  QString name;
  QString stem;
  std::function<void(shell::ShellProgram&)> addScreens;
  QString mainScreen = QStringLiteral("Form1");
  QString entryScreen = QStringLiteral("Form3");
  QString resultsScreen = QStringLiteral("Form4");
  QString okButton = QStringLiteral("Command1");     // main screen: "确定"
  QString solveButton = QStringLiteral("Command1");  // entry screen: "存盘计算"
};

class ProgramScreensTest {
 protected:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<shell::ShellProgram> program_;
  Recorded recorded_;
  int exits_ = 0;

  // A fresh program folder and program, with fakes for messages, printer and exit.
  void start(ProgramUnderTest program) {
    under_ = std::move(program);
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    recorded_ = {};
    exits_ = 0;
    program_ = std::make_unique<shell::ShellProgram>(under_.name, dir_->path());
    program_->setMessageService(std::make_unique<FakeMessages>(recorded_));
    program_->setPrinterService(std::make_unique<FakePrinter>(recorded_));
    program_->setExitHandler([this] { ++exits_; });
    under_.addScreens(*program_);
  }

  void stop() {
    program_.reset();
    dir_.reset();
  }

  // A file of the program folder, by name.
  QString filePath(const QString& name) const { return dir_->filePath(name); }

  QString slotPath(int slot) const {
    return filePath(QStringLiteral("%1%2.dat").arg(under_.stem).arg(slot));
  }

  // Data file `name` holding `records`, as an entry screen would have saved them.
  void storeFile(const QString& name, const std::vector<std::pair<int, core::Record>>& records) {
    core::SlotError error;
    auto file = core::SlotFile::Open(filePath(name).toStdString(), &error);
    QVERIFY2(file, error.message.c_str());
    QVERIFY(!file->Write(records));
  }

  // Record n of data file `name`; empty when the file cannot be opened, "<damaged>" when the
  // record cannot be read.
  core::Record readFile(const QString& name, int n) {
    core::SlotError error;
    auto file = core::SlotFile::Open(filePath(name).toStdString(), &error);
    if (!file) return {};
    return file->Read(n, &error).value_or(core::Record{"<damaged>"});
  }

  void storeRecords(int slot, const std::vector<std::pair<int, core::Record>>& records) {
    storeFile(QFileInfo(slotPath(slot)).fileName(), records);
  }
  core::Record read(int slot, int n) { return readFile(QFileInfo(slotPath(slot)).fileName(), n); }

  // Ticks the boxes on the main screen and presses OK; the entry screen when it shows.
  shell::EntryScreen* openEntry(std::initializer_list<int> ticks) {
    shell::MainScreen* main = program_->mainScreen(under_.mainScreen);
    program_->show(under_.mainScreen);
    for (int k : ticks) Tick(main, k);
    Click(main, under_.okButton);
    shell::EntryScreen* entry = program_->entryScreen(under_.entryScreen);
    return entry && entry->isVisible() ? entry : nullptr;
  }

  // Presses the solve button of the entry screen; the results screen.
  shell::ResultsScreen* solve(shell::EntryScreen* entry) {
    Click(entry, under_.solveButton);
    return program_->resultsScreen(under_.resultsScreen);
  }

  static QStringList redLines(shell::ResultsScreen* r) {
    QStringList lines;
    for (const std::string& t : core::TextsInColor(r->canvas()->report(), core::kRed)) {
      lines << QString::fromStdString(t);
    }
    return lines;
  }

  // A refused problem: the results screen shows one red line that contains `named`, and no
  // printer copy is made.
  void expectOneRedLineNaming(shell::ResultsScreen* r, const QString& named) {
    QVERIFY(r && r->isVisible());
    const QStringList red = redLines(r);
    QCOMPARE(red.size(), 1);
    QVERIFY2(red[0].contains(named), qPrintable(red[0]));
    QVERIFY(recorded_.printed.empty());
  }

  // Enter in box `from` moves the focus to box `to`, for each pair.
  static void expectEnterMoves(shell::EntryScreen* e,
                               std::initializer_list<std::pair<int, int>> moves) {
    QVERIFY(e);
    for (const auto& [from, to] : moves) {
      e->box(from)->setFocus();
      QTest::keyClick(e->box(from), Qt::Key_Return);
      QCOMPARE(e->focusWidget(), e->box(to));
    }
  }

 private:
  ProgramUnderTest under_;
};

}  // namespace screenstest
