/*
 * Resolves the program's folder and builds its services, keeps forms in registration order and
 * creates each one on first request. It also ends the program once. The ending_ flag is set by
 * exit() or destroyForms(), and after that show() and change() stop doing anything.
 */
#include "platform/program.h"

#include <QCoreApplication>

#include "core/program_manifest.h"
#include "platform/scroll_bar_style.h"

namespace platform {

// Members initialise in declaration order, so folder_ is resolved before printer_ receives it. An
// empty folder falls back to the running executable's directory.
Program::Program(QString name, QString folder)
    : name_(std::move(name)),
      folder_(folder.isEmpty() ? QCoreApplication::applicationDirPath() : std::move(folder)),
      messages_(std::make_unique<BoxMessageService>([this] { return title(); })),
      printer_(std::make_unique<QtPrinterService>(folder_, name_)) {
  UseScrollBarsWithClearThumbs();
}

Program::~Program() { destroyForms(); }

QString Program::title() const {
  // Only the first registered form counts, and only once it exists; a blank or whitespace-only
  // caption falls through to subject().
  if (!forms_.empty() && forms_.front().form) {
    const QString caption = forms_.front().form->windowTitle().trimmed();
    if (!caption.isEmpty()) return caption;
  }
  return subject();
}

QString Program::subject() const {
  const core::manifest::Program* listed = core::manifest::FindProgram(name_.toStdString());
  // A name missing from the manifest, or listed with an empty title, yields the name itself.
  if (!listed || listed->title.empty()) return name_;
  return QString::fromUtf8(listed->title.data(), static_cast<qsizetype>(listed->title.size()));
}

void Program::destroyForms() {
  // Set before teardown, so any show() or change() triggered while forms are destroyed returns
  // nullptr.
  ending_ = true;
  // Forms go in reverse order of registration; they hold references to the program.
  while (!forms_.empty()) forms_.pop_back();
}

Program::Entry* Program::find(const QString& formName) {
  for (Entry& e : forms_) {
    if (e.name == formName) return &e;
  }
  return nullptr;
}

const Program::Entry* Program::find(const QString& formName) const {
  for (const Entry& e : forms_) {
    if (e.name == formName) return &e;
  }
  return nullptr;
}

void Program::addForm(const QString& formName, FormFactory factory) {
  // A duplicate name replaces only the factory; the entry keeps its place and any form already
  // made.
  if (Entry* e = find(formName)) {
    e->factory = std::move(factory);
    return;
  }
  forms_.push_back(Entry{formName, std::move(factory), nullptr});
}

bool Program::hasForm(const QString& formName) const { return find(formName) != nullptr; }

QStringList Program::formNames() const {
  QStringList names;
  for (const Entry& e : forms_) names << e.name;
  return names;
}

Form* Program::form(const QString& formName) {
  Entry* e = find(formName);
  if (!e) return nullptr;
  // Lazy creation: the factory runs once, on the first request for this name.
  if (!e->form) e->form = e->factory(*this);
  return e->form.get();
}

Form* Program::existingForm(const QString& formName) const {
  const Entry* e = find(formName);
  return e ? e->form.get() : nullptr;
}

Form* Program::show(const QString& formName) {
  if (ending_) return nullptr;
  Form* f = form(formName);
  if (f) f->showForm();
  return f;
}

Form* Program::change(Form* from, const QString& to) {
  if (ending_) return nullptr;
  if (from) from->hideForm();
  return show(to);
}

void Program::exit() {
  // Makes a second exit() call, including one from a form closing during this loop, do nothing.
  if (ending_) return;
  ending_ = true;
  emit ending();
  // Forms never created are skipped; created ones are hidden and closed in registration order.
  for (Entry& e : forms_) {
    if (e.form) {
      e.form->hide();
      e.form->close();
    }
  }
  if (exitHandler_) {
    exitHandler_();
  } else {
    QCoreApplication::exit(0);
  }
}

}  // namespace platform
