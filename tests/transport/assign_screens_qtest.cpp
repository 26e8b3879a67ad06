// ASSIGN walked through its screens under the offscreen platform: the main screen's blue frame,
// OK, the cost boxes in index order, "存盘计算", the result, boxes refused beside them before
// saving, the way back from the results and "退出".
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "core/slot_file.h"
#include "support/limit_refusal_check.h"
#include "support/limit_walk.h"
#include "support/picture_check.h"
#include "support/qtest_registry.h"
#include "support/screen_reading_check.h"
#include "support/screens_test_support.h"
#include "transport/assign/assign_screens.h"
#include "transport/assign_examples.h"
#include "transport/assign_results.h"
#include "transport/assign_types.h"

using namespace screenstest;
namespace ui = transport::assign_ui;

namespace {

// The worked example as the entry screen stores it.
std::vector<std::pair<int, core::Record>> WorkedExample() {
  const transport::AssignInput input =
      transport::AssignExampleInput(transport::AssignExamples().front());
  return core::CellRecords({input.count, "", input.title, input.count, input.count}, input.boxes,
                           transport::kAssignLastRecord);
}

}  // namespace

class AssignScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

 private slots:
  void init() {
    start({QStringLiteral("ASSIGN"), QStringLiteral("ASSIGN"),
           [](shell::ShellProgram& p) { ui::AddAssignScreens(p); }, ui::kMainScreen,
           ui::kEntryScreen, ui::kResultsScreen, ui::kOkButton, ui::kSolveButton});
  }
  void cleanup() { stop(); }

  // Every text of every screen stands out from its background and lies under no box or
  // button, with the worked example loaded as the shipped file holds it (" 空白 " in boxes 1
  // to 30, which the screen keeps out of sight).
  void everyTextIsReadable() {
    const auto& example = transport::AssignExamples().front();
    std::vector<std::string> boxes(131);
    for (int k = 1; k <= 30; ++k) boxes[k] = " 空白 ";
    const int n = static_cast<int>(example.costs.size());
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) {
        boxes[transport::AssignCostBox(i, j, n)] = example.costs[i - 1][j - 1];
      }
    }
    const std::string count = std::to_string(n);
    storeRecords(5, core::CellRecords({count, "", "指派问题例题", count, count}, boxes,
                                      transport::kAssignLastRecord));
    QVERIFY(openEntry({}));
    QCOMPARE(program_->entryScreen(ui::kEntryScreen)->box(1)->text(), QStringLiteral(" 空白 "));
    const QStringList problems = readingtest::ReadingProblems(*program_);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  // The main screen stands inside its blue frame of four lines, 360 twips in from each edge,
  // on both small screens: each line where it belongs and drawn in blue, and the heading, every
  // tick box and both buttons inside the frame.
  void mainScreenStandsInItsBlueFrame() {
    const double left = 360, top = 360, right = 15240 - 360, bottom = 11010 - 360;
    const std::vector<picturetest::ExpectedLine> frame = {
        {ui::kFrameLines[0], {left, top}, {right, top}},
        {ui::kFrameLines[1], {right, top}, {right, bottom}},
        {ui::kFrameLines[2], {left, bottom}, {right, bottom}},
        {ui::kFrameLines[3], {left, top}, {left, bottom}},
    };
    QStringList problems = picturetest::LineProblemsOnScreens(*program_, ui::kMainScreen, frame);
    problems << picturetest::ProblemsOnScreens(
        *program_, ui::kMainScreen, [&](platform::Form* form) {
          QStringList found;
          const QImage shown = form->content()->grab().toImage();
          const auto line = [&](int k) {
            return picturetest::LineOnForm(form, frame[k].name).value_or(QLineF());
          };
          // Blue along each line: a pixel at its middle, or one beside it, is blue.
          for (int k = 0; k < 4; ++k) {
            const QPoint at = line(k).pointAt(0.5).toPoint();
            bool blue = false;
            for (int d = -1; d <= 1; ++d) {
              const QPoint p = at + (k % 2 ? QPoint(d, 0) : QPoint(0, d));
              const QColor c = shown.rect().contains(p) ? shown.pixelColor(p) : QColor();
              blue = blue || (c.blue() > 180 && c.red() < 90 && c.green() < 90);
            }
            if (!blue) found << frame[k].name + QStringLiteral(" is not blue");
          }
          const QRectF inside(QPointF(line(3).x1(), line(0).y1()),
                              QPointF(line(1).x1(), line(2).y1()));
          for (QWidget* w : form->content()->findChildren<QWidget*>()) {
            if (!w->isVisible() || dynamic_cast<platform::LineControl*>(w)) continue;
            if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w)) continue;
            const QRectF place(w->mapTo(form->content(), QPoint(0, 0)), w->size());
            if (!inside.contains(place)) {
              found << QStringLiteral("%1 \"%2\" lies outside the frame")
                           .arg(w->objectName(), w->property("text").toString());
            }
          }
          return found;
        });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  void newDataTypedInIndexOrderSolves() {
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    for (int k = 1; k <= 141; ++k)
      QVERIFY2(!e->box(k) || e->box(k)->text().isEmpty(), qPrintable(QString::number(k)));
    QVERIFY(!e->box(142)->text().isEmpty());  // the hint box keeps its text
    Type(e->box(ui::kCountBox), QStringLiteral("4"));
    const auto& costs = transport::AssignExamples().front().costs;
    for (int i = 1; i <= 4; ++i) {
      for (int j = 1; j <= 4; ++j) {
        Type(e->box(transport::AssignCostBox(i, j, 4)),
             QString::fromStdString(costs[i - 1][j - 1]));
      }
    }
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r && r->isVisible());
    const QString report = r->reportText();
    QVERIFY2(report.contains(QStringLiteral("X(1-3)=1")), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("F= 16")), qPrintable(report));
    const QStringList printed = readingtest::ReportProblems(r);  // no text over another
    QVERIFY2(printed.isEmpty(), qPrintable(printed.join(QLatin1Char('\n'))));
    QCOMPARE(read(5, 1)[0], std::string("4"));
    QCOMPARE(read(5, 8)[0], std::string("4"));  // record 8: boxes 31..35, the first row of costs
    Click(r, ui::kExitButton);
    QCOMPARE(exits_, 1);
  }

  void enterMovesInIndexOrder() {
    // Box 140, in the screen's colour and read by nothing, is passed over: N, then the title.
    expectEnterMoves(openEntry({1}), {{31, 32}, {35, 36}, {90, 91}, {139, 141}});
  }

  // A box beyond the declared limits, typed over the worked example: refused beside it before
  // anything is saved.
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("count 11") << ui::kCountBox << QStringLiteral("11")
                              << QStringLiteral("任务数目必须是 1 到 10 的整数（输入的是“11”）");
    QTest::newRow("count blank") << ui::kCountBox << QString() << QStringLiteral("任务数目未填写");
    QTest::newRow("count letters")
        << ui::kCountBox << QStringLiteral("x")
        << QStringLiteral("任务数目必须是 1 到 10 的整数（输入的是“x”）");
    QTest::newRow("cost") << transport::AssignCostBox(2, 3, 4) << QStringLiteral("3a")
                          << QStringLiteral(
                                 "第7个成本或时间必须是 -1000000000 到 1000000000 "
                                 "之间的数（输入的是“3a”）");
    QTest::newRow("last cost") << transport::AssignCostBox(4, 4, 4) << QStringLiteral("-2E9")
                               << QStringLiteral(
                                      "第16个成本或时间必须是 -1000000000 到 "
                                      "1000000000 之间的数（输入的是“-2E9”）");
  }
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    storeRecords(5, WorkedExample());
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    limitcheck::ExpectRefusedBesideItsBox(e, ui::kSolveButton,
                                          program_->resultsScreen(ui::kResultsScreen), slotPath(5),
                                          box, typed, message);
  }

  // Every row of the declared limits, at its first and last box: letters, blank, each end
  // and just beyond. The entry screen and the results page give the same verdict in the same
  // words.
  void everyDeclaredLimitGivesOneVerdict() {
    storeRecords(5, WorkedExample());
    shell::EntryScreen* e = openEntry({});
    QVERIFY(limitcheck::WalkDeclaredLimits(e, ui::kSolveButton, slotPath(5),
                                           transport::AssignPages()) > 0);
  }

  // The same fault in the slot file gets the same words on the results page, which leads back
  // to the entry screen as loaded.
  void aFaultInTheFileIsNamedInRed() {
    transport::AssignInput input =
        transport::AssignExampleInput(transport::AssignExamples().front());
    input.boxes[transport::AssignCostBox(1, 2, 4)] = "1E400";
    storeRecords(5, core::CellRecords({input.count, "", input.title, input.count, input.count},
                                      input.boxes, transport::kAssignLastRecord));
    const QString said = QStringLiteral(
        "第2个成本或时间必须是 -1000000000 到 1000000000 之间的数（数据文件中存的是“1E400”；"
        "“调用磁盘数据”方式不保存修改）");
    shell::EntryScreen* e = openEntry({2});  // data mode 2: the file as it is
    limitcheck::ExpectStoredFaultSaid(e, ui::kSolveButton, transport::AssignPages(), slotPath(5),
                                      said);
    expectResultsRefuseAndLeadBack(e, ui::kResultsScreen, said,
                                   e->box(transport::AssignCostBox(1, 2, 4)),
                                   QStringLiteral("1E400"));
  }

  void loadModeComputesFromTheFile() {
    const transport::AssignInput input =
        transport::AssignExampleInput(transport::AssignExamples().front());
    storeRecords(2, core::CellRecords({input.count, "", input.title, input.count, input.count},
                                      input.boxes, transport::kAssignLastRecord));
    shell::EntryScreen* e = openEntry({2, 5});  // load, file 2
    QVERIFY(e);
    QCOMPARE(e->box(ui::kCountBox)->text(), QStringLiteral("4"));
    Type(e->box(31), QStringLiteral("100"));  // not stored, not used
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r->reportText().contains(QStringLiteral("F= 16")));
    QCOMPARE(read(2, 8)[0], std::string("4"));
  }
};

ORC_QTEST_REGISTER(AssignScreensTest)
#include "assign_screens_qtest.moc"
