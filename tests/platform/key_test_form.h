// A form of a test program, shown and active, for the tests of what Return, Enter and Tab do on
// a form's boxes and buttons.
#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "platform/form.h"
#include "platform/program.h"
#include "support/event_wait.h"

class KeyTestForm {
 protected:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<platform::Program> program_;
  std::unique_ptr<platform::Form> form_;

  // A new empty form of `width` x `height` twips (the program made at the first call).
  void makeForm(double width, double height) {
    if (!program_) {
      dir_ = std::make_unique<QTemporaryDir>();
      program_ = std::make_unique<platform::Program>(QStringLiteral("TEST"), dir_->path());
    }
    form_ = std::make_unique<platform::Form>(*program_, QStringLiteral("Form1"));
    form_->setSizeTwips(width, height);
  }

  // Shows the form and waits until it has the keyboard.
  bool showActive() {
    form_->showForm();
    if (!QTest::qWaitForWindowExposed(form_.get(), support::kEventWaitMs)) return false;
    form_->activateWindow();
    return QTest::qWaitForWindowActive(form_.get(), support::kEventWaitMs);
  }

  void dropForm() {
    form_.reset();
    program_.reset();
    dir_.reset();
  }

  static QWidget* Focused() { return QApplication::focusWidget(); }

  // Gives `control` the keyboard in the shown, active form.
  static bool focus(QWidget* control) {
    control->setFocus();
    return QTest::qWaitFor([control] { return Focused() == control; }, support::kEventWaitMs);
  }
};
