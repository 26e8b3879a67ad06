// The screen checks every program makes of its declared box limits: a fault typed on the entry
// screen is refused beside its box before anything is saved, and the results pages say the
// same words on a slot file that holds the fault. QVERIFY inside: the caller returns when
// QTest::currentTestFailed().
#pragma once

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "core/stored_data_scope.h"
#include "platform/form.h"
#include "shell/shell.h"
#include "support/screens_test_support.h"
#include "support/slot_test_support.h"

namespace limitcheck {

inline QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a student sees of a control of a screen: the control and its place in the window's
// coordinates, cut to the panels and the view that show it.
struct SeenControl {
  QWidget* control = nullptr;
  QRect place;
};

// Every control a student sees on `form` but `note` and what lies inside it: boxes, buttons,
// tick boxes, lists, scroll bars and pictures by their places, labels by their words (or their
// picture). Parts of a control (a list's view, a mark inside a box) count as the control.
std::vector<SeenControl> SeenControls(platform::Form* form, const QWidget* note);

// The controls of `form` that `note` (a refusal said in a label over the screen) hides, each
// named once.
QStringList NoteCoverProblems(platform::Form* form, const QLabel* note);

// Whether `box` is drawn with a red frame: its outer ring of pixels in the readable red.
bool MarkedAsRefused(QLineEdit* box);

// The red note of a refusal on `screen` (the shell's "LimitMessage" label); nullptr when none
// was ever said there.
inline QLabel* RefusalNote(QWidget* screen) {
  return screen ? screen->findChild<QLabel*>(QStringLiteral("LimitMessage")) : nullptr;
}

// What keeps a student from reading the refusal note about `box`, or from correcting the box:
// the note must be shown, whole (its text needs no more room than it has), in view and inside
// what holds it, and let clicks through; it hides no control of the screen, its own box
// included; it stands beside its box (right under or over it in its column, or right beside
// it on its row, within a box's height), or elsewhere only where no such place of its size is
// free; and the box carries a red frame. Empty when all is well. `screen` is the screen whose
// press refused the box: an entry screen, or a results screen that computes from boxes of its
// own.
QStringList RefusalNoteProblems(shell::ShellScreen* screen, QLineEdit* box);

// Types `typed` into `box` and calls `press` (a solve button's click): the entry screen stays,
// `results` does not show, `message` stands in red over the content beside the box
// (RefusalNoteProblems), the box keeps the text and the cursor, the slot file at `slotPath` is
// byte for byte as before, and editing the box takes the message away. The box holds `typed`
// again afterwards.
inline void ExpectRefusedBesideItsBox(shell::EntryScreen* entry, const std::function<void()>& press,
                                      QWidget* results, const QString& slotPath, QLineEdit* box,
                                      const QString& typed, const QString& message) {
  QVERIFY(entry && box);
  const QByteArray before = FileBytes(slotPath);
  QVERIFY(!before.isEmpty());
  shelltest::Type(box, typed);
  press();
  QVERIFY(entry->isVisible());
  QVERIFY(!results || !results->isVisible());
  QLabel* said = entry->limitMessage();
  QVERIFY(said && said->isVisible());
  QCOMPARE(said->text(), message);
  QCOMPARE(box->text(), typed);
  QCOMPARE(entry->focusWidget(), static_cast<QWidget*>(box));
  QCOMPARE(FileBytes(slotPath), before);
  // The student sees the whole message, over whatever lies near the box but clear of it.
  const QStringList problems = RefusalNoteProblems(entry, box);
  QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  QVERIFY(said->mapTo(entry, QPoint(0, 0)).x() >= 0);
  // An edit of the box (a blank box takes a digit) takes the message and the frame away.
  QTest::keyClick(box, typed.isEmpty() ? Qt::Key_1 : Qt::Key_Backspace);
  QVERIFY(!said->isVisible());
  QVERIFY(!MarkedAsRefused(box));
  shelltest::Type(box, typed);
}

// The same, pressing the button `solveButton`.
inline void ExpectRefusedBesideItsBox(shell::EntryScreen* entry, const QString& solveButton,
                                      QWidget* results, const QString& slotPath, QLineEdit* box,
                                      const QString& typed, const QString& message) {
  ExpectRefusedBesideItsBox(
      entry, [entry, solveButton] { shelltest::Click(entry, solveButton); }, results, slotPath, box,
      typed, message);
}

inline void ExpectRefusedBesideItsBox(shell::EntryScreen* entry, const QString& solveButton,
                                      QWidget* results, const QString& slotPath, int box,
                                      const QString& typed, const QString& message) {
  QVERIFY(entry);
  ExpectRefusedBesideItsBox(entry, solveButton, results, slotPath, entry->box(box), typed, message);
}

// A press on a screen that computes from boxes of its own (a results screen's, a calculator's):
// `typed` in `box` and `button` pressed, the press is refused in `message` beside the box
// (RefusalNoteProblems: framed, clear of every control), with the cursor in the box and its
// text kept, and what `shown` reads of the screen's last good run is as before the press. An
// edit of the box takes the note and the frame away; the box holds `typed` again afterwards.
inline void ExpectPressRefusedBesideItsBox(shell::ShellScreen* screen, const QString& button,
                                           QLineEdit* box, const QString& typed,
                                           const QString& message,
                                           const std::function<QString()>& shown) {
  QVERIFY(screen && box);
  const QString before = shown();
  shelltest::Type(box, typed);
  shelltest::Click(screen, button);
  QVERIFY(screen->isVisible());
  QLabel* said = RefusalNote(screen);
  QVERIFY2(said && said->isVisible(), qPrintable(QStringLiteral("no note says ") + message));
  QCOMPARE(said->text(), message);
  QCOMPARE(box->text(), typed);
  QCOMPARE(screen->focusWidget(), static_cast<QWidget*>(box));
  const QStringList problems = RefusalNoteProblems(screen, box);
  QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  QCOMPARE(shown(), before);
  QTest::keyClick(box, typed.isEmpty() ? Qt::Key_1 : Qt::Key_Backspace);
  QVERIFY(!said->isVisible());
  QVERIFY(!MarkedAsRefused(box));
  shelltest::Type(box, typed);
}

// The background of every box of `entry`'s array, in index order.
inline QList<QColor> BoxColours(shell::EntryScreen* entry) {
  QList<QColor> colours;
  for (const auto& [k, box] : entry->boxes().items())
    colours << box->palette().color(QPalette::Base);
  return colours;
}

// Types each count's text into its box and presses the colouring button ("文本框标色"), which
// must refuse them as the solve buttons do: `message` beside `named` (RefusalNoteProblems:
// framed, clear of every control), the cursor in it, every count keeping what was typed, no
// box changing its colour; `solveButton` then refuses in the same words and `results` does
// not show.
inline void ExpectColouringRefused(shell::EntryScreen* entry, const QString& colourButton,
                                   const QString& solveButton, QWidget* results,
                                   const std::vector<std::pair<QLineEdit*, QString>>& counts,
                                   QLineEdit* named, const QString& message) {
  QVERIFY(entry && named);
  const QList<QColor> before = BoxColours(entry);
  for (const auto& [box, text] : counts) shelltest::Type(box, text);
  shelltest::Click(entry, colourButton);
  for (const auto& [box, text] : counts) QCOMPARE(box->text(), text);
  QLabel* said = entry->limitMessage();
  QVERIFY(said && said->isVisible());
  QCOMPARE(said->text(), message);
  QCOMPARE(entry->focusWidget(), static_cast<QWidget*>(named));
  const QStringList problems = RefusalNoteProblems(entry, named);
  QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  QVERIFY(BoxColours(entry) == before);
  // The solve button refuses the same count in the same words.
  shelltest::Click(entry, solveButton);
  QVERIFY(entry->isVisible());
  QVERIFY(!results || !results->isVisible());
  QVERIFY(said->isVisible());
  QCOMPARE(said->text(), message);
  for (const auto& [box, text] : counts) QCOMPARE(box->text(), text);
}

// The red lines of every page of `pages` computed on the slot file at `slotPath`, in order;
// one line naming the reason when the file cannot be opened.
inline std::vector<std::string> RedLinesOfPages(const std::vector<core::ResultsPage>& pages,
                                                const QString& slotPath) {
  core::SlotError error;
  auto file = core::SlotFile::Open(slotPath.toStdString(), &error, core::SlotAccess::kRead);
  if (!file) return {"<" + error.message + ">"};
  std::vector<std::string> red;
  for (const core::ResultsPage& page : pages) {
    for (std::string& line : slot_test::RedLines(page.compute(*file).screen)) {
      red.push_back(std::move(line));
    }
  }
  return red;
}

// Every page of `pages` computed on the slot file at `slotPath` shows one red line: `message`.
inline void ExpectPagesSay(const std::vector<core::ResultsPage>& pages, const QString& slotPath,
                           const QString& message) {
  for (const core::ResultsPage& page : pages) {
    QCOMPARE(RedLinesOfPages({page}, slotPath), std::vector<std::string>{message.toStdString()});
  }
}

// A fault stored in the slot file at `slotPath`: the entry screen's solve refuses it beside
// its box in `message`, and every page of `pages` computed on the file, as the screen's data
// mode computes it (data mode 2: the file's, core::StoredDataScope), says the same words.
inline void ExpectStoredFaultSaid(shell::EntryScreen* entry, const QString& solveButton,
                                  const std::vector<core::ResultsPage>& pages,
                                  const QString& slotPath, const QString& message) {
  QVERIFY(entry);
  shelltest::Click(entry, solveButton);
  QLabel* said = entry->limitMessage();
  QVERIFY(said && said->isVisible());
  QCOMPARE(said->text(), message);
  std::optional<core::StoredDataScope> stored;
  if (entry->shell().dataMode() == shell::kModeLoad) stored.emplace();
  ExpectPagesSay(pages, slotPath, message);
}

}  // namespace limitcheck
