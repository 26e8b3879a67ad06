// The printer and PDF pages a printer copy is painted on. They come from the print module
// (src/platform/modules, on Qt PrintSupport), which QtPrinterService loads at the first
// print, so that programs start without Qt PrintSupport and the libraries it pulls in.
#pragma once

#include <QRectF>
#include <QString>
#include <memory>

class QPaintDevice;

namespace platform {

// One document's pages: paint on device(), go to a new page with newPage(). The document is
// sent or written when the QPainter on it ends.
class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  virtual QPaintDevice* device() = 0;
  // Dots per inch.
  virtual int resolution() const = 0;
  // The printable area of a page, in device pixels.
  virtual QRectF pageRect() const = 0;
  virtual bool newPage() = 0;
};

class PrintDevices {
 public:
  virtual ~PrintDevices() = default;
  // The default printer's name (or the first printer's); empty when the system has none.
  virtual QString printerName() = 0;
  // A document named `docName` on the printer `printer`, or in the PDF file `path`.
  virtual std::unique_ptr<PrintDevice> onPrinter(const QString& printer,
                                                 const QString& docName) = 0;
  virtual std::unique_ptr<PrintDevice> toPdf(const QString& path, const QString& docName) = 0;
};

inline constexpr char kPrintModule[] = "orc_print_module.so";
inline constexpr char kPrintFactory[] = "orc_make_print_devices";
using PrintFactory = PrintDevices* (*)();

}  // namespace platform
