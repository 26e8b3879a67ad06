#include "spreadsheet/workbook_uno/calc_workbook.h"

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string_view>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/configuration/theDefaultProvider.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/frame/XTitle.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangesQuery.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/task/XInteractionHandler.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/thePathSettings.hpp>
#include <rtl/ref.hxx>
#include <rtl/ustring.hxx>

#include "spreadsheet/workbook/lock_file.h"
#include "spreadsheet/workbook/memory_workbook.h"
#include "spreadsheet/workbook_uno/calc_documents.h"
#include "spreadsheet/workbook_uno/calc_lock_files.h"
#include "spreadsheet/workbook_uno/calc_logical_cells.h"
#include "spreadsheet/workbook_uno/calc_office.h"
#include "spreadsheet/workbook_uno/calc_view.h"

namespace sheet {

namespace css = com::sun::star;
using calc::FileUrl;
using calc::S;
using calc::U;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using rtl::OUString;

namespace {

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
  // `written` (visible workbooks only) receives what the program leaves on the first sheet
  // once it has written into it.
  CalcWorkbook(Reference<css::lang::XComponent> document, Reference<css::sheet::XSpreadsheet> sheet,
               bool closeWhenDropped, std::string path, std::string copy,
               std::shared_ptr<std::map<std::string, std::string>> written)
      : document_(std::move(document)),
        sheet_(std::move(sheet)),
        closeWhenDropped_(closeWhenDropped),
        path_(std::move(path)),
        copy_(std::move(copy)),
        written_(std::move(written)) {}
  ~CalcWorkbook() override {
    if (closeWhenDropped_) {
      close();
    } else {
      RememberWritten();
    }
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
      // A hidden read works on a copy of its own: formulas may be entered again there.
      calc::ReadLogicalTexts(
          document_, range, array, columns, texts,
          copy_.empty() ? calc::FormulaEntry::kKeep : calc::FormulaEntry::kEnterAgain);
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
      wrote_ = true;
    } catch (const css::uno::Exception&) {
    }
  }

  // Stores to the workbook's own path as Excel 97: a workbook open on its own file is stored
  // there (and counts as saved in the office), a hidden one, open on a copy, is written to it.
  std::string save() override {
    if (!document_.is()) return UnsavedWorkbookMessage(path_, "");
    try {
      Reference<css::frame::XStorable> storable(document_, UNO_QUERY_THROW);
      if (copy_.empty()) {
        storable->storeAsURL(FileUrl(path_), ExcelStoreProps());
      } else {
        storable->storeToURL(FileUrl(path_), ExcelStoreProps());
      }
    } catch (const css::uno::Exception& e) {
      return UnsavedWorkbookMessage(path_, S(e.Message));
    }
    return "";
  }

  void showCells(int row, int column, int lastRow) override {
    calc::ShowCells(Reference<css::frame::XModel>(document_, UNO_QUERY), sheet_, row, column,
                    lastRow);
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
  // A visible workbook the program wrote into and leaves open: what its first sheet now holds.
  void RememberWritten() {
    if (!wrote_ || !written_ || !sheet_.is()) return;
    try {
      Reference<css::frame::XModel> model(document_, UNO_QUERY_THROW);
      (*written_)[S(model->getURL())] = calc::SheetContents(sheet_);
    } catch (const css::uno::Exception&) {
    }
  }

  Reference<css::lang::XComponent> document_;
  Reference<css::sheet::XSpreadsheet> sheet_;
  bool closeWhenDropped_;
  std::string path_;  // the workbook's own file
  std::string copy_;  // the copy a hidden read works on, removed at the close
  std::shared_ptr<std::map<std::string, std::string>> written_;
  bool wrote_ = false;
};

// Whether the document the office shows holds edits of the user not yet saved: it is modified,
// and its first sheet differs from what the program's own writes left there.
bool UserEdited(const Reference<css::frame::XModel>& document,
                const std::map<std::string, std::string>& written) {
  if (!calc::IsModified(document)) return false;
  const auto it = written.find(S(document->getURL()));
  return it == written.end() || it->second != calc::SheetContents(calc::FirstSheet(document));
}

// The documents the user may have edited: every one but our hidden reads' copies.
std::vector<Reference<css::frame::XModel>> UserDocuments(const calc::Office& office) {
  std::vector<Reference<css::frame::XModel>> documents;
  const std::filesystem::path profile = std::filesystem::absolute(office.profile);
  for (const Reference<css::frame::XModel>& document : calc::OpenDocuments(office.desktop)) {
    const std::string path = calc::SystemPath(document->getURL());
    if (!path.empty() && std::filesystem::path(path).parent_path() == profile) continue;
    documents.push_back(document);
  }
  return documents;
}

// How the user knows a document: its file, or its title while it has none.
std::string DocumentName(const Reference<css::frame::XModel>& document) {
  const std::string path = calc::SystemPath(document->getURL());
  if (!path.empty()) return path;
  Reference<css::frame::XTitle> title(document, UNO_QUERY);
  return title.is() ? S(title->getTitle()) : S(document->getURL());
}

}  // namespace

UnoCalcApp::UnoCalcApp(CalcOptions options)
    : options_(std::move(options)),
      written_(std::make_shared<std::map<std::string, std::string>>()) {}

UnoCalcApp::~UnoCalcApp() {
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
// forked from a thread that ends earlier. The thread starts it again when asked (restart_).
void UnoCalcApp::prepare() {
  if (worker_.joinable()) return;
  worker_ = std::thread([this] {
    int profileLock = -1;
    const std::string profile = calc::LockProfile(options_.profileFolder, profileLock);
    calc::StartOptions start;
    start.headless = options_.headless;
    start.workFolder = options_.workFolder;
    start.settings.uiLanguage = options_.uiLanguage;
    start.profileLock = profileLock;
    if (!options_.workFolder.empty())
      start.settings.workFolderUrl = S(FileUrl(options_.workFolder));
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
      lock.unlock();
      auto office = std::make_unique<calc::Office>();
      if (profile.empty()) {
        office->failure = NoSpreadsheetMessage();
      } else {
        calc::StartOffice(start, profile, *office);
      }
      lock.lock();
      office_ = std::move(office);
      restart_ = false;
      changed_.notify_all();
      changed_.wait(lock, [this] { return stopping_ || restart_; });
      std::unique_ptr<calc::Office> old = std::move(office_);
      lock.unlock();
      old.reset();  // ends soffice
      lock.lock();
    }
    lock.unlock();
    if (profileLock >= 0) close(profileLock);
  });
}

calc::Office& UnoCalcApp::ready() {
  prepare();
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return office_ && !restart_; });
  calc::Office* office = office_.get();
  lock.unlock();
  if (office->failure.empty() && !office->answers()) {
    // Lost since the last use (quit from its own menu, crashed): a new one, silently.
    written_->clear();
    lock.lock();
    restart_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return office_ && !restart_; });
    office = office_.get();
  }
  return *office;
}

calc::Office* UnoCalcApp::runningOffice() {
  calc::Office* office = nullptr;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!office_ || restart_) return nullptr;
    office = office_.get();
  }
  return office->failure.empty() && office->answers() ? office : nullptr;
}

int UnoCalcApp::processId() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return office_ && !restart_ ? office_->pid : 0;
}

OpenedWorkbook UnoCalcApp::open(const std::string& path, Visibility visibility) {
  OpenedWorkbook result;
  calc::Office& office = ready();
  if (!office.failure.empty()) {
    result.message = office.failure;
    return result;
  }
  if (std::optional<std::string> fault = WorkbookFileFault(path)) {
    result.message = *fault;
    return result;
  }
  std::error_code error;
  const bool hidden = visibility == Visibility::kHidden || options_.headless;
  // A lock that an office of ours left on another of our profiles, none running there now, is
  // no other program's: it goes, so the workbook opens for editing (calc_lock_files.h).
  if (!hidden) calc::RemoveStaleLock(path, options_.profileFolder, office.profile);
  // A lock that is no lock file (a folder, a pipe, a device, a huge file) is kept from the
  // office, which could wait on it or read it without end: read-only, as with a damaged lock.
  const bool lockUnusable = !hidden && calc::LockUnusable(path);
  // A lock the office cannot make sense of would be removed by it as the window closes: it is
  // kept from the office too, read-only, and the note says what it holds.
  const std::optional<std::string> damagedLock =
      hidden || lockUnusable ? std::nullopt : calc::DamagedLockText(path);
  try {
    // The window the office shows of this workbook already, if any: the one window of it.
    Reference<css::frame::XModel> shown = calc::FindDocument(office.desktop, FileUrl(path));
    result.unsavedEdits = shown.is() && UserEdited(shown, *written_);
    if (shown.is() && !hidden && calc::IsReadOnly(shown) && !calc::IsModified(shown)) {
      // Shown read-only because another program held the file when it was opened: opened
      // afresh, so it is the user's to edit once that program has let go (and read-only again,
      // with the note, while it holds on).
      Reference<css::util::XCloseable>(shown, UNO_QUERY_THROW)->close(true);
      shown.clear();
    }
    if (shown.is() && !hidden) {
      Reference<css::sheet::XSpreadsheet> first = calc::FirstSheet(shown);
      if (!first.is()) {
        result.message = UnreadableWorkbookMessage(path);
        return result;
      }
      calc::BringToFront(shown);
      result.readOnly = calc::IsReadOnly(shown);
      result.lockUnusable = result.readOnly && lockUnusable;
      if (result.readOnly && !lockUnusable) result.lockText = ReadLockText(path);
      result.workbook = std::make_unique<CalcWorkbook>(
          Reference<css::lang::XComponent>(shown, UNO_QUERY), first, false, path, "", written_);
      return result;
    }
    Reference<css::frame::XComponentLoader> loader(office.desktop, UNO_QUERY_THROW);
    const rtl::Reference<calc::AnsweringHandler> answers =
        new calc::AnsweringHandler(office.remote, path);
    const auto props =
        Props({Property("Hidden", css::uno::Any(hidden)),
               Property("ReadOnly", css::uno::Any(hidden || lockUnusable || damagedLock)),
               Property("InteractionHandler",
                        css::uno::Any(Reference<css::task::XInteractionHandler>(answers.get())))});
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
    answers->loaded();
    Reference<css::sheet::XSpreadsheet> first = calc::FirstSheet(document);
    if (!first.is()) throw css::uno::RuntimeException();
    if (!hidden) {
      office.showing(path);
      result.lockText = damagedLock ? damagedLock : answers->lockText();
      result.note = lockUnusable  ? UnusableLockNote()
                    : damagedLock ? ForeignLockNote(damagedLock)
                                  : answers->note();
      result.lockUnusable = lockUnusable || answers->lockUnusable();
      result.readOnly = calc::IsReadOnly(Reference<css::frame::XModel>(document, UNO_QUERY));
    }
    result.workbook = std::make_unique<CalcWorkbook>(
        document, first, hidden, path, hidden ? source : "", hidden ? nullptr : written_);
  } catch (const css::uno::Exception&) {
    result.message = UnreadableWorkbookMessage(path);
  }
  return result;
}

std::string UnoCalcApp::create(const std::string& path, const std::vector<CellValue>& cells) {
  for (const CellValue& cell : cells) {
    if (cell.isError && cell.formula.empty() && ErrorFormula(cell.text).empty()) {
      return UnsavedWorkbookMessage(
          path, CellName(cell.row, cell.column) + "的错误值" + cell.text + "无法存入EXCEL工作表");
    }
  }
  calc::Office& office = ready();
  if (!office.failure.empty()) return office.failure;
  try {
    Reference<css::frame::XComponentLoader> loader(office.desktop, UNO_QUERY_THROW);
    const auto props = Props({Property("Hidden", css::uno::Any(true))});
    Reference<css::lang::XComponent> document =
        loader->loadComponentFromURL(U("private:factory/scalc"), U("_blank"), 0, props);
    Reference<css::sheet::XSpreadsheet> first = calc::FirstSheet(document);
    if (!first.is()) throw css::uno::RuntimeException();
    for (const CellValue& cell : cells) {
      Reference<css::table::XCell> target = first->getCellByPosition(cell.column - 1, cell.row - 1);
      if (!cell.formula.empty()) {
        target->setFormula(U(cell.formula));
      } else if (cell.isNumber) {
        target->setValue(cell.number);
      } else if (cell.isLogical) {
        calc::SetLogical(document, target, cell.number != 0);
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

std::vector<std::string> UnoCalcApp::unsavedWorkbooks() {
  std::vector<std::string> names;
  calc::Office* office = runningOffice();
  if (!office) return names;
  try {
    for (const Reference<css::frame::XModel>& document : UserDocuments(*office)) {
      if (calc::IsModified(document)) names.push_back(DocumentName(document));
    }
  } catch (const css::uno::Exception&) {
  }
  return names;
}

std::string UnoCalcApp::saveOpenWorkbooks() {
  calc::Office* office = runningOffice();
  if (!office) return "";
  std::string messages;
  try {
    for (const Reference<css::frame::XModel>& document : UserDocuments(*office)) {
      if (!calc::IsModified(document)) continue;
      try {
        // Stored in its own file in its own format (an Excel 97 workbook stays one).
        Reference<css::frame::XStorable> storable(document, UNO_QUERY_THROW);
        if (!storable->hasLocation() || storable->isReadonly()) {
          messages +=
              UnsavedWorkbookMessage(DocumentName(document), "未命名或只读，请在电子表格中另存") +
              "\n";
          continue;
        }
        storable->store();
      } catch (const css::uno::Exception& e) {
        messages += UnsavedWorkbookMessage(DocumentName(document), S(e.Message)) + "\n";
      }
    }
  } catch (const css::uno::Exception&) {
  }
  if (!messages.empty()) messages.pop_back();
  return messages;
}

void UnoCalcApp::closeOpenWorkbooks() {
  calc::Office* office = runningOffice();
  if (!office) return;
  try {
    for (const Reference<css::frame::XModel>& document : calc::OpenDocuments(office->desktop)) {
      try {
        Reference<css::util::XCloseable>(document, UNO_QUERY_THROW)->close(true);
      } catch (const css::uno::Exception&) {
      }
    }
  } catch (const css::uno::Exception&) {
  }
  written_->clear();
}

WorkbookView UnoCalcApp::shownView(const std::string& path) {
  calc::Office* office = runningOffice();
  if (!office) return {};
  try {
    return calc::ViewOf(calc::FindDocument(office->desktop, FileUrl(path)));
  } catch (const css::uno::Exception&) {
    return {};
  }
}

std::string UnoCalcApp::setting(const std::string& node, const std::string& name) {
  calc::Office& office = ready();
  if (!office.failure.empty()) return "";
  try {
    Reference<css::lang::XMultiServiceFactory> provider =
        css::configuration::theDefaultProvider::get(office.remote);
    css::uno::Sequence<css::uno::Any> args(1);
    args[0] <<= Property("nodepath", css::uno::Any(U(node)));
    Reference<css::container::XNameAccess> access(
        provider->createInstanceWithArguments(U("com.sun.star.configuration.ConfigurationAccess"),
                                              args),
        UNO_QUERY_THROW);
    OUString value;
    access->getByName(U(name)) >>= value;
    return S(value);
  } catch (const css::uno::Exception&) {
    return "";
  }
}

void UnoCalcApp::quitOffice() {
  calc::Office* office = runningOffice();
  if (!office) return;
  try {
    office->desktop->terminate();
  } catch (const css::uno::Exception&) {
    // The connection ends with the office.
  }
}

std::string UnoCalcApp::pathSetting(const std::string& name) {
  calc::Office& office = ready();
  if (!office.failure.empty()) return "";
  try {
    Reference<css::beans::XPropertySet> paths(css::util::thePathSettings::get(office.remote),
                                              UNO_QUERY_THROW);
    OUString value;
    paths->getPropertyValue(U(name)) >>= value;
    return S(value);
  } catch (const css::uno::Exception&) {
    return "";
  }
}

}  // namespace sheet
