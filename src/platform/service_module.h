// A module library that holds the Qt-backed side of a platform service (printing, speech,
// music), loaded at the service's first use instead of at program start: a program that never
// prints, speaks or plays music never loads Qt PrintSupport, TextToSpeech or Multimedia and
// the libraries they pull in, and every program starts faster for it.
//
// A module is a shared library built into the program folder (ORC_PROGRAM_DIR) and exports
// one C factory function that returns a new service object (the caller owns it). Modules are
// loaded as every module of the suite is (core/shared_module.h, which the spreadsheet
// application's module uses too): found in a list of folders, loaded once, never unloaded.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "core/shared_module.h"

namespace platform {

class ServiceModule {
 public:
  // `fileName` as built ("orc_print_module.so"); looked for in `folders`, in order.
  ServiceModule(QString fileName, QStringList folders = DefaultFolders());

  // The C function `symbol` of the module, loaded at the first call; nullptr when the module
  // is missing, does not load or lacks the function, and then problem() says which, for the
  // user. Tried once: a module that failed stays failed.
  template <class Function>
  Function factory(const char* symbol) {
    return reinterpret_cast<Function>(resolve(symbol));
  }
  // A new object from the module's factory `symbol` (a `Service* ()` function); nullptr when
  // there is no factory (see problem()) or the factory makes none.
  template <class Service>
  std::unique_ptr<Service> make(const char* symbol) {
    const auto create = factory<Service* (*)()>(symbol);
    return std::unique_ptr<Service>(create ? create() : nullptr);
  }
  const QString& problem() const { return problem_; }
  bool loaded() const { return module_.loaded(); }

  // The running program's folder, then the folders AlsoSearch added.
  static QStringList DefaultFolders();
  // Test and benchmark executables, built outside the program folder, add the build's
  // program folder here. A program loads modules only from its own folder: a copied or
  // installed program never loads a module of another build.
  static void AlsoSearch(const QString& folder);

 private:
  QFunctionPointer resolve(const char* symbol);

  core::SharedModule module_;
  QString problem_;
};

// The one object a service makes from its module's factory `symbol`, made at the first get():
// the module is loaded then, and a module or factory that failed is not tried again.
template <class Service>
class ModuleObject {
 public:
  ModuleObject(QString fileName, QStringList folders, const char* symbol)
      : module_(std::move(fileName), std::move(folders)), symbol_(symbol) {}

  // The object; nullptr when the module or its factory failed (see problem()).
  Service* get() {
    if (!made_) {
      made_ = true;
      object_ = module_.make<Service>(symbol_);
    }
    return object_.get();
  }
  bool made() const { return made_; }  // get() has been called
  const QString& problem() const { return module_.problem(); }
  bool loaded() const { return module_.loaded(); }

 private:
  ServiceModule module_;
  const char* symbol_;
  std::unique_ptr<Service> object_;
  bool made_ = false;
};

}  // namespace platform
