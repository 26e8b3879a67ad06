// INTPROG1's start screen walked under the offscreen platform with the in-memory workbook:
// the solve button writes the results into the visible workbook (read back as the user sees
// it) and the start screen stays; a second solve after the user changed the data clears the
// old results; one bad cell is a red line naming it, with nothing written.
#include <QLabel>

#include "edition_screens_fixture.h"
#include "spreadsheet/intprog1/intprog1_screens.h"
#include "support/qtest_registry.h"

using namespace editiontest;
using namespace screenstest;
namespace ui = spreadsheet::ui;

namespace {

// Maximise x1 + x2 with 2x1 + 2x2 + x3 = 3 (x3 the slack): x1 = 1.5, then x1 = 1.
const char* const kExample = "A2: 3 | 1 | 2\nA3: 1 | 1 | 0\nA4: 2 | 2 | 1 | 3\n";

}  // namespace

class Intprog1ScreensTest : public QObject, public EditionScreensFixture {
  Q_OBJECT

 private:
  void begin() {
    startEdition(QStringLiteral("INTPROG1"), QStringLiteral("INTPROG"),
                 spreadsheet::intprog1_ui::AddIntprog1Screens);
  }

 private slots:
  void cleanup() { finish(); }

  void theModelHintComesFirst() {
    begin();
    QCOMPARE(label("Label2"), QStringLiteral("          整数规划计算程序"));
    QVERIFY(label("Label6_1").startsWith(QStringLiteral("   2.整数线性规划问题的目标函数")));
    QCOMPARE(label("Label6_4"), QStringLiteral("   3.计算操作分为三步："));
    QVERIFY(startScreen()->findChild<QLabel*>("Label6_1")->y() <
            startScreen()->findChild<QLabel*>("Label6_4")->y());
  }

  void solveWritesTheCellsAndAgainClearsTheOld() {
    begin();
    storeWorkbook(QStringLiteral("INTPROG0.XLS"), kExample);
    Click(startScreen(), ui::kSolveButton);
    QCOMPARE(message(), QString());
    QCOMPARE(app_->opened().back().visibility, sheet::Visibility::kVisible);
    QVERIFY(startScreen()->isVisible());  // the results stand in the worksheet
    QCOMPARE(shown(6, 1), QStringLiteral("最优解:"));
    QCOMPARE(shown(7, 2), QStringLiteral(" 1.5"));
    QCOMPARE(shown(9, 1), QStringLiteral("** 整数解 *"));
    QCOMPARE(shown(10, 2), QStringLiteral(" 1"));
    QCOMPARE(shown(12, 3), QStringLiteral("验证！"));

    // The user adds a second equation x1 + x4 = 0 (n = 4, m = 2): the blocks move down a
    // row, the old ones go.
    edit(2, 1, "4");
    edit(2, 2, "2");
    edit(4, 4, "0");
    edit(4, 5, "3");
    edit(5, 1, "1");
    edit(5, 4, "1");
    edit(5, 5, "0");
    saveShown();  // a solve reads the workbook as saved
    Click(startScreen(), ui::kSolveButton);
    QCOMPARE(message(), QString());
    QCOMPARE(shown(6, 1), QString());  // the old heading cleared
    QCOMPARE(shown(7, 1), QStringLiteral("最优解:"));
    QCOMPARE(shown(8, 1), QStringLiteral("X(2)="));
    QCOMPARE(shown(9, 1), QStringLiteral("函数值:"));
    QCOMPARE(shown(9, 2), QStringLiteral(" 1.5"));
    QCOMPARE(shown(10, 1), QString());
    QCOMPARE(shown(11, 1), QStringLiteral("** 整数解 *"));
    QCOMPARE(shown(12, 3), QString());           // the old note cleared
    QCOMPARE(shown(5, 5), QStringLiteral("0"));  // the user's data stays
    QCOMPARE(exits_, 0);
  }

  void oneBadCellIsARedLine() {
    begin();
    storeWorkbook(QStringLiteral("INTPROG4.XLS"),
                  "A2: 3 | 1 | 2\nA3: 1 | 1 | 0\nA4: 2 | 2x | 1 | 3\n");
    setNumber(QStringLiteral("4"));
    Click(startScreen(), ui::kSolveButton);
    QCOMPARE(message(),
             QStringLiteral("第1个约束方程第2列必须是 -1E15 到 1E15 之间的数（单元格B4“2x”）"));
    QVERIFY(startScreen()->isVisible());
    // Refused before the spreadsheet comes forward: nothing shown, nothing written.
    QVERIFY(!app_->isShown(lastPath()));
    for (const auto& call : app_->opened()) QCOMPARE(call.visibility, sheet::Visibility::kHidden);

    // Opened for input, mended, saved and solved again: the red line goes.
    Click(startScreen(), ui::kInputButton);
    QCOMPARE(shown(4, 2), QStringLiteral("2x"));
    edit(4, 2, "2");
    saveShown();
    Click(startScreen(), ui::kSolveButton);
    QCOMPARE(message(), QString());
    QCOMPARE(shown(6, 1), QStringLiteral("最优解:"));
  }

  void missingWorkbookIsAMessage() {
    begin();
    setNumber(QStringLiteral("7"));
    Click(startScreen(), ui::kSolveButton);
    QVERIFY(message().startsWith(QStringLiteral("找不到EXCEL工作表文件：")));
    QVERIFY(message().endsWith(QStringLiteral("INTPROG7.XLS")));
    QVERIFY(startScreen()->isVisible());
  }
};

ORC_QTEST_REGISTER(Intprog1ScreensTest)
#include "intprog1_screens_qtest.moc"
