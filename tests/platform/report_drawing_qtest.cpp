// Drawings of the report model on a paint device: the position a line, a circle and a dotted
// trace leave for the text after them, drawings in the current colour, and a dotted trace
// painted as its dots (or, where they merge, as one band covering the same pixels), on the
// screen and through the printer's copy of the ops.
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <cmath>

#include "core/report.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/report_canvas.h"
#include "platform/report_layout.h"
#include "support/event_wait.h"
#include "support/qtest_registry.h"

namespace {

platform::LayoutTarget Screen() {
  platform::LayoutTarget t;
  t.baseFont = platform::FontFor(platform::kSong, 12);
  return t;
}

const platform::ReportDrawItem* Find(const std::vector<platform::ReportDrawItem>& items,
                                     platform::ReportDrawItem::Kind kind,
                                     const char* text = nullptr) {
  for (const auto& item : items) {
    if (item.kind == kind && (!text || item.text == text)) return &item;
  }
  return nullptr;
}

QImage Blank() {
  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

bool Inked(const QImage& image, int x, int y) {
  return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
         image.pixel(x, y) != qRgb(255, 255, 255);
}

// Pixels inked in `a` with no inked pixel of `b` within one pixel of them.
int InkedOnlyIn(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (!Inked(a, x, y)) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        for (int dx = -1; dx <= 1 && !near; ++dx) near = Inked(b, x + dx, y + dy);
      }
      if (!near) ++count;
    }
  }
  return count;
}

int InkedCount(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += Inked(image, x, y) ? 1 : 0;
  }
  return count;
}

// Every dot of the trace drawn as its own circle, as the ops describe it.
QImage EveryDot(const core::op::Dots& dots, double pixelsPerTwip) {
  QImage image = Blank();
  QPainter p(&image);
  p.setPen(Qt::red);
  for (int k = 1; k <= dots.steps; ++k) {
    const QPointF c = platform::DotCentre(dots, k) * pixelsPerTwip;
    p.drawEllipse(c, dots.radius * pixelsPerTwip, dots.radius * pixelsPerTwip);
  }
  return image;
}

QImage AsLaidOut(const core::Report& report) {
  QImage image = Blank();
  QPainter p(&image);
  platform::ReportLayout(report, Screen()).paint(p, QRectF());
  return image;
}

}  // namespace

class ReportDrawingTest : public QObject {
  Q_OBJECT

 private slots:
  void textAfterADrawingStartsWhereItLeftThePosition() {
    core::Report r;
    r.drawLine(0, 0, 1500, 3000, core::kRed).put("end").endl();
    r.drawCircle(750, 450, 70, core::kBlue).put("centre").endl();
    r.drawDots(150, 5800, 2400, 2500, 19000, 6, core::kRed).put("dot").endl();
    const auto items = platform::ReportLayout(r, Screen()).items();
    QCOMPARE(Find(items, platform::ReportDrawItem::Kind::kText, "end")->topLeft, QPointF(100, 200));
    QCOMPARE(Find(items, platform::ReportDrawItem::Kind::kText, "centre")->topLeft,
             QPointF(50, 30));
    QCOMPARE(Find(items, platform::ReportDrawItem::Kind::kText, "dot")->topLeft,
             QPointF(160, 2500.0 / 15));
  }

  void drawingsWithoutAColourTakeTheCurrentOne() {
    core::Report r;
    r.color(0x00C000).drawLine(0, 0, 10, 10).drawCircle(5, 5, 3, core::kBlue).drawCircle(1, 1, 1);
    const auto items = platform::ReportLayout(r, Screen()).items();
    QCOMPARE(items.size(), size_t{3});
    QCOMPARE(items[0].color, QColor(0, 0xC0, 0));
    QCOMPARE(items[1].color, QColor(Qt::blue));
    QCOMPARE(items[2].color, QColor(0, 0xC0, 0));
  }

  // 19 000 dots 0.02 pixels apart merge into one band: the band inks what the dots ink.
  void mergedDotsPaintTheSamePixelsAsEveryDot() {
    const core::op::Dots dots{150, 1500, 4800, 3900, 19000, 6, core::kRed};
    core::Report r;
    r.drawDots(dots.x1, dots.y1, dots.x2, dots.y2, dots.steps, dots.radius, dots.rgb);
    const QImage band = AsLaidOut(r);
    const QImage every = EveryDot(dots, 1.0 / 15);
    QVERIFY(InkedCount(every) > 200);
    QCOMPARE(InkedOnlyIn(every, band), 0);
    QCOMPARE(InkedOnlyIn(band, every), 0);
  }

  // Dots far apart stay apart: between two dots nothing is painted.
  void sparseDotsArePaintedOneByOne() {
    core::Report r;
    r.drawDots(0, 1500, 4500, 1500, 3, 30, core::kBlue);
    const QImage image = AsLaidOut(r);
    QVERIFY(Inked(image, 100 + 2, 100));  // the first dot's ring, radius 2 px, at x 100
    QVERIFY(!Inked(image, 125, 100));     // halfway to the second
    QVERIFY(Inked(image, 300 - 2, 100));  // the last dot, at the end
    QVERIFY(!Inked(image, 0, 100));       // no dot at the start: dot k is at k / steps
  }

  void firstDotsEndAtTheirLastDot() {
    platform::ReportDrawItem item;
    item.kind = platform::ReportDrawItem::Kind::kDots;
    item.line = QLineF(0, 0, 100, 0);
    item.dots = 101;
    const platform::ReportDrawItem part = platform::FirstDots(item, 51);
    QCOMPARE(part.dots, 51);
    QCOMPARE(part.line, QLineF(0, 0, 50, 0));
    QCOMPARE(platform::FirstDots(item, 500).line, item.line);
    QCOMPARE(platform::FirstDots(item, 0).dots, 1);
  }

  // A report that ends in 600 000 dots shows them being drawn over a few frames, each one
  // repaint (never one per dot), and ends with the same picture as one painted at once.
  void aTrailingTraceIsDrawnOverFramesNotDots() {
    core::Report traced;
    traced.line("路径");
    for (int k = 0; k < 24; ++k)
      traced.drawDots(150 + 200 * k, 1500, 350 + 200 * k, 3000, 25000, 6, core::kBlue);
    core::Report atOnce = traced;
    atOnce.setX(0);  // not ending in a trace: shown at once

    platform::ReportView view;
    view.resize(600, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view, support::kEventWaitMs));
    platform::ReportCanvas* canvas = view.canvas();
    const int before = canvas->paintCount();
    view.setReport(core::Report(traced));
    QVERIFY(canvas->tracing());
    QTRY_VERIFY_WITH_TIMEOUT(!canvas->tracing(), support::kEventWaitMs);
    QCoreApplication::processEvents();
    const int paints = canvas->paintCount() - before;
    QVERIFY(paints >= 1);
    QVERIFY2(paints < 200, qPrintable(QString::number(paints)));
    const QImage traceEnd = view.viewport()->grab().toImage();

    view.setReport(core::Report(atOnce));
    QVERIFY(!canvas->tracing());
    QCoreApplication::processEvents();
    QCOMPARE(traceEnd, view.viewport()->grab().toImage());
    QCOMPARE(canvas->text(), QString::fromStdString(core::ReportToText(atOnce)));
  }

  void printerCopyKeepsTheTrace() {
    core::Report r;
    r.drawDots(150, 5800, 2400, 2500, 25000, 6, core::kBlue).endDoc();
    const std::vector<core::Report> docs = platform::SplitDocuments(r);
    QCOMPARE(docs.size(), size_t{1});
    QCOMPARE(core::ReportToText(docs[0]), core::ReportToText(r));
  }
};

ORC_QTEST_REGISTER(ReportDrawingTest)
#include "report_drawing_qtest.moc"
