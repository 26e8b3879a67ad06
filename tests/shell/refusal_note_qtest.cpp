// The red note an entry screen puts beside a refused box, on a form of a program's size
// (19080 twips wide: drawn smaller on 1024 x 768) and on a screen that shows it as designed:
// the note stands whole and in view, clear of its box wherever the box lies (top left, at the
// right edge, on the last row, on a scrolled grid), a click on the box reaches the box
// through it, and correcting the box takes it away; on a screen with no free room, it is the
// screen's message line at the window's foot.
#include <QPushButton>
#include <QScrollArea>

#include "core/box_limits.h"
#include "platform/screen_fit.h"
#include "shell/shell.h"
#include "support/limit_refusal_check.h"
#include "support/qtest_registry.h"
#include "support/screen_state_check.h"
#include "support/screens_test_support.h"

using namespace screenstest;

namespace {

const QString kEntryScreen = shell::kDefaultEntryScreen;
const QString kResultsScreen = QStringLiteral("Form4");
const QString kSolveButton = QStringLiteral("Command1");
constexpr double kFormWidth = 19080;

// Where the test's boxes lie: box 1 near the top left, 2 at the right edge, 3 on the last
// row above the buttons, 4 on the scrolled grid beyond what its frame first shows.
struct Place {
  int box;
  double left, top;
  bool onPanel;
};
constexpr Place kPlaces[] = {
    {1, 600, 1200, false},
    {2, kFormWidth - 1100, 1200, false},
    {3, 4000, 9600, false},
    {4, 16000, 600, true},
};

// A profit typed into box `box`: 0 to 100.
core::BoxLimit ProfitLimit(int box) {
  core::BoxLimit limit;
  limit.box = box;
  limit.name = "第" + std::to_string(box) + "个项目第二年的利润";
  limit.lo = 0;
  limit.hi = 100;
  return limit;
}

// The test's program around `entry`: a main screen of a program's width that leads to it, the
// entry screen keeping one record, and a results screen that shows nothing.
void AddProgram(shell::ShellProgram& p, shell::EntryScreenSpec entry) {
  shell::MainScreenSpec main = shell::StandardMainScreen("测试", {}, kEntryScreen);
  main.width = kFormWidth;
  p.addMainScreen(shell::kFirstScreen, main);
  entry.caption = "Form3";
  entry.stem = "N";
  entry.lastRecord = 2;
  p.addEntryScreen(kEntryScreen, entry);
  p.addResultsScreen(kResultsScreen, shell::StandardResultsScreen("Form4", [](const auto&) {
                       return core::ResultsOutput{};
                     }));
}

void AddTestScreens(shell::ShellProgram& p) {
  shell::EntryScreenSpec entry;
  entry.width = kFormWidth;
  entry.panel = shell::GridPanelSpec{};
  entry.panel->top = 2400;
  entry.panel->width = 12000;
  entry.panel->height = 3000;
  entry.panel->panelWidth = 19000;
  entry.panel->panelHeight = 3000;
  entry.panel->barTop = 5500;
  entry.panel->barWidth = 12000;
  std::vector<core::BoxLimit> limits;
  for (const Place& place : kPlaces) {
    shell::BoxSpec b;
    b.index = place.box;
    b.left = place.left;
    b.top = place.top;
    b.width = 1000;
    b.height = 315;
    b.text = QStringLiteral("1");
    b.onPanel = place.onPanel;
    entry.boxes.push_back(b);
    core::BoxLimit limit = ProfitLimit(place.box);
    limit.blank = core::BlankBox::kZero;  // the other boxes stand empty
    limits.push_back(limit);
  }
  entry.buttons = {shell::SolveButton(kSolveButton, "存盘计算", kResultsScreen, 600, 10200),
                   shell::ExitButton(QStringLiteral("Command2"), 3000, 10200)};
  entry.buttons[0].limits = limits;
  AddProgram(p, entry);
}

// A screen tiled with boxes from edge to edge, its solve button one of the tiles: no free room
// anywhere for a note.
constexpr double kTileWidth = 1590, kTileHeight = 330;
constexpr int kTileColumns = 12, kTileRows = 34;

void AddPackedScreens(shell::ShellProgram& p) {
  shell::EntryScreenSpec entry;
  entry.width = kTileWidth * kTileColumns;
  entry.height = kTileHeight * kTileRows;
  int k = 0;
  for (int row = 0; row < kTileRows; ++row) {
    for (int column = 0; column < kTileColumns; ++column) {
      if (row == kTileRows - 1 && column >= kTileColumns - 2) continue;  // the button's tiles
      shell::BoxSpec b;
      b.index = ++k;
      b.left = kTileWidth * column;
      b.top = kTileHeight * row;
      b.width = kTileWidth;
      b.height = kTileHeight;
      b.text = QStringLiteral("1");
      entry.boxes.push_back(b);
    }
  }
  entry.buttons = {shell::SolveButton(kSolveButton, "存盘计算", kResultsScreen,
                                      kTileWidth * (kTileColumns - 2),
                                      kTileHeight * (kTileRows - 1), 2 * kTileWidth, kTileHeight)};
  entry.buttons[0].limits = {ProfitLimit(1)};
  AddProgram(p, entry);
}

// What of `entry`'s boxes and buttons is out of the window's view as it is scrolled now.
QStringList OutOfView(shell::EntryScreen* entry) {
  QStringList out;
  QWidget* view = entry->scroller()->viewport();
  for (QWidget* control : entry->content()->findChildren<QWidget*>()) {
    if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QPushButton*>(control)) continue;
    if (!control->isVisible()) continue;
    const QRect place(control->mapTo(view, QPoint(0, 0)), control->size());
    if (!view->rect().contains(place)) out << control->objectName();
  }
  return out;
}

}  // namespace

class RefusalNoteTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

 private slots:
  void init() { start({QStringLiteral("TESTPROG"), QStringLiteral("N"), &AddTestScreens}); }
  void cleanup() {
    platform::SetAvailableScreenSizeForTesting(std::nullopt);
    stop();
  }

  void noteStandsClearOfItsBoxAtEveryScale_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("box");
    for (const QSize screen : {QSize(1280, 800), QSize(1024, 768)}) {
      for (const Place& place : kPlaces) {
        QTest::addRow("%dx%d box %d", screen.width(), screen.height(), place.box)
            << screen << place.box;
      }
    }
  }
  void noteStandsClearOfItsBoxAtEveryScale() {
    QFETCH(QSize, screen);
    QFETCH(int, box);
    platform::SetAvailableScreenSizeForTesting(screen);
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    QCoreApplication::processEvents();  // the form is drawn at its scale
    QVERIFY(screen.width() > 1100 || entry->scale() < 0.9);

    QLineEdit* refused = entry->box(box);
    Type(refused, QStringLiteral("x1"));
    Click(entry, kSolveButton);
    QCoreApplication::processEvents();
    QVERIFY(entry->limitMessage() && entry->limitMessage()->isVisible());
    QVERIFY(entry->limitMessage()->text().contains(QStringLiteral("x1")));
    const QStringList problems = limitcheck::RefusalNoteProblems(entry, refused);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // The note is drawn at the form's scale, as the box's text is.
    QCOMPARE(entry->limitMessage()->font().pointSizeF(), refused->font().pointSizeF());

    // A click on the box reaches the box, through whatever stands near it.
    QWidget* content = entry->content();
    const QPoint middle = refused->mapTo(content, refused->rect().center());
    QWidget* clicked = content->childAt(middle);
    QVERIFY2(clicked == refused || refused->isAncestorOf(clicked),
             qPrintable(clicked ? clicked->objectName() : QStringLiteral("nothing")));
    // A correct value takes the note away, and the solve goes on.
    Type(refused, QStringLiteral("15"));
    QVERIFY(!entry->limitMessage()->isVisible());
    QVERIFY(solve(entry)->isVisible());
  }

  // Where the screen has no free room in view, the note is the screen's message line at the
  // window's foot: it hides no control, and the window makes room for it (drawn smaller where
  // the screen is full) so every box and button stays in view; the room goes with the note.
  void aScreenWithNoRoomSaysTheRefusalOnItsMessageLine_data() {
    QTest::addColumn<QSize>("screen");
    QTest::newRow("no limit") << QSize();
    QTest::newRow("1280x800") << QSize(1280, 800);
    QTest::newRow("1024x768") << QSize(1024, 768);
  }
  void aScreenWithNoRoomSaysTheRefusalOnItsMessageLine() {
    QFETCH(QSize, screen);
    stop();
    start({QStringLiteral("TESTPROG"), QStringLiteral("N"), &AddPackedScreens});
    if (screen.isValid()) platform::SetAvailableScreenSizeForTesting(screen);
    shell::EntryScreen* entry = openEntry({});
    QVERIFY(entry);
    QCoreApplication::processEvents();
    QCOMPARE(entry->size(), entry->content()->size());  // the form fits as it is drawn
    QCOMPARE(OutOfView(entry), QStringList());

    QLineEdit* refused = entry->box(1);
    Type(refused, QStringLiteral("x1"));
    Click(entry, kSolveButton);
    QCoreApplication::processEvents();
    QLabel* note = entry->limitMessage();
    QVERIFY(note && note->isVisible());
    QCOMPARE(entry->messageLine(), static_cast<QWidget*>(note));
    QStringList problems = limitcheck::RefusalNoteProblems(entry, refused);
    // Its words and colours read as every text of the screen does.
    problems << statecheck::StateProblems(entry);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // Under the scrolled content, which shows all of the form, as wide as the window; the
    // window with its frame still fits the screen.
    QCOMPARE(note->geometry(),
             QRect(0, entry->content()->height(), entry->width(), note->height()));
    QCOMPARE(entry->scroller()->geometry(), QRect(QPoint(0, 0), entry->content()->size()));
    QCOMPARE(entry->size(), entry->content()->size() + QSize(0, note->height()));
    QCOMPARE(OutOfView(entry), QStringList());
    if (screen.isValid()) {
      const QSize framed = entry->frameGeometry().size();  // as the window system frames it
      QVERIFY2(framed.height() <= screen.height() && framed.width() <= screen.width(),
               qPrintable(QStringLiteral("%1 x %2").arg(framed.width()).arg(framed.height())));
    }
    QCOMPARE(entry->focusWidget(), static_cast<QWidget*>(refused));

    // Corrected, the line goes and the window is the form's size again.
    Type(refused, QStringLiteral("15"));
    QVERIFY(!note->isVisible());
    QCOMPARE(entry->size(), entry->content()->size());
    QCOMPARE(entry->scroller()->geometry(), entry->rect());
    QVERIFY(!limitcheck::MarkedAsRefused(refused));
  }
};

ORC_QTEST_REGISTER(RefusalNoteTest)
#include "refusal_note_qtest.moc"
