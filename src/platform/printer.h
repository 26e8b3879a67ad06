// The printer copy of a report, for reports whose data ask for one. The copy
// goes to the default printer when the system has one, otherwise to a PDF file in the
// program folder named after the program and the time. Every end of document in the report
// (and the end of the report itself) ends one document, so nothing waits for the program to
// end before it is printed. Screens use the PrinterService interface; tests put a recording
// fake in its place. The printers and PDF files come from the print module
// (platform/print_devices.h), loaded at the first print.
#pragma once

#include <optional>

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "core/report.h"
#include "platform/print_devices.h"
#include "platform/report_layout.h"
#include "platform/service_module.h"

namespace platform {

struct PrintResult {
  bool ok = false;
  QStringList destinations;  // per document: the printer's name or the PDF file's path
  QString error;             // when !ok: what went wrong, for the user
};

class PrinterService {
 public:
  virtual ~PrinterService() = default;
  virtual PrintResult print(const core::Report& report) = 0;
};

// One line for the results screen that says where the printer copy went (or why not).
QString PrintResultText(const PrintResult& result);

// The report's ops cut into documents at each end of document (the end op stays with the
// document it ends). Empty documents are dropped.
std::vector<core::Report> SplitDocuments(const core::Report& report);

// The font the printer paints a text item in when, in its face's font, it would run past the
// right edge of a page `pageWidth` device pixels wide (a long title): that font shrunk until
// the text fits. Empty for other items and for texts that fit.
std::optional<QFont> FontFittingPageWidth(const ReportDrawItem& item, double pageWidth,
                                          QPaintDevice* device);

// Appends one op to a report through its builder calls.
void AppendOp(core::Report& report, const core::ReportOp& op);

class QtPrinterService : public PrinterService {
 public:
  // `folder`: where PDF copies go when there is no printer (the program folder).
  QtPrinterService(QString folder, QString programName,
                   QStringList moduleFolders = ServiceModule::DefaultFolders());
  ~QtPrinterService() override;
  // Without the print module nothing is printed, and the result's error names the module.
  PrintResult print(const core::Report& report) override;

  // Forces PDF output even when a printer exists (tests of the PDF road).
  void setAlwaysPdf(bool on) { alwaysPdf_ = on; }

 private:
  QString nextPdfPath() const;

  QString folder_;
  QString programName_;
  bool alwaysPdf_ = false;
  ModuleObject<PrintDevices> devices_;
};

}  // namespace platform
