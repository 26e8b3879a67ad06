// Forms on small screens and their texts, under the offscreen platform: the window size for
// a screen's free area, a form larger than the screen scrolling in a window that fits (and
// one the user makes smaller), controls made on the form moved onto its content in their
// order and visibility, labels whose lines keep a gap, and a printer line too long for the
// page shrunk to fit.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/report_layout.h"
#include "platform/screen_fit.h"
#include "platform/text_label.h"
#include "platform/twips.h"
#include "support/event_wait.h"
#include "support/form_layout_check.h"
#include "support/qtest_registry.h"

namespace {

constexpr int kBar = 16;

// The test's forms and the controls it finds on them.
const QString kTallForm = QStringLiteral("TallForm");
const QString kPlainForm = QStringLiteral("PlainForm");
const QString kTitleLabel = QStringLiteral("Label1");
const QString kSolveButton = QStringLiteral("Command1");

// A form of 1016 x 880 pixels with a button in its lower right corner and a label.
class TallForm : public platform::Form {
 public:
  explicit TallForm(platform::Program& program) : platform::Form(program, kTallForm) {
    setSizeTwips(15240, 13200);
    addLabel(kTitleLabel, QStringLiteral("标题"), 120, 120, 3000, 400);
    addButton(kSolveButton, QStringLiteral("求解"), 13000, 12500, 1800, 600);
  }
};

}  // namespace

class FormFitTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { platform::SetAvailableScreenSizeForTesting(std::nullopt); }

  void fittedWindowSize_data() {
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("expected");
    const QSize frame = platform::kFrameEstimate;
    QTest::newRow("fits") << QSize(1016, 734) << QSize(1280, 800) << QSize(1016, 734);
    QTest::newRow("exactly fits") << QSize(1268, 760) << QSize(1280, 800) << QSize(1268, 760);
    QTest::newRow("too tall: width gains the bar")
        << QSize(1016, 820) << QSize(1280, 800) << QSize(1016 + kBar, 800 - frame.height());
    QTest::newRow("too wide: height gains the bar")
        << QSize(1272, 600) << QSize(1024, 768) << QSize(1024 - frame.width(), 600 + kBar);
    QTest::newRow("too tall, and the bar makes it too wide")
        << QSize(1010, 820) << QSize(1024, 768)
        << QSize(1024 - frame.width(), 768 - frame.height());
    QTest::newRow("both") << QSize(1272, 900) << QSize(1024, 768)
                          << QSize(1024 - frame.width(), 768 - frame.height());
  }
  void fittedWindowSize() {
    QFETCH(QSize, content);
    QFETCH(QSize, available);
    QFETCH(QSize, expected);
    QCOMPARE(platform::FittedWindowSize(content, available, platform::kFrameEstimate, kBar),
             expected);
    // No limit: the designed size.
    QCOMPARE(platform::FittedWindowSize(content, std::nullopt, platform::kFrameEstimate, kBar),
             content);
  }

  void largeFormIsDrawnSmallerToFitWithEveryButtonInView() {
    QTemporaryDir dir;
    platform::Program program(QStringLiteral("TEST"), dir.path());
    program.addForm(kTallForm, [](platform::Program& p) { return std::make_unique<TallForm>(p); });
    platform::SetAvailableScreenSizeForTesting(QSize(1280, 800));
    platform::Form* form = program.show(kTallForm);
    // 880 pixels designed, 760 free under the frame: one factor for the whole form.
    const double factor = 760.0 / 880;
    QCOMPARE(form->scale(), factor);
    QCOMPARE(form->contentSize(), QSize(qRound(1016 * factor), 760));
    QVERIFY(form->height() + platform::kFrameEstimate.height() <= 800);
    QCOMPARE(form->scroller()->verticalScrollBar()->maximum(), 0);
    QCOMPARE(form->scroller()->horizontalScrollBar()->maximum(), 0);
    auto* solve = form->findChild<QPushButton*>(kSolveButton);
    QVERIFY(solve);
    QCOMPARE(solve->parentWidget(), form->content());
    const QRect designed = platform::TwipsRect(13000, 12500, 1800, 600);
    QCOMPARE(solve->pos(),
             QPoint(qRound(designed.left() * factor), qRound(designed.top() * factor)));
    QVERIFY(std::abs(solve->width() - designed.width() * factor) <= 1);
    QCOMPARE(solve->font().pointSizeF(), form->font().pointSizeF() * factor);
    auto* title = form->findChild<QLabel*>(kTitleLabel);
    QCOMPARE(title->font().pointSizeF(), 9 * factor);
    // In sight without scrolling.
    QWidget* viewport = form->scroller()->viewport();
    QVERIFY(viewport->rect().contains(QRect(solve->mapTo(viewport, QPoint(0, 0)), solve->size())));

    // A press that places a control does so in designed pixels: it is drawn smaller too.
    solve->move(platform::Px(6000), platform::Px(3000));
    QCoreApplication::processEvents();
    QCOMPARE(solve->pos(),
             QPoint(qRound(platform::Px(6000) * factor), qRound(platform::Px(3000) * factor)));
    // So is a control made later.
    auto* later =
        form->addButton(QStringLiteral("Command9"), QStringLiteral("后"), 3000, 9000, 1500, 450);
    later->show();
    QTRY_COMPARE_WITH_TIMEOUT(
        later->pos(),
        QPoint(qRound(platform::Px(3000) * factor), qRound(platform::Px(9000) * factor)),
        support::kEventWaitMs);

    // On a screen where it fits, the form is drawn as designed again.
    form->hide();
    platform::SetAvailableScreenSizeForTesting(QSize(1600, 1200));
    program.show(kTallForm);
    QCOMPARE(form->scale(), 1.0);
    QCOMPARE(form->contentSize(), QSize(1016, 880));
    QCOMPARE(solve->pos(), QPoint(platform::Px(6000), platform::Px(3000)));
    QCOMPARE(title->font().pointSizeF(), 9.0);
  }

  // Controls on a panel are drawn smaller once, not once for the panel and again for
  // themselves: fonts they inherit and places relative to the panel.
  void controlsOnAPanelAreDrawnSmallerOnce() {
    QTemporaryDir dir;
    platform::Program program(QStringLiteral("TEST"), dir.path());
    program.addForm(kPlainForm, [](platform::Program& p) {
      auto form = std::make_unique<platform::Form>(p, kPlainForm);
      form->setSizeTwips(15240, 13200);
      auto* panel = new QWidget(form.get());
      panel->setObjectName(QStringLiteral("Panel"));
      panel->setGeometry(platform::TwipsRect(600, 600, 9000, 6000));
      panel->setFont(platform::FontFor(platform::kSong, 12));
      form->addTextBox(QStringLiteral("Box"), QStringLiteral("12.5"), 300, 300, 1500, 300, panel);
      return form;
    });
    platform::SetAvailableScreenSizeForTesting(QSize(1280, 800));
    platform::Form* form = program.show(kPlainForm);
    const double factor = form->scale();
    QVERIFY(factor < 1);
    auto* box = form->findChild<QLineEdit*>(QStringLiteral("Box"));
    QVERIFY(box);
    QCOMPARE(box->font().pointSizeF(), 12 * factor);
    QCOMPARE(box->pos(),
             QPoint(qRound(platform::Px(300) * factor), qRound(platform::Px(300) * factor)));
    // A box made on the panel later inherits the panel's font as designed, drawn smaller once.
    auto* later = new QLineEdit(form->findChild<QWidget*>(QStringLiteral("Panel")));
    later->setGeometry(platform::TwipsRect(300, 900, 1500, 300));
    later->show();
    QTRY_COMPARE_WITH_TIMEOUT(
        later->pos(),
        QPoint(qRound(platform::Px(300) * factor), qRound(platform::Px(900) * factor)),
        support::kEventWaitMs);
    QCOMPARE(later->font().pointSizeF(), 12 * factor);
  }

  void aFormTooLargeEvenDrawnSmallerScrolls() {
    QTemporaryDir dir;
    platform::Program program(QStringLiteral("TEST"), dir.path());
    program.addForm(kTallForm, [](platform::Program& p) { return std::make_unique<TallForm>(p); });
    platform::SetAvailableScreenSizeForTesting(QSize(800, 480));
    platform::Form* form = program.show(kTallForm);
    QCOMPARE(form->scale(), platform::kMinFormScale);
    QVERIFY(form->height() + platform::kFrameEstimate.height() <= 480);
    QVERIFY(form->scroller()->verticalScrollBar()->maximum() > 0);
    auto* solve = form->findChild<QPushButton*>(kSolveButton);
    form->scroller()->ensureWidgetVisible(solve, 0, 0);
    QVERIFY(form->scroller()->viewport()->rect().contains(
        QRect(solve->mapTo(form->scroller()->viewport(), QPoint(0, 0)), solve->size())));
  }

  void fitScale_data() {
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("expected");
    const QSize frame = platform::kFrameEstimate;
    QTest::newRow("fits") << QSize(1016, 734) << QSize(1280, 800) << 1.0;
    QTest::newRow("too tall") << QSize(1016, 880) << QSize(1280, 800)
                              << (800.0 - frame.height()) / 880;
    QTest::newRow("too wide") << QSize(1272, 600) << QSize(1024, 768)
                              << (1024.0 - frame.width()) / 1272;
    QTest::newRow("far too large")
        << QSize(3000, 3000) << QSize(1024, 768) << platform::kMinFormScale;
  }
  void fitScale() {
    QFETCH(QSize, content);
    QFETCH(QSize, available);
    QFETCH(double, expected);
    QCOMPARE(platform::FitScale(content, available, platform::kFrameEstimate), expected);
    QCOMPARE(platform::FitScale(content, std::nullopt, platform::kFrameEstimate), 1.0);
  }

  void windowMadeSmallerKeepsItsButtonsReachable() {
    QTemporaryDir dir;
    platform::Program program(QStringLiteral("TEST"), dir.path());
    program.addForm(kTallForm, [](platform::Program& p) { return std::make_unique<TallForm>(p); });
    platform::Form* form = program.show(kTallForm);
    QCOMPARE(form->size(), QSize(1016, 880));  // no limit offscreen
    QCOMPARE(form->scroller()->verticalScrollBar()->maximum(), 0);
    form->resize(500, 400);  // by the user
    QVERIFY(form->scroller()->verticalScrollBar()->maximum() > 0);
    QVERIFY(form->scroller()->horizontalScrollBar()->maximum() > 0);
    auto* solve = form->findChild<QPushButton*>(kSolveButton);
    form->scroller()->ensureWidgetVisible(solve, 0, 0);
    QVERIFY(form->scroller()->viewport()->rect().contains(
        QRect(solve->mapTo(form->scroller()->viewport(), QPoint(0, 0)), solve->size())));
  }

  // Message boxes are titled with the program's title: its main screen's caption once made
  // (not the program's file name), the name only where no caption says more.
  void programTitleIsTheMainScreensCaption() {
    QTemporaryDir dir;
    platform::Program program(QStringLiteral("TEST"), dir.path());
    program.addForm(kPlainForm, [](platform::Program& p) {
      return std::make_unique<platform::Form>(p, kPlainForm);
    });
    program.addForm(kTallForm, [](platform::Program& p) { return std::make_unique<TallForm>(p); });
    QCOMPARE(program.title(), QStringLiteral("TEST"));
    program.form(kTallForm)->setWindowTitle(QStringLiteral("别的屏幕"));
    QCOMPARE(program.title(), QStringLiteral("TEST"));
    program.form(kPlainForm)->setWindowTitle(QStringLiteral(" "));
    QCOMPARE(program.title(), QStringLiteral("TEST"));
    program.form(kPlainForm)->setWindowTitle(QStringLiteral("理论预测程序"));
    QCOMPARE(program.title(), QStringLiteral("理论预测程序"));
  }

  // A screen without a caption of its own carries the program's subject as the manifest
  // lists it, never the program's file name, in every way of having none.
  void screenWithoutACaptionCarriesTheProgramsSubject() {
    QTemporaryDir dir;
    platform::Program program(QStringLiteral("TRANSPORT0"), dir.path());
    platform::Form never(program, kPlainForm);
    QCOMPARE(never.windowTitle(), QStringLiteral("运输规划"));
    for (const QString& none : {QString(), QStringLiteral("  "), QStringLiteral("Form4")}) {
      platform::Form form(program, kPlainForm);
      form.setCaption(none);
      QCOMPARE(form.windowTitle(), QStringLiteral("运输规划"));
    }
    platform::Form own(program, kPlainForm);
    own.setCaption(QStringLiteral("运价表"));
    QCOMPARE(own.windowTitle(), QStringLiteral("运价表"));
    QCOMPARE(program.title(), QStringLiteral("运输规划"));  // no main screen made yet
  }

  void controlsMadeOnTheFormMoveOntoItsContent() {
    QTemporaryDir dir;
    platform::Program program(QStringLiteral("TEST"), dir.path());
    program.addForm(kPlainForm, [](platform::Program& p) {
      return std::make_unique<platform::Form>(p, kPlainForm);
    });
    platform::Form* form = program.form(kPlainForm);
    auto* below = new QLabel(QStringLiteral("下"), form);
    auto* hidden = new QLabel(QStringLiteral("藏"), form);
    hidden->hide();
    auto* above = new QLabel(QStringLiteral("上"), form);
    below->move(30, 40);
    program.show(kPlainForm);
    for (QWidget* w : {static_cast<QWidget*>(below), static_cast<QWidget*>(hidden),
                       static_cast<QWidget*>(above)}) {
      QCOMPARE(w->parentWidget(), form->content());
    }
    QCOMPARE(below->pos(), QPoint(30, 40));
    QVERIFY(below->isVisible() && above->isVisible() && !hidden->isVisible());
    const QObjectList order = form->content()->children();
    QVERIFY(order.indexOf(below) < order.indexOf(hidden));
    QVERIFY(order.indexOf(hidden) < order.indexOf(above));
    // One made after the form is shown moves over too, once the event loop comes round.
    auto* later = new QPushButton(QStringLiteral("后"), form);
    later->show();
    QTRY_COMPARE_WITH_TIMEOUT(later->parentWidget(), form->content(), support::kEventWaitMs);
    QVERIFY(later->isVisible());
    // A dialog belonging to the form stays a window of its own.
    auto* dialog = new QWidget(form, Qt::Dialog);
    QCoreApplication::processEvents();
    QCOMPARE(dialog->parentWidget(), static_cast<QWidget*>(form));
  }

  void wrappedLinesKeepAGap_data() {
    QTest::addColumn<QString>("font");
    QTest::addColumn<double>("points");
    for (double points : {9.0, 10.5, 12.0, 14.25}) {
      QTest::newRow(qPrintable(QStringLiteral("宋体 %1").arg(points)))
          << QString::fromUtf8(platform::kSong) << points;
      QTest::newRow(qPrintable(QStringLiteral("黑体 %1").arg(points)))
          << QString::fromUtf8(platform::kHei) << points;
    }
  }
  void wrappedLinesKeepAGap() {
    QFETCH(QString, font);
    QFETCH(double, points);
    platform::TextLabel label(
        QStringLiteral("一、数据处理方式从三种方式中选择一种（如果不选，默认最后一种）。"));
    label.setFont(platform::FontFor(font.toStdString(), points));
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.resize(120, 400);
    const auto lines = label.lines();
    QVERIFY(lines.size() >= 3);
    // The ink of every glyph lies inside its line's box, and the boxes do not touch.
    const QFontMetricsF fm(label.font());
    for (size_t i = 0; i < lines.size(); ++i) {
      const QRectF ink = fm.tightBoundingRect(lines[i].text);
      const double baseline = lines[i].ink.top() - platform::LineMetricsFor(label.font()).inkTop;
      QVERIFY(lines[i].ink.top() <= baseline + ink.top());
      QVERIFY(lines[i].ink.bottom() >= baseline + ink.bottom());
      QVERIFY(lines[i].ink.right() <= label.width() + 0.5);
      if (i > 0) QVERIFY(lines[i].ink.top() >= lines[i - 1].ink.bottom() + 1);
    }
    QString joined;
    for (const auto& line : lines) joined += line.text;
    QCOMPARE(joined, label.text());
    const platform::LineMetrics m = platform::LineMetricsFor(label.font());
    QCOMPARE(label.heightForWidth(120), int(lines.size() - 1) * m.step + m.inkBottom - m.inkTop);
  }

  // The screen check that every program's tests use finds each kind of fault it looks for.
  void layoutCheckFindsTextAndReachFaults() {
    QTemporaryDir dir;
    platform::Program program(QStringLiteral("TEST"), dir.path());
    program.addForm(kPlainForm, [](platform::Program& p) {
      auto form = std::make_unique<platform::Form>(p, kPlainForm);
      form->setSizeTwips(9000, 6000);
      form->addLabel(QStringLiteral("Clean"), QStringLiteral("数据处理方式"), 120, 120, 3000, 300);
      // Two lines of text in the height of one.
      form->addLabel(QStringLiteral("Short"), QStringLiteral("选择数据处理方式与磁盘文件"), 120,
                     900, 1400, 300);
      // Two labels whose texts cross.
      form->addLabel(QStringLiteral("Left"), QStringLiteral("目标函数系数"), 120, 2000, 3000, 300);
      form->addLabel(QStringLiteral("Right"), QStringLiteral("约束方程"), 900, 2000, 3000, 300);
      form->addButton(QStringLiteral("Narrow"), QStringLiteral("存盘计算并打印"), 120, 3000, 600,
                      375);
      // A button at the foot of the form, out of view where even the smallest drawing of the
      // form does not fit.
      form->addButton(QStringLiteral("Lost"), QStringLiteral("退出"), 120, 5500, 900, 375);
      // A box that a label made after it covers, and one beside it that nothing covers.
      form->addTextBox(QStringLiteral("Hidden"), QString(), 4000, 3000, 1200, 300);
      form->addLabel(QStringLiteral("Panel"), QString(), 3800, 2800, 3000, 1000,
                     {"宋体", 9, false, -1, 0x00C000});
      form->addTextBox(QStringLiteral("Open"), QString(), 7000, 3000, 1200, 300);
      return form;
    });
    platform::Form* form = program.show(kPlainForm);
    const QString text = layouttest::TextProblems(form).join(QLatin1Char('\n'));
    QVERIFY2(!text.contains(QStringLiteral("Clean")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Short: \"")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Left \"目标函数系数\" overlaps Right")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Narrow: \"存盘计算并打印\" reaches outside")),
             qPrintable(text));
    const QString reach =
        layouttest::FitProblems(program, kPlainForm, QSize(400, 250)).join(QLatin1Char('\n'));
    QVERIFY2(reach.contains(QStringLiteral("Lost is out of view on 400 x 250")), qPrintable(reach));
    QVERIFY2(!reach.contains(QStringLiteral("Narrow")), qPrintable(reach));
    program.show(kPlainForm);
    const QString cover = layouttest::CoverProblems(form).join(QLatin1Char('\n'));
    QVERIFY2(cover.contains(QStringLiteral("Hidden is covered by Panel")), qPrintable(cover));
    QVERIFY2(!cover.contains(QStringLiteral("Open")), qPrintable(cover));
  }

  void longPrinterLineShrinksToThePage() {
    QImage page(800, 600, QImage::Format_RGB32);
    const platform::ReportFace face(platform::FontFor(platform::kSong, 18), &page);
    const std::string longTitle =
        "线性规划问题的单纯形法计算结果（大M法，含人工变量的初始单纯形表及各次迭代）";
    platform::ReportDrawItem title;
    title.text = longTitle;
    title.face = &face;
    title.topLeft = QPointF(60, 10);
    const double pageWidth = 500;
    const QString text = QString::fromStdString(longTitle);
    QVERIFY(QFontMetricsF(face.font(), &page).horizontalAdvance(text) > pageWidth - 60);
    const std::optional<QFont> fitted = platform::FontFittingPageWidth(title, pageWidth, &page);
    QVERIFY(fitted.has_value());
    QVERIFY(fitted->pointSizeF() < 18);
    QVERIFY(QFontMetricsF(*fitted, &page).horizontalAdvance(text) <= pageWidth - 60);
    // A line that fits and an item that is not text keep their own font.
    const std::string shortText = "最优解";
    platform::ReportDrawItem shortLine = title;
    shortLine.text = shortText;
    QVERIFY(!platform::FontFittingPageWidth(shortLine, pageWidth, &page).has_value());
    platform::ReportDrawItem line;
    line.kind = platform::ReportDrawItem::Kind::kLine;
    line.line = QLineF(0, 0, 900, 0);
    QVERIFY(!platform::FontFittingPageWidth(line, pageWidth, &page).has_value());
  }
};

ORC_QTEST_REGISTER(FormFitTest)
#include "form_fit_qtest.moc"
