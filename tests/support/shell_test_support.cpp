/*
 * Implements the shell helpers. EndsWithEndDoc inspects a report's last op, while Type, Click and
 * Tick drive widgets found by object name and fail the running Qt test when the target is missing.
 */
#include "support/shell_test_support.h"

#include <variant>

namespace shelltest {

bool EndsWithEndDoc(const core::Report& report) {
  // An empty report gives false.
  return !report.ops().empty() && std::holds_alternative<core::op::EndDoc>(report.ops().back());
}

void Type(QLineEdit* box, const QString& text) {
  QVERIFY(box);
  box->setFocus();
  box->selectAll();
  if (text.isEmpty()) {
    // Delete on the full selection clears the box, since a key event carrying empty text would
    // insert nothing.
    QTest::keyClick(box, Qt::Key_Delete);
    return;
  }
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(box, &press);
}

void Click(QWidget* form, const QString& name) {
  auto* button = form->findChild<QPushButton*>(name);
  QVERIFY2(button, qPrintable(name));
  QTest::mouseClick(button, Qt::LeftButton);
}

void Tick(QWidget* form, int k, Qt::CheckState state) {
  auto* box = form->findChild<QCheckBox*>(QStringLiteral("Check%1").arg(k));
  QVERIFY(box);
  // Tristate is on only when the partial state is asked for, so a box an earlier Tick made
  // tristate goes back to two states.
  box->setTristate(state == Qt::PartiallyChecked);
  box->setCheckState(state);
}

}  // namespace shelltest
