// EQSOLVE walked through its screens under the offscreen platform: the system typed and
// solved by both methods, a box beyond its limit refused beside it (and in the same words on
// the results page), a long title refused at save, the load mode, the quadratic screen (roots, the
// linear case, boxes cleared on each press, "返回" ending the program) and the golden-section
// screen (start, drops, their limits, back, the values of every row clear of each other, the drop
// buttons saying why they cannot act, a refused start not continued); a refused box said beside
// it with the last good press kept; both show what their results pages give for the same
// boxes and presses.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/slot_file.h"
#include "forecast/eqsolve/eqsolve_screens.h"
#include "forecast/eqsolve_examples.h"
#include "forecast/eqsolve_golden_cases.h"
#include "forecast/eqsolve_results.h"
#include "platform/form_scale.h"
#include "platform/report_canvas.h"
#include "platform/screen_fit.h"
#include "support/form_layout_check.h"
#include "support/limit_refusal_check.h"
#include "support/limit_walk.h"
#include "support/qtest_registry.h"
#include "support/screen_reading_check.h"
#include "support/screens_test_support.h"

using namespace screenstest;
namespace ui = forecast::eqsolve_ui;

class EqsolveScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

  static QLineEdit* Box(QWidget* screen, const QString& name) {
    return screen->findChild<QLineEdit*>(name);
  }
  static QString Note(QWidget* screen, const QString& name) {
    return screen->findChild<QLabel*>(name)->text();
  }
  // The golden-section screen's drawing of its rows.
  static platform::ReportCanvas* GoldenCanvas(QWidget* golden) {
    return golden->findChild<platform::ReportView*>(ui::kGoldenDrawing)->canvas();
  }
  // The interval typed into the golden-section screen's boxes, then "开始".
  static void TypeIntervalAndStart(QWidget* golden, const QString& start, const QString& end) {
    Type(Box(golden, ui::kStartBox), start);
    Type(Box(golden, ui::kEndBox), end);
    Click(golden, ui::kStartButton);
  }

  inline static const QString kBoxesFile = QStringLiteral("boxes.dat");

  // A demonstration screen's typed boxes stored as its results page reads them (record 2 =
  // boxes 1..5).
  void storeBoxes(const core::Record& boxes) {
    storeFile(kBoxesFile, {{1, core::Record{" ", " ", " ", " ", " "}}, {2, boxes}});
  }

  // The quadratic screen shows what its page gives on its three typed coefficients.
  void expectQuadraticPage(QWidget* q) {
    storeBoxes({Box(q, ui::kABox)->text().toStdString(), Box(q, ui::kBBox)->text().toStdString(),
                Box(q, ui::kCBox)->text().toStdString(), "", ""});
    expectScreenShowsPage(q, forecast::EqsolvePages(), "Form5", kBoxesFile);
  }

  shell::ShellScreen* fromMain(const QString& button, const QString& screen) {
    program_->show(ui::kMainScreen);
    Click(program_->screen(ui::kMainScreen), button);
    return program_->screen(screen);
  }

  void typeExample(shell::EntryScreen* e, const forecast::EqExample& example) {
    const forecast::EqInput input = forecast::EqExampleInput(example);
    Type(Box(e, ui::kCountBox), QString::fromStdString(input.count));
    Type(Box(e, ui::kTitleBox), QString::fromStdString(input.title));
    for (int b = 1; b <= forecast::kEqCells; ++b) {
      if (!input.cells[b].empty()) Type(e->box(b), QString::fromStdString(input.cells[b]));
    }
  }

 private slots:
  void init() {
    start({QStringLiteral("EQSOLVE"), QStringLiteral("Eqsolve"), ui::AddEqsolveScreens});
  }

  void cleanup() { stop(); }

  void typedSystemByBothMethods() {
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    QCOMPARE(e->box(202)->text(), QString());
    QCOMPARE(e->box(203)->text(), QStringLiteral(" "));
    typeExample(e, forecast::EqExamples()[0]);
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r && r->isVisible());
    QVERIFY2(r->reportText().contains(QStringLiteral("   1    3    10\n")),
             qPrintable(r->reportText()));
    QVERIFY(!r->reportText().contains(QStringLiteral("计算结果")));
    Click(r, ui::kGaussButton);
    Click(r, ui::kDirectButton);
    const QString text = r->reportText();
    QVERIFY2(text.indexOf(QStringLiteral("高斯消去法计算结果")) <
                 text.indexOf(QStringLiteral("直接分解法计算结果")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("    X( 2 )=3.000                X( 1 )=1.000\n")));
    QVERIFY(text.contains(QStringLiteral("    X( 1 )=1.000\n    X( 2 )=3.000\n")));
    QCOMPARE(read(5, 1), (core::Record{"2", "二元方程组", "二元方程组", "2", "2"}));
    QCOMPARE(read(5, 5)[0], std::string("1"));  // box 16: equation 2, column 1
    QCOMPARE(QFileInfo(slotPath(5)).size(), forecast::kEqLastRecord * 128);
  }

  // Each press prints its block at the report's foot, and the view follows it there.
  void theViewFollowsEachPrintedBlock() {
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    typeExample(e, forecast::EqExamples()[0]);
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r);
    auto* view = r->findChild<platform::ReportView*>();
    QVERIFY(view);
    QScrollBar* bar = view->verticalScrollBar();
    for (int press = 0; press < 14; ++press) {
      Click(r, press % 2 ? ui::kDirectButton : ui::kGaussButton);
      QCOMPARE(bar->value(), bar->maximum());
    }
    QVERIFY2(bar->maximum() > 0, "fourteen blocks reach past the visible area");
    // The last printed line stands inside the visible part of the canvas.
    const QRect shown(QPoint(0, bar->value()), view->viewport()->size());
    QVERIFY(shown.contains(QPoint(0, view->canvas()->reportExtent().height() - 1)));
  }

  // A box beyond its limit (the count in its own box, or a cell of the grid) is refused on
  // the entry screen beside the box, with the cursor in it: nothing is saved and what was
  // typed stays; the slot file's copy of the same fault gets the same words on the results
  // page, whichever method is pressed.
  // Every declared limit, walked on the shipped example.
  void everyDeclaredLimitGivesOneVerdict() {
    storeRecords(5, forecast::EqRecords(forecast::EqExampleInput(forecast::EqExamples()[0])));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(limitcheck::WalkDeclaredLimits(e, QStringLiteral("Command1"), slotPath(5),
                                           forecast::EqsolvePages()) > 0);
  }

  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<int>("box");  // 0: the count box
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("count 0") << 0 << QStringLiteral("0")
                             << QStringLiteral("变量个数必须是 1 到 14 的整数（输入的是“0”）");
    QTest::newRow("count 15") << 0 << QStringLiteral("15")
                              << QStringLiteral("变量个数必须是 1 到 14 的整数（输入的是“15”）");
    QTest::newRow("count blank") << 0 << QStringLiteral(" ") << QStringLiteral("变量个数未填写");
    QTest::newRow("coefficient")
        << forecast::EqBox(2, 2) << QStringLiteral("3a")
        << QStringLiteral("第2个方程第2列必须是 -1E15 到 1E15 之间的数（输入的是“3a”）");
    QTest::newRow("right-hand side")
        << forecast::EqBox(1, 3) << QStringLiteral("1E300")
        << QStringLiteral("第1个方程第3列必须是 -1E15 到 1E15 之间的数（输入的是“1E300”）");
  }
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    storeRecords(5, forecast::EqRecords(forecast::EqExampleInput(forecast::EqExamples()[0])));
    const core::Record before = read(5, 1);
    const core::Record rowBefore = read(5, 2);
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Type(Box(e, ui::kTitleBox), QStringLiteral("改过的题目"));
    QLineEdit* where = box > 0 ? e->box(box) : Box(e, ui::kCountBox);
    limitcheck::ExpectRefusedBesideItsBox(e, QStringLiteral("Command1"),
                                          program_->resultsScreen(ui::kResultsScreen), slotPath(5),
                                          where, typed, message);
    if (QTest::currentTestFailed()) return;
    QVERIFY(!program_->resultsScreen(ui::kResultsScreen)->isVisible());
    QCOMPARE(read(5, 1), before);  // nothing saved, not even the new title
    QCOMPARE(read(5, 2), rowBefore);
    // Saved as typed (by an earlier run, say), the results pages name it in the same words.
    QVERIFY(e->save());
    std::vector<core::ResultsPage> systemPages;
    for (const core::ResultsPage& page : forecast::EqsolvePages()) {
      if (page.screen.rfind("Form4", 0) == 0) systemPages.push_back(page);
    }
    QCOMPARE(systemPages.size(), size_t{3});
    limitcheck::ExpectPagesSay(systemPages, slotPath(5), message);
  }

  void aLongTitleIsRefusedAtSave() {
    shell::EntryScreen* e = openEntry({1});
    // The title is stored twice in record 1: sixty characters do not fit.
    Type(Box(e, ui::kCountBox), QStringLiteral("2"));
    Box(e, ui::kTitleBox)->setText(QString(60, QLatin1Char('t')));
    Click(e, QStringLiteral("Command1"));
    QVERIFY(e->isVisible());
    QVERIFY(recorded_.messages.isEmpty());
    // Record 1 = ("2", title, title, "2", "2"): (118 - 3) / 2 bytes for each copy.
    QVERIFY(e->limitMessage() && e->limitMessage()->isVisible());
    QCOMPARE(e->limitMessage()->text(),
             QStringLiteral("题目最多可写 28 个汉字或 57 个字母、数字（现在多出 3 个字）"));
    QCOMPARE(e->focusWidget(), Box(e, ui::kTitleBox));
    QCOMPARE(QFileInfo(slotPath(5)).size(), 0);
  }

  void loadModeComputesFromTheFile() {
    storeRecords(5, forecast::EqRecords(forecast::EqExampleInput(forecast::EqExamples()[5])));
    shell::EntryScreen* e = openEntry({2});
    QCOMPARE(Box(e, ui::kCountBox)->text(), QStringLiteral("3"));
    QCOMPARE(Box(e, ui::kTitleBox)->text(), QStringLiteral("三元一次方程组"));
    Type(e->box(1), QStringLiteral("7"));
    shell::ResultsScreen* r = solve(e);
    Click(r, ui::kDirectButton);
    QVERIFY2(r->reportText().contains(
                 QStringLiteral("    X( 1 )=2.000\n    X( 2 )=-1.000\n    X( 3 )=3.000\n")),
             qPrintable(r->reportText()));
    QCOMPARE(read(5, 2)[0], std::string("2"));
  }

  void quadraticScreen() {
    shell::ShellScreen* q = fromMain(ui::kQuadraticButton, ui::kQuadraticScreen);
    QVERIFY(q && q->isVisible());
    Type(Box(q, ui::kABox), QStringLiteral("1"));
    Type(Box(q, ui::kBBox), QStringLiteral("-3"));
    Type(Box(q, ui::kCBox), QStringLiteral("2"));
    Click(q, ui::kComputeButton);
    QCOMPARE(Box(q, ui::kX1Box)->text(), QStringLiteral("2"));
    QCOMPARE(Box(q, ui::kX2Box)->text(), QStringLiteral("1"));
    QCOMPARE(Box(q, ui::kDBox)->text(), QStringLiteral("1"));
    QCOMPARE(Box(q, ui::kRootBox)->text(), QStringLiteral("1"));
    expectQuadraticPage(q);
    // No real root: √D of the last press does not stay.
    Type(Box(q, ui::kBBox), QStringLiteral("0"));
    Type(Box(q, ui::kCBox), QStringLiteral("1"));
    Click(q, ui::kComputeButton);
    QCOMPARE(Box(q, ui::kX1Box)->text(), QStringLiteral("无解！"));
    QCOMPARE(Box(q, ui::kDBox)->text(), QStringLiteral("-4"));
    QCOMPARE(Box(q, ui::kRootBox)->text(), QString());
    expectQuadraticPage(q);
    // A = 0: the linear equation, said in the note.
    Type(Box(q, ui::kABox), QStringLiteral("0"));
    Type(Box(q, ui::kBBox), QStringLiteral("2"));
    Type(Box(q, ui::kCBox), QStringLiteral("-3"));
    Click(q, ui::kComputeButton);
    QCOMPARE(Box(q, ui::kX1Box)->text(), QStringLiteral("1.5"));
    QCOMPARE(Box(q, ui::kDBox)->text(), QString());
    QVERIFY(Note(q, ui::kQuadraticNote).contains(QStringLiteral("A=0")));
    expectQuadraticPage(q);
    Click(q, ui::kQuadraticBackButton);  // "返回" ends the program
    QCOMPARE(exits_, 1);
  }

  void goldenSectionScreen() {
    shell::ShellScreen* g = fromMain(ui::kGoldenButton, ui::kGoldenScreen);
    QVERIFY(g && g->isVisible());
    auto* dropLeft = g->findChild<QPushButton*>(ui::kDropLeftButton);
    QVERIFY(dropLeft->isEnabled());  // pressed before "开始", it says why it cannot act
    Type(Box(g, ui::kEndBox), QStringLiteral("0"));
    Click(g, ui::kStartButton);
    QLabel* refusal = limitcheck::RefusalNote(g);
    QVERIFY(refusal && refusal->isVisible());
    QVERIFY(refusal->text().contains(QStringLiteral("区间终点必须大于区间起点")));
    const QStringList problems = limitcheck::RefusalNoteProblems(g, Box(g, ui::kEndBox));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    Type(Box(g, ui::kEndBox), QStringLiteral("3"));
    Click(g, ui::kStartButton);
    QCOMPARE(Note(g, ui::kGoldenNote), QString());
    QVERIFY(!refusal->isVisible());
    QCOMPARE(Box(g, ui::kF1Box)->text(), QStringLiteral(" 3.270684"));
    QCOMPARE(Box(g, ui::kT2Box)->text(), QStringLiteral(" 1.854"));
    QVERIFY(dropLeft->isEnabled());
    Click(g, ui::kDropLeftButton);
    const QString drawing = GoldenCanvas(g)->text();
    QVERIFY2(drawing.contains(QStringLiteral("操作提示")), qPrintable(drawing));
    QVERIFY(drawing.contains(QStringLiteral("@line 3919.6181640625 3900 10099 3900")));
    QCOMPARE(Box(g, ui::kT1Box)->text(), QStringLiteral(" 1.854228"));  // 1.146 + 1.854 x 0.382
    for (int row = 3; row <= 11; ++row) Click(g, ui::kDropRightButton);
    QCOMPARE(Note(g, ui::kGoldenNote), QString());  // the eleventh row, the last, is drawn
    // The page with the same interval and presses draws the same rows and fills the same
    // boxes (the refused first start drew nothing).
    storeBoxes({"0", "3", "L" + std::string(9, 'R'), "", ""});
    core::ResultsOutput page;
    expectScreenShowsPage(g, forecast::EqsolvePages(), "Form2", kBoxesFile, &page);
    QCOMPARE(GoldenCanvas(g)->text(), QString::fromStdString(core::ReportToText(page.screen)));
    Click(g, ui::kGoldenBackButton);
    QVERIFY(program_->screen(ui::kMainScreen)->isVisible());
  }

  // Every row's values stay readable however short the interval grows, on the designed screen
  // and drawn smaller on 1280 x 800 and 1024 x 768: no value is printed over another, each row's
  // four values read from left to right in the order of their points (a, t1, t2, b), and all
  // stand on the drawing left of the example's boxes.
  void goldenValuesNeverRunTogether_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("presses");  // L, R, or B: the end beyond the worse trial point
    QTest::newRow("towards the right end") << "0"
                                           << "3" << QString(10, QLatin1Char('L'));
    QTest::newRow("towards the left end") << "0"
                                          << "3" << QString(10, QLatin1Char('R'));
    QTest::newRow("around the maximum") << "0"
                                        << "3" << QString(10, QLatin1Char('B'));
    QTest::newRow("negative values") << "-3"
                                     << "0" << QString(10, QLatin1Char('B'));
    QTest::newRow("long values") << "123456"
                                 << "123459" << QString(10, QLatin1Char('L'));
  }
  void goldenValuesNeverRunTogether() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, presses);
    shell::ShellScreen* g = fromMain(ui::kGoldenButton, ui::kGoldenScreen);
    QVERIFY(g && g->isVisible());
    TypeIntervalAndStart(g, start, end);
    QCOMPARE(Note(g, ui::kGoldenNote), QString());
    for (const QChar press : presses) {
      const bool left = press == QLatin1Char('L') ||
                        (press == QLatin1Char('B') && Box(g, ui::kF1Box)->text().toDouble() <
                                                          Box(g, ui::kF2Box)->text().toDouble());
      Click(g, left ? ui::kDropLeftButton : ui::kDropRightButton);
    }
    QCOMPARE(Note(g, ui::kGoldenNote), QString());  // every press drew its row
    platform::ReportCanvas* canvas = GoldenCanvas(g);
    for (const std::optional<QSize> screen :
         {std::optional<QSize>(), std::optional<QSize>(QSize(1280, 800)),
          std::optional<QSize>(QSize(1024, 768))}) {
      platform::SetAvailableScreenSizeForTesting(screen);
      g->hide();
      program_->show(ui::kGoldenScreen);
      QCoreApplication::processEvents();
      const double scale = platform::FormScale::FactorOf(canvas);
      const QString where =
          screen ? QStringLiteral("%1 x %2").arg(screen->width()).arg(screen->height())
                 : QStringLiteral("as first shown");
      std::vector<platform::ReportDrawItem> values;
      // The items hold views into the layout: it stays while they are read.
      const platform::ReportLayout layout = readingtest::LayoutAt(canvas, scale);
      layout.forEachItem([&](const platform::ReportDrawItem& item) {
        // The values: the texts printed on the rows, below the hint block.
        if (item.kind == platform::ReportDrawItem::Kind::kText &&
            item.topLeft.y() >= platform::Px(forecast::GoldenRowY(1)) * scale - 1 &&
            !readingtest::TextOf(item).trimmed().isEmpty()) {
          values.push_back(item);
        }
      });
      QCOMPARE(values.size(), size_t(4 * (presses.size() + 1)));
      const QStringList over = readingtest::TextOverTextProblems(values);
      QVERIFY2(over.isEmpty(), qPrintable(where + QStringLiteral(": ") + over.join('\n')));
      const double right = platform::Px(forecast::kGoldenValuesRight) * scale;
      for (size_t i = 0; i < values.size(); ++i) {
        const QRectF ink = readingtest::InkedBounds(values[i]);
        QVERIFY2(ink.left() >= 0 && ink.right() <= right + 1,
                 qPrintable(where + QStringLiteral(": \"%1\" at %2..%3")
                                        .arg(readingtest::TextOf(values[i]))
                                        .arg(ink.left())
                                        .arg(ink.right())));
        if (i % 4 == 0) continue;
        const QRectF before = readingtest::InkedBounds(values[i - 1]);
        QVERIFY2(ink.left() > before.right(),
                 qPrintable(where + QStringLiteral(": \"%1\" stands left of \"%2\" in row %3")
                                        .arg(readingtest::TextOf(values[i]),
                                             readingtest::TextOf(values[i - 1]))
                                        .arg(i / 4 + 1)));
      }
    }
    platform::SetAvailableScreenSizeForTesting(std::nullopt);
  }

  // The drop buttons never grey out without a word: pressed when they cannot act, they say
  // why. Before "开始", or after a refused "开始", a refused interval is said beside its box
  // with its range as "开始" says it; a good one asks for "开始" in the red note under them.
  void goldenDropsSayWhyTheyCannotAct_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("said");
    for (const forecast_cases::RefusedInterval& c : forecast_cases::RefusedIntervals()) {
      QTest::newRow(c.name) << QString::fromUtf8(c.start) << QString::fromUtf8(c.end)
                            << QString::fromUtf8(c.said);
    }
  }
  void goldenDropsSayWhyTheyCannotAct() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, said);
    shell::ShellScreen* g = fromMain(ui::kGoldenButton, ui::kGoldenScreen);
    QVERIFY(g && g->isVisible());
    for (const QString& drop : {ui::kDropLeftButton, ui::kDropRightButton}) {
      QVERIFY(g->findChild<QPushButton*>(drop)->isEnabled());
    }
    // Nothing started yet: the boxes hold a good interval.
    Click(g, ui::kDropLeftButton);
    QCOMPARE(Note(g, ui::kGoldenNote), QStringLiteral("请先输入区间，点击“开始”。"));
    TypeIntervalAndStart(g, start, end);
    // The box the refusal names: the start's words name the start.
    QLineEdit* named =
        Box(g, said.startsWith(QStringLiteral("区间起点")) ? ui::kStartBox : ui::kEndBox);
    const auto expectSaidBesideTheBox = [&] {
      QLabel* refusal = limitcheck::RefusalNote(g);
      QVERIFY(refusal && refusal->isVisible());
      QCOMPARE(refusal->text(), said);
      QCOMPARE(Note(g, ui::kGoldenNote), QString());
      const QStringList beside = limitcheck::RefusalNoteProblems(g, named);
      QVERIFY2(beside.isEmpty(), qPrintable(beside.join('\n')));
    };
    expectSaidBesideTheBox();
    if (QTest::currentTestFailed()) return;
    for (const QString& drop : {ui::kDropLeftButton, ui::kDropRightButton}) {
      Click(g, drop);
      expectSaidBesideTheBox();
      if (QTest::currentTestFailed()) return;
      QCOMPARE(Box(g, ui::kT1Box)->text(), QString());  // nothing drawn, nothing computed
    }
    const QStringList problems = layouttest::TextProblems(static_cast<platform::Form*>(g));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));  // the note stands whole
    // The page with the same boxes and a drop says the same.
    storeBoxes({start.toStdString(), end.toStdString(), "L", "", ""});
    expectScreenShowsPage(g, forecast::EqsolvePages(), "Form2", kBoxesFile);
  }

  // A refused "开始" leaves the demonstration drawn as it stood, its boxes with its own numbers,
  // and the drops do not go on with it: the student asked for a new interval, so a drop says
  // the refusal again beside its box, or, the box mended, asks for "开始"; "开始" then draws the
  // new interval afresh. At both screen sizes.
  void goldenRefusedStartIsNotContinued() {
    onBothScreens([&] {
      shell::ShellScreen* g = fromMain(ui::kGoldenButton, ui::kGoldenScreen);
      QVERIFY(g && g->isVisible());
      TypeIntervalAndStart(g, QStringLiteral("2"), QStringLiteral("2.5"));
      Click(g, ui::kDropLeftButton);
      const auto shown = [g] {
        QStringList texts = {GoldenCanvas(g)->text()};
        for (const QString& box : {ui::kF1Box, ui::kF2Box, ui::kT1Box, ui::kT2Box})
          texts << Box(g, box)->text();
        return texts.join(QLatin1Char('|'));
      };
      const QString demonstration = shown();
      const QString said = QStringLiteral("区间起点必须是 -1E15 到 1E15 之间的数（输入的是“x”）");
      limitcheck::ExpectPressRefusedBesideItsBox(g, ui::kStartButton, Box(g, ui::kStartBox),
                                                 QStringLiteral("x"), said, shown);
      if (QTest::currentTestFailed()) return;
      Click(g, ui::kStartButton);
      for (const QString& drop : {ui::kDropLeftButton, ui::kDropRightButton}) {
        limitcheck::ExpectPressRefusedBesideItsBox(g, drop, Box(g, ui::kStartBox),
                                                   QStringLiteral("x"), said, shown);
        if (QTest::currentTestFailed()) return;
      }
      QCOMPARE(shown(), demonstration);
      // The box mended but "开始" not pressed: the drops ask for it and draw nothing.
      Type(Box(g, ui::kStartBox), QStringLiteral("2"));
      Click(g, ui::kDropLeftButton);
      QCOMPARE(Note(g, ui::kGoldenNote), QStringLiteral("请先输入区间，点击“开始”。"));
      QCOMPARE(shown(), demonstration);
      // "开始": the new demonstration alone, as a first start draws it; the drops go on with it.
      Click(g, ui::kStartButton);
      QCOMPARE(Note(g, ui::kGoldenNote), QString());
      storeBoxes({"2", "2.5", "", "", ""});
      core::ResultsOutput page;
      expectScreenShowsPage(g, forecast::EqsolvePages(), "Form2", kBoxesFile, &page);
      QCOMPARE(GoldenCanvas(g)->text(), QString::fromStdString(core::ReportToText(page.screen)));
      Click(g, ui::kDropLeftButton);
      QCOMPARE(shown(), demonstration);
      const QStringList problems = layouttest::TextProblems(static_cast<platform::Form*>(g));
      QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    });
  }

  // A coefficient the quadratic screen cannot take is refused beside its box, framed, with the
  // cursor in it, at both screen sizes; the roots, D, √D and the note of the last good press
  // stay.
  void quadraticRefusesBesideTheBox_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("A beyond its range")
        << ui::kABox << QStringLiteral("2E15")
        << QStringLiteral("A 必须是 -1E15 到 1E15 之间的数（输入的是“2E15”）");
    QTest::newRow("B letters") << ui::kBBox << QStringLiteral("b")
                               << QStringLiteral("B 必须是 -1E15 到 1E15 之间的数（输入的是“b”）");
    QTest::newRow("C letters after a number")
        << ui::kCBox << QStringLiteral("2x")
        << QStringLiteral("C 必须是 -1E15 到 1E15 之间的数（输入的是“2x”）");
  }
  void quadraticRefusesBesideTheBox() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    onBothScreens([&] {
      shell::ShellScreen* q = fromMain(ui::kQuadraticButton, ui::kQuadraticScreen);
      QVERIFY(q && q->isVisible());
      Type(Box(q, ui::kABox), QStringLiteral("0"));
      Type(Box(q, ui::kBBox), QStringLiteral("2"));
      Type(Box(q, ui::kCBox), QStringLiteral("-3"));
      Click(q, ui::kComputeButton);
      const auto shown = [q] {
        QStringList texts = {Note(q, ui::kQuadraticNote)};
        for (const QString& b : {ui::kX1Box, ui::kX2Box, ui::kDBox, ui::kRootBox})
          texts << Box(q, b)->text();
        return texts.join(QLatin1Char('|'));
      };
      QVERIFY(shown().contains(QStringLiteral("A=0")));
      limitcheck::ExpectPressRefusedBesideItsBox(q, ui::kComputeButton, Box(q, box), typed, message,
                                                 shown);
      if (QTest::currentTestFailed()) return;
      // Pressed again, the page on the same boxes refuses in the same words.
      Click(q, ui::kComputeButton);
      expectQuadraticPage(q);
    });
  }

  // After the last row the screen has room for, a drop says so and draws nothing more; the
  // buttons stay enabled, and "开始" begins again.
  void goldenDropsSayWhenTheScreenIsFull() {
    shell::ShellScreen* g = fromMain(ui::kGoldenButton, ui::kGoldenScreen);
    Click(g, ui::kStartButton);
    for (int row = 2; row <= forecast::kGoldenVisibleRows; ++row) Click(g, ui::kDropLeftButton);
    QCOMPARE(Note(g, ui::kGoldenNote), QString());
    const QString drawn = GoldenCanvas(g)->text();
    Click(g, ui::kDropRightButton);
    QVERIFY(g->findChild<QPushButton*>(ui::kDropRightButton)->isEnabled());
    QCOMPARE(Note(g, ui::kGoldenNote),
             QStringLiteral("已画到第11行，屏幕上没有地方了；请点击“开始”重新演示。"));
    QCOMPARE(GoldenCanvas(g)->text(), drawn);
    Click(g, ui::kStartButton);
    QCOMPARE(Note(g, ui::kGoldenNote), QString());
  }

  void enterMovesToTheNextBox() { expectEnterMoves(openEntry({}), {{1, 2}, {15, 16}, {209, 210}}); }

  void screenshots() {
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    QDir out(QString::fromLocal8Bit(dirName));
    QVERIFY(out.mkpath("."));
    storeRecords(5, forecast::EqRecords(forecast::EqExampleInput(forecast::EqExamples()[5])));
    program_->show(ui::kMainScreen);
    QVERIFY(program_->form(ui::kMainScreen)->grab().save(out.filePath("EQSOLVE_Form1.png")));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e->grab().save(out.filePath("EQSOLVE_Form3.png")));
    shell::ResultsScreen* r = solve(e);
    Click(r, ui::kDirectButton);
    Click(r, ui::kGaussButton);
    QVERIFY(r->grab().save(out.filePath("EQSOLVE_Form4.png")));
    shell::ShellScreen* q = fromMain(ui::kQuadraticButton, ui::kQuadraticScreen);
    Type(Box(q, ui::kABox), QStringLiteral("1"));
    Type(Box(q, ui::kBBox), QStringLiteral("-3"));
    Type(Box(q, ui::kCBox), QStringLiteral("2"));
    Click(q, ui::kComputeButton);
    QVERIFY(q->grab().save(out.filePath("EQSOLVE_Form5.png")));
    shell::ShellScreen* g = fromMain(ui::kGoldenButton, ui::kGoldenScreen);
    Click(g, ui::kStartButton);
    Click(g, ui::kDropLeftButton);
    Click(g, ui::kDropRightButton);
    QVERIFY(g->grab().save(out.filePath("EQSOLVE_Form2.png")));
  }
};

ORC_QTEST_REGISTER(EqsolveScreensTest)
#include "eqsolve_screens_qtest.moc"
