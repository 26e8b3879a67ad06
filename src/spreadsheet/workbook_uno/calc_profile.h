// The suite's own LibreOffice profile: which folder a program's office uses, and the settings
// our office starts with, written into the profile's settings file before each start (an
// office reads them only as it starts). Internal to the Calc workbook layer.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace sheet::calc {

// What the office is told before it starts.
struct ProfileSettings {
  // The user interface language ("zh-CN"); empty: the office's own choice.
  std::string uiLanguage;
  // The office's working folder as a file URL (the folder its Open and Save As dialogs start
  // in); empty: left as it is.
  std::string workFolderUrl;
};

// The profile folders our programs may use, in the order they are taken: `base`, then base-2,
// base-3 ... base-16.
std::vector<std::string> ProfileFolders(const std::string& base);

// Takes the first profile folder that no other program of ours is using (ProfileFolders). Two
// offices never share a profile (a second soffice on a profile in use hands its work to the
// first and ends). The folder stays locked while `lock` is open (the lock ends with our process
// whatever way it ends; our office, a child of the program, ends with it too). Returns the
// folder, or "" with no lock.
std::string LockProfile(const std::string& base, int& lock);

// The office a program of ours runs on its profile: its process, and a moment just before it
// was started (every lock file it takes is newer).
struct ProfileOffice {
  pid_t pid = 0;
  std::chrono::system_clock::time_point started;
};

// Notes in the profile's lock file, held as `lock` (LockProfile), the office now started there:
// its pid, that moment, and when its process started (which tells it from a later process that
// took the pid after it ended).
void NoteProfileOffice(int lock, const ProfileOffice& office);

// What uses a profile folder now: no program of ours (idle: `lock` then holds the folder as
// LockProfile does, so that no office of ours starts on it meanwhile; -1 when the folder or its
// lock file is missing), or a program of ours with the office it runs there, if the process
// noted there still runs (the same process, not another one under its pid).
struct ProfileUse {
  bool idle = false;
  std::optional<ProfileOffice> office;
};
ProfileUse ProbeProfile(const std::string& folder, int& lock);

// Writes `settings` into the profile's settings file (user/registrymodifications.xcu),
// replacing what an earlier start set there, and creates the file when a fresh profile has
// none. Also marks the profile as already used with the installed office version (see the
// .cpp). `officeFolder` is where LibreOffice is installed.
void WriteProfileSettings(const std::string& profileFolder, const std::string& officeFolder,
                          const ProfileSettings& settings);

// One setting as the settings file holds it: the item for `path` with property `name`.
struct ProfileItem {
  std::string path;  // "/org.openoffice.Office.Linguistic/General"
  std::string name;  // "UILocale"
  std::string value;
};

// The settings file's text with each item set to its value (an item of the same path and name
// replaced, one missing added); `text` empty: a new settings file holding the items.
std::string WithProfileItems(std::string text, const std::vector<ProfileItem>& items);

}  // namespace sheet::calc
