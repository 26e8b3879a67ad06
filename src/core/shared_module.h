// A shared library loaded at its first use instead of at program start: a program that never
// needs what the library brings (printing, speech, music, the spreadsheet application) never
// maps it, nor the libraries it pulls in, and starts faster for it.
//
// A module is built into the program folder and exports C functions (factories that make the
// objects behind a service). It is looked for in a list of folders, loaded once, and stays
// loaded for the life of the program, so the objects it made never outlive their code. Module
// and program are built together by the same build: the factories' C++ types are shared.
#pragma once

#include <string>
#include <vector>

namespace core {

class SharedModule {
 public:
  // `fileName` as built ("orc_print_module.so"); looked for in `folders`, in order.
  explicit SharedModule(std::string fileName, std::vector<std::string> folders = DefaultFolders());
  SharedModule(const SharedModule&) = delete;
  SharedModule& operator=(const SharedModule&) = delete;

  // The C function `symbol` of the module, loaded at the first call; nullptr when the module
  // is missing, does not load or lacks the function, and then problem() says which, for the
  // user. Tried once: a module that failed stays failed.
  void* resolve(const char* symbol);
  template <class Function>
  Function function(const char* symbol) {
    return reinterpret_cast<Function>(resolve(symbol));
  }
  const std::string& problem() const { return problem_; }
  bool loaded() const { return handle_ != nullptr; }

  // The running program's folder, then the folders AlsoSearch added.
  static std::vector<std::string> DefaultFolders();
  // Test, benchmark and build-tool executables, built outside the program folder, add the
  // build's program folder here. A program loads modules only from its own folder: a copied
  // or installed program never loads a module of another build.
  static void AlsoSearch(const std::string& folder);

 private:
  std::string fileName_;
  std::vector<std::string> folders_;
  std::string path_;
  void* handle_ = nullptr;
  bool tried_ = false;
  std::string problem_;
};

}  // namespace core
