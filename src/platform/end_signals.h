// Ending the program when the session asks it to: SIGTERM (a logout, a shutdown, `kill`) and
// SIGHUP (the terminal or session it runs in goes away) end it the way a normal exit does, from
// the event loop, so everything a normal exit tidies is tidied (a spreadsheet edition closes the
// workbooks its office shows, and no lock file stays beside them).
//
// The signal handler itself only writes a byte into a pipe (async-signal-safe); the event loop
// reads it and calls the program's end. The handler fires once per signal: while the program is
// ending, a second SIGTERM or SIGHUP ends it at once, as the signal's default action does, and
// removes the hidden file of a save it was writing (core/unfinished_files.h): a save cut short
// leaves the stored file whole and nothing beside it.
#pragma once

#include <QObject>
#include <functional>

namespace platform {

// From now on SIGTERM and SIGHUP call `end` from the event loop of this thread (the program's
// normal exit). `owner` keeps the watch: when `owner` goes, both signals end the program at once
// again. Calling it again replaces `end` and arms both signals anew.
void EndOnSessionSignals(QObject* owner, std::function<void()> end);

}  // namespace platform
