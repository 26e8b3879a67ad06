// NETPLAN1's start screen and network screen walked under the offscreen platform with the
// in-memory workbook: the caption, banner, buttons and place legend, both screens fitting
// the small screens; "网络分析按钮" reads the example hidden and draws it; "求关键路径" and
// "求最短路径" add their paths without reading the workbook again; a second solve draws the
// new network without the old paths; a bad cell is one red line naming it; a missing
// workbook is a message on the start screen; "退出" ends the program.
#include <QDir>

#include "edition_screens_fixture.h"
#include "platform/screen_fit.h"
#include "platform/text_label.h"
#include "spreadsheet/netplan1/netplan1_screens.h"
#include "support/event_wait.h"
#include "support/form_layout_check.h"
#include "support/qtest_registry.h"
#include "support/screen_reading_check.h"
#include "support/screen_state_check.h"

using namespace editiontest;
using namespace screenstest;
namespace ui = spreadsheet::ui;
namespace np = spreadsheet::netplan1_ui;

namespace {

const QString kCriticalLine = QStringLiteral("主要矛盾线(红色):  1 → 3 → 4 → 6      总长度: 21");
const QString kShortestLine = QStringLiteral("最短路径(兰色线):  1 → 2 → 4 → 6      总长度: 20");

}  // namespace

class Netplan1ScreensTest : public QObject, public EditionScreensFixture {
  Q_OBJECT

 private:
  void begin() {
    ProgramUnderTest under =
        edition(QStringLiteral("NETPLAN1"), QStringLiteral("NETPLAN"), np::AddNetplan1Screens);
    under.resultsScreen = np::kResultsScreen;
    startEdition(under);
  }

  shell::ResultsScreen* results() { return program_->resultsScreen(np::kResultsScreen); }

 private slots:
  void cleanup() { finish(); }

  void startScreenTextsAndLayout() {
    begin();
    shell::ShellScreen* s = startScreen();
    QCOMPARE(s->windowTitle(), QStringLiteral("投资分配"));
    QCOMPARE(text(s, QStringLiteral("Label2")), QStringLiteral("        网络分析(统筹方法)程序"));
    QCOMPARE(text(s, ui::kInputButton), QStringLiteral("数据输入"));
    QCOMPARE(text(s, ui::kSolveButton), QStringLiteral("网络分析按钮"));
    QCOMPARE(text(s, ui::kExitButton), QStringLiteral("退出"));
    QVERIFY(text(s, QStringLiteral("Label6_6")).contains(QStringLiteral("另存于\"NETPLAN??\"")));
    QVERIFY(text(s, QStringLiteral("Label6_2")).contains(QStringLiteral("“网络分析按钮”")));
    QCOMPARE(text(s, QStringLiteral("Label8")), QStringLiteral("结点的图位编号"));
    QCOMPARE(text(s, QStringLiteral("Label10_0")),
             QStringLiteral("1     6     11      16      21      26"));
    QCOMPARE(text(s, QStringLiteral("Label10_2")),
             QStringLiteral("5    10     15      20      25      30"));
    shell::ResultsScreen* r = results();
    QCOMPARE(text(r, np::kCriticalButton), QStringLiteral("求关键路径"));
    QCOMPARE(text(r, np::kShortestButton), QStringLiteral("求最短路径"));
    QCOMPARE(text(r, np::kExitButton), QStringLiteral("退出"));
    const QStringList problems = layouttest::ProgramLayoutProblems(*program_);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // The legend's caption stands on a line of its own, not on the line of the last hint
    // line's last words ("径。").
    program_->show(ui::kStartScreen);
    auto* caption = s->findChild<platform::TextLabel*>(QStringLiteral("Label8"));
    auto* hint = s->findChild<platform::TextLabel*>(QStringLiteral("Label6_2"));
    QVERIFY(caption && hint && !caption->lines().empty());
    const QRectF captionInk =
        caption->lines().front().ink.translated(caption->mapTo(s, QPoint(0, 0)));
    for (const platform::TextLabel::Line& line : hint->lines()) {
      const QRectF ink = line.ink.translated(hint->mapTo(s, QPoint(0, 0)));
      QVERIFY2(ink.bottom() < captionInk.top() || captionInk.bottom() < ink.top(),
               qPrintable(line.text));
    }
  }

  void solveDrawsAndButtonsAddThePaths() {
    begin();
    storeExample(QStringLiteral("NETPLAN0.XLS"));
    Click(startScreen(), ui::kInputButton);
    QCOMPARE(message(), QString());
    QCOMPARE(app_->opened().back().visibility, sheet::Visibility::kVisible);

    Click(startScreen(), ui::kSolveButton);
    QCOMPARE(app_->opened().size(), size_t{2});
    QCOMPARE(app_->opened().back().visibility, sheet::Visibility::kHidden);
    QVERIFY(results()->isVisible());
    QVERIFY(!startScreen()->isVisible());
    QVERIFY(results()->reportText().contains(QStringLiteral("\n  网络示意图\n")));
    QVERIFY(results()->reportText().contains(QStringLiteral("  标题:网络分析例题")));
    QVERIFY(!results()->reportText().contains(kCriticalLine));

    Click(results(), np::kCriticalButton);
    QVERIFY(results()->reportText().contains(kCriticalLine));
    QVERIFY(!results()->reportText().contains(kShortestLine));
    Click(results(), np::kShortestButton);
    Click(results(), np::kShortestButton);
    const QString both = results()->reportText();
    QVERIFY(both.contains(kCriticalLine));
    QCOMPARE(both.count(kShortestLine), 1);      // pressed twice, printed over itself
    QCOMPARE(app_->opened().size(), size_t{2});  // the presses read nothing again

    // A second solve (on another workbook) draws its own network, without the old paths.
    storeWorkbook(QStringLiteral("NETPLAN7.xls"),
                  "A2: 2 | | | 第二个网络\nA4: 1 | 1 | 3 | 2-9,\nA5: 2 | 0 | 23\n");
    program_->show(ui::kStartScreen);
    setNumber(QStringLiteral("7"));
    Click(startScreen(), ui::kSolveButton);
    const QString second = results()->reportText();
    QVERIFY(second.contains(QStringLiteral("  标题:第二个网络")));
    QVERIFY(!second.contains(QStringLiteral("网络分析例题")));
    QVERIFY(!second.contains(QStringLiteral("总长度")));
    Click(results(), np::kShortestButton);
    QVERIFY(results()->reportText().contains(
        QStringLiteral("最短路径(兰色线):  1 → 2      总长度: 9")));

    QCOMPARE(exits_, 0);
    Click(results(), np::kExitButton);
    QCOMPARE(exits_, 1);
  }

  void aBadCellIsOneRedLineNamingIt() {
    begin();
    storeWorkbook(
        QStringLiteral("NETPLAN0.XLS"),
        "A2: 3 | | | 错误\nA4: 1 | 1 | 3 | 2-4,\nA5: 2 | 1 | 31 | 3-5,\nA6: 3 | 0 | 23\n");
    Click(startScreen(), ui::kSolveButton);
    QCOMPARE(redLines(results()),
             QStringList{QStringLiteral("图位必须是 1 到 30 的整数（单元格C5“31”）")});
    QVERIFY(!results()->reportText().contains(QStringLiteral("@circle")));
    Click(results(), np::kCriticalButton);  // repeats the refusal, traces nothing
    QVERIFY(!results()->reportText().contains(QStringLiteral("@dots")));
  }

  // A long refusal (a successor text that cannot be read) wraps on the drawing, clear of the
  // path buttons that stand on it and inside the window, at both screen sizes.
  void aLongRefusalStandsClearOfThePathButtons() {
    for (const QSize screen : {QSize(1280, 800), QSize(1024, 768)}) {
      begin();
      platform::SetAvailableScreenSizeForTesting(screen);
      storeWorkbook(QStringLiteral("NETPLAN0.XLS"),
                    "A2: 3 | | | 错误\nA4: 1 | 2 | 3 | 2-x,3-8,\nA5: 2 | 1 | 6 | 3-5,\n"
                    "A6: 3 | 0 | 23\n");
      Click(startScreen(), ui::kSolveButton);
      QVERIFY(results()->isVisible());
      QCoreApplication::processEvents();
      QVERIFY(results()->reportText().contains(QStringLiteral("（单元格D4“2-x,3-8,”）")));
      QStringList problems = readingtest::ReportRoomProblems(results());
      problems << statecheck::ReportUnderControlsProblems(results());
      Click(results(), np::kCriticalButton);  // the refusal again, on the button's line
      problems << readingtest::ReportRoomProblems(results())
               << statecheck::ReportUnderControlsProblems(results());
      platform::SetAvailableScreenSizeForTesting(std::nullopt);
      QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
      finish();
    }
  }

  void missingWorkbookIsAMessage() {
    begin();
    setNumber(QStringLiteral("5"));
    Click(startScreen(), ui::kSolveButton);
    QVERIFY(message().startsWith(QStringLiteral("找不到EXCEL工作表文件：")));
    QVERIFY(message().endsWith(QStringLiteral("NETPLAN5.XLS")));
    QVERIFY(startScreen()->isVisible());
    QVERIFY(!results()->isVisible());
  }

  // Pictures of both screens (the network with both paths) for a look before a change.
  void screenshots() {
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    QDir out(QString::fromLocal8Bit(dirName));
    QVERIFY(out.mkpath("."));
    begin();
    storeExample(QStringLiteral("NETPLAN0.XLS"));
    QVERIFY(startScreen()->grab().save(out.filePath(QStringLiteral("NETPLAN1_Form1.png"))));
    Click(startScreen(), ui::kSolveButton);
    Click(results(), np::kCriticalButton);
    Click(results(), np::kShortestButton);
    QTRY_VERIFY_WITH_TIMEOUT(!results()->canvas()->tracing(), support::kEventWaitMs);
    QVERIFY(results()->grab().save(out.filePath(QStringLiteral("NETPLAN1_Form2.png"))));
  }
};

ORC_QTEST_REGISTER(Netplan1ScreensTest)
#include "netplan1_screens_qtest.moc"
