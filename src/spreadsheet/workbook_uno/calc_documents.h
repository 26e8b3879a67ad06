// The documents of our office: finding the one open on a file, its first sheet, what its first
// sheet holds, its window; and the answers to the office's questions while a document loads.
// Internal to the Calc workbook layer.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/task/XInteractionHandler.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <cppuhelper/implbase1.hxx>
#include <rtl/ustring.hxx>

namespace sheet::calc {

namespace css = com::sun::star;

rtl::OUString U(const std::string& s);
std::string S(const rtl::OUString& s);
// The file URL of a path (made absolute), and the path of a file URL ("" for another URL).
rtl::OUString FileUrl(const std::string& path);
std::string SystemPath(const rtl::OUString& url);

// Every document the office holds.
std::vector<css::uno::Reference<css::frame::XModel>> OpenDocuments(
    const css::uno::Reference<css::frame::XDesktop2>& desktop);
// The document the office holds on this file URL, or none.
css::uno::Reference<css::frame::XModel> FindDocument(
    const css::uno::Reference<css::frame::XDesktop2>& desktop, const rtl::OUString& url);
// Whether the document holds edits not stored yet.
bool IsModified(const css::uno::Reference<css::frame::XModel>& document);
// Whether the document is open read-only (its file cannot be stored from it).
bool IsReadOnly(const css::uno::Reference<css::frame::XModel>& document);

// The document's first worksheet; none when it is no spreadsheet.
css::uno::Reference<css::sheet::XSpreadsheet> FirstSheet(
    const css::uno::Reference<css::uno::XInterface>& document);
// Everything the sheet's used area holds (the formulas or values of its cells), as one text:
// two sheets give the same text when their cells hold the same.
std::string SheetContents(const css::uno::Reference<css::sheet::XSpreadsheet>& sheet);

// Shows the document's window in front of the others.
void BringToFront(const css::uno::Reference<css::frame::XModel>& document);

// Answers every question the office asks while a document loads, at once, so no call of ours
// ever waits on a dialog of the office: a document beside another office's lock ("document in
// use", its "own" lock of another profile, a lock it cannot make sense of) is opened read-only,
// and note() says so with what the lock file says (lock_file.h: who took it, where, when; that
// office may be gone); any other question is cancelled (the load then fails with a message of
// ours). A shown document keeps its load's handler for what the user does in it later (saving
// it, say): once loaded() is called, every question goes to the office's own dialogs, as for a
// document the user opened there.
class AnsweringHandler : public cppu::WeakImplHelper1<css::task::XInteractionHandler> {
 public:
  // `document`: the path of the document loaded.
  AnsweringHandler(css::uno::Reference<css::uno::XComponentContext> office, std::string document)
      : office_(std::move(office)), document_(std::move(document)) {}
  void SAL_CALL handle(const css::uno::Reference<css::task::XInteractionRequest>& request) override;
  std::string note() const;
  // Whether the document was opened read-only because its lock file could be neither read nor
  // made.
  bool lockUnusable() const;
  // The text of another office's lock for which the document was opened read-only, as read then
  // (none: no such lock, or it could not be read).
  std::optional<std::string> lockText() const;
  void loaded();

 private:
  mutable std::mutex mutex_;
  std::string note_;
  bool lockUnusable_ = false;
  std::optional<std::string> lockText_;
  bool loaded_ = false;
  css::uno::Reference<css::uno::XComponentContext> office_;
  std::string document_;
};

}  // namespace sheet::calc
