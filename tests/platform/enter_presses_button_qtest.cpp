// Return and Enter on a focused push button of a form press it, as Space does: only that
// button, once per key; a disabled button stays unpressed, and Return in a text box of the
// form presses no button.
#include <QSignalSpy>
#include <QtTest>

#include "key_test_form.h"
#include "support/qtest_registry.h"

class EnterPressesButtonTest : public QObject, KeyTestForm {
  Q_OBJECT

  QPushButton* first_ = nullptr;
  QPushButton* second_ = nullptr;
  QLineEdit* box_ = nullptr;

 private slots:
  void init() {
    makeForm(6000, 3000);
    box_ = form_->addTextBox(QStringLiteral("Text1"), QString(), 240, 240, 2400, 315);
    first_ =
        form_->addButton(QStringLiteral("Command1"), QStringLiteral("确定"), 240, 1200, 1200, 495);
    second_ =
        form_->addButton(QStringLiteral("Command2"), QStringLiteral("退出"), 2400, 1200, 1200, 495);
    QVERIFY(showActive());
  }
  void cleanup() { dropForm(); }

  void returnAndEnterPressTheFocusedButtonOnly() {
    QSignalSpy firstClicks(first_, &QPushButton::clicked);
    QSignalSpy secondClicks(second_, &QPushButton::clicked);
    QVERIFY(focus(second_));
    QTest::keyClick(second_, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(secondClicks.size(), 1, support::kEventWaitMs);
    QTest::keyClick(second_, Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_COMPARE_WITH_TIMEOUT(secondClicks.size(), 2, support::kEventWaitMs);
    QCOMPARE(firstClicks.size(), 0);
    QVERIFY(focus(first_));
    QTest::keyClick(first_, Qt::Key_Enter);
    QTRY_COMPARE_WITH_TIMEOUT(firstClicks.size(), 1, support::kEventWaitMs);
    QCOMPARE(secondClicks.size(), 2);
  }

  // A held key presses the button once: its repeats do nothing.
  void aHeldKeyPressesOnce() {
    QSignalSpy firstClicks(first_, &QPushButton::clicked);
    QSignalSpy secondClicks(second_, &QPushButton::clicked);
    QVERIFY(focus(first_));
    QTest::keyPress(first_, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(firstClicks.size(), 1, support::kEventWaitMs);
    for (int repeat = 0; repeat < 3; ++repeat) {
      QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
      QApplication::sendEvent(first_, &held);
    }
    QTest::keyRelease(first_, Qt::Key_Return);
    // Once the other button's press has come, so would any further press of the first.
    QVERIFY(focus(second_));
    QTest::keyClick(second_, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(secondClicks.size(), 1, support::kEventWaitMs);
    QCOMPARE(firstClicks.size(), 1);
  }

  void aDisabledButtonIgnoresReturn() {
    QSignalSpy firstClicks(first_, &QPushButton::clicked);
    QSignalSpy secondClicks(second_, &QPushButton::clicked);
    first_->setEnabled(false);
    QTest::keyClick(first_, Qt::Key_Return);
    QVERIFY(focus(second_));
    QTest::keyClick(second_, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(secondClicks.size(), 1, support::kEventWaitMs);
    QCOMPARE(firstClicks.size(), 0);
  }

  void returnInATextBoxPressesNoButton() {
    QSignalSpy firstClicks(first_, &QPushButton::clicked);
    QSignalSpy secondClicks(second_, &QPushButton::clicked);
    QSignalSpy returns(box_, &QLineEdit::returnPressed);
    QVERIFY(focus(box_));
    QTest::keyClick(box_, Qt::Key_Return);
    QTest::keyClick(box_, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(returns.size(), 2);
    QCOMPARE(QApplication::focusWidget(), box_);
    QVERIFY(focus(second_));
    QTest::keyClick(second_, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(secondClicks.size(), 1, support::kEventWaitMs);
    QCOMPARE(firstClicks.size(), 0);
  }
};

ORC_QTEST_REGISTER(EnterPressesButtonTest)
#include "enter_presses_button_qtest.moc"
