// The editions' screens side by side under the offscreen platform with the in-memory
// workbook: each start screen carries its caption, banner and buttons and fits the small
// screens; the solve button shows the example's report on the edition's results screen, and
// that screen's one button returns to the start screen (RESALLOC1) or ends the program; a
// TOURPLAN1 cell beyond its declared limit is one red line naming the cell; RESALLOC1's example
// table with the lines of its corner cell and its profits under their "单位" boxes.
#include "edition_screens_fixture.h"
#include "spreadsheet/netplan1/netplan1_screens.h"
#include "spreadsheet/nlprog1/nlprog1_screens.h"
#include "spreadsheet/resalloc1/resalloc1_screens.h"
#include "spreadsheet/tourplan1/tourplan1_screens.h"
#include "spreadsheet/tourplan1_edition.h"
#include "spreadsheet/workbook/memory_workbook.h"
#include "support/event_wait.h"
#include "support/form_layout_check.h"
#include "support/picture_check.h"
#include "support/qtest_registry.h"
#include "support/slot_test_support.h"

using namespace editiontest;
using namespace screenstest;
namespace ui = spreadsheet::ui;

namespace {

struct Edition {
  const char* program;
  const char* stem;
  AddEditionScreens add;
  const char* caption;
  const char* banner;
  const char* solveCaption;
  const char* results;
  const char* button;  // the results screen's one button
  bool returns;
  const char* reportHolds;
};

// clang-format off
const Edition kEditions[] = {
    {"RESALLOC1", "RESALLOC", spreadsheet::resalloc1_ui::AddResalloc1Screens, "投资分配",
     "           资源分配求解程序", "资源分配求解按钮", "Form2", "Command1", true,
     "最佳投资方案的投资利润值： 42"},
    {"NLPROG1", "NLPROG", spreadsheet::nlprog1_ui::AddNlprog1Screens, "动态规划",
     "           非线性规划求解程序", "非线性规划求解按钮", "Form4", "Command2", false,
     "目标函数最大值： 22"},
    {"TOURPLAN1", "TOURPLAN", spreadsheet::tourplan1_ui::AddTourplan1Screens, "投资分配",
     "           旅行路线求解程序", "旅行路线(极小)求解按钮", "Form2", "Command1", false,
     "      路线里程: 17"},
    {"NETPLAN1", "NETPLAN", spreadsheet::netplan1_ui::AddNetplan1Screens, "投资分配",
     "        网络分析(统筹方法)程序", "网络分析按钮", "Form2", "Command2", false,
     "  标题:网络分析例题"},
};
// clang-format on

}  // namespace

class EditionScreensTest : public QObject, public EditionScreensFixture {
  Q_OBJECT

 private slots:
  void cleanup() { finish(); }

  void theSpreadsheetApplicationStartsOnceTheStartScreenIsDrawn() {
    const Edition& e = kEditions[0];
    start(edition(QString::fromUtf8(e.program), QString::fromUtf8(e.stem), e.add));
    program_->show(ui::kStartScreen);
    QCOMPARE(app_->prepares(), 0);  // shown, not yet drawn
    QVERIFY(QTest::qWaitForWindowExposed(startScreen(), support::kEventWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(app_->prepares(), 1, support::kEventWaitMs);
    QTest::qWait(50);
    QCOMPARE(app_->prepares(), 1);
  }

  // RESALLOC1's example profit table: the picture; the corner's diagonal and its right and
  // bottom edges, lines of their own on the corner cell the picture draws; each column of
  // profits centred under its "单位" box; on both small screens.
  void resalloc1ExampleTableLinesUpWithItsHeaders() {
    namespace r1 = spreadsheet::resalloc1_ui;
    const Edition& e = kEditions[0];
    start(edition(QString::fromUtf8(e.program), QString::fromUtf8(e.stem), e.add));
    QStringList problems =
        picturetest::PictureProblemsOnScreens(*program_, ui::kStartScreen, {r1::kExampleTable});
    const platform::TablePicture table = r1::ExampleTable();
    for (const QSize screen : {QSize(1280, 800), QSize(1024, 768)}) {
      platform::SetAvailableScreenSizeForTesting(screen);
      startScreen()->hide();
      program_->show(ui::kStartScreen);
      QCoreApplication::processEvents();
      platform::Form* form = startScreen();
      // The corner cell: 600..2040 by 8280..8880 twips.
      problems << picturetest::LineProblem(form, r1::kCornerDiagonal, {600, 8280}, {2040, 8880})
               << picturetest::LineProblem(form, r1::kCornerRightEdge, {2040, 8280}, {2040, 8880})
               << picturetest::LineProblem(form, r1::kCornerBottomEdge, {600, 8880}, {2040, 8880});
      const QRectF corner = picturetest::TableCellOnForm(form, r1::kExampleTable, table, 0, 0);
      if (!picturetest::SameLine(
              picturetest::LineOnForm(form, r1::kCornerDiagonal).value_or(QLineF()),
              QLineF(corner.topLeft(), corner.bottomRight()))) {
        problems << QStringLiteral("the diagonal misses the table's corner cell");
      }
      auto* picture = form->findChild<QLabel*>(r1::kExampleTable);
      const QImage image = picture->pixmap().toImage();
      for (int unit = 0; unit < 5; ++unit) {
        auto* box = form->findChild<QWidget*>(r1::UnitHeaderName(unit));
        // The box's middle, across, in the picture's pixels.
        const double boxCentre = box->mapTo(form->content(), QPoint(0, 0)).x() -
                                 picture->mapTo(form->content(), QPoint(0, 0)).x() +
                                 box->width() / 2.0;
        for (int row = 1; row <= 4; ++row) {
          // The profit's ink, inside the cell's lines.
          const QRect cell = platform::TableCellRect(table, picture->size(), row, unit + 1)
                                 .toAlignedRect()
                                 .adjusted(3, 3, -3, -3);
          double sum = 0, count = 0;
          for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
              if (qGray(image.pixel(x, y)) < 128) sum += x + 0.5, ++count;
            }
          }
          if (count == 0 || std::abs(sum / count - boxCentre) > 3) {
            problems << QStringLiteral(
                            "%1 x %2: the profit of project %3 for %4 units stands at "
                            "%5, its box at %6")
                            .arg(screen.width())
                            .arg(screen.height())
                            .arg(row)
                            .arg(unit)
                            .arg(count == 0 ? -1 : sum / count)
                            .arg(boxCentre);
          }
        }
      }
    }
    platform::SetAvailableScreenSizeForTesting(std::nullopt);
    problems.removeAll(QString());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  void eachEditionSolvesItsExample() {
    for (const Edition& e : kEditions) {
      start(edition(QString::fromUtf8(e.program), QString::fromUtf8(e.stem), e.add));
      const QStringList problems = layouttest::ProgramLayoutProblems(*program_);
      QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

      storeExample();
      shell::ShellScreen* start = program_->screen(ui::kStartScreen);
      program_->show(ui::kStartScreen);
      QCOMPARE(start->windowTitle(), QString::fromUtf8(e.caption));
      QCOMPARE(label("Label2"), QString::fromUtf8(e.banner));
      QCOMPARE(text(start, ui::kSolveButton), QString::fromUtf8(e.solveCaption));

      Click(start, ui::kSolveButton);
      shell::ResultsScreen* results = program_->resultsScreen(QString::fromUtf8(e.results));
      QVERIFY2(results && results->isVisible(), e.program);
      QVERIFY2(results->reportText().contains(QString::fromUtf8(e.reportHolds)),
               qPrintable(results->reportText()));
      Click(results, QString::fromUtf8(e.button));
      QCOMPARE(exits_, e.returns ? 0 : 1);
      QCOMPARE(start->isVisible(), e.returns);
      stop();
    }
  }

  // TOURPLAN1: a triangle cell beyond its declared limit is one red line on the route screen,
  // naming the cell by its address beside what it holds, as the results page says it.
  void aBadTourplan1CellIsOneRedLineNamingIt() {
    const Edition& e = kEditions[2];
    start(edition(QString::fromUtf8(e.program), QString::fromUtf8(e.stem), e.add));
    const char* sheet = "A2: 3 | | | 错误\nA3: 4\nA4: 5 | 3km\n";
    storeWorkbook(QStringLiteral("TOURPLAN0.XLS"), sheet);
    program_->show(ui::kStartScreen);
    Click(startScreen(), ui::kSolveButton);
    shell::ResultsScreen* results = program_->resultsScreen(QString::fromUtf8(e.results));
    QVERIFY(results && results->isVisible());
    const QString red = QStringLiteral("距离必须是 -1E15 到 1E15 之间的数（单元格B4“3km”）");
    QCOMPARE(redLines(results), QStringList{red});
    QVERIFY(!results->reportText().contains(QStringLiteral("运行路线:")));
    sheet::MemoryWorkbookApp app;
    sheet::OpenedWorkbook opened = app.open(filePath(QStringLiteral("TOURPLAN0.XLS")).toStdString(),
                                            sheet::Visibility::kHidden);
    QVERIFY(opened.workbook);
    QCOMPARE(slot_test::RedLines(spreadsheet::TourResults(*opened.workbook).screen),
             std::vector<std::string>{red.toStdString()});
  }
};

ORC_QTEST_REGISTER(EditionScreensTest)
#include "edition_screens_qtest.moc"
