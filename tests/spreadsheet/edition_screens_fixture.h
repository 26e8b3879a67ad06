// What the screen tests of the spreadsheet editions share, on top of ProgramScreensTest: the
// edition on a fresh in-memory workbook application, workbooks stored in its program folder,
// the start screen's message, texts and number box, and the cells the user sees in the
// workbook left open. A Qt Test class derives from EditionScreensFixture (after QObject) and
// calls finish() in its cleanup() slot.
#pragma once

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <string>

#include "spreadsheet/edition_screens/edition_screens.h"
#include "spreadsheet/workbook/memory_workbook.h"
#include "spreadsheet/workbook/workbook.h"
#include "support/screens_test_support.h"

namespace editiontest {

// How an edition adds its screens, on the workbook application it is given.
using AddEditionScreens = void (*)(shell::ShellProgram&, std::shared_ptr<sheet::WorkbookApp>);

class EditionScreensFixture : public screenstest::ProgramScreensTest {
 protected:
  std::shared_ptr<sheet::MemoryWorkbookApp> app_;

  // Edition `name` (workbooks <stem>N.XLS) on a fresh in-memory workbook application: the
  // program to start, whose screen names a test may still set.
  screenstest::ProgramUnderTest edition(const QString& name, const QString& stem,
                                        AddEditionScreens add) {
    name_ = name;
    stem_ = stem;
    app_ = std::make_shared<sheet::MemoryWorkbookApp>();
    auto app = app_;
    return {name, stem, [app, add](shell::ShellProgram& p) { add(p, app); }};
  }

  // Starts the program and shows its first screen.
  void startEdition(const screenstest::ProgramUnderTest& under,
                    const QString& firstScreen = spreadsheet::ui::kStartScreen) {
    start(under);
    program_->show(firstScreen);
  }
  void startEdition(const QString& name, const QString& stem, AddEditionScreens add) {
    startEdition(edition(name, stem, add));
  }

  void finish() {
    stop();
    app_.reset();
  }

  // A workbook file in the program folder (the in-memory workbook reads its description).
  void storeWorkbook(const QString& name, const char* description) {
    QFile file(filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(description);
  }

  // The edition's shipped example (src/spreadsheet/<name>/data/<stem>0.txt) as workbook
  // `name`, by default <stem>0.XLS, replacing any stored earlier.
  void storeExample(const QString& name = QString()) {
    const QString target = filePath(name.isEmpty() ? stem_ + QStringLiteral("0.XLS") : name);
    QFile::remove(target);
    QVERIFY(QFile::copy(QStringLiteral(ORC_TEST_DATA_DIR "/../../src/spreadsheet/") +
                            name_.toLower() + QStringLiteral("/data/") + stem_ +
                            QStringLiteral("0.txt"),
                        target));
  }

  shell::ShellScreen* startScreen() { return program_->screen(spreadsheet::ui::kStartScreen); }

  // The red line of a screen (the start screen unless named).
  static QString messageOn(shell::ShellScreen* screen) {
    return screen->findChild<QLabel*>(spreadsheet::ui::kMessageLabel)->text();
  }
  QString message() { return messageOn(startScreen()); }

  // The text of label or button `name` on a screen; "<none>" when it has neither.
  static QString text(shell::ShellScreen* screen, const QString& name) {
    if (auto* label = screen->findChild<QLabel*>(name)) return label->text();
    if (auto* button = screen->findChild<QPushButton*>(name)) return button->text();
    return QStringLiteral("<none>");
  }
  QString label(const char* name) { return text(startScreen(), QString::fromLatin1(name)); }

  // Types the workbook number on the start screen.
  void setNumber(const QString& number) {
    shelltest::Type(startScreen()->findChild<QLineEdit*>(spreadsheet::ui::kNumberBox), number);
  }

  // A cell of the workbook the application shows after the last press, as the user sees it.
  QString shown(int row, int column) {
    return QString::fromStdString(app_->shownText(app_->opened().back().path, row, column));
  }

  // The workbook the last press opened (hidden or visible: the same file here).
  std::string lastPath() const { return app_->opened().back().path; }

  // The user types into a cell of the workbook the application shows (not saved yet).
  void edit(int row, int column, const std::string& text) {
    QVERIFY2(app_->userEdit(lastPath(), row, column, text), "the workbook is not shown");
  }
  // The user saves the workbook the application shows (File > Save).
  void saveShown() { QVERIFY2(app_->userSave(lastPath()), "the workbook is not shown"); }

 private:
  QString name_;
  QString stem_;
};

}  // namespace editiontest
