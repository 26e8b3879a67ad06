// Fakes and helpers for screen tests: recorded messages and printer copies, typing text
// (including Chinese) through key events, clicking by object name.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <variant>

#include "platform/messages.h"
#include "platform/printer.h"

namespace shelltest {

struct Recorded {
  QStringList messages;
  std::vector<core::Report> printed;
};

class FakeMessages : public platform::MessageService {
 public:
  explicit FakeMessages(Recorded& r) : r_(r) {}
  void warn(QWidget*, const QString& text) override { r_.messages << text; }

 private:
  Recorded& r_;
};

class FakePrinter : public platform::PrinterService {
 public:
  explicit FakePrinter(Recorded& r) : r_(r) {}
  platform::PrintResult print(const core::Report& report) override {
    r_.printed.push_back(report);
    return {true, {QStringLiteral("测试打印机")}, {}};
  }

 private:
  Recorded& r_;
};

inline bool EndsWithEndDoc(const core::Report& report) {
  return !report.ops().empty() && std::holds_alternative<core::op::EndDoc>(report.ops().back());
}

// Replaces a box's text by typing: select all, then one key event carrying the text
// (QTest::keyClicks aborts on Chinese characters).
inline void Type(QLineEdit* box, const QString& text) {
  QVERIFY(box);
  box->setFocus();
  box->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(box, Qt::Key_Delete);
    return;
  }
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(box, &press);
}

inline void Click(QWidget* form, const QString& name) {
  auto* button = form->findChild<QPushButton*>(name);
  QVERIFY2(button, qPrintable(name));
  QTest::mouseClick(button, Qt::LeftButton);
}

inline void Tick(QWidget* form, int k, Qt::CheckState state = Qt::Checked) {
  auto* box = form->findChild<QCheckBox*>(QStringLiteral("Check%1").arg(k));
  QVERIFY(box);
  box->setTristate(state == Qt::PartiallyChecked);
  box->setCheckState(state);
}

}  // namespace shelltest
