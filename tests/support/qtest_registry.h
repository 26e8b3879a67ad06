// Qt Test classes of one test executable. Each *_qtest.cpp ends with
// ORC_QTEST_REGISTER(ClassName) instead of QTEST_MAIN; the shared main (qtest_main.cpp) makes
// the application and runs every registered class, or the one named first on the command line:
//   build/tests/dp_qtests                                   every class
//   build/tests/dp_qtests CargoLoadScreensTest [functions]  one class, Qt Test's own arguments
// CMake reads the ORC_QTEST_REGISTER lines to make one CTest entry per class, so keep each on
// a line of its own, at the start of the line.
#pragma once

#include <QObject>
#include <memory>

namespace orc_qtest {

using Factory = std::unique_ptr<QObject> (*)();

// Adds a class to the executable's list; the object is made only when its turn comes, after
// the application exists.
bool Register(const char* name, Factory make);

}  // namespace orc_qtest

#define ORC_QTEST_REGISTER(Class)                                                      \
  namespace {                                                                          \
  const bool orc_qtest_registered_##Class = ::orc_qtest::Register(                     \
      #Class, []() -> std::unique_ptr<QObject> { return std::make_unique<Class>(); }); \
  }
