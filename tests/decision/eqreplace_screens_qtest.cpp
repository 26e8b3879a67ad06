// EQREPLACE walked through its screens under the offscreen platform: typed data solved and
// saved (record 1 holds box 1 five times), stored data loaded, a refused life, Enter-to-next
// and the exit.
#include <QDir>
#include <QFileInfo>

#include "core/slot_file.h"
#include "decision/eqreplace/eqreplace_screens.h"
#include "decision/eqreplace_examples.h"
#include "decision/eqreplace_results.h"
#include "support/form_layout_check.h"
#include "support/qtest_registry.h"
#include "support/screens_test_support.h"

using namespace screenstest;
namespace ui = decision::eqreplace_ui;

class EqreplaceScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

 private slots:
  void init() {
    start({QStringLiteral("EQREPLACE"), QStringLiteral("RENEWAL"), ui::AddEqreplaceScreens});
  }
  void cleanup() { stop(); }

  void everyScreenFitsAndReadsCleanly() {
    const QStringList problems = layouttest::ProgramLayoutProblems(*program_);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  void typedSolvedAndSaved() {
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    QVERIFY(e->box(1)->text().isEmpty());
    const decision::RenewalInput input =
        decision::RenewalExampleInput(decision::RenewalExamples().front());
    for (int k = 1; k <= 18; ++k) Type(e->box(k), QString::fromStdString(input.cells[k]));
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r && r->isVisible());
    QVERIFY2(r->reportText().contains(QStringLiteral("4583.082")), qPrintable(r->reportText()));
    QVERIFY(
        r->reportText().contains(QStringLiteral("    分析结果:设备在第 3 年底进行更新最为适宜。")));
    QCOMPARE(read(5, 1), (core::Record{"10000", "10000", "10000", "10000", "10000"}));
    QCOMPARE(read(5, 2), (core::Record{"10000", "10", "5", "1", "6000"}));
    QCOMPARE(QFileInfo(slotPath(5)).size(), 10 * 128);
    QCOMPARE(r->reportText(), QString::fromStdString(core::ReportToText(
                                  decision::RenewalResults(*program_->slotFile()).screen)));
    Click(r, ui::kExitButton);
    QCOMPARE(exits_, 1);
  }

  void storedDataLoadedAndNotWrittenInLoadMode() {
    decision::RenewalInput input = decision::RenewalExampleInput(decision::RenewalExamples().at(2));
    storeRecords(2, decision::RenewalRecords(input));
    shell::EntryScreen* e = openEntry({2, 5});
    QVERIFY(e);
    QCOMPARE(e->box(2)->text(), QStringLiteral("0"));
    QCOMPARE(e->box(8)->text(), QStringLiteral("4500"));
    Type(e->box(3), QStringLiteral("2"));  // load mode: the file as stored is computed
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r->reportText().contains(QStringLiteral("使用年限N0= 4")));
    QVERIFY(r->reportText().contains(QStringLiteral("年利率为0")));
    QCOMPARE(read(2, 2)[2], std::string("4"));
  }

  void refusedLifeNamesTheBox() {
    shell::EntryScreen* e = openEntry({1});
    Type(e->box(1), QStringLiteral("10000"));
    Type(e->box(3), QStringLiteral("15"));
    expectOneRedLineNaming(solve(e), QStringLiteral("第3框“15”"));
  }

  void enterMovesToTheNextBox() {
    expectEnterMoves(openEntry({1}), {{1, 2}, {3, 4}, {6, 7}, {44, 45}});
  }

  // Set ORC_SCREENSHOT_DIR to save a picture of every screen.
  void screenshots() {
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    QDir out(QString::fromLocal8Bit(dirName));
    QVERIFY(out.mkpath("."));
    storeRecords(5, decision::RenewalRecords(
                        decision::RenewalExampleInput(decision::RenewalExamples().front())));
    program_->show(ui::kMainScreen);
    QVERIFY(program_->form(ui::kMainScreen)->grab().save(out.filePath("EQREPLACE_Form1.png")));
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e->grab().save(out.filePath("EQREPLACE_Form3.png")));
    QVERIFY(solve(e)->grab().save(out.filePath("EQREPLACE_Form4.png")));
  }
};

ORC_QTEST_REGISTER(EqreplaceScreensTest)
#include "eqreplace_screens_qtest.moc"
