// The report canvas, the font mapping, forms and the PDF printer, under the offscreen
// platform.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/report_canvas.h"
#include "platform/report_layout.h"
#include "platform/twips.h"
#include "support/event_wait.h"
#include "support/qtest_registry.h"

namespace {

platform::LayoutTarget ScreenTarget(double points = 12) {
  platform::LayoutTarget t;
  t.baseFont = platform::FontFor(platform::kSong, points);
  return t;
}

// A long listing in two fonts, with zones and a wide rule halfway, and then, as a summary
// beside it, a few lines moved back to the top at the right (the last ops are drawn on the
// first screen).
core::Report LongListingWithSummary(int lines) {
  core::Report r;
  r.drawLine(0, 0, 3000, 0, core::kBlue);  // the first line's text starts at its end
  for (int i = 0; i < lines; ++i) {
    if (i == lines / 2) r.fontSize(14).bold(true).put(std::string(300, '=')).endl();
    r.put("第").numInt(i).put("行").zone().numSingle(static_cast<float>(i) / 7).endl();
  }
  r.setY(300).setX(6000).put("题目: 摘要").endl();
  r.setX(6000).put("最小值为: 42").endl();
  return r;
}

// Item by item: what, where, how large, in which colour, from which op.
QStringList Described(const std::vector<platform::ReportDrawItem>& items) {
  QStringList list;
  for (const auto& item : items) {
    list << QStringLiteral("%1 %2 %3,%4 %5x%6 %7 op%8")
                .arg(static_cast<int>(item.kind))
                .arg(QString::fromUtf8(item.text.data(), static_cast<qsizetype>(item.text.size())))
                .arg(item.bounds.x())
                .arg(item.bounds.y())
                .arg(item.bounds.width())
                .arg(item.bounds.height())
                .arg(item.color.name())
                .arg(item.op);
  }
  return list;
}

std::vector<platform::ReportDrawItem> ItemsIn(const platform::ReportLayout& layout,
                                              const QRectF& area) {
  std::vector<platform::ReportDrawItem> items;
  layout.forEachItemIn(area, [&](const platform::ReportDrawItem& item) { items.push_back(item); });
  return items;
}

platform::ReportDrawItem TextItem(const platform::ReportLayout& layout, const std::string& text) {
  for (const auto& item : layout.items()) {
    if (item.kind == platform::ReportDrawItem::Kind::kText && item.text == text) return item;
  }
  qFatal("no item %s", text.c_str());
}

class TestForm : public platform::Form {
 public:
  using platform::Form::Form;
  int loads = 0;

 protected:
  void load() override { ++loads; }
};

}  // namespace

class ReportCanvasTest : public QObject {
  Q_OBJECT
 private slots:
  void fontMappingFindsCjkFaces() {
    QCOMPARE(platform::FontFamilyFor("宋体"), QStringLiteral("AR PL UMing CN"));
    QCOMPARE(platform::FontFamilyFor("楷体_GB2312"), QStringLiteral("AR PL UMing CN"));
    QCOMPARE(platform::FontFamilyFor("黑体"), QStringLiteral("WenQuanYi Micro Hei"));
    QVERIFY(!platform::FindCjkFamily().isEmpty());
    // Every mapped face draws the Chinese characters of the screens (no boxes).
    for (const char* name : {"宋体", "黑体", "楷体_GB2312", "NoSuchFace"}) {
      const QFontMetricsF fm(platform::FontFor(name, 12));
      for (QChar c : QStringLiteral("动态规划存盘计算退出")) {
        QVERIFY2(fm.inFontUcs4(c.unicode()), name);
      }
    }
  }

  void zonesAreFourteenColumns() {
    core::Report r;
    r.put("a").zone().put("b").endl();
    const platform::ReportLayout layout(r, ScreenTarget());
    const double column = platform::ColumnWidth(ScreenTarget().baseFont, nullptr);
    QVERIFY(column > 3 && column < 16);  // a half-width cell of a 12-point face, in pixels
    QCOMPARE(TextItem(layout, "b").topLeft.x(), 14 * column);
  }

  void aTextPastAZoneStartGoesToTheZoneAfter() {
    core::Report r;
    r.put(std::string(16, 'x')).zone().put("b").endl();
    r.zone().put("c").endl();  // "," at the start of a line: the second zone
    const platform::ReportLayout layout(r, ScreenTarget());
    const double column = platform::ColumnWidth(ScreenTarget().baseFont, nullptr);
    QCOMPARE(TextItem(layout, "b").topLeft.x(), 28 * column);
    QCOMPARE(TextItem(layout, "c").topLeft.x(), 14 * column);
  }

  void lineHeightsFollowTheFont() {
    core::Report r;
    r.line("one").line("two").fontSize(24).line("three").line("four");
    const platform::ReportLayout layout(r, ScreenTarget(12));
    const double small = TextItem(layout, "two").topLeft.y() - TextItem(layout, "one").topLeft.y();
    const double large =
        TextItem(layout, "four").topLeft.y() - TextItem(layout, "three").topLeft.y();
    QCOMPARE(small, platform::LineHeight(ScreenTarget(12).baseFont, nullptr));
    QVERIFY(small >= QFontMetricsF(ScreenTarget(12).baseFont).height());  // lines never overlap
    QVERIFY(small > 12 && small < 30);
    QVERIFY(large > 1.7 * small);
    QCOMPARE(TextItem(layout, "one").topLeft.y(), 0.0);
  }

  void itemsContinueOnTheLineAndMovesAreInTwips() {
    core::Report r;
    r.put("ab").put("cd").endl().setX(1440).setY(2880).put("here").endl();
    const platform::ReportLayout layout(r, ScreenTarget());
    const QFontMetricsF fm(ScreenTarget().baseFont);
    QCOMPARE(TextItem(layout, "cd").topLeft.x(), fm.horizontalAdvance("ab"));
    QCOMPARE(TextItem(layout, "here").topLeft, QPointF(96, 192));
  }

  void clearDropsWhatWasDrawn() {
    core::Report r;
    r.line("gone").drawLine(0, 0, 1500, 1500, core::kRed).clear().line("kept");
    const platform::ReportLayout layout(r, ScreenTarget());
    const auto items = layout.items();
    QCOMPARE(items.size(), size_t{1});
    QVERIFY(items[0].text == "kept");
    QCOMPARE(items[0].topLeft, QPointF(0, 0));
  }

  // A long report is placed whole (its height is known at once) and its texts measured only
  // where it is painted; what it paints there, and what it finally covers, are what a layout
  // measured whole shows.
  void aLongReportIsMeasuredWhereItIsPainted() {
    const core::Report r = LongListingWithSummary(6000);
    const platform::ReportLayout whole(r, ScreenTarget());
    const QRectF wholeExtent = whole.extent();
    QVERIFY(whole.measured());

    const platform::ReportLayout lazy(r, ScreenTarget());
    QVERIFY(!lazy.measured());
    QCOMPARE(lazy.extentSoFar().top(), wholeExtent.top());
    QCOMPARE(lazy.extentSoFar().bottom(), wholeExtent.bottom());
    QVERIFY(lazy.extentSoFar().right() < wholeExtent.right());  // the rule not measured yet
    // Screens all down the report, each meeting runs at its edges at other heights.
    for (double y = 0; y < wholeExtent.bottom(); y += 4999.7) {
      const QRectF screen(0, y, 960, 560);
      const auto shown = ItemsIn(lazy, screen);
      QVERIFY(!shown.empty());
      QCOMPARE(Described(shown), Described(ItemsIn(whole, screen)));
    }
    QVERIFY(!lazy.measured());
    const auto top = ItemsIn(lazy, QRectF(0, 0, 960, 560));
    QVERIFY(std::any_of(top.begin(), top.end(), [](const auto& item) {
      return item.text == "最小值为: 42";  // the summary's last line, the report's last text
    }));
    QVERIFY(!lazy.measureSome(1000));  // a slice of the rest
    QCOMPARE(Described(lazy.items()), Described(whole.items()));
    QVERIFY(lazy.measured());
    QCOMPARE(lazy.extent(), wholeExtent);
  }

  // The canvas of a long report has the report's height at once, paints its first screenful,
  // and measures the rest from the event loop after that paint, growing to its full width.
  void aLongReportsCanvasGrowsToItsWidthAfterTheFirstPaint() {
    platform::ReportView view;
    view.resize(400, 300);
    view.show();
    const core::Report r = LongListingWithSummary(6000);
    QVERIFY(r.opCount() > platform::ReportCanvas::kMeasureAtOnceOps);
    view.setReport(r);
    platform::ReportCanvas* canvas = view.canvas();
    QVERIFY(canvas->measuring());
    QVERIFY(canvas->height() > 6000 * 12);
    QVERIFY(canvas->width() < 300 * 5);
    QVERIFY(view.verticalScrollBar()->maximum() > 0);
    QTRY_VERIFY_WITH_TIMEOUT(canvas->paintCount() > 0, support::kEventWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!canvas->measuring(), support::kEventWaitMs);
    QVERIFY(canvas->width() > 300 * 5);
    QCOMPARE(canvas->size(), canvas->reportExtent().expandedTo(view.viewport()->size()));
    QVERIFY(view.horizontalScrollBar()->maximum() > 0);
    QCOMPARE(canvas->text(), QString::fromStdString(core::ReportToText(r)));
  }

  void canvasGrowsAndScrollsSoNoLineIsLost() {
    platform::ReportView view;
    view.resize(400, 300);
    view.show();
    core::Report r;
    for (int i = 0; i < 200; ++i) r.line("第" + std::to_string(i) + "行");
    r.line(std::string(300, '='));
    view.setReport(r);
    QVERIFY(!view.canvas()->measuring());  // a short report is measured whole at once
    QVERIFY(view.canvas()->height() > 200 * 12);
    QVERIFY(view.canvas()->width() > 300 * 5);
    QVERIFY(view.verticalScrollBar()->maximum() > 0);
    QVERIFY(view.horizontalScrollBar()->maximum() > 0);
    QCOMPARE(view.canvas()->text(), QString::fromStdString(core::ReportToText(r)));
    // It paints without trouble at the far end.
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    const QImage shot = view.grab().toImage();
    QVERIFY(!shot.isNull());
  }

  // The Song face draws its Chinese characters up to two pixels above the ascent it states
  // at some sizes; a first line at the canvas's top must still show them whole.
  void theFirstLineIsNotClippedAtTheTop() {
    for (double points : {9.0, 10.0, 10.5, 12.0, 14.0}) {
      for (bool bold : {false, true}) {
        platform::ReportView view;
        view.resize(500, 200);
        view.canvas()->setBaseFont(platform::FontFor(platform::kSong, 12));
        core::Report r;
        r.fontName("宋体")
            .fontSize(points)
            .bold(bold)
            .line("题目:线性规划例题（求极大）")
            .line("第二行");
        view.setReport(r);
        const QImage shot = view.viewport()->grab().toImage();
        int firstInk = -1;
        for (int y = 0; y < shot.height() && firstInk < 0; ++y) {
          for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixel(x, y) != qRgb(255, 255, 255)) {
              firstInk = y;
              break;
            }
          }
        }
        const QString at = QStringLiteral("%1 points%2").arg(points).arg(bold ? " bold" : "");
        QVERIFY2(firstInk > 0, qPrintable(at + ": ink touches the top edge"));
        QVERIFY2(firstInk < 6, qPrintable(at + ": the first line is not at the top"));
      }
    }
  }

  void aFormLoadsOnceAndIsOnlyHiddenAfterwards() {
    platform::Program program(QStringLiteral("TEST"), QDir::tempPath());
    int exits = 0;
    program.setExitHandler([&] { ++exits; });
    const QString first = QStringLiteral("Form1"), second = QStringLiteral("Form2");
    program.addForm(first,
                    [first](platform::Program& p) { return std::make_unique<TestForm>(p, first); });
    program.addForm(
        second, [second](platform::Program& p) { return std::make_unique<TestForm>(p, second); });
    QVERIFY(program.existingForm(second) == nullptr);  // created at first showing
    auto* one = static_cast<TestForm*>(program.show(first));
    auto* two = static_cast<TestForm*>(program.change(one, second));
    program.change(two, first);
    program.change(one, second);
    QCOMPARE(one->loads, 1);
    QCOMPARE(two->loads, 1);
    QVERIFY(two->isVisible());
    QVERIFY(!one->isVisible());
    // Closing through the window frame ends the program, as its exit button would.
    two->close();
    QCOMPARE(exits, 1);
    QVERIFY(program.isEnding());
    QVERIFY(!one->isVisible() && !two->isVisible());
    program.exit();
    QCOMPARE(exits, 1);
  }

  void formControlsAreInTwipsWithTheirNames() {
    platform::Program program(QStringLiteral("TEST"), QDir::tempPath());
    TestForm form(program, "Form3");
    const QString name = QStringLiteral("Text2_5");
    QLineEdit* box = form.addTextBox(name, " ", 600, 2400, 735, 300);
    QCOMPARE(box->geometry(), QRect(40, 160, 49, 20));
    QCOMPARE(form.findChild<QLineEdit*>(name), box);
    platform::Form::SetBackBgr(box, 0xFF);
    QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::red));
  }

  void pdfPrinterWritesOneFilePerDocument() {
    QTemporaryDir dir;
    platform::QtPrinterService printer(dir.path(), QStringLiteral("DYNPROG"));
    printer.setAlwaysPdf(true);
    core::Report r;
    r.line("  题目: 例题").line("目标函数最大值： 22").endDoc();
    r.line("第二份").endDoc();
    const platform::PrintResult result = printer.print(r);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.destinations.size(), 2);
    for (const QString& path : result.destinations) {
      QVERIFY(path.startsWith(dir.path()));
      QVERIFY(QFileInfo(path).fileName().startsWith("DYNPROG_"));
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.read(4), QByteArray("%PDF"));
    }
  }

  void anUnwritablePdfFolderIsReported() {
    platform::QtPrinterService printer(QStringLiteral("/nonexistent/folder"),
                                       QStringLiteral("DYNPROG"));
    printer.setAlwaysPdf(true);
    core::Report r;
    r.line("x").endDoc();
    const platform::PrintResult result = printer.print(r);
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
  }
};

ORC_QTEST_REGISTER(ReportCanvasTest)
#include "report_canvas_qtest.moc"
