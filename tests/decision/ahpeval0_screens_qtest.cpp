// AHPEVAL0 walked through its screens under the offscreen platform: the spare file number
// (used whole, ignored, refused), the colouring button, both solve buttons with their
// results, a refused check (red boxes, the reason, the spoken warning, nothing saved) and
// the load mode.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/slot_file.h"
#include "decision/ahpeval0/ahpeval0_screens.h"
#include "decision/ahpeval_examples.h"
#include "decision/ahpeval_types.h"
#include "platform/speech.h"
#include "support/form_layout_check.h"
#include "support/qtest_registry.h"
#include "support/recording_speech.h"
#include "support/screens_test_support.h"

using namespace screenstest;
namespace ui = decision::ahpeval_ui;
using decision::AlternativesBox;
using decision::CriteriaBox;

namespace {

bool IsRed(QLineEdit* box) { return box->palette().color(QPalette::Text) == QColor(255, 0, 0); }

}  // namespace

class AhpevalScreensTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

  QStringList said_;

  QLineEdit* own(QWidget* w, const QString& name) { return w->findChild<QLineEdit*>(name); }

  // The main screen with `typed` in the spare file number box and `ticks`, then OK.
  shell::EntryScreen* openWithFileNumber(const QString& typed, std::initializer_list<int> ticks) {
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    program_->show(ui::kMainScreen);
    Type(own(main, ui::kFileNumberBox), typed);
    for (int k : ticks) Tick(main, k);
    Click(main, ui::kOkButton);
    shell::EntryScreen* entry = program_->entryScreen(ui::kEntryScreen);
    return entry && entry->isVisible() ? entry : nullptr;
  }

  // Types an example as a user does: the counts, the title, the lower triangles (or the
  // criteria row), then "文本框标色" for the diagonals.
  void typeExample(shell::EntryScreen* e, const decision::AhpExample& x) {
    Type(own(e, ui::kCriteriaCountBox), QString::number(x.nc));
    Type(own(e, ui::kAlternativesCountBox), QString::number(x.na));
    Type(e->box(0), QString::fromStdString(x.title));
    Click(e, ui::kColourButton);
    if (x.model == decision::AhpModel::kStandard) {
      for (int i = 2; i <= x.nc; ++i) {
        for (int j = 1; j < i; ++j)
          Type(e->box(CriteriaBox(i, j)), QString::fromStdString(x.criteria[i - 2][j - 1]));
      }
    } else {
      for (int m = 1; m <= x.nc; ++m)
        Type(e->box(CriteriaBox(1, m)), QString::fromStdString(x.criteria[0][m - 1]));
    }
    for (int k = 1; k <= x.nc; ++k) {
      size_t next = 0;
      for (int i = 2; i <= x.na; ++i) {
        for (int j = 1; j < i; ++j) {
          Type(e->box(AlternativesBox(k, i, j)),
               QString::fromStdString(x.alternatives[k - 1][next++]));
        }
      }
    }
  }

  const decision::AhpExample& example(const std::string& name) {
    for (const auto& x : decision::AhpExamples()) {
      if (x.name == name) return x;
    }
    qFatal("no example");
  }

 private slots:
  void init() {
    said_.clear();
    start({QStringLiteral("AHPEVAL0"), QStringLiteral("ahpeval"), [this](shell::ShellProgram& p) {
             p.setSpeechService(std::make_unique<test_support::RecordingSpeech>(said_));
             ui::AddAhpevalScreens(p);
           }});
  }
  void cleanup() { stop(); }

  void everyScreenFitsAndReadsCleanly() {
    const QStringList problems = layouttest::ProgramLayoutProblems(*program_);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  void appendixShowsOnItsButton() {
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    program_->show(ui::kMainScreen);
    QCOMPARE(main->windowTitle(), QStringLiteral("层次分析"));
    QVERIFY(!main->findChild<QLabel*>(ui::kAppendixLabel)->isVisible());
    Click(main, ui::kAppendixButton);
    QVERIFY(main->findChild<QLabel*>(ui::kAppendixLabel)->isVisible());
  }

  void spareFileNumberNamesTheFileWhole() {
    shell::EntryScreen* e = openWithFileNumber(QStringLiteral("7a"), {1, 6});  // new data, slot 3
    QVERIFY(e);
    typeExample(e, example("ahpeval_mixed_scores"));
    Click(e, ui::kMixedButton);
    QVERIFY(program_->resultsScreen(ui::kMixedScreen)->isVisible());
    QVERIFY(QFile::exists(filePath(QStringLiteral("ahpeval7a.dat"))));
    QVERIFY(!QFile::exists(slotPath(3)));
  }

  void spareFileNumberStartingWithALetterIsIgnored() {
    shell::EntryScreen* e = openWithFileNumber(QStringLiteral("a7"), {1, 6});
    QVERIFY(e);
    typeExample(e, example("ahpeval_mixed_scores"));
    Click(e, ui::kMixedButton);
    QVERIFY(QFile::exists(slotPath(3)));
  }

  void spareFileNumberThatIsAPathIsRefused() {
    QVERIFY(!openWithFileNumber(QStringLiteral("1/../../x"), {6}));
    QVERIFY(program_->mainScreen(ui::kMainScreen)->isVisible());
    QCOMPARE(recorded_.messages.size(), 1);
    QVERIFY2(recorded_.messages.front().contains(QStringLiteral("1/../../x")),
             qPrintable(recorded_.messages.front()));
  }

  void colouringMarksTheTrianglesAndWritesTheDiagonals() {
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    QVERIFY(own(e, ui::kCriteriaCountBox)->text().isEmpty());  // new data: no form defaults
    QVERIFY(own(e, ui::kAlternativesCountBox)->text().isEmpty());
    Type(own(e, ui::kCriteriaCountBox), QStringLiteral("3"));
    Type(own(e, ui::kAlternativesCountBox), QStringLiteral("2"));
    Click(e, ui::kColourButton);
    QCOMPARE(e->box(CriteriaBox(3, 3))->text(), QStringLiteral("1"));
    QCOMPARE(e->box(AlternativesBox(3, 2, 2))->text(), QStringLiteral("1"));
    QVERIFY(e->box(AlternativesBox(4, 1, 1))->text().isEmpty());  // B4 is not in use
    const QColor yellow(255, 255, 128), cyan(128, 255, 255);
    QCOMPARE(e->box(CriteriaBox(3, 1))->palette().color(QPalette::Base), yellow);
    QCOMPARE(e->box(CriteriaBox(1, 3))->palette().color(QPalette::Base), yellow);  // the weight row
    QCOMPARE(e->box(AlternativesBox(2, 2, 1))->palette().color(QPalette::Base), cyan);
    QVERIFY(e->box(CriteriaBox(2, 3))->palette().color(QPalette::Base) != yellow);
  }

  void standardSolveFillsSavesAndReports() {
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    typeExample(e, example("ahpeval_worked_example"));
    Click(e, ui::kStandardButton);
    shell::ResultsScreen* r = program_->resultsScreen(ui::kStandardScreen);
    QVERIFY(r && r->isVisible());
    QVERIFY2(r->reportText().contains(QStringLiteral("即应选择第 2个方案。")),
             qPrintable(r->reportText()));
    QCOMPARE(e->box(CriteriaBox(1, 2))->text(),
             QStringLiteral("2"));  // the fill, typed "1/2" below
    QCOMPARE(read(5, 1), (core::Record{"6", "3", "6", "3", "选择最佳供应商"}));
    QCOMPARE(read(5, 2)[1], std::string("2"));  // box 2 as filled
    QVERIFY(said_.isEmpty());
    Click(r, ui::kExitButton);
    QCOMPARE(exits_, 1);
  }

  // The grid's boxes are narrower than many numbers: each shows its number from the start
  // (".3333", never "33333"), whether typed or filled in by a solve.
  void narrowBoxesShowTheirNumbersFromTheStart() {
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    typeExample(e, example("ahpeval_worked_example"));
    QLineEdit* typed = e->box(CriteriaBox(3, 2));
    Type(typed, QStringLiteral("0.3333333"));
    QTest::keyClick(typed, Qt::Key_Return);
    QCOMPARE(typed->cursorPosition(), 0);
    Click(e, ui::kStandardButton);
    QStringList shownFromTheEnd;
    for (int i = 1; i <= decision::kMaxCriteria; ++i) {
      for (int j = 1; j <= decision::kMaxCriteria; ++j) {
        QLineEdit* box = e->box(CriteriaBox(i, j));
        if (!box->text().isEmpty() && box->cursorPosition() != 0) shownFromTheEnd << box->text();
      }
    }
    QVERIFY2(shownFromTheEnd.isEmpty(), qPrintable(shownFromTheEnd.join(QLatin1Char(' '))));
  }

  void refusedCheckMarksRedSpeaksAndSavesNothing() {
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    typeExample(e, example("ahpeval_worked_example"));
    Type(e->box(CriteriaBox(4, 2)), QStringLiteral("0.05"));
    Type(e->box(AlternativesBox(3, 3, 2)), QStringLiteral("x"));
    Click(e, ui::kStandardButton);
    QVERIFY(e->isVisible());
    QVERIFY(!program_->resultsScreen(ui::kStandardScreen) ||
            !program_->resultsScreen(ui::kStandardScreen)->isVisible());
    QVERIFY(IsRed(e->box(CriteriaBox(4, 2))));
    QVERIFY(IsRed(e->box(AlternativesBox(3, 3, 2))));
    QVERIFY(!IsRed(e->box(CriteriaBox(4, 1))));
    QCOMPARE(e->box(CriteriaBox(4, 2))->text(), QStringLiteral("0.05"));  // no "错误" written
    QCOMPARE(said_, QStringList{ui::kSpokenWarning});
    QVERIFY(e->findChild<QLabel*>(ui::kMessageLabel)
                ->text()
                .contains(QStringLiteral("2个文本框已标红")));
    QCOMPARE(read(5, 1), core::Record{});  // nothing saved
    // Corrected, the solve goes on and the marks go.
    Type(e->box(CriteriaBox(4, 2)), QStringLiteral("1"));
    Type(e->box(AlternativesBox(3, 3, 2)), QStringLiteral("1/2"));
    Click(e, ui::kStandardButton);
    QVERIFY(program_->resultsScreen(ui::kStandardScreen)->isVisible());
    QVERIFY(!IsRed(e->box(CriteriaBox(4, 2))));
    QVERIFY(e->findChild<QLabel*>(ui::kMessageLabel)->text().isEmpty());
  }

  void countOutsideItsRangeIsRefused() {
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    typeExample(e, example("ahpeval_mixed_scores"));
    Type(own(e, ui::kAlternativesCountBox), QStringLiteral("6"));
    Click(e, ui::kMixedButton);
    QVERIFY(e->isVisible());
    QVERIFY(IsRed(own(e, ui::kAlternativesCountBox)));
    QVERIFY(said_.isEmpty());  // the mixed model's check is not spoken
  }

  void mixedSolveLeavesTheCriteriaRowAlone() {
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    typeExample(e, example("ahpeval_mixed_scores"));
    Type(e->box(CriteriaBox(2, 1)), QStringLiteral("4"));  // rows 2..nc are no part of the model
    Click(e, ui::kMixedButton);
    shell::ResultsScreen* r = program_->resultsScreen(ui::kMixedScreen);
    QVERIFY(r && r->isVisible());
    QCOMPARE(e->box(CriteriaBox(1, 2))->text(), QStringLiteral("3"));  // never filled
    QVERIFY2(r->reportText().contains(QStringLiteral("A 矩阵横单排列：0.5, 0.3, 0.2, |")),
             qPrintable(r->reportText()));
  }

  void loadModeComputesFromTheFileAndColours() {
    const decision::AhpInput input = decision::AhpExampleInput(example("ahpeval_worked_example"));
    storeRecords(2, core::CellRecords({input.criteria, input.alternatives, input.criteria,
                                       input.alternatives, input.title},
                                      input.boxes, decision::kAhpLastRecord));
    shell::EntryScreen* e = openEntry({2, 5});  // load, file 2
    QVERIFY(e);
    QCOMPARE(own(e, ui::kCriteriaCountBox)->text(), QStringLiteral("6"));
    QCOMPARE(e->box(0)->text(), QStringLiteral("选择最佳供应商"));
    QCOMPARE(e->box(CriteriaBox(6, 6))->palette().color(QPalette::Base), QColor(255, 255, 128));
    Click(e, ui::kStandardButton);
    QVERIFY(program_->resultsScreen(ui::kStandardScreen)->isVisible());
  }

  // With ORC_SCREENSHOT_DIR set: the main screen with its appendix, the entry screen after a
  // refused check, and the standard model's results.
  void screenshots() {
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    const QString dir = QString::fromLocal8Bit(dirName);
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    program_->show(ui::kMainScreen);
    Click(main, ui::kAppendixButton);
    QVERIFY(main->grab().save(dir + QStringLiteral("/AHPEVAL0_Form1.png")));
    shell::EntryScreen* e = openEntry({1});
    QVERIFY(e);
    typeExample(e, example("ahpeval_worked_example"));
    Type(e->box(CriteriaBox(4, 2)), QStringLiteral("0.05"));
    Click(e, ui::kStandardButton);
    QVERIFY(e->grab().save(dir + QStringLiteral("/AHPEVAL0_Form3_refused.png")));
    Type(e->box(CriteriaBox(4, 2)), QStringLiteral("1"));
    Click(e, ui::kStandardButton);
    QVERIFY(program_->resultsScreen(ui::kStandardScreen)
                ->grab()
                .save(dir + QStringLiteral("/AHPEVAL0_Form4.png")));
  }

  void enterMovesInIndexOrder() {
    expectEnterMoves(openEntry({1}), {{0, 1}, {10, 11}, {100, 101}, {125, 126}});
  }
};

ORC_QTEST_REGISTER(AhpevalScreensTest)
#include "ahpeval0_screens_qtest.moc"
