// Return in a box goes on to the next box a student types into, on every screen of every program
// as on the entry grids: values typed with Return between them each land in their own box, from
// a screen's counts and title on into its grid; Return never leads back up the screen, and after
// a screen's last box the cursor stays. A box that shows a result is read-only and no Tab stop,
// so Tab walks what is typed and the buttons; Return on a focused button still presses it.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "every_program_fixture.h"
#include "support/event_wait.h"
#include "support/qtest_registry.h"

namespace {

using namespace everyprogram;

// Whether a student can type into `box` of `form`: a box of a scrolled grid where the grid shows
// it once scrolled.
bool TypableOn(platform::Form* form, QLineEdit* box) {
  if (auto* entry = qobject_cast<shell::EntryScreen*>(form))
    return everyprogram::Typable(entry, box);
  return platform::TakesTyping(box, form->content());
}

QWidget* Focused() { return QApplication::focusWidget(); }

class ReturnKeyTest : public QObject, EveryProgramFixture {
  Q_OBJECT

  // Shows screen `name` of the program started, active, as a student finds it.
  platform::Form* showActive(const QString& name) {
    platform::Form* form = program_->show(name);
    if (!form || !QTest::qWaitForWindowExposed(form, support::kEventWaitMs)) return nullptr;
    form->activateWindow();
    return QTest::qWaitForWindowActive(form, support::kEventWaitMs) ? form : nullptr;
  }

  static QLineEdit* Box(platform::Form* form, const QString& name) {
    return form->findChild<QLineEdit*>(name);
  }

  // Clicks into `box` and selects what it holds, then types each value into the box that has
  // the cursor, pressing Return after each.
  static void TypeWithReturns(QLineEdit* box, const QStringList& values) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    for (const QString& value : values) {
      QTest::keyClicks(Focused(), value);
      QTest::keyClick(Focused(), Qt::Key_Return);
    }
  }

  // Where Return in `box` must lead: the first box that Tab reaches from it and a student can
  // type into, when that box stands further on; `box` itself otherwise (the cursor stays).
  static QWidget* WhereTabLeads(platform::Form* form, QLineEdit* box) {
    box->setFocus();
    for (int press = 0; press < 2000; ++press) {
      QTest::keyClick(Focused(), Qt::Key_Tab);
      QWidget* now = Focused();
      if (!now || now == box) return box;
      auto* next = qobject_cast<QLineEdit*>(now);
      if (next && TypableOn(form, next)) {
        return platform::StandsFurtherOn(next, box, form->content()) ? next : box;
      }
    }
    return nullptr;
  }

 private slots:
  void cleanup() { stopProgram(); }

  // Each row: the program, its screen, the boxes a student fills in turn from the first, what
  // is typed into each, and the box that has the cursor after Return in the last of them.
  void valuesTypedWithReturnLandInTheirOwnBoxes_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("after");
    QTest::newRow("EQSOLVE quadratic") << "EQSOLVE"
                                       << "Form5" << QStringList{"Text1", "Text2", "Text3"}
                                       << QStringList{"1", "-3", "2"} << "Text3";
    QTest::newRow("EQSOLVE golden section")
        << "EQSOLVE"
        << "Form2" << QStringList{"Text1", "Text2"} << QStringList{"2", "2.5"} << "Text2";
    QTest::newRow("EQSOLVE count and title into the grid")
        << "EQSOLVE"
        << "Form3" << QStringList{"Text3", "Text4", "Text2_1"} << QStringList{"2", "lines", "4"}
        << "Text2_2";
    QTest::newRow("STATDIST0 classes") << "STATDIST0"
                                       << "Form4" << QStringList{"Text1", "Text2", "Text3"}
                                       << QStringList{"20", "90", "5"} << "Text3";
    QTest::newRow("SRVCONF single channel") << "SRVCONF"
                                            << "Form5" << QStringList{"Text1", "Text2", "Text3"}
                                            << QStringList{"2", "3", "2"} << "Text3";
    QTest::newRow("SRVCONF several channels")
        << "SRVCONF"
        << "Form5" << QStringList{"Text11", "Text12", "Text13", "Text14"}
        << QStringList{"3", "2", "2", "4"} << "Text14";
    QTest::newRow("TOURPLAN0 counts and title into the grid")
        << "TOURPLAN0"
        << "Form6" << QStringList{"Text1", "Text3", "Text4", "Text6", "Text2_1"}
        << QStringList{"5", "1", "tour", "2", "0"} << "Text2_2";
    QTest::newRow("STOCKSIM simulation")
        << "STOCKSIM"
        << "Form5" << QStringList{"Text2_52", "Text2_53", "Text2_54"}
        << QStringList{"20", "40", "100"} << "Text2_54";
    QTest::newRow("LINPROG0 counts and title into the grid")
        << "LINPROG0"
        << "Form3" << QStringList{"Text1", "Text3", "Text4", "Text2_1"}
        << QStringList{"2", "3", "plan", "1"} << "Text2_2";
    QTest::newRow("TRANSPORT0 counts, title and print flag into the grid")
        << "TRANSPORT0"
        << "Form3" << QStringList{"Text1", "Text4", "Text3", "Text2_0", "Text2_1"}
        << QStringList{"2", "ship", "3", "0", "5"} << "Text2_2";
    QTest::newRow("VEHSCHED0 node count into the grid")
        << "VEHSCHED0"
        << "Form3" << QStringList{"Text1", "Text2_1"} << QStringList{"4", "1"} << "Text2_2";
    QTest::newRow("STOCKAN single period past the boxes that carry the file's data")
        << "STOCKAN"
        << "Form8" << QStringList{"Text2_1", "Text2_2", "Text2_3", "Text2_6"}
        << QStringList{"3", "5", "2", "10"} << "Text2_7";
    QTest::newRow("AHPEVAL0 counts into the title")
        << "AHPEVAL0"
        << "Form3" << QStringList{"Text1", "Text3", "Text2_0"} << QStringList{"3", "2", "choice"}
        << "Text2_1";
  }
  void valuesTypedWithReturnLandInTheirOwnBoxes() {
    QFETCH(QString, program);
    QFETCH(QString, screen);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, values);
    QFETCH(QString, after);
    startProgram(program);
    platform::Form* form = showActive(screen);
    QVERIFY(form);
    QLineEdit* first = Box(form, boxes.front());
    QVERIFY(first);
    TypeWithReturns(first, values);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
      QLineEdit* box = Box(form, boxes[i]);
      QVERIFY2(box, qPrintable(boxes[i]));
      QCOMPARE(box->text(), values[i]);
    }
    QVERIFY(Focused());
    QCOMPARE(Focused()->objectName(), after);
  }

  // The quadratic typed with Return, Tab on to "计算" and Return there: the roots show.
  void returnOnTheComputeButtonReachedByTabSolves() {
    startProgram(QStringLiteral("EQSOLVE"));
    platform::Form* form = showActive(QStringLiteral("Form5"));
    QVERIFY(form);
    auto* compute = form->findChild<QPushButton*>(QStringLiteral("Command2"));
    QVERIFY(compute && compute->text() == QStringLiteral("计算"));
    TypeWithReturns(Box(form, QStringLiteral("Text1")), {"1", "-3"});
    QTest::keyClicks(Focused(), QStringLiteral("2"));
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QCOMPARE(Focused(), compute);
    QTest::keyClick(compute, Qt::Key_Return);
    QCOMPARE(Box(form, QStringLiteral("Text4"))->text(), QStringLiteral("2"));
    QCOMPARE(Box(form, QStringLiteral("Text5"))->text(), QStringLiteral("1"));
  }

  // On the queue calculator Tab goes down each half's inputs to its "计算", then on: the
  // results, which nothing types into, are passed over both ways.
  void tabOnTheCalculatorWalksInputsAndTheirButtons() {
    startProgram(QStringLiteral("SRVCONF"));
    platform::Form* form = showActive(QStringLiteral("Form5"));
    QVERIFY(form);
    const QStringList forward = {"Text1",  "Text2",  "Text3",    "Command1", "Text11", "Text12",
                                 "Text13", "Text14", "Command3", "Command2", "Text1"};
    Box(form, forward.front())->setFocus();
    QStringList walked = {Focused()->objectName()};
    for (qsizetype i = 1; i < forward.size(); ++i) {
      QTest::keyClick(Focused(), Qt::Key_Tab);
      walked << Focused()->objectName();
    }
    QCOMPARE(walked, forward);
    QStringList back = {Focused()->objectName()};
    for (qsizetype i = 1; i < forward.size(); ++i) {
      QTest::keyClick(Focused(), Qt::Key_Backtab);
      back << Focused()->objectName();
    }
    QStringList backward(forward.rbegin(), forward.rend());
    QCOMPARE(back, backward);
  }

  // Tab never stops in a read-only box on any screen: a result is read, not typed.
  void noResultBoxIsATabStop_data() { programRows(); }
  void noResultBoxIsATabStop() {
    QFETCH(QString, name);
    startProgram(name);
    for (const QString& formName : program_->formNames()) {
      platform::Form* form = showActive(formName);
      QVERIFY2(form, qPrintable(formName));
      if (!Focused()) QTest::keyClick(form, Qt::Key_Tab);
      QWidget* start = Focused();
      QVERIFY2(start, qPrintable(formName + QStringLiteral(": no control takes Tab")));
      for (int press = 0; press < 3000; ++press) {
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QWidget* now = Focused();
        if (!now || now == start) break;
        auto* box = qobject_cast<QLineEdit*>(now);
        QVERIFY2(!box || !box->isReadOnly(),
                 qPrintable(formName + QStringLiteral(": Tab stops in ") + now->objectName()));
      }
      form->hide();
    }
  }

  // On every screen, Return in a box leads where Tab leads among the boxes a student types
  // into, as long as that is further on; otherwise the cursor stays. (The entry grids' own
  // numbered boxes are checked over every program in EveryProgram.)
  void returnInEveryBoxLeadsOnAsTabDoes_data() { programRows(); }
  void returnInEveryBoxLeadsOnAsTabDoes() {
    QFETCH(QString, name);
    startProgram(name);
    for (const QString& formName : program_->formNames()) {
      platform::Form* form = showActive(formName);
      QVERIFY2(form, qPrintable(formName));
      auto* entry = qobject_cast<shell::EntryScreen*>(form);
      for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
        if (entry && entry->boxes().indexOf(box)) continue;
        // A box whose Return presses a button (a workbook's number) is its program's own test.
        if (!TypableOn(form, box) || form->returnButton(box)) continue;
        QWidget* expected = WhereTabLeads(form, box);
        QVERIFY(expected);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        const QString where = formName + QStringLiteral(": Return in ") + box->objectName();
        QVERIFY2(Focused() == expected,
                 qPrintable(where + QStringLiteral(" leads to ") +
                            (Focused() ? Focused()->objectName() : QStringLiteral("nothing")) +
                            QStringLiteral(", not ") + expected->objectName()));
      }
      form->hide();
    }
  }
};

}  // namespace

ORC_QTEST_REGISTER(ReturnKeyTest)
#include "return_key_qtest.moc"
