#include "spreadsheet/workbook_uno/calc_office.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <cppuhelper/bootstrap.hxx>

#include "spreadsheet/workbook/workbook.h"
#include "spreadsheet/workbook_uno/calc_documents.h"
#include "spreadsheet/workbook_uno/calc_lock_files.h"

namespace sheet::calc {

using css::uno::Reference;
using css::uno::UNO_QUERY;
using rtl::OUString;

namespace {

// Our environment for the office, with its file locking off and, unless the user chose one,
// the window plugin for a display (gen) or for none (svp).
std::vector<std::string> OfficeEnvironment(bool headless) {
  std::vector<std::string> environment;
  bool pluginChosen = false;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text(*entry);
    if (text.starts_with("SAL_ENABLE_FILE_LOCKING=")) continue;
    if (text.starts_with("SAL_USE_VCLPLUGIN=")) pluginChosen = true;
    environment.emplace_back(text);
  }
  environment.emplace_back("SAL_ENABLE_FILE_LOCKING=0");
  if (!pluginChosen) {
    environment.push_back(std::string("SAL_USE_VCLPLUGIN=") + (headless ? "svp" : "gen"));
  }
  return environment;
}

// How long an office has to answer our closing of its documents, and then to end by itself.
constexpr auto kAnswerGrace = std::chrono::seconds(10);
constexpr auto kEndGrace = std::chrono::seconds(5);

// The closing of an office's documents, on a thread of its own: an office that no longer
// answers (hung, stopped) holds that thread until it is ended, never the end itself.
struct Closing {
  std::mutex mutex;
  bool done = false;
  std::vector<std::string> documents;  // the files of the documents it held
};

void CloseEverything(const Reference<css::frame::XDesktop2>& desktop, Closing& closing) {
  std::vector<std::string> documents;
  try {
    // Documents closed by us go without a question (the program asked before it ended)
    // and take their lock files with them; terminate() alone would leave a modified one
    // waiting behind the office's own "save changes?" until we end it by force.
    Reference<css::container::XEnumerationAccess> components = desktop->getComponents();
    Reference<css::container::XEnumeration> each =
        components.is() ? components->createEnumeration() : nullptr;
    while (each.is() && each->hasMoreElements()) {
      const css::uno::Any element = each->nextElement();
      Reference<css::frame::XModel> model(element, UNO_QUERY);
      try {
        // Also one saved under another name since it was opened.
        if (model.is()) documents.push_back(SystemPath(model->getURL()));
      } catch (const css::uno::Exception&) {
      }
      Reference<css::util::XCloseable> document(element, UNO_QUERY);
      try {
        if (document.is()) document->close(true);
      } catch (const css::uno::Exception&) {
      }
    }
    desktop->terminate();
  } catch (const css::uno::Exception&) {
  }
  std::lock_guard<std::mutex> lock(closing.mutex);
  closing.documents = std::move(documents);
  closing.done = true;
}

// Our end of the connection may write to an office that has just ended (ended as asked, crashed,
// killed): a call, or the release of a reference the program still held. That write must fail
// as the lost connection it is, which the layer handles, never end the program by the kernel's
// SIGPIPE. A program that handles SIGPIPE itself keeps its handler.
void IgnoreBrokenPipes() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct sigaction current {};
    if (sigaction(SIGPIPE, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
  });
}

}  // namespace

const std::string& OfficeFolder() {
  static const std::string folder = ORC_LO_FOLDER;
  return folder;
}

Office::~Office() {
  auto closing = std::make_shared<Closing>();
  std::thread closer;
  if (desktop.is()) {
    closer = std::thread([closing, desktop = desktop] { CloseEverything(desktop, *closing); });
  } else {
    closing->done = true;
  }
  if (pid > 0) {
    // It ends by itself once its documents are closed; one that does not is ended.
    const auto start = std::chrono::steady_clock::now();
    std::optional<std::chrono::steady_clock::time_point> closed;
    bool ended = false;
    while (!ended) {
      ended = waitpid(pid, nullptr, WNOHANG) == pid;
      const auto now = std::chrono::steady_clock::now();
      {
        std::lock_guard<std::mutex> lock(closing->mutex);
        if (closing->done && !closed) closed = now;
      }
      if (ended || now > (closed ? *closed + kEndGrace : start + kAnswerGrace)) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!ended) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
  // With the office gone, a call it never answered returns: its connection has ended.
  if (closer.joinable()) closer.join();
  if (pid <= 0) return;
  // What the office held and could not let go of (ended by force, or it crashed earlier) left
  // its lock files; the profile is still ours, so no other office can hold them.
  std::vector<std::string> held(shown_.begin(), shown_.end());
  held.insert(held.end(), closing->documents.begin(), closing->documents.end());
  RemoveLocksLeftOn(held, profile);
}

void Office::showing(const std::string& document) {
  shown_.insert(std::filesystem::absolute(document).string());
}

bool Office::answers() const {
  if (pid <= 0 || !desktop.is()) return false;
  // Ended (quit from its menu, crashed, killed): seen without reaping it, which ~Office does.
  siginfo_t info{};
  if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
      info.si_pid == pid) {
    return false;
  }
  try {
    // A terminated desktop, or a connection whose other end is gone, throws.
    desktop->getCurrentFrame();
  } catch (const css::uno::Exception&) {
    return false;
  }
  return true;
}

void StartOffice(const StartOptions& options, const std::string& profileFolder, Office& office) {
  IgnoreBrokenPipes();
  office.profile = profileFolder;
  const std::string soffice = OfficeFolder() + "/program/soffice.bin";
  if (access(soffice.c_str(), X_OK) != 0) {
    office.failure = NoSpreadsheetMessage();
    return;
  }
  // A pipe of this office's own, also when one process runs two or starts one again.
  static std::atomic<int> offices{0};
  const std::string pipe = "orc_calc_" + std::to_string(getpid()) + "_" + std::to_string(++offices);
  const std::string profile = "-env:UserInstallation=" + S(FileUrl(profileFolder));
  const std::string accept = "--accept=pipe,name=" + pipe + ";urp;StarOffice.ComponentContext";
  // Everything the child needs is made before the fork: between fork and exec a child of a
  // threaded process may only make async-signal-safe calls (no allocation, no setenv).
  std::vector<const char*> args = {soffice.c_str(), profile.c_str(), accept.c_str(),
                                   "--norestore",   "--nologo",      "--nodefault",
                                   "--nolockcheck", "--invisible"};
  if (options.headless) args.push_back("--headless");
  args.push_back(nullptr);
  const std::vector<std::string> environment = OfficeEnvironment(options.headless);
  std::vector<const char*> envp;
  for (const std::string& entry : environment) envp.push_back(entry.c_str());
  envp.push_back(nullptr);
  const char* workFolder = options.workFolder.empty() ? nullptr : options.workFolder.c_str();
  const auto spawn = [&]() -> pid_t {
    WriteProfileSettings(profileFolder, OfficeFolder(), options.settings);
    const pid_t child = fork();
    if (child == 0) {
      // Ends with us, whatever way we end.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      // Its current folder is where relative names and its dialogs start.
      if (workFolder && chdir(workFolder) != 0) {
        // Stays in ours.
      }
      execve(args[0], const_cast<char* const*>(args.data()), const_cast<char* const*>(envp.data()));
      _exit(127);
    }
    return child;
  };
  // Every lock file this office takes is newer (calc_lock_files.h).
  const auto started = std::chrono::system_clock::now();
  pid_t& pid = office.pid;
  pid = spawn();
  if (pid < 0) {
    pid = 0;
    office.failure = NoSpreadsheetMessage();
    return;
  }
  int restarts = 0;
  try {
    // The office's own bootstrap file names its type and service registries.
    const std::string bootstrap =
        "vnd.sun.star.pathname:" + OfficeFolder() + "/program/fundamentalrc";
    setenv("URE_BOOTSTRAP", bootstrap.c_str(), 0);
    Reference<css::uno::XComponentContext> local = cppu::defaultBootstrap_InitialComponentContext();
    Reference<css::bridge::XUnoUrlResolver> resolver = css::bridge::UnoUrlResolver::create(local);
    const OUString url = U("uno:pipe,name=" + pipe + ";urp;StarOffice.ComponentContext");
    for (int attempt = 0; attempt < 300 && !office.remote.is(); ++attempt) {
      try {
        office.remote.set(resolver->resolve(url), UNO_QUERY);
      } catch (const css::uno::Exception&) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
          // A fresh profile makes soffice set it up and ask to be started again (exit 81).
          const bool restart = WIFEXITED(status) && WEXITSTATUS(status) == 81 && restarts++ < 2;
          pid = restart ? spawn() : 0;
          if (pid <= 0) {
            pid = 0;
            office.failure = NoSpreadsheetMessage();
            return;
          }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    }
    if (!office.remote.is()) {
      office.failure = NoSpreadsheetMessage();
      return;
    }
    office.desktop = css::frame::Desktop::create(office.remote);
    NoteProfileOffice(options.profileLock, {pid, started});
  } catch (const css::uno::Exception&) {
    office.failure = NoSpreadsheetMessage();
  }
}

}  // namespace sheet::calc
