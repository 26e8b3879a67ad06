#include "platform/end_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

#include "core/unfinished_files.h"

namespace platform {

namespace {

constexpr int kSessionSignals[] = {SIGTERM, SIGHUP};

// The pipe from the handler to the event loop, made once and kept for the whole run: a handler
// may write into it at any moment, from any thread.
int pipeEnds[2] = {-1, -1};

// Per signal: whether it came once already since the watch was armed.
volatile sig_atomic_t asked[NSIG] = {};

// Ends the program at once, as the signal's default action does, without leaving the hidden
// file of a save it was writing.
extern "C" void EndAtOnce(int signal) {
  core::RemoveUnfinishedFiles();
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  // Pending while this handler runs; delivered, with its default action, as it returns.
  raise(signal);
}

// The first signal asks the event loop to end the program; a second one ends it at once.
extern "C" void WriteSignalByte(int signal) {
  if (asked[signal]) {
    EndAtOnce(signal);
    return;
  }
  asked[signal] = 1;
  const int saved = errno;
  const char byte = 1;
  if (write(pipeEnds[1], &byte, 1) < 0) {
    // The pipe is full: the event loop has a byte to read already.
  }
  errno = saved;
}

void SetHandler(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kSessionSignals) sigaction(signal, &action, nullptr);
}

// The watch on the pipe's read end; a new call replaces it.
QSocketNotifier* current = nullptr;

}  // namespace

void EndOnSessionSignals(QObject* owner, std::function<void()> end) {
  // Close-on-exec: a program started from here (our office) never holds the pipe.
  if (pipeEnds[0] < 0 && pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  delete current;
  auto* watch = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, owner);
  QObject::connect(watch, &QSocketNotifier::activated, watch, [end = std::move(end)] {
    char bytes[16];
    while (read(pipeEnds[0], bytes, sizeof bytes) > 0) {
    }
    end();
  });
  // With the watch gone, nothing would read the pipe: the signals end the program again.
  QObject::connect(watch, &QObject::destroyed, [watch] {
    if (current != watch) return;
    current = nullptr;
    SetHandler(EndAtOnce);
  });
  current = watch;
  // Once per signal: a second one, while the program ends, ends it at once.
  for (const int signal : kSessionSignals) asked[signal] = 0;
  SetHandler(WriteSignalByte);
}

}  // namespace platform
