// The keyboard on the start screen of every edition that has one, under the offscreen platform with
// the in-memory workbook: the screen opens with the cursor in the yellow workbook-number box; Tab
// stops only on the controls the student sees, in the order the hints follow (number, place,
// 数据输入, the solve button, 退出) and back to the number; Shift+Tab goes the other way; Enter in
// the number box opens the numbered workbook visibly, as "数据输入" does, and the start screen
// stays.
#include <QApplication>

#include "core/program_manifest.h"
#include "edition_screens_fixture.h"
#include "support/event_wait.h"
#include "support/program_screens.h"
#include "support/qtest_registry.h"

using namespace editiontest;
using namespace screenstest;
namespace ui = spreadsheet::ui;

namespace {

// Every edition, by the manifest.
std::vector<program_screens::ProgramScreens> Editions() {
  std::vector<program_screens::ProgramScreens> editions;
  for (const program_screens::ProgramScreens& p : program_screens::AllProgramScreens()) {
    const core::manifest::Program* listed = core::manifest::FindProgram(p.name);
    if (listed && listed->kind == core::manifest::ProgramKind::kEdition) editions.push_back(p);
  }
  return editions;
}

// The control that has the keyboard, by name ("<none>" when none has it).
QString Focused() {
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QStringLiteral("<none>");
}

// The stops that `key` (Tab or Backtab) goes through from the focused control until it comes
// back to it, that one first; each must be a control the student can see.
QStringList Stops(Qt::Key key) {
  QStringList stops{Focused()};
  for (int press = 0; press < 20; ++press) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) break;
    QTest::keyClick(focus, key);
    QWidget* now = QApplication::focusWidget();
    if (!now || now->objectName() == stops.front()) break;
    stops << (now->isVisible() && !now->visibleRegion().isEmpty() ? now->objectName()
                                                                  : QStringLiteral("<unseen>"));
  }
  return stops;
}

}  // namespace

class EditionKeyboardTest : public QObject, public EditionScreensFixture {
  Q_OBJECT

 private slots:
  void cleanup() { finish(); }

  void tabStopsOnlyOnWhatIsSeenAndEnterInTheNumberOpensIt() {
    QStringList walked;
    for (const program_screens::ProgramScreens& p : Editions()) {
      const QString name = QString::fromUtf8(p.name.data(), int(p.name.size()));
      const QString stem = name.chopped(1);  // RESALLOC1 -> RESALLOC
      startEdition(edition(name, stem, p.addScreens), p.firstScreen);
      // LINPROG1 opens on a main screen of the shell's instead of the editions' start screen.
      if (program_->mainScreen(p.firstScreen)) {
        finish();
        continue;
      }
      walked << name;
      shell::ShellScreen* start = startScreen();
      QVERIFY(QTest::qWaitForWindowExposed(start, support::kEventWaitMs));
      start->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(start, support::kEventWaitMs));
      QVERIFY2(Focused() == ui::kNumberBox, qPrintable(name + ": " + Focused()));

      const QStringList forward = {ui::kNumberBox, ui::kPlaceBox, ui::kInputButton,
                                   ui::kSolveButton, ui::kExitButton};
      QCOMPARE(Stops(Qt::Key_Tab), forward);
      QStringList backward = {ui::kNumberBox};
      for (qsizetype i = forward.size() - 1; i > 0; --i) backward << forward[i];
      QCOMPARE(Stops(Qt::Key_Backtab), backward);

      storeExample(stem + QStringLiteral("7.XLS"));
      setNumber(QStringLiteral("7"));
      QTest::keyClick(start->findChild<QLineEdit*>(ui::kNumberBox), Qt::Key_Return);
      QVERIFY2(app_->opened().size() == 1, qPrintable(name));
      QCOMPARE(app_->opened().back().visibility, sheet::Visibility::kVisible);
      QVERIFY2(QString::fromStdString(lastPath()).endsWith(QStringLiteral("/") + stem + "7.XLS"),
               lastPath().c_str());
      QCOMPARE(message(), QString());
      QVERIFY(start->isVisible());
      QCOMPARE(exits_, 0);
      finish();
    }
    QVERIFY2(walked.contains(QStringLiteral("ASSIGN1")), qPrintable(walked.join(' ')));
  }
};

ORC_QTEST_REGISTER(EditionKeyboardTest)
#include "edition_keyboard_qtest.moc"
