// AHPEVAL0 walked through its screens under the offscreen platform: the spare file number
// (used whole, ignored, refused), the colouring button, both solve buttons with their
// results, a fault refused beside its box before saving (the standard model's warning
// spoken), the same fault in the file named in the same words on both results pages, whose
// "返回" leads back to the data, the load mode, and the worked example's pictures with the
// click on the appendix's last matrix.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <filesystem>
#include <optional>

#include "core/slot_file.h"
#include "decision/ahpeval0/ahpeval0_screens.h"
#include "decision/ahpeval0/example_pictures.h"
#include "decision/ahpeval_examples.h"
#include "decision/ahpeval_method.h"
#include "decision/ahpeval_results.h"
#include "decision/ahpeval_types.h"
#include "platform/screen_fit.h"
#include "platform/speech.h"
#include "platform/twips.h"
#include "support/limit_walk.h"
#include "support/picture_check.h"
#include "support/qtest_registry.h"
#include "support/recording_speech.h"
#include "support/screen_reading_check.h"
#include "support/screens_test_support.h"
#include "support/slot_test_support.h"

using namespace screenstest;
namespace ui = decision::ahpeval_ui;
using decision::AlternativesBox;
using decision::CriteriaBox;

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

  // The appendix's heading and its matrices, in the order shown.
  static QStringList appendixNames() {
    QStringList names{ui::kAppendixLabel};
    for (int k = 1; k <= decision::ahpeval_ui::AppendixMatrixCount(); ++k) {
      names << ui::AppendixMatrixName(k);
    }
    return names;
  }

  void appendixShowsOnItsButton() {
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    program_->show(ui::kMainScreen);
    QCOMPARE(main->windowTitle(), QStringLiteral("层次分析"));
    QCOMPARE(appendixNames().size(), 7);
    for (const QString& name : appendixNames()) {
      QVERIFY2(!main->findChild<QWidget*>(name)->isVisible(), qPrintable(name));
    }
    Click(main, ui::kAppendixButton);
    for (const QString& name : appendixNames()) {
      QVERIFY2(main->findChild<QWidget*>(name)->isVisible(), qPrintable(name));
    }
  }

  // The worked example's three pictures are drawn on the main screen at both screen sizes, and
  // the appendix, once shown, lies clear of them.
  void examplePicturesAreDrawn() {
    const QStringList pictures = {ui::kHeaderPicture, ui::kCriteriaPicture, ui::kWeightsPicture};
    const QStringList problems =
        picturetest::PictureProblemsOnScreens(*program_, ui::kMainScreen, pictures);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    Click(main, ui::kAppendixButton);
    for (const QString& part : appendixNames()) {
      const QRect appendix = main->findChild<QWidget*>(part)->geometry();
      for (const QString& name : pictures) {
        QVERIFY2(!appendix.intersects(main->findChild<QLabel*>(name)->geometry()),
                 qPrintable(part + QLatin1Char(' ') + name));
      }
    }
    QVERIFY(picturetest::PictureProblems(main, pictures).isEmpty());
  }

  // Each of the appendix's matrices is a table, a row of the matrix to a row of the table (no
  // rows run together on one line with " / "): every matrix whole and in view under the
  // appendix's heading, apart from the others and above the buttons, each judgement drawn in
  // its own cell, on both small screens; the tables hold the example's matrices, the lower
  // triangles as typed and the reciprocals above them.
  void appendixShowsEachMatrixAsRows() {
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    program_->show(ui::kMainScreen);
    Click(main, ui::kAppendixButton);
    const int count = decision::ahpeval_ui::AppendixMatrixCount();
    QStringList matrices;
    for (int k = 1; k <= count; ++k) matrices << ui::AppendixMatrixName(k);
    QStringList problems =
        picturetest::PictureProblemsOnScreens(*program_, ui::kMainScreen, matrices);
    problems << picturetest::ProblemsOnScreens(
        *program_, ui::kMainScreen, [&](platform::Form* form) {
          QStringList found;
          const QRect heading = form->findChild<QWidget*>(ui::kAppendixLabel)->geometry();
          for (int k = 1; k <= count; ++k) {
            auto* picture = form->findChild<QLabel*>(matrices[k - 1]);
            const QSize size = picture->size();
            found << picturetest::TableTextProblems(
                form, matrices[k - 1],
                decision::ahpeval_ui::AppendixMatrix(k, QSizeF(size) * platform::kTwipsPerPixel));
            const QRect place = picture->geometry();
            if (place.top() <= heading.bottom())
              found << matrices[k - 1] + " is not under the heading";
            for (int other = k + 1; other <= count; ++other) {
              if (place.intersects(form->findChild<QLabel*>(matrices[other - 1])->geometry())) {
                found << matrices[k - 1] + " lies over " + matrices[other - 1];
              }
            }
            for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
              if (button->isVisible() && place.intersects(button->geometry())) {
                found << matrices[k - 1] + " lies over " + button->objectName();
              }
            }
          }
          return found;
        });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

    // Read as the solve reads its boxes, each table is the matrix the program solves for the
    // example (its reciprocal fill), and its lower triangle is the example as typed.
    const decision::AhpExample& x = example("ahpeval_worked_example");
    QCOMPARE(count, x.nc);
    const decision::AhpInput solved = decision::AhpExampleInput(x);
    decision::AhpInput shown = solved;
    for (int k = 1; k <= count; ++k) {
      const platform::TablePicture t = decision::ahpeval_ui::AppendixMatrix(k, QSizeF(2280, 1305));
      QVERIFY(t.title.startsWith(QStringLiteral("B%1 ").arg(k)));
      QCOMPARE(static_cast<int>(t.cells.size()), x.na + 1);
      size_t next = 0;
      for (int i = 1; i <= x.na; ++i) {
        QCOMPARE(static_cast<int>(t.cells[i].size()), x.na + 1);
        QCOMPARE(t.cells[i][0].text, QStringLiteral("C%1").arg(i));
        QCOMPARE(t.cells[0][i].text, QStringLiteral("C%1").arg(i));
        for (int j = 1; j <= x.na; ++j) {
          const QString& b = t.cells[i][j].text;
          QVERIFY2(!b.contains(QLatin1Char(' ')), qPrintable(b));
          if (j < i) QCOMPARE(b, QString::fromStdString(x.alternatives[k - 1][next++]));
          shown.boxes[decision::AlternativesBox(k, i, j)] = b.toStdString();
        }
      }
      const std::vector<std::string> expected = decision::AhpCells(solved);
      const std::vector<std::string> read = decision::AhpCells(shown);
      for (int i = 1; i <= x.na; ++i) {
        for (int j = 1; j <= x.na; ++j) {
          const double want = decision::AhpEntryOf(expected, k, i, j);
          const double got = decision::AhpEntryOf(read, k, i, j);
          QVERIFY2(want > 0 && std::abs(got - want) <= 1e-3 * want,
                   qPrintable(QStringLiteral("B%1 (%2, %3): %4, not %5")
                                  .arg(k)
                                  .arg(i)
                                  .arg(j)
                                  .arg(got)
                                  .arg(want)));
        }
      }
    }
    // B1, row by row as an expert writes it.
    const platform::TablePicture b1 = decision::ahpeval_ui::AppendixMatrix(1, QSizeF(2280, 1305));
    const QStringList rows[] = {{"1", "1/4", "1/2"}, {"4", "1", "3"}, {"2", "1/3", "1"}};
    for (int i = 1; i <= 3; ++i) {
      QStringList row;
      for (int j = 1; j <= 3; ++j) row << b1.cells[i][j].text;
      QCOMPARE(row, rows[i - 1]);
    }
  }

  // A click on the appendix's last matrix shows the appendix and the header picture; a click
  // on another matrix, or with another button, does nothing.
  void aClickOnTheLastAppendixMatrixShowsItAndTheHeaderPicture() {
    shell::MainScreen* main = program_->mainScreen(ui::kMainScreen);
    program_->show(ui::kMainScreen);
    Click(main, ui::kAppendixButton);
    const int count = decision::ahpeval_ui::AppendixMatrixCount();
    QLabel* first = main->findChild<QLabel*>(ui::AppendixMatrixName(1));
    QLabel* last = main->findChild<QLabel*>(ui::AppendixMatrixName(count));
    QLabel* header = main->findChild<QLabel*>(ui::kHeaderPicture);
    QVERIFY(first && last && header && last->isVisible());
    header->hide();
    first->hide();
    QTest::mouseClick(main->findChild<QLabel*>(ui::AppendixMatrixName(2)), Qt::LeftButton, {},
                      QPoint(10, 10));
    QVERIFY(!header->isVisible() && !first->isVisible());
    QTest::mouseClick(last, Qt::RightButton, {}, last->rect().center());
    QVERIFY(!header->isVisible() && !first->isVisible());
    QTest::mouseClick(last, Qt::LeftButton, {}, last->rect().center());
    QVERIFY(header->isVisible());
    for (const QString& name : appendixNames()) {
      QVERIFY2(main->findChild<QWidget*>(name)->isVisible(), qPrintable(name));
    }
    QVERIFY(picturetest::PictureProblem(main, ui::kHeaderPicture).isEmpty());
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

  // The shipped example stores a third as "0.333333333333333": its box shows the number from
  // the start, and the room inside the 480-twip box ends at a whole digit after "0.333"; with
  // the line edit's own margins it ended inside the last 3 ("0.33" and a sliver), at both
  // screen sizes. A shorter number shows whole.
  void narrowBoxesShowWholeLeadingDigits() {
    for (const QSize size : {QSize(1280, 800), QSize(1024, 768)}) {
      platform::SetAvailableScreenSizeForTesting(size);
      storeRecords(5, slot_test::ReadDescription(std::filesystem::path(ORC_TEST_DATA_DIR) /
                                                 "../../src/decision/ahpeval0/data/ahpeval5.txt"));
      shell::EntryScreen* e = openEntry({});  // modify slot 5, the default
      QVERIFY(e);
      QStringList cut;
      int thirds = 0;
      for (QLineEdit* box : e->findChildren<QLineEdit*>()) {
        const QString text = box->text();
        if (text.isEmpty()) continue;
        const QString leading = text.left(5);
        if (leading.startsWith(QStringLiteral("0.333"))) ++thirds;
        if (box->fontMetrics().horizontalAdvance(leading) > readingtest::TextRoom(box)) cut << text;
      }
      platform::SetAvailableScreenSizeForTesting(std::nullopt);
      QVERIFY(thirds > 0);
      QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    }
  }

  // Every record of slot 5: the header and boxes 1..350.
  std::vector<core::Record> records() {
    std::vector<core::Record> all;
    for (int r = 1; r <= decision::kAhpLastRecord; ++r) all.push_back(read(5, r));
    return all;
  }

  // The example stored in slot 5 as the buttons would have saved it.
  void storeExample(decision::AhpInput input) {
    storeRecords(5, core::CellRecords({input.criteria, input.alternatives, input.criteria,
                                       input.alternatives, input.title},
                                      input.boxes, decision::kAhpLastRecord));
  }

  // Every declared limit of both models, walked on their worked examples.
  void everyDeclaredLimitGivesOneVerdict_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("example");
    QTest::newRow("standard") << ui::kStandardButton << QStringLiteral("ahpeval_worked_example");
    QTest::newRow("mixed") << ui::kMixedButton << QStringLiteral("ahpeval_mixed_worked_example");
  }
  void everyDeclaredLimitGivesOneVerdict() {
    QFETCH(QString, button);
    QFETCH(QString, example);
    storeExample(decision::AhpExampleInput(this->example(example.toStdString())));
    shell::EntryScreen* e = openEntry({});
    const decision::AhpModel model =
        button == ui::kMixedButton ? decision::AhpModel::kMixed : decision::AhpModel::kStandard;
    QVERIFY(limitcheck::WalkDeclaredLimits(e, button, slotPath(5), decision::AhpevalPages(),
                                           [model](const std::vector<std::string>&) {
                                             return decision::AhpEntryLimits(model);
                                           }) > 0);
  }

  // A box beyond its limit is refused by its place as the student sees it, beside the box,
  // with the cursor in it: nothing is saved, nothing is filled, what was typed stays, and
  // the standard model speaks its warning.
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("own");  // a count box by name, or empty for Text2(box)
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("spoken");
    QTest::newRow("judgement") << ui::kStandardButton << QString() << CriteriaBox(4, 2)
                               << QStringLiteral("0.05")
                               << QStringLiteral(
                                      "准则层判断矩阵第4行第2列必须是 0.1 到 99999 "
                                      "之间的数（输入的是“0.05”）")
                               << true;
    QTest::newRow("alternatives") << ui::kStandardButton << QString() << AlternativesBox(3, 3, 2)
                                  << QStringLiteral("x")
                                  << QStringLiteral(
                                         "各方案关于准则B3的比较因子第3行第2列必须是 "
                                         "0.1 到 99999 之间的数（输入的是“x”）")
                                  << true;
    QTest::newRow("count") << ui::kMixedButton << ui::kAlternativesCountBox << 0
                           << QStringLiteral("6")
                           << QStringLiteral("方案层项数必须是 2 到 5 的整数（输入的是“6”）")
                           << false;
  }
  void aFaultIsRefusedBesideItsBoxAndNothingIsSaved() {
    QFETCH(QString, button);
    QFETCH(QString, own);
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(bool, spoken);
    storeExample(decision::AhpExampleInput(example("ahpeval_worked_example")));
    const std::vector<core::Record> before = records();
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Type(e->box(0), QStringLiteral("改过的题目"));
    // The standard fill would write box (1, 2) back; the mixed model reads it as a weight.
    if (button == ui::kStandardButton) Type(e->box(CriteriaBox(1, 2)), QString());
    const QString upper = e->box(CriteriaBox(1, 2))->text();
    QLineEdit* where = own.isEmpty() ? e->box(box) : this->own(e, own);
    Type(where, typed);
    Click(e, button);
    QVERIFY(e->isVisible());
    QVERIFY(!program_->resultsScreen(ui::kStandardScreen)->isVisible());
    QVERIFY(!program_->resultsScreen(ui::kMixedScreen)->isVisible());
    QLabel* said = e->limitMessage();
    QVERIFY(said && said->isVisible());
    QCOMPARE(said->text(), message);
    QCOMPARE(where->text(), typed);
    QCOMPARE(e->focusWidget(), static_cast<QWidget*>(where));
    QCOMPARE(e->box(CriteriaBox(1, 2))->text(), upper);  // nothing filled
    QVERIFY(records() == before);                        // nothing saved
    QCOMPARE(said_, spoken ? QStringList{ui::kSpokenWarning} : QStringList{});
    // Corrected, the solve goes on.
    Type(where, own.isEmpty() ? QStringLiteral("1/2") : QStringLiteral("3"));
    Click(e, button);
    QVERIFY(!e->isVisible());
  }

  // The same fault in the file is refused on both results pages in the entry screen's words.
  void aFaultInTheFileIsNamedInRed() {
    decision::AhpInput input = decision::AhpExampleInput(example("ahpeval_worked_example"));
    input.boxes[AlternativesBox(2, 3, 1)] = QStringLiteral("1/0").toStdString();
    storeExample(input);
    shell::EntryScreen* e = openEntry({});
    QVERIFY(e);
    Click(e, ui::kStandardButton);
    QVERIFY(e->limitMessage() && e->limitMessage()->isVisible());
    const QString said = e->limitMessage()->text();
    QCOMPARE(said, QStringLiteral("各方案关于准则B2的比较因子第3行第1列必须是 0.1 到 99999 "
                                  "之间的数（输入的是“1/0”）"));
    core::SlotError error;
    auto file = core::SlotFile::Open(slotPath(5).toStdString(), &error, core::SlotAccess::kRead);
    QVERIFY(file);
    for (const core::ResultsPage& page : decision::AhpevalPages()) {
      QCOMPARE(slot_test::RedLines(page.compute(*file).screen),
               std::vector<std::string>{said.toStdString()});
    }
  }

  // A file computed as it stands (mode 2) reaches the results page with its fault; "返回"
  // leads back to the entry screen with what was typed there.
  void returnLeadsBackToTheTypedData() {
    decision::AhpInput input = decision::AhpExampleInput(example("ahpeval_worked_example"));
    input.alternatives = "6";
    storeExample(input);
    shell::EntryScreen* e = openEntry({2});
    QVERIFY(e);
    Type(own(e, ui::kAlternativesCountBox), QStringLiteral("3"));
    Click(e, ui::kMixedButton);
    shell::ResultsScreen* r = program_->resultsScreen(ui::kMixedScreen);
    QVERIFY(r && r->isVisible());
    QCOMPARE(redLines(r),
             QStringList{QStringLiteral("方案层项数必须是 2 到 5 的整数（数据文件中存的"
                                        "是“6”；“调用磁盘数据”方式不保存修改）")});
    Click(r, ui::kBackButton);
    QVERIFY(e->isVisible() && !r->isVisible());
    QCOMPARE(own(e, ui::kAlternativesCountBox)->text(), QStringLiteral("3"));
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
