// The main of every Qt Test executable: one application, then each registered test class in
// turn (QTest::qExec), or only the class named by the first argument. The exit code is
// non-zero when any class has a failure, or when the named class is not registered.
#include <QApplication>
#include <QtTest>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/service_module.h"
#include "support/qtest_registry.h"

namespace orc_qtest {
namespace {

struct Entry {
  std::string name;
  Factory make;
};

std::vector<Entry>& Registry() {
  static std::vector<Entry> entries;
  return entries;
}

const Entry* Find(const std::string& name) {
  for (const Entry& entry : Registry()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace

bool Register(const char* name, Factory make) {
  Registry().push_back({name, make});
  return true;
}

}  // namespace orc_qtest

int main(int argc, char** argv) {
  QApplication app(argc, argv);  // takes Qt's own options out of argv
  app.setAttribute(Qt::AA_Use96Dpi, true);
  // Built in build/tests: the service modules stand in the program folder.
  platform::ServiceModule::AlsoSearch(QStringLiteral(ORC_PROGRAM_DIR));

  std::vector<const orc_qtest::Entry*> selected;
  std::vector<char*> args{argv[0]};
  int first = 1;
  if (argc > 1 && argv[1][0] != '-') {
    const orc_qtest::Entry* entry = orc_qtest::Find(argv[1]);
    if (!entry) {
      std::fprintf(stderr, "%s: no test class %s; the classes are:\n", argv[0], argv[1]);
      for (const orc_qtest::Entry& e : orc_qtest::Registry()) {
        std::fprintf(stderr, "  %s\n", e.name.c_str());
      }
      return 2;
    }
    selected.push_back(entry);
    first = 2;
  } else {
    for (const orc_qtest::Entry& entry : orc_qtest::Registry()) selected.push_back(&entry);
  }
  for (int i = first; i < argc; ++i) args.push_back(argv[i]);

  int failedClasses = 0;
  for (const orc_qtest::Entry* entry : selected) {
    std::unique_ptr<QObject> test = entry->make();
    if (QTest::qExec(test.get(), static_cast<int>(args.size()), args.data()) != 0) {
      ++failedClasses;
    }
  }
  return failedClasses == 0 ? 0 : 1;
}
