// A method program on the shell: the platform's Program with the program-wide state of the
// program (DataMode, FileSlot, the open slot file) and the registration of its screens.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/slot_file.h"
#include "platform/program.h"
#include "shell/control_names.h"
#include "shell/data_choice.h"
#include "shell/screen_spec.h"

namespace shell {

class EntryScreen;
class MainScreen;
class ResultsScreen;
class ShellScreen;

class ShellProgram : public platform::Program {
  Q_OBJECT
 public:
  // `name` as the deliverable ("DYNPROG"); `folder` empty: the running program's folder.
  explicit ShellProgram(QString name, QString folder = {});
  ~ShellProgram() override;

  // Screens, each created at its first showing from its spec.
  void addMainScreen(const QString& name, MainScreenSpec spec);
  void addEntryScreen(const QString& name, EntryScreenSpec spec);
  void addResultsScreen(const QString& name, ResultsScreenSpec spec);
  void addScreen(const QString& name, ScreenSpec spec);  // hints and other plain screens

  // The screens by type (created on first asking); nullptr for another kind or name.
  MainScreen* mainScreen(const QString& name);
  EntryScreen* entryScreen(const QString& name);
  ResultsScreen* resultsScreen(const QString& name);
  ShellScreen* screen(const QString& name);

  // DataMode and FileSlot with the text that names the file; 0, 0 and "0" at start.
  const DataChoice& choice() const { return choice_; }
  void setChoice(DataChoice choice) { choice_ = std::move(choice); }
  int dataMode() const { return choice_.dataMode; }
  int fileSlot() const { return choice_.fileSlot; }

  // The slot file an entry screen opened (file number 1 of the screens); nullptr when none.
  const core::SlotFile* slotFile() const { return slotFile_ ? &*slotFile_ : nullptr; }
  core::SlotFile* slotFile() { return slotFile_ ? &*slotFile_ : nullptr; }
  void setSlotFile(std::optional<core::SlotFile> file) { slotFile_ = std::move(file); }

  // Hides `from`, shows the results screen `results` and has it compute afresh.
  void solve(platform::Form* from, const QString& results);

  // Shows the first screen and runs the event loop until the program ends; SIGTERM and SIGHUP
  // end it as exit() does (platform/end_signals.h).
  int run(const QString& first = kFirstScreen);

 private:
  std::vector<std::shared_ptr<const void>> specs_;  // screens keep references into these
  DataChoice choice_{kModeNone, 0, "0"};
  std::optional<core::SlotFile> slotFile_;
};

}  // namespace shell
