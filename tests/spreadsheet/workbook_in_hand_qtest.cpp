// The editions with the workbook in the student's hands, under the offscreen platform with the
// in-memory workbook: leaving never loses an unsaved edit (the program asks: save, don't save,
// stay), a solve never silently reads the stored file while the shown workbook holds unsaved
// edits, a write-back edition refuses bad data on its own screen before the spreadsheet comes
// forward, and LINPROG1's workbook screen leads back to its main screen.
#include <QLineEdit>

#include "edition_screens_fixture.h"
#include "spreadsheet/assign1/assign1_screens.h"
#include "spreadsheet/linprog1/linprog1_screens.h"
#include "spreadsheet/resalloc1/resalloc1_screens.h"
#include "spreadsheet/transport1/transport1_screens.h"
#include "support/qtest_registry.h"

using namespace editiontest;
using namespace screenstest;
namespace ui = spreadsheet::ui;
namespace lp1 = spreadsheet::linprog1_ui;

namespace {

const char* const kResalloc =
    "A2: 4 | 4 | 0 | 投资分配例题\n"
    "B4: 0 | 5 | 12 | 19 | 25\nB5: 0 | 10 | 18 | 24 | 28\n"
    "B6: 0 | 6 | 17 | 24 | 26\nB7: 0 | 15 | 20 | 24 | 27\n";

const char* const kLinprog =
    "A2: 3 | 3 | 生产计划例题\nA3: -3 | -5 | -4\nA4: 2 | 3 | 0 | X | 8\n"
    "A5: 0 | 2 | 5 | < | 10\nA6: 3 | 2 | 4 | < | 15\n";

struct LeaveCase {
  const char* name;
  ui::LeaveAnswer answer;
  bool ends;
  bool kept;   // the workbook is still shown with the edit
  bool saved;  // the edit reached the file
};

// clang-format off
const LeaveCase kLeaveCases[] = {
    {"Stay",    ui::LeaveAnswer::kStay,    false, true,  false},
    {"Discard", ui::LeaveAnswer::kDiscard, true,  false, false},
    {"Save",    ui::LeaveAnswer::kSave,    true,  false, true},
};
// clang-format on

// A write-back edition's data that its solve refuses.
struct RefusalCase {
  const char* name;
  const char* program;
  const char* stem;
  AddEditionScreens add;
  const char* sheet;
  const char* redLineHolds;
};

// clang-format off
const RefusalCase kRefusals[] = {
    {"Assign1TooManyPersons", "ASSIGN1", "ASSIGN", spreadsheet::assign1_ui::AddAssign1Screens,
     "A2: 12\nA3: 1 | 2\n", "人员数必须是 1 到 11 的整数（单元格A2“12”）"},
    {"Assign1LetterCost", "ASSIGN1", "ASSIGN", spreadsheet::assign1_ui::AddAssign1Screens,
     "A2: 2\nA3: 1 | abc\nA4: 3 | 4\n",
     "第1个人员做第2项任务的成本必须是 -1000000000 到 1000000000 之间的数（单元格B3“abc”）"},
    {"Transport1LetterCost", "TRANSPORT1", "TRANSPORT",
     spreadsheet::transport1_ui::AddTransport1Screens,
     "A2: 2 | 2\nA3: 5 | 5 | 5 | 5\nA4: 1 | x2\nA5: 3 | 4\n",
     "第1个供应点到第2个需求点的单位运费必须是 -1000000000 到 1000000000 之间的数"
     "（单元格B4“x2”）"},
};
// clang-format on

}  // namespace

class WorkbookInHandTest : public QObject, public EditionScreensFixture {
  Q_OBJECT

 private:
  std::vector<std::vector<std::string>> asked_;  // the workbooks each question named

  void answerWith(ui::LeaveAnswer answer) {
    ui::SetLeaveQuestion([this, answer](QWidget&, const std::vector<std::string>& workbooks) {
      asked_.push_back(workbooks);
      return answer;
    });
  }

  void beginResalloc() {
    startEdition(QStringLiteral("RESALLOC1"), QStringLiteral("RESALLOC"),
                 spreadsheet::resalloc1_ui::AddResalloc1Screens);
    storeWorkbook(QStringLiteral("RESALLOC0.XLS"), kResalloc);
  }

  shell::ResultsScreen* resallocResults() {
    return program_->resultsScreen(spreadsheet::resalloc1_ui::kResultsScreen);
  }

 private slots:
  void cleanup() {
    ui::SetLeaveQuestion({});
    asked_.clear();
    finish();
  }

  void leavingWithAnUnsavedEditAsksFirst_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kLeaveCases)); ++i) QTest::newRow(kLeaveCases[i].name) << i;
  }
  void leavingWithAnUnsavedEditAsksFirst() {
    QFETCH(int, index);
    const LeaveCase& c = kLeaveCases[index];
    beginResalloc();
    answerWith(c.answer);
    Click(startScreen(), ui::kInputButton);
    edit(4, 3, "7");
    Click(startScreen(), ui::kExitButton);
    QCOMPARE(asked_.size(), size_t{1});
    QCOMPARE(asked_[0], std::vector<std::string>{lastPath()});
    QCOMPARE(exits_, c.ends ? 1 : 0);
    QCOMPARE(app_->isShown(lastPath()), c.kept);
    if (c.kept) QCOMPARE(shown(4, 3), QStringLiteral("7"));
    QVERIFY(startScreen()->isVisible() != c.ends);
    // What the file holds now: a hidden read sees the stored cells.
    sheet::OpenedWorkbook stored = app_->open(lastPath(), sheet::Visibility::kHidden);
    QVERIFY(stored.workbook);
    QCOMPARE(stored.workbook->text(4, 3), std::string(c.saved ? "7" : "5"));
  }

  void closingTheWindowAsksAsExitDoes() {
    beginResalloc();
    answerWith(ui::LeaveAnswer::kStay);
    Click(startScreen(), ui::kInputButton);
    edit(4, 3, "7");
    startScreen()->close();
    QCOMPARE(asked_.size(), size_t{1});
    QCOMPARE(exits_, 0);
    QVERIFY(startScreen()->isVisible());
    QVERIFY(app_->isShown(lastPath()));
  }

  void leavingWithNothingUnsavedAsksNothingAndClosesTheWorkbooks() {
    beginResalloc();
    answerWith(ui::LeaveAnswer::kStay);
    Click(startScreen(), ui::kInputButton);
    edit(4, 3, "7");
    saveShown();
    Click(startScreen(), ui::kSolveButton);  // on to the results screen
    QVERIFY(resallocResults()->isVisible());
    Click(resallocResults(), QStringLiteral("Command1"));  // "返回"
    Click(startScreen(), ui::kExitButton);
    QVERIFY(asked_.empty());
    QCOMPARE(exits_, 1);
    QVERIFY(!app_->isShown(lastPath()));  // closed: its lock file goes with it
  }

  void aSolveWhileTheShownWorkbookHasUnsavedEditsAsksToSaveFirst() {
    beginResalloc();
    Click(startScreen(), ui::kInputButton);
    edit(7, 3, "25");  // project 4 earns 25 for one unit
    Click(startScreen(), ui::kSolveButton);
    QVERIFY(startScreen()->isVisible());
    QVERIFY(!resallocResults() || !resallocResults()->isVisible());
    QVERIFY2(message().startsWith(QStringLiteral("EXCEL工作表有未保存的修改，请先")),
             qPrintable(message()));
    QVERIFY(message().endsWith(QStringLiteral("RESALLOC0.XLS")));
    QCOMPARE(shown(7, 3), QStringLiteral("25"));  // the edit is still there

    saveShown();
    Click(startScreen(), ui::kSolveButton);
    QVERIFY(resallocResults()->isVisible());
    // Saved, the edit is read: one unit to project 4 (25), one to project 2 (10) and two to
    // project 3 (17) earn 52, where the stored example earned 42.
    QVERIFY2(
        resallocResults()->reportText().contains(QStringLiteral("最佳投资方案的投资利润值： 52")),
        qPrintable(resallocResults()->reportText()));
  }

  void aWriteBackRefusalStandsInFrontAndCalcStaysBehind_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kRefusals)); ++i) QTest::newRow(kRefusals[i].name) << i;
  }
  void aWriteBackRefusalStandsInFrontAndCalcStaysBehind() {
    QFETCH(int, index);
    const RefusalCase& c = kRefusals[index];
    startEdition(QString::fromUtf8(c.program), QString::fromUtf8(c.stem), c.add);
    storeWorkbook(QString::fromUtf8(c.stem) + QStringLiteral("0.XLS"), c.sheet);
    Click(startScreen(), ui::kSolveButton);
    QVERIFY2(message().contains(QString::fromUtf8(c.redLineHolds)), qPrintable(message()));
    QVERIFY(startScreen()->isVisible());
    // Never opened visibly: the spreadsheet was not brought over the red line.
    QVERIFY(!app_->opened().empty());
    for (const auto& call : app_->opened()) QCOMPARE(call.visibility, sheet::Visibility::kHidden);
    QVERIFY(!app_->isShown(lastPath()));
  }

  void aSecondWriteBackSolveUsesTheOneShownWorkbook() {
    startEdition(QStringLiteral("ASSIGN1"), QStringLiteral("ASSIGN"),
                 spreadsheet::assign1_ui::AddAssign1Screens);
    storeExample();
    Click(startScreen(), ui::kSolveButton);
    QCOMPARE(message(), QString());
    QCOMPARE(shown(10, 1), QStringLiteral("最优解:"));
    // Solved again with only the program's own results unsaved: no question of saving, the
    // results written afresh into the same window.
    Click(startScreen(), ui::kSolveButton);
    QCOMPARE(message(), QString());
    QCOMPARE(shown(10, 1), QStringLiteral("最优解:"));
    // The user changes a cost and solves without saving: told to save first.
    edit(3, 1, "40");
    Click(startScreen(), ui::kSolveButton);
    QVERIFY2(message().startsWith(QStringLiteral("EXCEL工作表有未保存的修改")),
             qPrintable(message()));
    QCOMPARE(shown(3, 1), QStringLiteral("40"));
  }

  void linprog1WorkbookScreenLeadsBackAndOpensTheNewChoice() {
    ProgramUnderTest under =
        edition(QStringLiteral("LINPROG1"), QStringLiteral("LINPROG"), lp1::AddLinprog1Screens);
    under.mainScreen = lp1::kMainScreen;
    under.resultsScreen = lp1::kResultsScreen;
    startEdition(under, lp1::kMainScreen);
    storeWorkbook(QStringLiteral("LINPROG5.XLS"), kLinprog);
    storeWorkbook(QStringLiteral("LINPROG2.XLS"), kLinprog);
    shell::ShellScreen* main = program_->screen(lp1::kMainScreen);
    shell::ShellScreen* workbook = program_->screen(lp1::kWorkbookScreen);
    Click(main, lp1::kExcelButton);  // nothing ticked: the fifth
    QVERIFY(workbook->isVisible());
    QVERIFY(lastPath().ends_with("LINPROG5.XLS"));
    QCOMPARE(messageOn(workbook), QString());

    // Through the results screen and back: nothing opened again.
    Click(workbook, lp1::kAlgorithmOneButton);
    Click(program_->resultsScreen(lp1::kResultsScreen), lp1::kBackButton);
    QVERIFY(workbook->isVisible());
    const size_t opens = app_->opened().size();
    QCOMPARE(app_->opened().back().visibility, sheet::Visibility::kHidden);

    Click(workbook, lp1::kWorkbookBackButton);  // "返回"
    QVERIFY(main->isVisible());
    QVERIFY(!workbook->isVisible());
    Tick(main, 5);  // "第2个文件"
    Click(main, lp1::kExcelButton);
    QVERIFY(workbook->isVisible());
    QCOMPARE(app_->opened().size(), opens + 1);
    QVERIFY(lastPath().ends_with("LINPROG2.XLS"));
    QCOMPARE(app_->opened().back().visibility, sheet::Visibility::kVisible);
  }
};

ORC_QTEST_REGISTER(WorkbookInHandTest)
#include "workbook_in_hand_qtest.moc"
