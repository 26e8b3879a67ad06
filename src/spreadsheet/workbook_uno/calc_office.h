// One soffice of ours and our connection to it: started on a profile folder, watched (the
// user may quit it from its own menu, it may crash), and ended with its documents closed.
// Internal to the Calc workbook layer.
#pragma once

#include <sys/types.h>

#include <set>
#include <string>

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

#include "spreadsheet/workbook_uno/calc_profile.h"

namespace sheet::calc {

namespace css = com::sun::star;

// Where LibreOffice is installed (set by the build).
const std::string& OfficeFolder();

struct StartOptions {
  bool headless = false;   // no display at all: --headless, the null window plugin
  std::string workFolder;  // the office's current folder ("" leaves ours)
  ProfileSettings settings;
  int profileLock = -1;  // the profile's lock (LockProfile): it is told the office started
};

struct Office {
  Office() = default;
  Office(const Office&) = delete;
  Office& operator=(const Office&) = delete;
  // Closes every document it holds without saving (the program has asked about unsaved
  // edits before), then ends it: so it leaves no process behind. An office that does not end
  // within its grace period (a dialog of its own open, hung) is ended by force; the lock files
  // of the documents it held go then too, so none stays beside a workbook.
  ~Office();

  // The office shows `document` (a file) for editing: its lock file, if the office leaves one,
  // goes once the office has ended.
  void showing(const std::string& document);

  // Whether it still runs and answers through its connection: false once the user has quit
  // it from its own menu, it has crashed or been killed, or the connection is gone.
  bool answers() const;

  pid_t pid = 0;
  css::uno::Reference<css::uno::XComponentContext> remote;
  css::uno::Reference<css::frame::XDesktop2> desktop;
  std::string failure;  // why there is no office (a message for the user), or ""
  std::string profile;  // the profile folder it runs on

 private:
  std::set<std::string> shown_;  // the files of the documents it was asked to show
};

// Starts our soffice on `profileFolder` and connects to it; office.failure tells why not.
void StartOffice(const StartOptions& options, const std::string& profileFolder, Office& office);

}  // namespace sheet::calc
