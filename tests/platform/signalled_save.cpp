// A program saving a slot file when its session ends it twice, for EndSignalsTest: the first
// SIGTERM asks it to end once the save is done; the second, arriving part-way through the save,
// ends it at once. The second is sent from the moment the save's hidden file outgrows the file-
// size limit given (SIGXFSZ), so it always comes while that file is being written.
//   signalled-save FILE LIMIT
// Exits with 3 when the save ran to its end (the second signal did not end it).
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/slot_file.h"
#include "platform/end_signals.h"

namespace {

extern "C" void SecondSignal(int) { raise(SIGTERM); }

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: signalled-save FILE LIMIT\n");
    return 2;
  }
  platform::EndOnSessionSignals(&app, [&app] { app.quit(); });
  core::SlotError error;
  std::optional<core::SlotFile> file = core::SlotFile::Open(argv[1], &error);
  if (!file) {
    std::fprintf(stderr, "signalled-save: %s\n", error.message.c_str());
    return 2;
  }
  std::vector<std::pair<int, core::Record>> records{{1, {" 9", "", "新的题目", "0", ""}}};
  for (int k = 2; k <= 400; ++k) records.push_back({k, {std::to_string(k), "1", "2", "3", "4"}});
  // The first: the program is to end after the save, from its event loop.
  raise(SIGTERM);
  signal(SIGXFSZ, SecondSignal);
  rlimit cap{};
  getrlimit(RLIMIT_FSIZE, &cap);
  cap.rlim_cur = std::stoul(argv[2]);
  setrlimit(RLIMIT_FSIZE, &cap);
  file->Write(records);
  return 3;
}
