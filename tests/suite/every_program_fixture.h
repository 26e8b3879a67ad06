// What the screen tests over every program of programs.manifest share: a program's screens by
// name, the records of a slot description, one test row per program, the two screen sizes,
// screenshots, and the program started on a fresh folder, its walk to a results screen taken
// from a manifest example.
#pragma once

#include <QDir>
#include <QLineEdit>
#include <QSize>
#include <QString>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/program_manifest.h"
#include "core/slot_file.h"
#include "platform/screen_fit.h"
#include "platform/typing_boxes.h"
#include "spreadsheet/workbook/memory_workbook.h"
#include "support/program_screens.h"
#include "support/screens_test_support.h"
#include "support/slot_test_support.h"

namespace everyprogram {

namespace fs = std::filesystem;
using program_screens::ProgramScreens;

inline const ProgramScreens* ScreensOf(const QString& name) {
  for (const ProgramScreens& program : program_screens::AllProgramScreens()) {
    if (QString::fromUtf8(program.name) == name) return &program;
  }
  return nullptr;
}

// The records of an example's slot (or boxes) description.
inline std::vector<std::pair<int, core::Record>> RecordsOf(const core::manifest::Example& example) {
  return slot_test::ReadDescription(fs::path(ORC_SOURCE_DIR) / example.description);
}

// The two screens the checks run on; a ScreenSize keeps one set while it lives.
inline constexpr QSize kScreens[] = {QSize(1280, 800), QSize(1024, 768)};
struct ScreenSize {
  explicit ScreenSize(QSize size) { platform::SetAvailableScreenSizeForTesting(size); }
  ~ScreenSize() { platform::SetAvailableScreenSizeForTesting(std::nullopt); }
  ScreenSize(const ScreenSize&) = delete;
  ScreenSize& operator=(const ScreenSize&) = delete;
};
inline QString SizeName(QSize size) {
  return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// A name an example's walk gives, or `otherwise` where it names none ("" or "-": the shell's
// own).
inline QString WalkName(std::string_view given, const QString& otherwise) {
  return given.empty() || given == "-" ? otherwise : QString::fromUtf8(given);
}

// The program's largest problem of each kind, else its first shipped example of that kind.
inline std::vector<const core::manifest::Example*> DataOf(const core::manifest::Program& program,
                                                          core::manifest::ExampleKind kind) {
  std::vector<const core::manifest::Example*> data;
  std::vector<std::string_view> files;
  const auto add = [&](const core::manifest::Example& example) {
    if (example.kind != kind) return;
    for (std::string_view file : files) {
      if (file == example.shippedFile) return;
    }
    files.push_back(example.shippedFile);
    data.push_back(&example);
  };
  for (const core::manifest::Example& example : program.largest) add(example);
  for (const core::manifest::Example& example : program.examples) add(example);
  return data;
}

// The form of the program shown now, of type T; nullptr when none is.
template <class T>
T* ShownForm(shell::ShellProgram& program) {
  for (const QString& name : program.formNames()) {
    if (auto* form = qobject_cast<T*>(program.form(name)); form && form->isVisible()) return form;
  }
  return nullptr;
}

// Types far beyond any limit into `box` ("x1" where the box takes no such number).
inline void TypeFarOut(QLineEdit* box) {
  for (const QString& typed : {QStringLiteral("1E300"), QStringLiteral("x1")}) {
    shelltest::Type(box, typed);
    if (box->text() == typed) return;
  }
}

// Whether a student can type into `box`: a box of the scrolled grid where the grid shows it
// once scrolled.
inline bool Typable(shell::EntryScreen* entry, QLineEdit* box) {
  QWidget* area = entry->panel()->isAncestorOf(box) ? entry->panel() : entry->content();
  return platform::TakesTyping(box, area);
}

class EveryProgramFixture : public screenstest::ProgramScreensTest {
 protected:
  std::shared_ptr<sheet::MemoryWorkbookApp> app_;

  // One row per program the manifest lists with screens.
  static void programRows() {
    QTest::addColumn<QString>("name");
    for (const ProgramScreens& program : program_screens::AllProgramScreens()) {
      QTest::newRow(std::string(program.name).c_str()) << QString::fromUtf8(program.name);
    }
  }

  // With ORC_SCREENSHOT_DIR set, saves the screen's window as NAME_<screen><suffix>.png there.
  static void saveScreenshot(const QString& name, QWidget* screen, const QString& suffix) {
    const QString dirName = qEnvironmentVariable("ORC_SCREENSHOT_DIR");
    if (dirName.isEmpty()) return;
    QDir out(dirName);
    QVERIFY(out.mkpath(QStringLiteral(".")));
    const QString file = name + QLatin1Char('_') + screen->objectName() + suffix + ".png";
    QVERIFY2(screen->window()->grab().save(out.filePath(file)), qPrintable(file));
  }

  // The program on a fresh folder (an edition on a fresh in-memory workbook application);
  // `example`'s walk (the shell's own names where it names none) leads to its results screen,
  // its first golden page where it names one.
  void startProgram(const QString& name, const core::manifest::Example* example = nullptr) {
    const ProgramScreens* screens = ScreensOf(name);
    QVERIFY(screens);
    app_ = std::make_shared<sheet::MemoryWorkbookApp>();
    auto app = app_;
    screenstest::ProgramUnderTest under{
        name, name, [screens, app](shell::ShellProgram& p) { screens->addScreens(p, app); },
        screens->firstScreen};
    if (example) {
      under.entryScreen = WalkName(example->walk.entryScreen, under.entryScreen);
      under.okButton = WalkName(example->walk.okButton, under.okButton);
      under.solveButton = WalkName(example->walk.solveButton, under.solveButton);
      if (!example->goldens.empty()) {
        under.resultsScreen = QString::fromUtf8(example->goldens.front().screen);
      }
    }
    start(under);
  }

  void stopProgram() {
    stop();
    app_.reset();
  }

  // Stores the program's slot data: its largest problems, and its shipped examples whose
  // files these leave free.
  void storeData(const core::manifest::Program& program) {
    for (const core::manifest::Example* example :
         DataOf(program, core::manifest::ExampleKind::kSlot)) {
      storeFile(QString::fromUtf8(example->shippedFile), RecordsOf(*example));
    }
  }
};

}  // namespace everyprogram
