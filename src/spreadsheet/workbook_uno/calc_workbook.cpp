#include "spreadsheet/workbook_uno/calc_workbook.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string_view>
#include <thread>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangesQuery.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <osl/file.hxx>
#include <rtl/ustring.hxx>

#include "spreadsheet/workbook/memory_workbook.h"

namespace sheet {

namespace css = com::sun::star;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using rtl::OUString;
using rtl::OUStringToOString;

namespace {

// Where LibreOffice is installed (set by the build); the office binary, its registry and its
// bootstrap file are found below it.
const std::string kOfficeFolder = ORC_LO_FOLDER;
const std::string kSofficeBin = kOfficeFolder + "/program/soffice.bin";

OUString U(const std::string& s) { return OUString::fromUtf8(s.c_str()); }
std::string S(const OUString& s) { return OUStringToOString(s, RTL_TEXTENCODING_UTF8).getStr(); }

OUString FileUrl(const std::string& path) {
  OUString url;
  osl::FileBase::getFileURLFromSystemPath(U(std::filesystem::absolute(path).string()), url);
  return url;
}

css::beans::PropertyValue Property(const char* name, const css::uno::Any& value) {
  css::beans::PropertyValue p;
  p.Name = OUString::createFromAscii(name);
  p.Value = value;
  return p;
}

css::uno::Sequence<css::beans::PropertyValue> Props(
    const std::vector<css::beans::PropertyValue>& v) {
  return css::uno::Sequence<css::beans::PropertyValue>(v.data(), static_cast<sal_Int32>(v.size()));
}

// Calc opens any file as text if it must; such a file is no workbook.
bool IsTextImport(const Reference<css::lang::XComponent>& document) {
  Reference<css::frame::XModel> model(document, UNO_QUERY);
  if (!model.is()) return false;
  const auto args = model->getArgs();
  for (sal_Int32 i = 0; i < args.getLength(); ++i) {
    OUString filter;
    if (args[i].Name == "FilterName" && (args[i].Value >>= filter)) {
      return filter.startsWith("Text") || filter.indexOf("csv") >= 0;
    }
  }
  return false;
}

std::string CellText(const css::uno::Any& value) {
  double number = 0;
  if (value >>= number) {
    CellValue cell;
    cell.isNumber = true;
    cell.number = number;
    return CellValueText(cell);
  }
  OUString text;
  if (value >>= text) return S(text);
  return "";
}

// The data array gives a cell whose value is an error no value at all, as if it were empty:
// each such cell of `range` (its top left cell at sheet row `row`, column `column`, `columns`
// wide) gets its error text as Calc shows it ("#DIV/0!", "Err:502") instead.
void ReadErrorTexts(const Reference<css::sheet::XSpreadsheet>& sheet,
                    const Reference<css::table::XCellRange>& range, int row, int column,
                    int columns, std::vector<std::string>& texts) {
  Reference<css::sheet::XCellRangesQuery> query(range, UNO_QUERY_THROW);
  const Reference<css::sheet::XSheetCellRanges> errors =
      query->queryFormulaCells(css::sheet::FormulaResult::ERROR);
  if (!errors.is()) return;
  const auto addresses = errors->getRangeAddresses();
  for (sal_Int32 k = 0; k < addresses.getLength(); ++k) {
    const css::table::CellRangeAddress& a = addresses[k];
    for (sal_Int32 r = a.StartRow; r <= a.EndRow; ++r) {
      for (sal_Int32 c = a.StartColumn; c <= a.EndColumn; ++c) {
        const long i = r - (row - 1);
        const long j = c - (column - 1);
        const size_t at = static_cast<size_t>(i * columns + j);
        if (i < 0 || j < 0 || j >= columns || at >= texts.size()) continue;
        Reference<css::text::XTextRange> cell(sheet->getCellByPosition(c, r), UNO_QUERY_THROW);
        texts[at] = S(cell->getString());
      }
    }
  }
}

// A formula whose value is the error value `error` and that an Excel 97 workbook keeps: Calc
// holds an error value only as a formula's result, and stores a formula that holds an error
// constant ("=#DIV/0!") as "=NA()". Empty for #NULL! and #NAME?: the formulas that give them
// in Calc (an unknown name, an empty intersection) are stored as "=NA()" too, or give another
// error.
std::string ErrorFormula(const std::string& error) {
  // clang-format off
  static const std::map<std::string, std::string> kFormulas = {
      {"#DIV/0!", "=1/0"},
      {"#VALUE!", "=\"a\"+1"},
      {"#REF!",   "=INDIRECT(\"#\")"},
      {"#NUM!",   "=1E300*1E300"},
      {"#N/A",    "=NA()"},
  };
  // clang-format on
  const auto it = kFormulas.find(error);
  return it == kFormulas.end() ? "" : it->second;
}

// Store properties for an Excel 97 workbook that replaces the file.
css::uno::Sequence<css::beans::PropertyValue> ExcelStoreProps() {
  return Props({Property("FilterName", css::uno::Any(U("MS Excel 97"))),
                Property("Overwrite", css::uno::Any(true))});
}

class CalcWorkbook : public Workbook {
 public:
  CalcWorkbook(Reference<css::lang::XComponent> document, Reference<css::sheet::XSpreadsheet> sheet,
               bool closeWhenDropped, std::string path, std::string copy)
      : document_(std::move(document)),
        sheet_(std::move(sheet)),
        closeWhenDropped_(closeWhenDropped),
        path_(std::move(path)),
        copy_(std::move(copy)) {}
  ~CalcWorkbook() override {
    if (closeWhenDropped_) close();
  }

  CellBlock read(int row, int column, int rows, int columns) override {
    if (!sheet_.is() || rows < 1 || columns < 1) return CellBlock(row, column, 0, 0, {});
    std::vector<std::string> texts(static_cast<size_t>(rows) * static_cast<size_t>(columns));
    try {
      const Reference<css::table::XCellRange> range =
          sheet_->getCellRangeByPosition(column - 1, row - 1, column + columns - 2, row + rows - 2);
      Reference<css::sheet::XCellRangeData> data(range, UNO_QUERY_THROW);
      const auto array = data->getDataArray();
      for (int i = 0; i < rows && i < array.getLength(); ++i) {
        for (int j = 0; j < columns && j < array[i].getLength(); ++j) {
          texts[static_cast<size_t>(i * columns + j)] = CellText(array[i][j]);
        }
      }
      ReadErrorTexts(sheet_, range, row, column, columns, texts);
    } catch (const css::uno::Exception&) {
      // Outside the sheet: the cells read as empty.
    }
    return CellBlock(row, column, rows, columns, std::move(texts));
  }

  void write(int row, int column, const std::string& text) override {
    if (!sheet_.is() || row < 1 || column < 1) return;
    try {
      Reference<css::text::XTextRange> cell(sheet_->getCellByPosition(column - 1, row - 1),
                                            UNO_QUERY_THROW);
      cell->setString(U(text));
    } catch (const css::uno::Exception&) {
    }
  }

  // Stores to the workbook's own path (a hidden workbook is open on a copy) as Excel 97.
  std::string save() override {
    if (!document_.is()) return UnsavedWorkbookMessage(path_, "");
    try {
      Reference<css::frame::XStorable> storable(document_, UNO_QUERY_THROW);
      storable->storeToURL(FileUrl(path_), ExcelStoreProps());
    } catch (const css::uno::Exception& e) {
      return UnsavedWorkbookMessage(path_, S(e.Message));
    }
    return "";
  }

  void close() override {
    sheet_.clear();
    if (!document_.is()) return;
    try {
      Reference<css::util::XCloseable> closeable(document_, UNO_QUERY);
      if (closeable.is()) {
        closeable->close(true);
      } else {
        document_->dispose();
      }
    } catch (const css::uno::Exception&) {
    }
    document_.clear();
    std::error_code error;
    if (!copy_.empty()) std::filesystem::remove(copy_, error);
  }

 private:
  Reference<css::lang::XComponent> document_;
  Reference<css::sheet::XSpreadsheet> sheet_;
  bool closeWhenDropped_;
  std::string path_;  // the workbook's own file
  std::string copy_;  // the copy a hidden read works on, removed at the close
};

}  // namespace

struct CalcWorkbookApp::Office {
  pid_t pid = 0;
  Reference<css::uno::XComponentContext> remote;
  Reference<css::frame::XDesktop2> desktop;
  std::string failure;
  std::string profile;  // the profile folder in use, held by profileLock
  int profileLock = -1;

  ~Office() {
    End();
    if (profileLock >= 0) close(profileLock);
  }

 private:
  void End() {
    try {
      if (desktop.is()) desktop->terminate();
    } catch (const css::uno::Exception&) {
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
};

namespace {

// The installed office's version ("7.4"), as its own registry names it; empty if not found.
std::string InstalledVersion() {
  std::ifstream in(kOfficeFolder + "/share/registry/main.xcd");
  const std::string registry((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  const size_t prop = registry.find("\"ooSetupVersion\">");
  const size_t begin = registry.find("<value>", prop);
  const size_t end = registry.find("</value>", begin);
  if (prop == std::string::npos || begin == std::string::npos || end == std::string::npos)
    return "";
  return registry.substr(begin + 7, end - begin - 7);
}

// Marks the profile as already used with this office version. Without the mark, soffice
// counts every start as the first after an upgrade and runs its graphics self-tests first
// (about 8 s of a 9 s start on a busy machine); only a visible document window's first
// showing would set it, which a hidden or headless start never does. Done when the profile
// holds its settings file (after the first start of a fresh profile) and only once.
void SeedProfile(const std::string& profileFolder) {
  const std::filesystem::path settings =
      std::filesystem::path(profileFolder) / "user" / "registrymodifications.xcu";
  std::ifstream in(settings);
  if (!in) return;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const size_t end = text.rfind("</oor:items>");
  const std::string version = InstalledVersion();
  if (end == std::string::npos || version.empty() ||
      text.find("\"ooSetupLastVersion\"") != std::string::npos) {
    return;
  }
  text.insert(
      end,
      "<item oor:path=\"/org.openoffice.Setup/Product\"><prop oor:name=\"ooSetupLastVersion\" "
      "oor:op=\"fuse\"><value>" +
          version + "</value></prop></item>\n");
  const std::filesystem::path staged = settings.string() + ".orc";
  std::ofstream out(staged, std::ios::trunc);
  out << text;
  out.close();
  std::error_code error;
  if (out) std::filesystem::rename(staged, settings, error);
}

// Takes the first profile folder that no other program of ours is using: `base`, then
// base-2, base-3 ... Two offices never share a profile (a second soffice on a profile in use
// hands its work to the first and ends). The folder stays locked while `lock` is open (the
// lock ends with our process whatever way it ends). Returns the folder, or "" with no lock.
std::string LockProfile(const std::string& base, int& lock) {
  for (int n = 1; n <= 16; ++n) {
    const std::string folder = n == 1 ? base : base + "-" + std::to_string(n);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    lock = ::open((folder + "/orc.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) == 0) return folder;
    if (lock >= 0) close(lock);
    lock = -1;
  }
  return "";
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

// Starts our soffice on the profile folder `profileFolder` and connects to it; a message on
// failure.
std::string StartOffice(const CalcOptions& options, const std::string& profileFolder, pid_t& pid,
                        Reference<css::uno::XComponentContext>& remote,
                        Reference<css::frame::XDesktop2>& desktop) {
  if (access(kSofficeBin.c_str(), X_OK) != 0) return NoSpreadsheetMessage();
  // A pipe of this office's own, also when one process runs two.
  static std::atomic<int> offices{0};
  const std::string pipe = "orc_calc_" + std::to_string(getpid()) + "_" + std::to_string(++offices);
  const std::string profile = "-env:UserInstallation=" + S(FileUrl(profileFolder));
  const std::string accept = "--accept=pipe,name=" + pipe + ";urp;StarOffice.ComponentContext";
  // Everything the child needs is made before the fork: between fork and exec a child of a
  // threaded process may only make async-signal-safe calls (no allocation, no setenv).
  std::vector<const char*> args = {kSofficeBin.c_str(), profile.c_str(), accept.c_str(),
                                   "--norestore",       "--nologo",      "--nodefault",
                                   "--nolockcheck",     "--invisible"};
  if (options.headless) args.push_back("--headless");
  args.push_back(nullptr);
  const std::vector<std::string> environment = OfficeEnvironment(options.headless);
  std::vector<const char*> envp;
  for (const std::string& entry : environment) envp.push_back(entry.c_str());
  envp.push_back(nullptr);
  const auto spawn = [&]() -> pid_t {
    SeedProfile(profileFolder);
    const pid_t child = fork();
    if (child == 0) {
      // Ends with us, whatever way we end.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      execve(kSofficeBin.c_str(), const_cast<char* const*>(args.data()),
             const_cast<char* const*>(envp.data()));
      _exit(127);
    }
    return child;
  };
  pid = spawn();
  if (pid < 0) {
    pid = 0;
    return NoSpreadsheetMessage();
  }
  int restarts = 0;
  try {
    // The office's own bootstrap file names its type and service registries.
    const std::string bootstrap =
        "vnd.sun.star.pathname:" + kOfficeFolder + "/program/fundamentalrc";
    setenv("URE_BOOTSTRAP", bootstrap.c_str(), 0);
    Reference<css::uno::XComponentContext> local = cppu::defaultBootstrap_InitialComponentContext();
    Reference<css::bridge::XUnoUrlResolver> resolver = css::bridge::UnoUrlResolver::create(local);
    const OUString url = U("uno:pipe,name=" + pipe + ";urp;StarOffice.ComponentContext");
    for (int attempt = 0; attempt < 300 && !remote.is(); ++attempt) {
      try {
        remote.set(resolver->resolve(url), UNO_QUERY);
      } catch (const css::uno::Exception&) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
          // A fresh profile makes soffice set it up and ask to be started again (exit 81).
          const bool restart = WIFEXITED(status) && WEXITSTATUS(status) == 81 && restarts++ < 2;
          pid = restart ? spawn() : 0;
          if (pid <= 0) {
            pid = 0;
            return NoSpreadsheetMessage();
          }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    }
    if (!remote.is()) return NoSpreadsheetMessage();
    desktop = css::frame::Desktop::create(remote);
  } catch (const css::uno::Exception&) {
    return NoSpreadsheetMessage();
  }
  return "";
}

}  // namespace

CalcWorkbookApp::CalcWorkbookApp(CalcOptions options) : options_(std::move(options)) {}

CalcWorkbookApp::~CalcWorkbookApp() {
  if (!worker_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

// soffice is started, watched and ended by one thread that lives as long as this object:
// the kernel's parent-death signal follows the thread that forked, so soffice must not be
// forked from a thread that ends earlier.
void CalcWorkbookApp::prepare() {
  if (worker_.joinable()) return;
  worker_ = std::thread([this] {
    auto office = std::make_unique<Office>();
    office->profile = LockProfile(options_.profileFolder, office->profileLock);
    office->failure = office->profile.empty() ? NoSpreadsheetMessage()
                                              : StartOffice(options_, office->profile, office->pid,
                                                            office->remote, office->desktop);
    std::unique_lock<std::mutex> lock(mutex_);
    office_ = std::move(office);
    changed_.notify_all();
    changed_.wait(lock, [this] { return stopping_; });
    office_.reset();  // ends soffice
  });
}

CalcWorkbookApp::Office& CalcWorkbookApp::ready() {
  prepare();
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return office_ != nullptr; });
  return *office_;
}

int CalcWorkbookApp::processId() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return office_ ? office_->pid : 0;
}

OpenedWorkbook CalcWorkbookApp::open(const std::string& path, Visibility visibility) {
  OpenedWorkbook result;
  Office& office = ready();
  if (!office.failure.empty()) {
    result.message = office.failure;
    return result;
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    result.message = MissingWorkbookMessage(path);
    return result;
  }
  const bool hidden = visibility == Visibility::kHidden || options_.headless;
  try {
    Reference<css::frame::XComponentLoader> loader(office.desktop, UNO_QUERY_THROW);
    const auto props = Props(
        {Property("Hidden", css::uno::Any(hidden)), Property("ReadOnly", css::uno::Any(hidden))});
    // A hidden read works on a copy of the file as stored: a workbook the user has open in
    // the visible application is neither locked, nor its unsaved edits read, nor closed.
    std::string source = path;
    if (hidden) {
      const std::filesystem::path copy =
          std::filesystem::path(office.profile) /
          ("read-" + std::to_string(++reads_) + std::filesystem::path(path).extension().string());
      std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing,
                                 error);
      if (error) {
        result.message = UnreadableWorkbookMessage(path);
        return result;
      }
      source = copy.string();
    }
    Reference<css::lang::XComponent> document =
        loader->loadComponentFromURL(FileUrl(source), U("_blank"), 0, props);
    Reference<css::sheet::XSpreadsheetDocument> spreadsheet(document, UNO_QUERY);
    if (!spreadsheet.is() || IsTextImport(document)) {
      if (document.is()) Reference<css::util::XCloseable>(document, UNO_QUERY_THROW)->close(true);
      result.message = UnreadableWorkbookMessage(path);
      return result;
    }
    Reference<css::container::XIndexAccess> sheets(spreadsheet->getSheets(), UNO_QUERY_THROW);
    Reference<css::sheet::XSpreadsheet> first(sheets->getByIndex(0), UNO_QUERY_THROW);
    result.workbook =
        std::make_unique<CalcWorkbook>(document, first, hidden, path, hidden ? source : "");
  } catch (const css::uno::Exception&) {
    result.message = UnreadableWorkbookMessage(path);
  }
  return result;
}

std::string CalcWorkbookApp::create(const std::string& path, const std::vector<CellValue>& cells) {
  for (const CellValue& cell : cells) {
    if (cell.isError && ErrorFormula(cell.text).empty()) {
      return UnsavedWorkbookMessage(
          path, CellName(cell.row, cell.column) + "的错误值" + cell.text + "无法存入EXCEL工作表");
    }
  }
  Office& office = ready();
  if (!office.failure.empty()) return office.failure;
  try {
    Reference<css::frame::XComponentLoader> loader(office.desktop, UNO_QUERY_THROW);
    const auto props = Props({Property("Hidden", css::uno::Any(true))});
    Reference<css::lang::XComponent> document =
        loader->loadComponentFromURL(U("private:factory/scalc"), U("_blank"), 0, props);
    Reference<css::sheet::XSpreadsheetDocument> spreadsheet(document, UNO_QUERY_THROW);
    Reference<css::container::XIndexAccess> sheets(spreadsheet->getSheets(), UNO_QUERY_THROW);
    Reference<css::sheet::XSpreadsheet> first(sheets->getByIndex(0), UNO_QUERY_THROW);
    for (const CellValue& cell : cells) {
      Reference<css::table::XCell> target = first->getCellByPosition(cell.column - 1, cell.row - 1);
      if (cell.isNumber) {
        target->setValue(cell.number);
      } else if (cell.isError) {
        target->setFormula(U(ErrorFormula(cell.text)));
      } else {
        Reference<css::text::XTextRange>(target, UNO_QUERY_THROW)->setString(U(cell.text));
      }
    }
    Reference<css::frame::XStorable> storable(document, UNO_QUERY_THROW);
    storable->storeToURL(FileUrl(path), ExcelStoreProps());
    Reference<css::util::XCloseable>(document, UNO_QUERY_THROW)->close(true);
  } catch (const css::uno::Exception& e) {
    return UnsavedWorkbookMessage(path, S(e.Message));
  }
  return "";
}

}  // namespace sheet
