/*
 * Registers each kind of screen with the platform program as a factory that builds it from a spec
 * the program keeps, and sends a solve to a results screen. Each add method moves its spec into
 * specs_ and gives the factory a pointer into that copy, so screens may hold references to it.
 * Factories build the screen, run setUp, then hand it over. run ties session end to exit(), shows
 * the first screen and enters the event loop.
 */
#include "shell/shell_program.h"

#include <QApplication>

#include "platform/end_signals.h"
#include "shell/entry_screen.h"
#include "shell/main_screen.h"
#include "shell/results_screen.h"
#include "shell/shell_screen.h"

namespace shell {
namespace {

template <class Screen, class Spec>
platform::Program::FormFactory Factory(const QString& name, const Spec* spec) {
  return [name, spec](platform::Program& program) -> std::unique_ptr<platform::Form> {
    // The cast holds because these factories are only registered by ShellProgram's own add
    // methods.
    auto screen = std::make_unique<Screen>(static_cast<ShellProgram&>(program), name, *spec);
    screen->setUp();
    return screen;
  };
}

}  // namespace

ShellProgram::ShellProgram(QString name, QString folder)
    : platform::Program(std::move(name), std::move(folder)) {}

// Screens are destroyed here, in the body, so they go before specs_, which they reference, is
// destroyed with the members.
ShellProgram::~ShellProgram() { destroyForms(); }

void ShellProgram::addMainScreen(const QString& name, MainScreenSpec spec) {
  auto owned = std::make_shared<const MainScreenSpec>(std::move(spec));
  const MainScreenSpec* stored = owned.get();
  // A shared_ptr converted to const void keeps the deleter of the spec's real type.
  specs_.push_back(std::move(owned));
  addForm(name, Factory<MainScreen>(name, stored));
}

void ShellProgram::addEntryScreen(const QString& name, EntryScreenSpec spec) {
  auto owned = std::make_shared<const EntryScreenSpec>(std::move(spec));
  const EntryScreenSpec* stored = owned.get();
  specs_.push_back(std::move(owned));
  addForm(name, Factory<EntryScreen>(name, stored));
}

void ShellProgram::addResultsScreen(const QString& name, ResultsScreenSpec spec) {
  auto owned = std::make_shared<const ResultsScreenSpec>(std::move(spec));
  const ResultsScreenSpec* stored = owned.get();
  specs_.push_back(std::move(owned));
  addForm(name, Factory<ResultsScreen>(name, stored));
}

void ShellProgram::addScreen(const QString& name, ScreenSpec spec) {
  auto owned = std::make_shared<const ScreenSpec>(std::move(spec));
  const ScreenSpec* stored = owned.get();
  specs_.push_back(std::move(owned));
  addForm(name, Factory<ShellScreen>(name, stored));
}

MainScreen* ShellProgram::mainScreen(const QString& name) {
  return qobject_cast<MainScreen*>(form(name));
}
EntryScreen* ShellProgram::entryScreen(const QString& name) {
  return qobject_cast<EntryScreen*>(form(name));
}
ResultsScreen* ShellProgram::resultsScreen(const QString& name) {
  return qobject_cast<ResultsScreen*>(form(name));
}
ShellScreen* ShellProgram::screen(const QString& name) {
  return qobject_cast<ShellScreen*>(form(name));
}

void ShellProgram::solve(platform::Form* from, const QString& results) {
  // Once the program is ending, a solve does nothing.
  if (isEnding()) return;
  ResultsScreen* screen = resultsScreen(results);
  if (!screen) {
    // A name that is not a results screen falls back to a plain change of screens.
    change(from, results);
    return;
  }
  if (from) from->hideForm();
  screen->showAndCompute();
}

int ShellProgram::run(const QString& first) {
  // A logout ends the program as "退出" would, without its questions: the screens close and
  // what the program holds is let go in order (an edition's office closes its workbooks).
  platform::EndOnSessionSignals(this, [this] { exit(); });
  show(first);
  return QApplication::exec();
}

}  // namespace shell
