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
#include <string>
#include <vector>

#include "core/results_page.h"
#include "core/slot_file.h"
#include "shell/shell.h"
#include "support/screens_test_support.h"
#include "support/slot_test_support.h"

namespace limitcheck {

inline QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What keeps a student from reading the refusal note beside `box`, or from correcting the box:
// the note must be shown, whole (its text needs no more room than it has), in view and inside
// what holds it, clear of the box yet beside it (right under or over it, within a box's height,
// in its column), and let clicks through to whatever lies under it. Empty when all is well.
inline QStringList RefusalNoteProblems(shell::EntryScreen* entry, QLineEdit* box) {
  QLabel* note = entry->limitMessage();
  if (!note || !note->isVisible()) return {QStringLiteral("no refusal's note is shown")};
  QStringList problems;
  QWidget* content = entry->content();
  const QRect noteRect(note->mapTo(content, QPoint(0, 0)), note->size());
  const QRect boxRect(box->mapTo(content, QPoint(0, 0)), box->size());
  const QString said =
      QStringLiteral("the note \"%1\" about %2 ").arg(note->text(), box->objectName());
  if (noteRect.intersects(boxRect)) problems << said + QStringLiteral("covers its box");
  const int below = noteRect.top() - (boxRect.bottom() + 1);
  const int above = boxRect.top() - (noteRect.bottom() + 1);
  const bool near =
      (below >= -1 && below <= boxRect.height()) || (above >= -1 && above <= boxRect.height());
  if (!near || noteRect.right() + 1 < boxRect.left() || noteRect.left() > boxRect.right() + 1) {
    problems << said + QStringLiteral("stands away from its box (note at %1, %2; box at %3, %4)")
                           .arg(noteRect.left())
                           .arg(noteRect.top())
                           .arg(boxRect.left())
                           .arg(boxRect.top());
  }
  const QSize room = note->contentsRect().size();
  const QFontMetrics metrics(note->font());
  const bool cut = note->wordWrap() ? note->heightForWidth(note->width()) > note->height()
                                    : metrics.horizontalAdvance(note->text()) + 2 * note->margin() >
                                          room.width();
  if (cut) problems << said + QStringLiteral("is cut short");
  for (QWidget* p = note->parentWidget(); p && p != content; p = p->parentWidget()) {
    if (!QRect(p->mapTo(content, QPoint(0, 0)), p->size()).contains(noteRect))
      problems << said + QStringLiteral("runs past the edge of ") + p->objectName();
  }
  QWidget* view = entry->scroller()->viewport();
  if (!view->rect().contains(noteRect.translated(content->mapTo(view, QPoint(0, 0)))))
    problems << said + QStringLiteral("is partly out of the window's view");
  if (!note->testAttribute(Qt::WA_TransparentForMouseEvents))
    problems << said + QStringLiteral("takes the clicks meant for what lies under it");
  return problems;
}

// Types `typed` into `box` and presses `solveButton`: the entry screen stays, `results` does
// not show, `message` stands in red over the content beside the box (RefusalNoteProblems), the box
// keeps the text and the cursor, the slot file at `slotPath` is byte for byte as before, and
// editing the box takes the message away. The box holds `typed` again afterwards.
inline void ExpectRefusedBesideItsBox(shell::EntryScreen* entry, const QString& solveButton,
                                      QWidget* results, const QString& slotPath, QLineEdit* box,
                                      const QString& typed, const QString& message) {
  QVERIFY(entry && box);
  const QByteArray before = FileBytes(slotPath);
  QVERIFY(!before.isEmpty());
  shelltest::Type(box, typed);
  shelltest::Click(entry, solveButton);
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
  QVERIFY(said->mapTo(entry->content(), QPoint(0, 0)).x() >= 0);
  // An edit of the box (a blank box takes a digit) takes the message away.
  QTest::keyClick(box, typed.isEmpty() ? Qt::Key_1 : Qt::Key_Backspace);
  QVERIFY(!said->isVisible());
  shelltest::Type(box, typed);
}

inline void ExpectRefusedBesideItsBox(shell::EntryScreen* entry, const QString& solveButton,
                                      QWidget* results, const QString& slotPath, int box,
                                      const QString& typed, const QString& message) {
  QVERIFY(entry);
  ExpectRefusedBesideItsBox(entry, solveButton, results, slotPath, entry->box(box), typed, message);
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
// its box in `message`, and every page of `pages` computed on the file says the same words.
inline void ExpectStoredFaultSaid(shell::EntryScreen* entry, const QString& solveButton,
                                  const std::vector<core::ResultsPage>& pages,
                                  const QString& slotPath, const QString& message) {
  QVERIFY(entry);
  shelltest::Click(entry, solveButton);
  QLabel* said = entry->limitMessage();
  QVERIFY(said && said->isVisible());
  QCOMPARE(said->text(), message);
  ExpectPagesSay(pages, slotPath, message);
}

}  // namespace limitcheck
