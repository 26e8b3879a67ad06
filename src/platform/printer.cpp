/*
 * QtPrinterService::print loads the print module, splits the report at each end-of-document op,
 * and paints each document onto the default printer or, when there is none or PDF is forced, into
 * a new PDF file. PaintDocument lays the report out at the device's resolution, starts a new page
 * when an item would cross the page's bottom, and shrinks text lines too wide for the page. The
 * first failing document stops the run. PrintResult gathers the destinations or the error, and
 * PrintResultText words it for the user.
 */
#include "platform/printer.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <optional>
#include <type_traits>

#include "platform/fonts.h"
#include "platform/report_layout.h"
#include "platform/twips.h"

namespace platform {
namespace {

// Base font size for the layout on paper, in points.
constexpr double kPrinterPoints = 12;

// Lets std::visit take one lambda for each ReportOp alternative.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

QString ItemText(const ReportDrawItem& item) {
  return QString::fromUtf8(item.text.data(), static_cast<qsizetype>(item.text.size()));
}

// A text item painted in a font other than its face's (a line shrunk to fit the page).
void PaintTextInFont(QPainter& painter, const ReportDrawItem& item, const QFont& font,
                     double yOffset) {
  painter.setFont(font);
  painter.setPen(item.color);
  const double ascent = QFontMetricsF(font, painter.device()).ascent();
  // drawText places text at its baseline, so the ascent is added to the item's top; yOffset is the
  // layout position where the current page begins.
  painter.drawText(QPointF(item.topLeft.x(), item.topLeft.y() - yOffset + ascent), ItemText(item));
}

bool PaintDocument(PrintDevice& printer, const core::Report& document, QString* error) {
  QPainter painter;
  if (!painter.begin(printer.device())) {
    *error = QStringLiteral("无法打开打印机或打印文件。");
    return false;
  }
  LayoutTarget target;
  target.device = printer.device();
  // A twip is 1/1440 inch, so for example 600 dpi gives about 0.42 device pixels per twip.
  target.pixelsPerTwip = printer.resolution() / kTwipsPerInch;
  target.baseFont = FontFor(kSong, kPrinterPoints);
  target.background = QColor(Qt::white);  // the paper: its texts read as on the screen
  const ReportLayout layout(document, target);
  const QRectF page = printer.pageRect();
  const double pageHeight = page.height();
  double offset = 0;
  layout.forEachItem([&](const ReportDrawItem& item) {
    // A new page starts only when the item's bottom passes the page and its top lies below the
    // current page's start. With a page height of 1000 and offset 0, an item from 950 to 1050
    // opens a page starting at 950. An item that already starts at the offset stays on its page,
    // so it never opens an empty one.
    if (pageHeight > 0 && item.bounds.bottom() - offset > pageHeight &&
        item.bounds.top() > offset) {
      printer.newPage();
      offset = item.bounds.top();
    }
    // nullopt means the item is not text or already fits, so it is painted as laid out.
    if (const std::optional<QFont> fitted =
            FontFittingPageWidth(item, page.width(), printer.device())) {
      PaintTextInFont(painter, item, *fitted, offset);
    } else {
      PaintItem(painter, item, offset);
    }
  });
  if (!painter.end()) {
    *error = QStringLiteral("打印副本未能完成。");
    return false;
  }
  return true;
}

}  // namespace

std::optional<QFont> FontFittingPageWidth(const ReportDrawItem& item, double pageWidth,
                                          QPaintDevice* device) {
  // Only text items with a face can be shrunk; a page without width sets no limit.
  if (item.kind != ReportDrawItem::Kind::kText || item.face == nullptr || pageWidth <= 0) {
    return std::nullopt;
  }
  // The room runs from the item's left edge to the page's right edge.
  const double room = pageWidth - item.topLeft.x();
  const QString text = ItemText(item);
  QFont font = item.face->font();
  if (QFontMetricsF(font, device).horizontalAdvance(text) <= room) return std::nullopt;
  double points = font.pointSizeF();
  // Each step scales by the room-to-width ratio, at least 0.5, minus 0.05 pt so that rounding
  // cannot stall it. For example, 12 pt text 300 wide with 240 of room becomes 12 × 0.8 − 0.05 =
  // 9.55 pt. The loop stops after 60 tries or at 1 pt.
  for (int tries = 0; tries < 60 && room > 0 && points > 1; ++tries) {
    const double width = QFontMetricsF(font, device).horizontalAdvance(text);
    if (width <= room) break;
    points = std::max(1.0, points * std::max(0.5, room / width) - 0.05);
    font.setPointSizeF(points);
  }
  // The font may still be too wide at 1 pt or after 60 tries, and it is unchanged when the room is
  // zero or less; either way it is returned.
  return font;
}

// Replays one op onto r through the matching Report call, so a copied document keeps the ops in
// order.
void AppendOp(core::Report& r, const core::ReportOp& op) {
  std::visit(Overloaded{
                 [&](const core::op::Text& o) { r.put(o.text); },
                 [&](const core::op::Zone&) { r.zone(); },
                 [&](const core::op::EndLine&) { r.endl(); },
                 [&](const core::op::SetX& o) { r.setX(o.twips); },
                 [&](const core::op::SetY& o) { r.setY(o.twips); },
                 [&](const core::op::Color& o) { r.color(o.rgb); },
                 [&](const core::op::FontSize& o) { r.fontSize(o.points); },
                 [&](const core::op::Bold& o) { r.bold(o.on); },
                 [&](const core::op::FontName& o) { r.fontName(o.name); },
                 [&](const core::op::Clear&) { r.clear(); },
                 [&](const core::op::Line& o) { r.drawLine(o.x1, o.y1, o.x2, o.y2, o.rgb); },
                 [&](const core::op::Circle& o) { r.drawCircle(o.x, o.y, o.radius, o.rgb); },
                 [&](const core::op::Dots& o) {
                   r.drawDots(o.x1, o.y1, o.x2, o.y2, o.steps, o.radius, o.rgb);
                 },
                 [&](const core::op::EndDoc&) { r.endDoc(); },
             },
             op);
}

std::vector<core::Report> SplitDocuments(const core::Report& report) {
  std::vector<core::Report> documents;
  core::Report current;
  for (const core::ReportOp& op : report.ops()) {
    AppendOp(current, op);
    // The EndDoc is appended before the check, so each document ends with its own. A document
    // holding only that op (size 1) is dropped, so back-to-back EndDocs add no empty document.
    if (std::holds_alternative<core::op::EndDoc>(op)) {
      if (current.ops().size() > 1) documents.push_back(std::move(current));
      current = core::Report();
    }
  }
  // Ops after the last EndDoc make a final document without one.
  if (!current.empty()) documents.push_back(std::move(current));
  return documents;
}

QString PrintResultText(const PrintResult& result) {
  if (!result.ok) return QStringLiteral("打印副本未送出：") + result.error;
  return QStringLiteral("打印副本已送往：") + result.destinations.join(QStringLiteral("；"));
}

QtPrinterService::QtPrinterService(QString folder, QString programName, QStringList moduleFolders)
    : folder_(std::move(folder)),
      programName_(std::move(programName)),
      devices_(QString::fromLatin1(kPrintModule), std::move(moduleFolders), kPrintFactory) {}

QtPrinterService::~QtPrinterService() = default;

// The file is named program_yyyyMMdd_HHmmss.pdf in folder_; when that name is taken, _2, _3 and so
// on are added until one is free, so documents printed in the same second keep separate files.
QString QtPrinterService::nextPdfPath() const {
  const QString stem = programName_ + QLatin1Char('_') +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
  QString path = QDir(folder_).filePath(stem + QStringLiteral(".pdf"));
  for (int n = 2; QFileInfo::exists(path); ++n) {
    path = QDir(folder_).filePath(stem + QLatin1Char('_') + QString::number(n) +
                                  QStringLiteral(".pdf"));
  }
  return path;
}

PrintResult QtPrinterService::print(const core::Report& report) {
  PrintResult result;
  PrintDevices* printers = devices_.get();
  if (!printers) {
    result.error = devices_.problem();
    return result;
  }
  result.ok = true;
  // The printer name is asked for once for all documents; when it is empty, because there is no
  // printer or alwaysPdf_ is set, each document goes to its own PDF.
  const QString printerName = alwaysPdf_ ? QString() : printers->printerName();
  for (const core::Report& document : SplitDocuments(report)) {
    const QString destination = printerName.isEmpty() ? nextPdfPath() : printerName;
    const std::unique_ptr<PrintDevice> device =
        printerName.isEmpty() ? printers->toPdf(destination, programName_)
                              : printers->onPrinter(printerName, programName_);
    QString error;
    // On the first failure the run stops: ok turns false and the error names the failing
    // destination, while earlier destinations stay in the list.
    if (!PaintDocument(*device, document, &error)) {
      result.ok = false;
      result.error = error + QLatin1Char(' ') + destination;
      return result;
    }
    result.destinations << destination;
  }
  return result;
}

}  // namespace platform
