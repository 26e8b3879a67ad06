// Return and Enter in a text box of a form move the cursor on to the next box the user types
// into, in Tab's order: boxes that are read-only, hidden or disabled are passed over, a box back
// up the screen is never reached, and after the last box the cursor stays. A read-only box is no
// Tab stop until it is made editable again. A box given a button presses it instead.
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "key_test_form.h"
#include "platform/screen_fit.h"
#include "support/qtest_registry.h"

class TypingBoxesTest : public QObject, KeyTestForm {
  Q_OBJECT

  QPushButton* button_ = nullptr;

  QLineEdit* box(const QString& name) const { return form_->findChild<QLineEdit*>(name); }

  // The form, made in Tab's order: two boxes on a row; below them a result (read-only), a
  // hidden and a disabled box beside a box to type into; then a box that stands back up the
  // screen, and the last box at the foot, below a button.
  void makeBoxes() {
    makeForm(9000, 9000);
    form_->addTextBox(QStringLiteral("A"), QString(), 240, 240, 1800, 315);
    form_->addTextBox(QStringLiteral("B"), QStringLiteral("held"), 3000, 240, 1800, 315);
    form_->addTextBox(QStringLiteral("Result"), QString(), 240, 1200, 1800, 315)->setReadOnly(true);
    form_->addTextBox(QStringLiteral("Hidden"), QString(), 3000, 1200, 1800, 315)->hide();
    form_->addTextBox(QStringLiteral("Disabled"), QString(), 240, 2400, 1800, 315)
        ->setEnabled(false);
    form_->addTextBox(QStringLiteral("C"), QString(), 3000, 2400, 1800, 315);
    form_->addTextBox(QStringLiteral("Up"), QString(), 6000, 240, 1800, 315);
    button_ =
        form_->addButton(QStringLiteral("Command1"), QStringLiteral("确定"), 240, 3600, 1200, 495);
    form_->addTextBox(QStringLiteral("Last"), QString(), 240, 8400, 1800, 315);
  }

 private slots:
  void init() {
    makeBoxes();
    QVERIFY(showActive());
  }
  void cleanup() {
    dropForm();
    platform::SetAvailableScreenSizeForTesting(std::nullopt);
  }

  void returnLeadsToTheNextBoxThatTakesTyping_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::newRow("on along the row") << "A" << int(Qt::Key_Return) << "B";
    QTest::newRow("past a result, a hidden and a disabled box")
        << "B" << int(Qt::Key_Return) << "C";
    QTest::newRow("keypad Enter") << "A" << int(Qt::Key_Enter) << "B";
    QTest::newRow("never back up the screen") << "C" << int(Qt::Key_Return) << "C";
    QTest::newRow("down past a button") << "Up" << int(Qt::Key_Return) << "Last";
    QTest::newRow("after the last box the cursor stays") << "Last" << int(Qt::Key_Return) << "Last";
  }
  void returnLeadsToTheNextBoxThatTakesTyping() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    QVERIFY(focus(box(from)));
    const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(box(from), Qt::Key(key), keypad);
    QCOMPARE(Focused(), box(to));
  }

  // As Tab does, what the next box holds is selected, so typing replaces it; the box left
  // keeps what was typed into it.
  void typingAfterReturnReplacesTheNextBoxsText() {
    QVERIFY(focus(box("A")));
    QTest::keyClicks(box("A"), QStringLiteral("12"));
    QTest::keyClick(box("A"), Qt::Key_Return);
    QCOMPARE(box("B")->selectedText(), QStringLiteral("held"));
    QTest::keyClicks(Focused(), QStringLiteral("-3"));
    QCOMPARE(box("A")->text(), QStringLiteral("12"));
    QCOMPARE(box("B")->text(), QStringLiteral("-3"));
  }

  // A read-only box takes no Tab stop, and takes one again once it is editable; a box that
  // takes no focus at all is left so either way.
  void aReadOnlyBoxIsNoTabStop() {
    QVERIFY(focus(box("A")));
    QTest::keyClick(box("A"), Qt::Key_Tab);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QCOMPARE(Focused(), box("C"));
    QCOMPARE(box("Result")->focusPolicy(), Qt::ClickFocus);
    box("Result")->setReadOnly(false);
    QVERIFY(focus(box("B")));
    QTest::keyClick(box("B"), Qt::Key_Tab);
    QCOMPARE(Focused(), box("Result"));
    QVERIFY(focus(box("B")));  // and Return no longer passes it over
    QTest::keyClick(box("B"), Qt::Key_Return);
    QCOMPARE(Focused(), box("Result"));
    QLineEdit* none = form_->addTextBox(QStringLiteral("None"), QString(), 6000, 2400, 900, 315);
    none->setFocusPolicy(Qt::NoFocus);
    none->setReadOnly(true);
    none->setReadOnly(false);
    QCOMPARE(none->focusPolicy(), Qt::NoFocus);
  }

  // A box given a button: Return there presses it once per key, and the cursor stays.
  void aBoxGivenAButtonPressesIt() {
    QSignalSpy clicks(button_, &QPushButton::clicked);
    form_->pressOnReturn(box("A"), button_);
    QVERIFY(focus(box("A")));
    QTest::keyClick(box("A"), Qt::Key_Return);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(Focused(), box("A"));
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(box("A"), &held);
    QCOMPARE(clicks.size(), 1);
    button_->setEnabled(false);
    QTest::keyClick(box("A"), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicks.size(), 1);
  }

  // On a screen too small for the form, Return scrolls the box it leads to into view.
  void returnScrollsTheNextBoxIntoView() {
    form_.reset();
    platform::SetAvailableScreenSizeForTesting(QSize(400, 300));
    makeBoxes();
    QVERIFY(showActive());
    QScrollArea* view = form_->scroller();
    QVERIFY(view->verticalScrollBar()->maximum() > 0);
    QVERIFY(focus(box("Up")));
    view->verticalScrollBar()->setValue(0);
    QTest::keyClick(box("Up"), Qt::Key_Return);
    QCOMPARE(Focused(), box("Last"));
    const QRect shown(form_->content()->mapFrom(view->viewport(), QPoint(0, 0)),
                      view->viewport()->size());
    const QRect last(box("Last")->mapTo(form_->content(), QPoint(0, 0)), box("Last")->size());
    QVERIFY2(shown.contains(last), qPrintable(QStringLiteral("%1,%2 in %3,%4 %5x%6")
                                                  .arg(last.x())
                                                  .arg(last.y())
                                                  .arg(shown.x())
                                                  .arg(shown.y())
                                                  .arg(shown.width())
                                                  .arg(shown.height())));
  }
};

ORC_QTEST_REGISTER(TypingBoxesTest)
#include "typing_boxes_qtest.moc"
