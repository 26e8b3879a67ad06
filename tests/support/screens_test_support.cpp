/*
 * Implements the shared screen-test fixture. start() builds a ShellProgram on a fresh temporary
 * folder, sends its warnings and printer copies into recorded_, counts its exits in exits_, and
 * lets the program under test add its screens; stop() tears these down again. The walk helpers
 * drive that program from the main screen through openEntry() and solve() to a results screen. The
 * file helpers read and write slot files in the same folder, so every helper needs start() to have
 * run first. under_ keeps start()'s argument so that onBothScreens() can rebuild the same program.
 */
#include "support/screens_test_support.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/control_array.h"
#include "platform/screen_fit.h"

namespace screenstest {

void ProgramScreensTest::start(ProgramUnderTest program) {
  // Kept so that onBothScreens() can call start(under_) again and get an identical program.
  under_ = std::move(program);
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  // Cleared before the fakes are made, because both fakes keep a reference to this one member and
  // would otherwise add to what the previous program recorded.
  recorded_ = {};
  exits_ = 0;
  program_ = std::make_unique<shell::ShellProgram>(under_.name, dir_->path());
  program_->setMessageService(std::make_unique<FakeMessages>(recorded_));
  program_->setPrinterService(std::make_unique<FakePrinter>(recorded_));
  // The handler captures this, so it counts only while the fixture outlives program_.
  program_->setExitHandler([this] { ++exits_; });
  under_.addScreens(*program_);
}

void ProgramScreensTest::stop() {
  // The program is destroyed while its folder still exists; the folder goes second.
  program_.reset();
  dir_.reset();
}

void ProgramScreensTest::onBothScreens(const std::function<void()>& walk) {
  for (const QSize size : {QSize(1280, 800), QSize(1024, 768)}) {
    // Drops the program built under the previous size (or by init()), so each walk runs on a
    // program created with the new size in effect.
    stop();
    platform::SetAvailableScreenSizeForTesting(size);
    start(under_);
    walk();
    // A failed QVERIFY inside walk only returns from walk, so the loop checks here and skips the
    // second size.
    if (QTest::currentTestFailed()) break;
  }
  // Reached on the break as well, so a failure never leaves a test size set for later tests.
  platform::SetAvailableScreenSizeForTesting(std::nullopt);
}

void ProgramScreensTest::storeFile(const QString& name,
                                   const std::vector<std::pair<int, core::Record>>& records) {
  core::SlotError error;
  auto file = core::SlotFile::Open(filePath(name).toStdString(), &error);
  QVERIFY2(file, error.message.c_str());
  // Write returns a failure value only when writing fails, so an empty result means the records
  // were stored.
  QVERIFY(!file->Write(records));
}

void ProgramScreensTest::expectScreenShowsPage(QWidget* screen,
                                               const std::vector<core::ResultsPage>& pages,
                                               std::string_view screenName, const QString& fileName,
                                               core::ResultsOutput* computed) {
  QVERIFY(screen);
  const core::ResultsPage* page = nullptr;
  for (const core::ResultsPage& p : pages) {
    // Keeps the last match, so if two pages share a screen name, the later one is the one checked.
    if (p.screen == screenName) page = &p;
  }
  QVERIFY2(page, std::string(screenName).c_str());
  core::SlotError error;
  auto file =
      core::SlotFile::Open(filePath(fileName).toStdString(), &error, core::SlotAccess::kRead);
  QVERIFY2(file, error.message.c_str());
  const core::ResultsOutput output = page->compute(*file);
  // A page that fills no box and does not refuse counts as a failure.
  QVERIFY(!output.boxes.empty() || output.refusal);
  if (output.refusal) {
    // The page's refusal is the note the screen shows beside the box.
    const auto* note = screen->findChild<QLabel*>(QStringLiteral("LimitMessage"));
    QVERIFY2(note && note->isVisible(), output.refusal->message.c_str());
    QCOMPARE(note->text(), QString::fromStdString(output.refusal->message));
  }
  QStringList differing;
  for (const auto& [name, text] : output.boxes) {
    // Each page box name goes through ControlObjectName. A line edit is tried first, then a label,
    // and the text stays "<missing>" when neither exists.
    const QString objectName = platform::ControlObjectName(QString::fromStdString(name));
    QString shown = QStringLiteral("<missing>");
    if (auto* box = screen->findChild<QLineEdit*>(objectName)) {
      shown = box->text();
    } else if (auto* label = screen->findChild<QLabel*>(objectName)) {
      shown = label->text();
    }
    // Mismatches are gathered rather than failed one at a time, so a single run lists every wrong
    // box, e.g. "Text1: screen “”, page “12”".
    if (shown != QString::fromStdString(text)) {
      differing << QStringLiteral("%1: screen “%2”, page “%3”")
                       .arg(QString::fromStdString(name), shown, QString::fromStdString(text));
    }
  }
  QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1Char('\n'))));
  // Written only after every check has passed, since each QVERIFY returns early.
  if (computed) *computed = output;
}

core::Record ProgramScreensTest::readFile(const QString& name, int n) {
  core::SlotError error;
  auto file = core::SlotFile::Open(filePath(name).toStdString(), &error);
  if (!file) return {};
  return file->Read(n, &error).value_or(core::Record{"<damaged>"});
}

shell::EntryScreen* ProgramScreensTest::openEntry(std::initializer_list<int> ticks) {
  shell::MainScreen* main = program_->mainScreen(under_.mainScreen);
  program_->show(under_.mainScreen);
  // Each k ticks the main screen's check box "Check<k>".
  for (int k : ticks) Tick(main, k);
  Click(main, under_.okButton);
  shell::EntryScreen* entry = program_->entryScreen(under_.entryScreen);
  // nullptr when the entry screen is missing or stayed hidden after OK, for example when the main
  // screen refused the ticks.
  return entry && entry->isVisible() ? entry : nullptr;
}

shell::ResultsScreen* ProgramScreensTest::solve(shell::EntryScreen* entry) {
  Click(entry, under_.solveButton);
  // Returned whether or not it became visible; callers such as expectOneRedLineNaming check
  // isVisible() themselves.
  return program_->resultsScreen(under_.resultsScreen);
}

QStringList ProgramScreensTest::redLines(shell::ResultsScreen* r) {
  QStringList lines;
  // A red line is any text the results canvas report draws in core::kRed.
  for (const std::string& t : core::TextsInColor(r->canvas()->report(), core::kRed)) {
    lines << QString::fromStdString(t);
  }
  return lines;
}

void ProgramScreensTest::expectOneRedLineNaming(shell::ResultsScreen* r, const QString& named) {
  QVERIFY(r && r->isVisible());
  const QStringList red = redLines(r);
  QCOMPARE(red.size(), 1);
  QVERIFY2(red[0].contains(named), qPrintable(red[0]));
  QVERIFY(recorded_.printed.empty());
}

void ProgramScreensTest::expectResultsRefuseAndLeadBack(shell::EntryScreen* entry,
                                                        const QString& resultsScreen,
                                                        const QString& said, QLineEdit* box,
                                                        const QString& text) {
  QVERIFY(entry && box);
  // Calls solve on the named results screen directly instead of clicking the solve button.
  entry->solve(resultsScreen);
  shell::ResultsScreen* r = program_->resultsScreen(resultsScreen);
  QVERIFY(r && r->isVisible());
  QCOMPARE(redLines(r), QStringList{said});
  Click(r, shell::kResultsBackButton);
  QVERIFY(entry->isVisible());
  QCOMPARE(box->text(), text);
}

void ProgramScreensTest::expectEnterMoves(shell::EntryScreen* e,
                                          std::initializer_list<std::pair<int, int>> moves) {
  QVERIFY(e);
  for (const auto& [from, to] : moves) {
    // Focus is set before Return so that the key goes to box `from` wherever the focus was before.
    e->box(from)->setFocus();
    QTest::keyClick(e->box(from), Qt::Key_Return);
    QCOMPARE(e->focusWidget(), e->box(to));
  }
}

}  // namespace screenstest
