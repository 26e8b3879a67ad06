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

bool EndsWithEndDoc(const core::Report& report);

// Replaces a box's text by typing: select all, then one key event carrying the text
// (QTest::keyClicks aborts on Chinese characters).
void Type(QLineEdit* box, const QString& text);

void Click(QWidget* form, const QString& name);

void Tick(QWidget* form, int k, Qt::CheckState state = Qt::Checked);

}  // namespace shelltest
