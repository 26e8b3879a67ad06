// The print module: printers and PDF files through Qt PrintSupport's QPrinter, loaded by
// QtPrinterService at the first print so that programs start without Qt PrintSupport.
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/print_devices.h"

namespace {

class PrinterDevice : public platform::PrintDevice {
 public:
  // HighResolution makes QPrinter work at the printer's own resolution, which resolution() reports
  // so that layout can turn twips into dots.
  explicit PrinterDevice(const QString& docName) : printer_(QPrinter::HighResolution) {
    printer_.setDocName(docName);
  }
  QPrinter& printer() { return printer_; }

  QPaintDevice* device() override { return &printer_; }
  int resolution() const override { return printer_.resolution(); }
  // DevicePixel units match the coordinates painted on device().
  QRectF pageRect() const override { return printer_.pageRect(QPrinter::DevicePixel); }
  bool newPage() override { return printer_.newPage(); }

 private:
  QPrinter printer_;
};

class QtPrintDevices : public platform::PrintDevices {
 public:
  QString printerName() override {
    const QStringList names = QPrinterInfo::availablePrinterNames();
    if (names.isEmpty()) return {};
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // When printers exist but none is the default, the first listed one is used.
    return info.isNull() ? names.first() : info.printerName();
  }
  std::unique_ptr<platform::PrintDevice> onPrinter(const QString& printer,
                                                   const QString& docName) override {
    // Printer and PDF devices are built the same way and differ only in the settings applied after
    // construction.
    auto device = std::make_unique<PrinterDevice>(docName);
    device->printer().setPrinterName(printer);
    return device;
  }
  std::unique_ptr<platform::PrintDevice> toPdf(const QString& path,
                                               const QString& docName) override {
    auto device = std::make_unique<PrinterDevice>(docName);
    // PdfFormat with an output file name writes the pages to that file instead of a printer.
    device->printer().setOutputFormat(QPrinter::PdfFormat);
    device->printer().setOutputFileName(path);
    return device;
  }
};

}  // namespace

// C linkage keeps the exported name equal to kPrintFactory so the loader can look it up; each call
// returns a new object.
extern "C" Q_DECL_EXPORT platform::PrintDevices* orc_make_print_devices() {
  return new QtPrintDevices;
}
