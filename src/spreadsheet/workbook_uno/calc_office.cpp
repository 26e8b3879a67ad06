#include "spreadsheet/workbook_uno/calc_office.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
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
#include <osl/file.hxx>

#include "spreadsheet/workbook/workbook.h"

namespace sheet::calc {

using css::uno::Reference;
using css::uno::UNO_QUERY;
using rtl::OUString;

namespace {

OUString U(const std::string& s) { return OUString::fromUtf8(s.c_str()); }

std::string S(const OUString& s) {
  return rtl::OUStringToOString(s, RTL_TEXTENCODING_UTF8).getStr();
}

std::string FolderUrl(const std::string& folder) {
  OUString url;
  osl::FileBase::getFileURLFromSystemPath(U(std::filesystem::absolute(folder).string()), url);
  return S(url);
}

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

}  // namespace

const std::string& OfficeFolder() {
  static const std::string folder = ORC_LO_FOLDER;
  return folder;
}

Office::~Office() {
  if (desktop.is()) {
    try {
      // Documents closed by us go without a question (the program asked before it ended)
      // and take their lock files with them; terminate() alone would leave a modified one
      // waiting behind the office's own "save changes?" until we end it by force.
      Reference<css::container::XEnumerationAccess> components = desktop->getComponents();
      Reference<css::container::XEnumeration> each =
          components.is() ? components->createEnumeration() : nullptr;
      while (each.is() && each->hasMoreElements()) {
        Reference<css::util::XCloseable> document(each->nextElement(), UNO_QUERY);
        try {
          if (document.is()) document->close(true);
        } catch (const css::uno::Exception&) {
        }
      }
      desktop->terminate();
    } catch (const css::uno::Exception&) {
    }
  }
  if (pid > 0) {
    // Give it a moment to end by itself, then end it.
    for (int i = 0; i < 50; ++i) {
      if (waitpid(pid, nullptr, WNOHANG) == pid) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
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
  office.profile = profileFolder;
  const std::string soffice = OfficeFolder() + "/program/soffice.bin";
  if (access(soffice.c_str(), X_OK) != 0) {
    office.failure = NoSpreadsheetMessage();
    return;
  }
  // A pipe of this office's own, also when one process runs two or starts one again.
  static std::atomic<int> offices{0};
  const std::string pipe = "orc_calc_" + std::to_string(getpid()) + "_" + std::to_string(++offices);
  const std::string profile = "-env:UserInstallation=" + FolderUrl(profileFolder);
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
  } catch (const css::uno::Exception&) {
    office.failure = NoSpreadsheetMessage();
  }
}

}  // namespace sheet::calc
