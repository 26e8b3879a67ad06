// ASSIGN walked through its screens under the offscreen platform: OK, the cost boxes in index
// order, "存盘计算", the result, a refused N and "退出".
#include <QLineEdit>

#include "core/slot_file.h"
#include "support/qtest_registry.h"
#include "support/screens_test_support.h"
#include "transport/assign/assign_screens.h"
#include "transport/assign_examples.h"
#include "transport/assign_types.h"

using namespace screenstest;
namespace ui = transport::assign_ui;

class AssignScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

 private slots:
  void init() {
    start({QStringLiteral("ASSIGN"), QStringLiteral("ASSIGN"),
           [](shell::ShellProgram& p) { ui::AddAssignScreens(p); }, ui::kMainScreen,
           ui::kEntryScreen, ui::kResultsScreen, ui::kOkButton, ui::kSolveButton});
  }
  void cleanup() { stop(); }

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
    QCOMPARE(read(5, 1)[0], std::string("4"));
    QCOMPARE(read(5, 8)[0], std::string("4"));  // record 8: boxes 31..35, the first row of costs
    Click(r, ui::kExitButton);
    QCOMPARE(exits_, 1);
  }

  void enterMovesInIndexOrder() {
    expectEnterMoves(openEntry({1}), {{31, 32}, {35, 36}, {90, 91}});
  }

  void countOutsideOneToTenIsRefusedInBox139() {
    for (const QString& count : {QStringLiteral("11"), QStringLiteral("0"), QStringLiteral("x")}) {
      shell::EntryScreen* e = openEntry({1});
      QVERIFY(e);
      Type(e->box(ui::kCountBox), count);
      Click(e, ui::kSolveButton);
      QVERIFY(e->isVisible());
      QCOMPARE(e->box(ui::kCountBox)->text(), ui::kCountMessage);
      QVERIFY(!program_->resultsScreen(ui::kResultsScreen) ||
              !program_->resultsScreen(ui::kResultsScreen)->isVisible());
      program_->show(ui::kMainScreen);
    }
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
