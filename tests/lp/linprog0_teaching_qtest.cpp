// LINPROG0's teaching screens under the offscreen platform: "显示框图" on the main screen,
// the listing pages Form13 and Form14 with their reveals and paging, the notes Form2, the
// about screen Form6 and the toolbox guide Form10 with a recording starter; the listing as
// one whole program; flow charts that fit their pictures; and on every screen nothing cut
// off at the window's edge. Set ORC_SCREENSHOT_DIR to also save a picture of each screen.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>
#include <memory>

#include "lp/linprog0/linprog0_screens.h"
#include "lp/linprog0/listing_view.h"
#include "lp/linprog0/notes_screens.h"
#include "lp/linprog0/teaching_screens.h"
#include "lp/lp_screens/toolbox_guide.h"
#include "lp/teaching/listing.h"
#include "lp/teaching/tableau_charts.h"
#include "platform/flow_chart.h"
#include "platform/twips.h"
#include "support/flow_chart_check.h"
#include "support/qtest_registry.h"
#include "support/screens_test_support.h"

using namespace screenstest;
namespace ui = lp::linprog0_ui;
namespace teaching = lp::teaching;

namespace {

// The controls of page 1 whose visibility the reveal changes.
const QString kPage1Parts[] = {lp::linprog0_ui::kPivotLoopLabel, lp::linprog0_ui::kDcxfBodyLabel,
                               lp::linprog0_ui::kLoopPicture, lp::linprog0_ui::kStepPicture};

// Problems that would show as text or controls cut off: a visible control reaching past the
// window's edge, a label whose text needs more room than it has, a button whose caption does
// not fit. Listing labels inside their scrolling frames are free to be long.
QStringList CutOff(QWidget* form) {
  QStringList problems;
  // The controls stand on the form's content widget, which has the form's designed size.
  QWidget* content = qobject_cast<platform::Form*>(form)->content();
  const QRect window(QPoint(0, 0), content->size());
  // Only visible direct children of the content widget are checked. Labels inside a scroll frame
  // have the frame as an ancestor instead, so they are skipped, which is how long listings escape
  // the check.
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (!w->isVisible() || w->parentWidget() != content) continue;
    const QRect place = w->geometry();
    // QRect::contains needs the whole control inside. A control one pixel past the right edge, or
    // at a negative position, is reported.
    if (!window.contains(place)) {
      problems << QStringLiteral("%1 reaches past the window").arg(w->objectName());
    }
    // Labels that show a picture are skipped; only text labels are measured.
    if (auto* label = qobject_cast<QLabel*>(w); label && label->pixmap().isNull()) {
      // A wrapping label fits if its text, wrapped at the label's current width, needs no more
      // height than it has. A single-line label needs its size hint within both sides, with two
      // pixels of slack on the height.
      const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                          : label->sizeHint().width() <= label->width() &&
                                                label->sizeHint().height() <= label->height() + 2;
      if (!fits) problems << QStringLiteral("%1 text is cut off").arg(label->objectName());
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
      // Six pixels are allowed for the button's border around the caption's advance. For example,
      // a 100 px caption needs a button at least 106 px wide.
      if (button->fontMetrics().horizontalAdvance(button->text()) + 6 > button->width()) {
        problems << QStringLiteral("%1 caption is cut off").arg(button->objectName());
      }
    }
  }
  return problems;
}

// One finding of CheckBlocks: the line number counts from 1 in the program as split at newlines,
// and what says which block went wrong.
struct BlockError {
  int line = 0;
  QString what;
};

// The listing as a program: every Sub, For, block If, Select Case and Do closes in order.
std::optional<BlockError> CheckBlocks(const QString& program) {
  // Blocks are kept on a stack of opener names, so each closer must match the most recent open
  // block. A Next that meets an open If is an error even if a For is open below it.
  QStringList lines = program.split(QLatin1Char('\n'));
  QStringList stack;
  QString pending;
  int number = 0;
  for (const QString& raw : lines) {
    ++number;
    // Strip a remark (a ' outside a string) and join continued lines.
    QString code;
    bool inString = false;
    for (QChar c : raw) {
      // A VB doubled quote inside a string toggles the flag twice, so the string stays open and a
      // ' after it is still treated as text.
      if (c == QLatin1Char('"')) inString = !inString;
      if (c == QLatin1Char('\'') && !inString) break;
      code += c;
    }
    // A continued line is glued to the next one before any keyword test. For example, "If a > b _"
    // followed by "Then" becomes "If a > b Then".
    code = pending + code.trimmed();
    if (code.endsWith(QLatin1String(" _"))) {
      // chopped(1) drops only the underscore and keeps the space before it, so the two halves stay
      // separated by one space.
      pending = code.chopped(1);
      continue;
    }
    pending.clear();
    // Blank and remark-only lines are skipped, but they still advance the line number.
    if (code.isEmpty()) continue;
    // Pops the top block if it is the expected opener. Otherwise it reports the closer text, for
    // example "End If without If", at the current line.
    auto close = [&](const QString& opener, const QString& closer) -> std::optional<BlockError> {
      if (stack.isEmpty() || stack.last() != opener)
        return BlockError{number, closer + " without " + opener};
      stack.removeLast();
      return std::nullopt;
    };
    static const QRegularExpression sub(QStringLiteral("^(Private |Public )?Sub \\w+\\("));
    if (sub.match(code).hasMatch()) {
      // A Sub may only open at top level. A Sub header while anything is open, even another Sub,
      // is reported with the innermost open block.
      if (!stack.isEmpty()) return BlockError{number, QStringLiteral("Sub inside ") + stack.last()};
      stack << QStringLiteral("Sub");
    } else if (code == QLatin1String("End Sub")) {
      if (auto e = close(QStringLiteral("Sub"), code)) return e;
    } else if (code.startsWith(QLatin1String("For "))) {
      // A whole loop on one line, such as "For j = 1 To n: Next", opens nothing. continue skips
      // the remaining tests for that line.
      if (code.contains(QLatin1String(": Next"))) continue;  // a loop on one line
      stack << QStringLiteral("For");
    } else if (code.startsWith(QLatin1String("Next"))) {
      if (auto e = close(QStringLiteral("For"), code)) return e;
    } else if (code.startsWith(QLatin1String("Select Case "))) {
      stack << QStringLiteral("Select");
    } else if (code == QLatin1String("End Select")) {
      if (auto e = close(QStringLiteral("Select"), code)) return e;
    } else if (code.startsWith(QLatin1String("If ")) && code.endsWith(QLatin1String(" Then"))) {
      stack << QStringLiteral("If");
    } else if (code == QLatin1String("End If")) {
      if (auto e = close(QStringLiteral("If"), code)) return e;
    } else if ((code == QLatin1String("Else") || code.startsWith(QLatin1String("ElseIf "))) &&
               (stack.isEmpty() || stack.last() != QLatin1String("If"))) {
      return BlockError{number, QStringLiteral("Else outside If")};
    }
  }
  // Any block still open at the end is reported by its innermost opener, at the number of the last
  // line read.
  if (!stack.isEmpty()) return BlockError{number, stack.last() + QStringLiteral(" left open")};
  return std::nullopt;
}

}  // namespace

// program_, dir_, exits_ and recorded_ are used here but not declared in this class, so they come
// from ProgramScreensTest, along with start and stop. starter_ is handed to the screens, so the
// test can set what a start returns and read back every start it was asked for.
class Linprog0TeachingTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

  std::shared_ptr<platform::RecordingStarter> starter_;

  shell::ShellScreen* screen(const QString& name) { return program_->screen(name); }
  bool shown(const QString& form, const QString& control) {
    // Visibility is asked through ui::IsControlShown rather than QWidget::isVisible, so a control
    // counts as shown by the screens' own rule, even on a screen that is not on display.
    return ui::IsControlShown(screen(form), control);
  }
  shell::ShellScreen* showMain() {
    program_->show(ui::kMainScreen);
    return screen(ui::kMainScreen);
  }
  // Page 1 is reached the way a user reaches it. The listing button only appears after 显示框图, so
  // that press has to come first.
  shell::ShellScreen* openPage1() {
    shell::ShellScreen* main = showMain();
    Click(main, ui::kShowChartsButton);
    Click(main, ui::kListingButton);
    return screen(ui::kListingPage1);
  }
  // Visibility of page 1's changing parts.
  std::vector<bool> page1State() {
    std::vector<bool> state;
    for (const QString& name : kPage1Parts) state.push_back(shown(ui::kListingPage1, name));
    return state;
  }
  QString labelText(const QString& form, const QString& name) {
    auto* label = screen(form)->findChild<QLabel*>(name);
    // A missing label yields a "<no name>" string instead of a crash, so a comparison fails and
    // shows which name was absent.
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
  }
  // Looks for the name with "Frame" appended first, so a listing label that sits in a scroll frame
  // is placed by its frame. The result is a text, so QCOMPARE prints both places when they differ.
  QString placeOf(const QString& form, const QString& name) {
    QWidget* w = screen(form)->findChild<QWidget*>(name + QStringLiteral("Frame"));
    if (!w) w = screen(form)->findChild<QWidget*>(name);
    if (!w) return QStringLiteral("<none>");
    const QRect r = w->geometry();
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
  }

 private slots:
  // Each test function gets a new recording starter and a freshly started program, so starts and
  // reveals never carry over from an earlier test.
  void init() {
    starter_ = std::make_shared<platform::RecordingStarter>();
    start({QStringLiteral("LINPROG0"), QStringLiteral("gh"),
           [this](shell::ShellProgram& p) { ui::AddLinprog0Screens(p, starter_); }});
  }

  void cleanup() { stop(); }

  void listingButtonHiddenUntilShowCharts() {
    shell::ShellScreen* main = showMain();
    QCOMPARE(main->findChild<QPushButton*>(ui::kShowChartsButton)->text(),
             QStringLiteral("显示框图"));
    // Every chart control, from the toolbox button through the listing button, must already exist
    // while hidden, so the press only has to show them.
    for (const QString& name : ui::ChartControls(ui::kToolboxButton, ui::kListingButton)) {
      QVERIFY2(main->findChild<QWidget*>(name), qPrintable(name));
      QVERIFY2(!ui::IsControlShown(main, name), qPrintable(name + " shown before 显示框图"));
    }
    Click(main, ui::kShowChartsButton);
    for (const QString& name : ui::ChartControls(ui::kToolboxButton, ui::kListingButton)) {
      QVERIFY2(ui::IsControlShown(main, name), qPrintable(name + " hidden after 显示框图"));
    }
    QCOMPARE(main->findChild<QPushButton*>(ui::kListingButton)->text(),
             QStringLiteral("查看VB程序代码"));
    QCOMPARE(main->findChild<QPushButton*>(ui::kToolboxButton)->text(),
             QStringLiteral("运筹学工具箱"));
    QCOMPARE(labelText(ui::kMainScreen, ui::kMainBackLabel), QStringLiteral("返回"));
    QVERIFY(labelText(ui::kMainScreen, ui::kMainListing)
                .contains(QStringLiteral("极大线性规划问题求解（极小化为极大）")));
    // The charts are pictures of their full size, at the left edge and 12000 twips from it.
    for (const QString& name : {ui::kChart1, ui::kChart2}) {
      auto* chart = main->findChild<QLabel*>(name);
      // Each chart's picture keeps its designed 4200 by 5550 twips, converted to pixels, so it is
      // neither scaled nor cropped.
      QCOMPARE(chart->pixmap().size(), platform::TwipsSize(4200, 5550));
    }
    QCOMPARE(main->findChild<QLabel*>(ui::kChart1)->x(), 0);
    QCOMPARE(main->findChild<QLabel*>(ui::kChart2)->x(), platform::Px(12000));
    // Nothing hides them again; a second press changes nothing.
    Click(main, ui::kShowChartsButton);
    QVERIFY(ui::IsControlShown(main, ui::kListingButton));
    // The listing button moves to page 1 and hides the main screen, even after the extra press.
    Click(main, ui::kListingButton);
    QVERIFY(screen(ui::kListingPage1)->isVisible());
    QVERIFY(!main->isVisible());
  }

  void page1BeforeAndAfterReadingAll() {
    shell::ShellScreen* page = openPage1();
    QVERIFY(page && page->isVisible());
    QCOMPARE(labelText(ui::kListingPage1, ui::kPage1Title),
             QStringLiteral("线性规划求解VB程序代码"));
    QCOMPARE(labelText(ui::kListingPage1, ui::kPage1Caution), QStringLiteral("仅供参考！！！"));
    QCOMPARE(labelText(ui::kListingPage1, ui::kMainProgramHeading), QStringLiteral("主程序"));
    QCOMPARE(labelText(ui::kListingPage1, ui::kSubroutineHeading),
             QStringLiteral("单纯形法子程序"));
    // At first: headings, declarations, both remarks, the data layout and four pictures.
    for (const QString& name :
         {ui::kPage1Title, ui::kPage1Caution, ui::kMainProgramHeading, ui::kPage1HeadLabel,
          ui::kBuildRemarkLabel, ui::kSubroutineHeading, ui::kDcxfHeadLabel, ui::kDataLayoutLabel,
          ui::kTableauLayoutPicture, ui::kEntryLayoutPicture, ui::kLoopPicture, ui::kStepPicture}) {
      QVERIFY2(shown(ui::kListingPage1, name), qPrintable(name));
    }
    // Before the reveal, the two program texts are hidden and their two pictures are shown.
    QCOMPARE(page1State(), (std::vector<bool>{false, false, true, true}));
    QVERIFY(labelText(ui::kListingPage1, ui::kDcxfHeadLabel)
                .contains(QStringLiteral("极小问题单纯形表变换程序")));
    QVERIFY(labelText(ui::kListingPage1, ui::kDataLayoutLabel)
                .startsWith(QStringLiteral("数据排列位置：")));
    // The pictures stand where the hidden parts are.
    QCOMPARE(placeOf(ui::kListingPage1, ui::kLoopPicture),
             placeOf(ui::kListingPage1, ui::kPivotLoopLabel));
    QCOMPARE(placeOf(ui::kListingPage1, ui::kStepPicture),
             placeOf(ui::kListingPage1, ui::kDcxfBodyLabel));
    for (const QString& name :
         {ui::kTableauLayoutPicture, ui::kEntryLayoutPicture, ui::kLoopPicture, ui::kStepPicture}) {
      QVERIFY2(!page->findChild<QLabel*>(name)->pixmap().isNull(), qPrintable(name));
    }

    Click(page, ui::kRevealButton);
    QCOMPARE(page->findChild<QPushButton*>(ui::kRevealButton)->text(),
             QStringLiteral("阅读全部程序代码"));
    // The reveal swaps the two pairs: both texts shown, both pictures hidden.
    QCOMPARE(page1State(), (std::vector<bool>{true, true, false, false}));
    const QString loop = labelText(ui::kListingPage1, ui::kPivotLoopLabel);
    for (const char* text :
         {"Call DCXF(nk, m, p, a)", "C(p(i) + 50)", "最优解：", "目标函数值：", "无解！！！！\""}) {
      QVERIFY2(loop.contains(QString::fromUtf8(text)), text);
    }
    QVERIFY(labelText(ui::kListingPage1, ui::kDcxfBodyLabel)
                .contains(QStringLiteral("\"无解！！！！！\"")));
    // A second press changes nothing.
    Click(page, ui::kRevealButton);
    QCOMPARE(page1State(), (std::vector<bool>{true, true, false, false}));
  }

  void pagingBringsPage1BackAsLeft_data() {
    QTest::addColumn<bool>("readAll");
    QTest::newRow("page 1 as at first") << false;
    QTest::newRow("page 1 read in full") << true;
  }
  // The state before paging is taken after the optional reveal. Returning from page 2 must restore
  // exactly that state, whether or not page 1 was read in full.
  void pagingBringsPage1BackAsLeft() {
    QFETCH(bool, readAll);
    shell::ShellScreen* page1 = openPage1();
    if (readAll) Click(page1, ui::kRevealButton);
    const std::vector<bool> before = page1State();

    Click(page1, ui::kPageButton);  // "（见下页）"
    shell::ShellScreen* page2 = screen(ui::kListingPage2);
    QVERIFY(page2->isVisible() && !page1->isVisible());
    QCOMPARE(page1->findChild<QPushButton*>(ui::kPageButton)->text(), QStringLiteral("（见下页）"));
    // On page 2, the inequality part starts hidden while the other six parts are shown.
    QVERIFY(!shown(ui::kListingPage2, ui::kInequalityLabel));
    for (const QString& name : {ui::kPage2Note, ui::kPage2Remark, ui::kReadEchoLabel,
                                ui::kBigMRowsLabel, ui::kDcxbHeading, ui::kDcxbLabel}) {
      QVERIFY2(shown(ui::kListingPage2, name), qPrintable(name));
    }
    Click(page2, ui::kRevealButton);  // "显示全部内容"
    QCOMPARE(page2->findChild<QPushButton*>(ui::kRevealButton)->text(),
             QStringLiteral("显示全部内容"));
    QVERIFY(shown(ui::kListingPage2, ui::kInequalityLabel));

    Click(page2, ui::kPageButton);  // "返前页"
    QCOMPARE(page2->findChild<QPushButton*>(ui::kPageButton)->text(), QStringLiteral("返前页"));
    QVERIFY(page1->isVisible() && !page2->isVisible());
    QCOMPARE(page1State(), before);
    // And page 2 keeps what it revealed.
    Click(page1, ui::kPageButton);
    QVERIFY(shown(ui::kListingPage2, ui::kInequalityLabel));
    QVERIFY(!screen(ui::kMainScreen)->isVisible());
  }

  void page2CarriesItsTexts() {
    Click(openPage1(), ui::kPageButton);
    QCOMPARE(
        labelText(ui::kListingPage2, ui::kPage2Note),
        QStringLiteral(
            "（接上页）说明：这里采用数据文件方式。先把文本框的数据存入文件，然后再读出，放在变量sb(j)中。"
            "  当然，也可以采用表格形式，程序先形成一组表格，操作人员可新建或打开表格，然后填写或修改数据。"));
    QCOMPARE(labelText(ui::kListingPage2, ui::kDcxbHeading), QStringLiteral("显示单纯形表子程序"));
    // Page 2's remark is exactly the build-remark stretch, while page 1's build-remark label only
    // starts with it. The same stretch is thus shown on both pages.
    QCOMPARE(labelText(ui::kListingPage2, ui::kPage2Remark),
             teaching::ListingText(teaching::Stretch::kBuildRemark));
    QVERIFY(labelText(ui::kListingPage1, ui::kBuildRemarkLabel)
                .startsWith(teaching::ListingText(teaching::Stretch::kBuildRemark)));
    QVERIFY(labelText(ui::kListingPage2, ui::kDcxbLabel).startsWith(QStringLiteral("Sub dcxb(")));
    QVERIFY(labelText(ui::kListingPage2, ui::kBigMRowsLabel)
                .contains(QStringLiteral("C(98) = 1000 * bb")));
    QVERIFY(labelText(ui::kListingPage2, ui::kInequalityLabel)
                .contains(QStringLiteral("p(i) = nk + i")));
  }

  void exitOnEitherPageEndsTheProgram_data() {
    QTest::addColumn<bool>("secondPage");
    QTest::newRow("page 1") << false;
    QTest::newRow("page 2") << true;
  }
  void exitOnEitherPageEndsTheProgram() {
    QFETCH(bool, secondPage);
    // exits_ counts program ends. It is checked at zero first, so the single exit is caused by
    // this press alone.
    shell::ShellScreen* page = openPage1();
    if (secondPage) {
      Click(page, ui::kPageButton);
      page = screen(ui::kListingPage2);
    }
    QCOMPARE(exits_, 0);
    Click(page, ui::kPageExitButton);
    QCOMPARE(exits_, 1);
  }

  // The stretches, read in order, make one program whose blocks all close; and every
  // stretch says something.
  void listingIsOneWholeProgram() {
    // Each integer from 0 up to kPage2Dcxb is cast to a Stretch, and each must give a non-empty
    // text. An empty stretch fails with its number.
    for (int s = 0; s <= static_cast<int>(teaching::Stretch::kPage2Dcxb); ++s) {
      QVERIFY2(!teaching::ListingText(static_cast<teaching::Stretch>(s)).isEmpty(),
               qPrintable(QString::number(s)));
    }
    const QString program = teaching::DisplayProgramListing();
    // The failure names the line number within the joined listing, counted as CheckBlocks counts
    // it.
    if (auto error = CheckBlocks(program)) {
      QFAIL(qPrintable(QStringLiteral("line %1: %2").arg(error->line).arg(error->what)));
    }
    // These names tie the listing to the record fields, arrays and subroutines it uses. Each must
    // appear somewhere in the joined program.
    for (const char* name : {"Get #1, 1, sal", "sal.sy1", "sal.sy5", "sA(", "C(98)", "a(IK, JK)",
                             "p(IK) = JK", "bb", "Sub DCXF(", "Sub dcxb(", "Call dcxb("}) {
      QVERIFY2(program.contains(QString::fromUtf8(name)), name);
    }
    // A cut in the wrong place is found: page 2's last stretch alone leaves its blocks open.
    QVERIFY(CheckBlocks(teaching::ListingText(teaching::Stretch::kPage2BigMRows)).has_value());
  }

  void flowChartsFitTheirPictures_data() {
    QTest::addColumn<int>("chart");
    QTest::addColumn<QSize>("size");
    // The chart column indexes the array built in the test below. Sizes are given in twips and
    // converted to pixels, so rows 2 and 3 differ only in height.
    QTest::newRow("main program") << 0 << platform::TwipsSize(4200, 5550);
    QTest::newRow("DCXF, maximisation") << 1 << platform::TwipsSize(4200, 5550);
    QTest::newRow("pivot loop, page 1") << 2 << platform::TwipsSize(5640, 4530);
    QTest::newRow("DCXF, page 1") << 3 << platform::TwipsSize(5640, 4560);
  }
  void flowChartsFitTheirPictures() {
    QFETCH(int, chart);
    QFETCH(QSize, size);
    const platform::FlowChart charts[] = {
        teaching::TableauProgramChart(), teaching::MaximiseStepChart(),
        teaching::DisplayPivotLoopChart(), teaching::DisplayStepChart()};
    // ChartProblems lists every way the chart fails to fit the given picture size, and they are
    // joined one per line in the failure message.
    const QStringList problems = flowtest::ChartProblems(charts[chart], size);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  void notesScreenAndBack() {
    shell::ShellScreen* main = showMain();
    Click(main, ui::kNotesButton);
    shell::ShellScreen* notes = screen(ui::kNotesScreen);
    QVERIFY(notes->isVisible() && !main->isVisible());
    QCOMPARE(labelText(ui::kNotesScreen, ui::kNotesHeading), QStringLiteral("补充说明"));
    const QStringList paragraphs = ui::NotesParagraphs();
    // There are exactly five paragraphs. Their labels are numbered from 1, so paragraph k is
    // matched against NotesParagraphName(k + 1).
    QCOMPARE(paragraphs.size(), 5);
    for (int k = 0; k < paragraphs.size(); ++k) {
      QCOMPARE(labelText(ui::kNotesScreen, ui::NotesParagraphName(k + 1)), paragraphs[k]);
    }
    QVERIFY(paragraphs[0].startsWith(QStringLiteral("（1）")));
    QVERIFY(paragraphs[2].contains(QStringLiteral("框图、源程序代码和求解过程的演示")));
    Click(notes, ui::kNotesBackButton);
    QVERIFY(main->isVisible() && !notes->isVisible());
  }

  void aboutScreenShowsTwoPicturesAndEnds() {
    shell::ShellScreen* main = showMain();
    QCOMPARE(main->findChild<QPushButton*>(ui::kAboutButton)->text(), QStringLiteral("关于本程序"));
    Click(main, ui::kAboutButton);
    shell::ShellScreen* about = screen(ui::kAboutScreen);
    QVERIFY(about->isVisible());
    // Each picture must exist, be visible and carry an image; any failure names the picture.
    for (const QString& name : {ui::kWorkedExamplePicture, ui::kProgramCardPicture}) {
      auto* picture = about->findChild<QLabel*>(name);
      QVERIFY2(picture && picture->isVisible() && !picture->pixmap().isNull(), qPrintable(name));
    }
    QCOMPARE(about->findChild<QPushButton*>(ui::kAboutExitButton)->text(), QStringLiteral("退出"));
    Click(about, ui::kAboutExitButton);
    // The about screen's 退出 ends the whole program rather than returning to the main screen.
    QCOMPARE(exits_, 1);
  }

  void guideCarriesItsTexts() {
    shell::ShellScreen* main = showMain();
    Click(main, ui::kShowChartsButton);
    Click(main, ui::kToolboxButton);
    shell::ShellScreen* guide = screen(ui::kToolboxScreen);
    QVERIFY(guide->isVisible());
    const QStringList lines = lp::guide::GuideLines(lp::guide::LinearProgrammingGuide());
    for (int k = 0; k < lines.size(); ++k) {
      // Guide line k sits in label Label(k + 1). Every line the guide returns is compared, not
      // only the ones checked by index below.
      QCOMPARE(labelText(ui::kToolboxScreen, QStringLiteral("Label%1").arg(k + 1)), lines[k]);
    }
    QCOMPARE(lines[0],
             QStringLiteral("运筹学工具箱（管理科学家）是网上公开发布的管理决策分析软件。"));
    QCOMPARE(lines[1], QStringLiteral("运筹学工具箱包含线性规划求解程序，可供大家参考使用。"));
    QCOMPARE(lines[3], QStringLiteral("1.点击右边的命令按钮， 进入运筹学工具箱。"));
    // The spaces inside this line are part of the expected text and must stay as they are.
    QCOMPARE(lines[6], QStringLiteral("4.输入线性规划    问题的参数"));
    QCOMPARE(lines[9], QStringLiteral("7.可通过文件的下拉菜单保存或修改。"));
    const QStringList sketchLabels = {"文件",       "新建",     "打开",     "保存",
                                      "退出",       "线性规划", "变量个数", "约束条件个数",
                                      "优化类型",   "点击“OK”", "编辑",     "求解",
                                      "目标函数值", "变量",     "变量值",   "改变模型"};
    QCOMPARE(lp::guide::SketchLabels(lp::guide::LinearProgrammingGuide()), sketchLabels);
    for (int k = 0; k < sketchLabels.size(); ++k) {
      // The sketch labels are numbered from Label11, after the guide lines checked above. Each
      // must be visible and carry the expected text, in the order of sketchLabels.
      auto* label = guide->findChild<QLabel*>(QStringLiteral("Label%1").arg(k + 11));
      QVERIFY(label && label->isVisible());
      QCOMPARE(label->text(), sketchLabels[k]);
    }
    for (int k = 1; k <= 4; ++k) {
      QVERIFY(!guide->findChild<QLabel*>(QStringLiteral("Image%1").arg(k))->pixmap().isNull());
    }
    // "返回" ends the program.
    QCOMPARE(guide->findChild<QPushButton*>(lp::guide::kBackButton)->text(),
             QStringLiteral("返回"));
    // In LINPROG0, the guide's 返回 ends the program. The INTPROG0 test below wires the same button
    // to a screen change instead.
    Click(guide, lp::guide::kBackButton);
    QCOMPARE(exits_, 1);
  }

  // There are three cases: no file (no start attempt and a not-found message), a file that starts
  // (no message), and a file whose start is refused (the guide's failure message).
  void toolboxStartsOnlyWhenThere_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("startFails");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("message");
    QTest::newRow("not in the folder")
        << false << false << false << QStringLiteral("没有找到运筹学工具箱程序 or.EXE");
    QTest::newRow("there") << true << false << true << QString();
    QTest::newRow("there but cannot start")
        << true << true << false << QStringLiteral("无法启动运筹学工具箱程序");
  }
  void toolboxStartsOnlyWhenThere() {
    QFETCH(bool, present);
    QFETCH(bool, startFails);
    QFETCH(bool, started);
    QFETCH(QString, message);
    // The guide looks for a file named "or" in the program's folder. The not-found message still
    // names it or.EXE.
    const QString path = dir_->filePath(QStringLiteral("or"));
    if (present) {
      // Writes a short script and gives its owner the execute bit, so a file exists at the path
      // the guide checks.
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("#!/bin/sh\n");
      file.close();
      file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    // The starter is told to refuse with a system reason. The row's message checks the guide's own
    // wording, which must be contained in the one message shown.
    if (startFails)
      starter_->result = {platform::StartStatus::kNotStartable,
                          QStringLiteral("系统无法运行这个文件")};
    shell::ShellScreen* main = showMain();
    Click(main, ui::kShowChartsButton);
    Click(main, ui::kToolboxButton);
    shell::ShellScreen* guide = screen(ui::kToolboxScreen);
    Click(guide, lp::guide::kStartButton);
    // The start button's caption is checked only after the press; pressing must not change it.
    QCOMPARE(guide->findChild<QPushButton*>(lp::guide::kStartButton)->text(),
             QStringLiteral("工具箱"));
    // Every press asks the starter (when the file is there) with the path and no arguments.
    QCOMPARE(starter_->starts.size(), size_t{present ? 1u : 0u});
    if (present) {
      QCOMPARE(starter_->starts[0].program, path);
      QCOMPARE(starter_->starts[0].arguments, QStringList());
    }
    if (started) {
      QVERIFY2(recorded_.messages.isEmpty(), qPrintable(recorded_.messages.join('\n')));
    } else {
      QCOMPARE(recorded_.messages.size(), 1);
      QVERIFY2(recorded_.messages[0].contains(message), qPrintable(recorded_.messages[0]));
    }
    // Whatever the outcome, the guide stays on screen and the program keeps running.
    QVERIFY(guide->isVisible());
    QCOMPARE(exits_, 0);
  }

  // INTPROG0's Form7 is the same guide with its own texts and a "返回" to its main screen.
  void guideServesIntegerProgrammingToo() {
    // A second program in the same folder, with its own message recorder, keeps INTPROG0's
    // messages apart from LINPROG0's recorded_.
    shell::ShellProgram other(QStringLiteral("INTPROG0"), dir_->path());
    Recorded recorded;
    other.setMessageService(std::make_unique<FakeMessages>(recorded));
    shell::ScreenSpec main;
    main.caption = QStringLiteral("整数规划");
    const QString kGuideScreen = QStringLiteral("Form7");  // where INTPROG0 puts the guide
    // A first screen with only a caption is enough for the guide's 返回 to have somewhere to go.
    other.addScreen(shell::kFirstScreen, main);
    // The same guide screen is built from the integer-programming texts, with a 返回 button that
    // changes to the first screen instead of ending the program. starter_ is shared only because
    // the screen needs one.
    other.addScreen(kGuideScreen,
                    lp::guide::ToolboxGuideScreen(
                        lp::guide::IntegerProgrammingGuide(),
                        shell::ChangeButton(lp::guide::kBackButton, QStringLiteral("返回"),
                                            shell::kFirstScreen, 2400, 10080),
                        starter_));
    other.show(kGuideScreen);
    shell::ShellScreen* guide = other.screen(kGuideScreen);
    // GuideLineName and SketchLabelName count from 1, so these check the second, fifth and seventh
    // lines and the sixth sketch label.
    QCOMPARE(guide->findChild<QLabel*>(lp::guide::GuideLineName(2))->text(),
             QStringLiteral("运筹学工具箱包含整数规划求解程序，可供大家参考使用。"));
    QCOMPARE(guide->findChild<QLabel*>(lp::guide::GuideLineName(5))->text(),
             QStringLiteral("2.点击“继续”，选择4，整数规划程序(integral linear programming ）。"));
    QCOMPARE(guide->findChild<QLabel*>(lp::guide::GuideLineName(7))->text(),
             QStringLiteral("4.输入整数规划问题的参数"));
    QCOMPARE(guide->findChild<QLabel*>(lp::guide::SketchLabelName(6))->text(),
             QStringLiteral("整数规划"));
    // CutOff runs a second time only to build the failure message.
    QVERIFY2(CutOff(guide).isEmpty(), qPrintable(CutOff(guide).join('\n')));
    Click(guide, lp::guide::kBackButton);
    QVERIFY(other.screen(shell::kFirstScreen)->isVisible() && !guide->isVisible());
  }

  void nothingIsCutOff_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("revealed");
    QTest::newRow("main screen at start") << ui::kMainScreen << false;
    QTest::newRow("main screen with charts") << ui::kMainScreen << true;
    QTest::newRow("notes") << ui::kNotesScreen << false;
    QTest::newRow("about") << ui::kAboutScreen << false;
    QTest::newRow("toolbox guide") << ui::kToolboxScreen << false;
    QTest::newRow("page 1 at first") << ui::kListingPage1 << false;
    QTest::newRow("page 1 read in full") << ui::kListingPage1 << true;
    QTest::newRow("page 2 at first") << ui::kListingPage2 << false;
    QTest::newRow("page 2 in full") << ui::kListingPage2 << true;
  }
  void nothingIsCutOff() {
    QFETCH(QString, form);
    QFETCH(bool, revealed);
    program_->show(form);
    shell::ShellScreen* s = screen(form);
    // Revealing means 显示框图 on the main screen and the reveal button on a listing page. Rows
    // without a reveal click nothing.
    if (revealed) Click(s, form == ui::kMainScreen ? ui::kShowChartsButton : ui::kRevealButton);
    const QStringList problems = CutOff(s);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    // A listing longer than its frame scrolls.
    for (QScrollArea* frame : s->findChildren<QScrollArea*>()) {
      if (!frame->isVisible()) continue;
      QWidget* text = frame->widget();
      // The scroll check applies only to visible frames whose text widget is taller than their
      // viewport. Such a frame must offer a positive scroll range, or part of the listing could
      // not be reached.
      if (text->height() > frame->viewport()->height()) {
        QVERIFY2(frame->verticalScrollBar()->maximum() > 0, qPrintable(frame->objectName()));
      }
    }
  }

  void screenshots() {
    const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
    // Without the variable, the test is skipped and reported as skipped, not failed.
    if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
    const QDir dir(QString::fromLocal8Bit(dirName));
    // mkpath creates the folder and any missing parents, and does nothing if it already exists.
    QDir().mkpath(dir.path());
    auto save = [&](const QString& form, const QString& file) {
      // grab renders the screen offscreen as it stands, so each picture shows the state reached by
      // the clicks before it.
      QVERIFY(screen(form)->grab().save(dir.filePath(file)));
    };
    shell::ShellScreen* main = showMain();
    Click(main, ui::kShowChartsButton);
    save(ui::kMainScreen, QStringLiteral("LINPROG0_Form1_charts.png"));
    // The notes screen is reached through its button; the next three screens are shown directly.
    Click(main, ui::kNotesButton);
    save(ui::kNotesScreen, QStringLiteral("LINPROG0_Form2.png"));
    program_->show(ui::kAboutScreen);
    save(ui::kAboutScreen, QStringLiteral("LINPROG0_Form6.png"));
    program_->show(ui::kToolboxScreen);
    save(ui::kToolboxScreen, QStringLiteral("LINPROG0_Form10.png"));
    program_->show(ui::kListingPage1);
    save(ui::kListingPage1, QStringLiteral("LINPROG0_Form13.png"));
    Click(screen(ui::kListingPage1), ui::kRevealButton);
    save(ui::kListingPage1, QStringLiteral("LINPROG0_Form13_all.png"));
    // Page 2 is opened from page 1 after page 1's reveal, and is saved before and after its own
    // reveal.
    Click(screen(ui::kListingPage1), ui::kPageButton);
    save(ui::kListingPage2, QStringLiteral("LINPROG0_Form14.png"));
    Click(screen(ui::kListingPage2), ui::kRevealButton);
    save(ui::kListingPage2, QStringLiteral("LINPROG0_Form14_all.png"));
  }
};

// Registers the test class with the suite runner. The moc include below supplies the Q_OBJECT code
// for a class declared in this .cpp file.
ORC_QTEST_REGISTER(Linprog0TeachingTest)
#include "linprog0_teaching_qtest.moc"
