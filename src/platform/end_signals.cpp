#include "platform/end_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

namespace platform {

namespace {

constexpr int kSessionSignals[] = {SIGTERM, SIGHUP};

// The pipe from the handler to the event loop, made once and kept for the whole run: a handler
// may write into it at any moment, from any thread.
int pipeEnds[2] = {-1, -1};

extern "C" void WriteSignalByte(int) {
  const int saved = errno;
  const char byte = 1;
  if (write(pipeEnds[1], &byte, 1) < 0) {
    // The pipe is full: the event loop has a byte to read already.
  }
  errno = saved;
}

void SetHandler(void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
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
    SetHandler(SIG_DFL, 0);
  });
  current = watch;
  // Once per signal: a second one, while the program ends, ends it at once.
  SetHandler(WriteSignalByte, SA_RESTART | SA_RESETHAND);
}

}  // namespace platform
