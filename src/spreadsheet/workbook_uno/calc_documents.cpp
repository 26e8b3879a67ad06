/*
 * Thin helpers over the office's UNO API: conversion between UTF-8 strings and OUString, and
 * between paths and file URLs, listing and finding the documents the desktop holds, state checks,
 * a text form of a sheet's used area, and raising a document's window. AnsweringHandler answers
 * interaction requests during a load. Before loaded() is called, it chooses a continuation itself
 * and records a note, a flag for an unusable lock, and the lock text, all under mutex_. After
 * loaded(), it hands every request to the office's standard handler. Callers read note(),
 * lockUnusable() and lockText() once the load has returned.
 */
#include "spreadsheet/workbook_uno/calc_documents.h"

#include <filesystem>

#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/document/LockFileCorruptRequest.hpp>
#include <com/sun/star/document/LockFileIgnoreRequest.hpp>
#include <com/sun/star/document/LockedDocumentRequest.hpp>
#include <com/sun/star/document/OwnLockOnDocumentRequest.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeFormula.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/task/InteractionHandler.hpp>
#include <com/sun/star/task/XInteractionAbort.hpp>
#include <com/sun/star/task/XInteractionApprove.hpp>
#include <com/sun/star/task/XInteractionRequest.hpp>
#include <com/sun/star/util/XModifiable.hpp>
#include <osl/file.hxx>

#include "spreadsheet/workbook/lock_file.h"
#include "spreadsheet/workbook/workbook.h"

namespace sheet::calc {

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using rtl::OUString;

// S converts the other way, so a valid UTF-8 string survives the round trip through U and S.
OUString U(const std::string& s) { return OUString::fromUtf8(s.c_str()); }

std::string S(const OUString& s) {
  return rtl::OUStringToOString(s, RTL_TEXTENCODING_UTF8).getStr();
}

// A relative path is made absolute against the current working directory first, because a file URL
// names an absolute location.
OUString FileUrl(const std::string& path) {
  OUString url;
  osl::FileBase::getFileURLFromSystemPath(U(std::filesystem::absolute(path).string()), url);
  return url;
}

std::string SystemPath(const OUString& url) {
  OUString path;
  // For a URL that is not a file URL, or for any failed conversion, the result is "", and callers
  // can test for that.
  if (osl::FileBase::getSystemPathFromFileURL(url, path) != osl::FileBase::E_None) return "";
  return S(path);
}

std::vector<Reference<css::frame::XModel>> OpenDocuments(
    const Reference<css::frame::XDesktop2>& desktop) {
  std::vector<Reference<css::frame::XModel>> documents;
  if (!desktop.is()) return documents;
  // The components can include ones that are not document models; the UNO_QUERY below skips those.
  Reference<css::container::XEnumerationAccess> components = desktop->getComponents();
  if (!components.is()) return documents;
  Reference<css::container::XEnumeration> each = components->createEnumeration();
  while (each.is() && each->hasMoreElements()) {
    Reference<css::frame::XModel> document(each->nextElement(), UNO_QUERY);
    if (document.is()) documents.push_back(document);
  }
  return documents;
}

Reference<css::frame::XModel> FindDocument(const Reference<css::frame::XDesktop2>& desktop,
                                           const OUString& url) {
  for (const Reference<css::frame::XModel>& document : OpenDocuments(desktop)) {
    // This is an exact string comparison, so a URL built by FileUrl for the same absolute path
    // matches, but the same file reached through a link or written in another case does not.
    if (document->getURL() == url) return document;
  }
  return nullptr;
}

bool IsModified(const Reference<css::frame::XModel>& document) {
  Reference<css::util::XModifiable> modifiable(document, UNO_QUERY);
  // A document without XModifiable counts as unmodified, just as one without XStorable counts as
  // writable below.
  return modifiable.is() && modifiable->isModified();
}

bool IsReadOnly(const Reference<css::frame::XModel>& document) {
  Reference<css::frame::XStorable> storable(document, UNO_QUERY);
  return storable.is() && storable->isReadonly();
}

Reference<css::sheet::XSpreadsheet> FirstSheet(const Reference<css::uno::XInterface>& document) {
  Reference<css::sheet::XSpreadsheetDocument> spreadsheet(document, UNO_QUERY);
  if (!spreadsheet.is()) return nullptr;
  // UNO_QUERY_THROW makes a spreadsheet whose sheets lack index access throw here, where a
  // non-spreadsheet returns none.
  Reference<css::container::XIndexAccess> sheets(spreadsheet->getSheets(), UNO_QUERY_THROW);
  if (sheets->getCount() < 1) return nullptr;
  return Reference<css::sheet::XSpreadsheet>(sheets->getByIndex(0), UNO_QUERY);
}

std::string SheetContents(const Reference<css::sheet::XSpreadsheet>& sheet) {
  if (!sheet.is()) return "";
  Reference<css::sheet::XSheetCellCursor> cursor = sheet->createCursor();
  Reference<css::sheet::XUsedAreaCursor> used(cursor, UNO_QUERY_THROW);
  // The cursor is collapsed onto the start of the used area and then stretched to its end, so its
  // address is the used area.
  used->gotoStartOfUsedArea(false);
  used->gotoEndOfUsedArea(true);
  const css::table::CellRangeAddress area =
      Reference<css::sheet::XCellRangeAddressable>(cursor, UNO_QUERY_THROW)->getRangeAddress();
  // The range starts at A1 and not at the start of the used area, so the leading empty rows and
  // columns appear as empty cells: a used area of C3:D4 gives 4 rows of 4 cells. This keeps each
  // cell's position in the text.
  Reference<css::sheet::XCellRangeFormula> cells(
      sheet->getCellRangeByPosition(0, 0, area.EndColumn, area.EndRow), UNO_QUERY_THROW);
  std::string text;
  const auto rows = cells->getFormulaArray();
  for (const auto& row : rows) {
    // Every cell ends with a tab and every row with a newline, so an empty cell still holds its
    // place.
    for (const OUString& cell : row) text += S(cell) + '\t';
    text += '\n';
  }
  return text;
}

void BringToFront(const Reference<css::frame::XModel>& document) {
  Reference<css::frame::XController> controller = document->getCurrentController();
  // A missing controller, frame or window at any step leaves the document as it is.
  Reference<css::frame::XFrame> frame = controller.is() ? controller->getFrame() : nullptr;
  Reference<css::awt::XWindow> window = frame.is() ? frame->getContainerWindow() : nullptr;
  if (!window.is()) return;
  window->setVisible(true);
  Reference<css::awt::XTopWindow> top(window, UNO_QUERY);
  if (top.is()) top->toFront();
}

void AnsweringHandler::handle(const Reference<css::task::XInteractionRequest>& request) {
  bool loaded = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The flag is copied and the lock released before the office's handler is called, because that
    // handler may show a dialog for a long time while note() and the other getters wait on mutex_.
    loaded = loaded_;
  }
  if (loaded) {
    // The user's document now: the office asks its user as it always does.
    css::task::InteractionHandler::createWithParent(office_, nullptr)->handle(request);
    return;
  }
  const css::uno::Any question = request->getRequest();
  std::string note;
  bool lockUnusable = false;
  std::optional<std::string> lockText;
  const auto asks = [&question](const css::uno::Type& type) {
    return question.isExtractableTo(type);
  };
  // Another office's lock: another user's or machine's, or this user's on another profile (the
  // office asks that as its "own" lock). Whatever that office does now (it may be gone), the
  // messages say what the lock says, read as the office found it; so for a lock it cannot make
  // sense of (fields missing, empty, damaged) as long as there is a lock text to read.
  const bool held = asks(cppu::UnoType<css::document::LockedDocumentRequest>::get()) ||
                    asks(cppu::UnoType<css::document::OwnLockOnDocumentRequest>::get());
  const bool corrupt = asks(cppu::UnoType<css::document::LockFileCorruptRequest>::get());
  if (held || corrupt) lockText = ReadLockText(document_);
  // A corrupt lock whose text could be read is reported like another office's lock; without text,
  // it falls to the unusable case.
  if (held || (corrupt && lockText)) {
    note = ForeignLockNote(lockText);
  } else if (corrupt || asks(cppu::UnoType<css::document::LockFileIgnoreRequest>::get())) {
    // No lock file it could read or make: none says who holds the workbook.
    note = UnusableLockNote();
    lockUnusable = true;
  }
  const auto continuations = request->getContinuations();
  Reference<css::task::XInteractionContinuation> chosen;
  // The last matching continuation wins. With no note, the abort is wanted; with a note, the
  // approve, which opens the document read-only.
  for (const auto& c : continuations) {
    // Read-only for a document in use; cancelled for any other question.
    const bool wanted = note.empty() ? Reference<css::task::XInteractionAbort>(c, UNO_QUERY).is()
                                     : Reference<css::task::XInteractionApprove>(c, UNO_QUERY).is();
    if (wanted) chosen = c;
  }
  if (!chosen.is()) {
    // When the wanted kind is absent, the last abort or approve of any kind is taken; with
    // neither, nothing is selected.
    for (const auto& c : continuations) {
      if (Reference<css::task::XInteractionAbort>(c, UNO_QUERY).is() ||
          Reference<css::task::XInteractionApprove>(c, UNO_QUERY).is()) {
        chosen = c;
      }
    }
  }
  // Only a question that produces a note is stored, so a later cancelled question in the same load
  // keeps the earlier lock note and text.
  if (!note.empty()) {
    std::lock_guard<std::mutex> lock(mutex_);
    note_ = note;
    lockUnusable_ = lockUnusable;
    lockText_ = lockText;
  }
  // The continuation is selected after the lock has been released, so the office's reaction never
  // runs under mutex_.
  if (chosen.is()) chosen->select();
}

void AnsweringHandler::loaded() {
  std::lock_guard<std::mutex> lock(mutex_);
  // The flag is never cleared, so every later request on this handler goes to the office's own
  // dialogs.
  loaded_ = true;
}

std::string AnsweringHandler::note() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return note_;
}

bool AnsweringHandler::lockUnusable() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lockUnusable_;
}

std::optional<std::string> AnsweringHandler::lockText() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lockText_;
}

}  // namespace sheet::calc
