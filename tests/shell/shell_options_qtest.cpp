// The shell's variations on a small program of the test's own: typed file number, extra
// and several solve buttons, back from results (which recomputes), header hooks, a colouring
// button, a scrolled grid panel, a chain of hint screens and Return on a button reached by Tab.
#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>

#include "core/number_text.h"
#include "core/slot_file.h"
#include "platform/screen_fit.h"
#include "shell/shell.h"
#include "support/event_wait.h"
#include "support/qtest_registry.h"
#include "support/shell_test_support.h"

using namespace shelltest;

namespace {

// The test program's own screens and controls; the shell's standard ones come from
// shell/control_names.h.
const QString kHintScreen = QStringLiteral("Form2");
const QString kSecondHintScreen = QStringLiteral("Form5");
const QString kEntryScreen = shell::kDefaultEntryScreen;
const QString kResultsScreen = QStringLiteral("Form4");
const QString kSecondResultsScreen = QStringLiteral("Form9");
const QString kNotesButton = QStringLiteral("Command5");     // main screen: to the hints
const QString kNextPageButton = QStringLiteral("Command2");  // first hint screen: "转下页"
const QString kCountBox = QStringLiteral("Text1");
const QString kTitleBox = QStringLiteral("Text4");
const QString kSenseCheck = QStringLiteral("Check2");
const QString kSolveButton = QStringLiteral("Command1");
const QString kExitButton = QStringLiteral("Command2");
const QString kColourButton = QStringLiteral("Command3");
const QString kSecondSolveButton = QStringLiteral("Command4");

constexpr uint32_t kPeach = 0xC0E0FF;

QCheckBox* SenseBox(shell::ShellScreen& s) { return s.findChild<QCheckBox*>(kSenseCheck); }

void AddTestScreens(shell::ShellProgram& p) {
  shell::MainScreenSpec main = shell::StandardMainScreen("测试", {}, kEntryScreen);
  main.typedNumber = shell::TypedNumberRule::kWhenNoSlotTicked;
  main.buttons.push_back(shell::ChangeButton(kNotesButton, "补充说明", kHintScreen, 600, 9600));
  p.addMainScreen(shell::kFirstScreen, main);

  shell::ScreenSpec hint = shell::HintScreen("Form2", "提示:", {"三、测试。"}, shell::kFirstScreen);
  hint.buttons.push_back(
      shell::ChangeButton(kNextPageButton, "转下页", kSecondHintScreen, 9000, 10080));
  p.addScreen(kHintScreen, hint);
  shell::ScreenSpec second = shell::HintScreen("Form5", "提示", {}, kHintScreen);
  second.buttons[0].caption = "返前页";
  p.addScreen(kSecondHintScreen, second);

  shell::EntryScreenSpec entry;
  entry.caption = "Form3";
  entry.stem = "T";
  entry.panel = shell::GridPanelSpec{};
  for (int k = 1; k <= 10; ++k) {
    shell::BoxSpec b;
    b.index = k;
    b.left = 360 + 600 * (k - 1);
    b.top = 1080;
    b.width = 615;
    b.height = 315;
    b.onPanel = true;
    entry.boxes.push_back(b);
  }
  entry.clearRanges = {{1, 10}};
  entry.header = {shell::HeaderField{kCountBox}, shell::HeaderField{},
                  shell::HeaderField{kTitleBox}, shell::HeaderField{}, shell::HeaderField{}};
  entry.lastRecord = 3;
  entry.build = [](shell::ShellScreen& s) {
    s.addTextBox(kCountBox, "", 1200, 240, 735, 315, s.panel());
    s.addTextBox(kTitleBox, "", 3000, 240, 2400, 315, s.panel());
    s.addCheck(kSenseCheck, "求极大", 6000, 240, 1200, 315, s.panel());
  };
  entry.beforeSave = [](shell::EntryScreen& e, core::Record& header) {
    header[4] = SenseBox(e)->isChecked() ? "-1" : "1";
  };
  entry.afterLoad = [](shell::EntryScreen& e, const core::Record& header) {
    if (core::ParseNumber(header[4]) < 0) SenseBox(e)->setChecked(true);
  };
  entry.buttons = {
      shell::SolveButton(kSolveButton, "线性规划求解", kResultsScreen, 600, 10080),
      shell::SolveButton(kSecondSolveButton, "LP程序2", kSecondResultsScreen, 3000, 10080),
      shell::CustomButton(
          kColourButton, "文本框标色",
          [](shell::ShellScreen& s) {
            auto& e = static_cast<shell::EntryScreen&>(s);
            const int n = static_cast<int>(
                core::ParseNumber(e.findChild<QLineEdit*>(kCountBox)->text().toStdString()));
            for (int k = 1; k <= n; ++k) e.setBoxBackBgr(k, kPeach);
            return true;
          },
          5400, 10080),
      shell::ExitButton(kExitButton, 12000, 10080)};
  p.addEntryScreen(kEntryScreen, entry);

  p.addResultsScreen(kResultsScreen,
                     shell::StandardResultsScreen(
                         "Form4",
                         [](const core::SlotFile& file) {
                           core::ResultsOutput out;
                           core::SlotError error;
                           auto r = file.Read(2, &error);
                           out.screen.put("box1=").num(core::ParseNumber(r ? (*r)[0] : "")).endl();
                           return out;
                         },
                         kEntryScreen));
  p.addResultsScreen(kSecondResultsScreen,
                     shell::StandardResultsScreen("Form9", [](const core::SlotFile&) {
                       core::ResultsOutput out;
                       out.screen.line("second");
                       return out;
                     }));
}

}  // namespace

class ShellOptionsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<shell::ShellProgram> program_;
  Recorded recorded_;

  void start() {
    program_ = std::make_unique<shell::ShellProgram>("TESTPROG", dir_->path());
    program_->setMessageService(std::make_unique<FakeMessages>(recorded_));
    program_->setPrinterService(std::make_unique<FakePrinter>(recorded_));
    program_->setExitHandler([] {});
    AddTestScreens(*program_);
    program_->show(shell::kFirstScreen);
  }

  shell::MainScreen* main() { return program_->mainScreen(shell::kFirstScreen); }

  shell::EntryScreen* ok(std::initializer_list<int> ticks, const QString& typed = {}) {
    for (int k : ticks) Tick(main(), k);
    if (!typed.isEmpty()) Type(main()->typedBox(), typed);
    Click(main(), shell::kMainOkButton);
    auto* e = qobject_cast<shell::EntryScreen*>(program_->existingForm(kEntryScreen));
    return e && e->isVisible() ? e : nullptr;
  }

  QStringList dataFiles() const { return QDir(dir_->path()).entryList({"T*.dat"}, QDir::Files); }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    recorded_ = {};
    start();
  }
  void cleanup() {
    program_.reset();
    dir_.reset();
  }

  void typedFileNumberNamesTheFile() {
    QVERIFY(ok({}, "12"));
    QCOMPARE(program_->fileSlot(), 0);
    QCOMPARE(dataFiles(), QStringList{"T12.dat"});
  }

  void tickedSlotBeatsTheTypedNumber() {
    QVERIFY(ok({5}, "12"));
    QCOMPARE(dataFiles(), QStringList{"T2.dat"});
  }

  void aBadTypedNumberGetsAMessageAndOpensNothing() {
    for (const char* typed : {"7x", "123", "1/../x", "1.5"}) {
      QVERIFY(!ok({}, typed));
      QVERIFY(main()->isVisible());
    }
    QCOMPARE(recorded_.messages.size(), 4);
    QVERIFY(recorded_.messages[0].contains("7x"));
    QVERIFY(dataFiles().isEmpty());
    QVERIFY(!program_->existingForm(kEntryScreen));
    // Corrected, it goes on.
    QVERIFY(ok({}, "3"));
    QCOMPARE(dataFiles(), QStringList{"T3.dat"});
  }

  void aGreyedTickBoxDoesNotCount() {
    Tick(main(), 2, Qt::PartiallyChecked);
    Tick(main(), 4, Qt::PartiallyChecked);
    QVERIFY(ok({}));
    QCOMPARE(program_->dataMode(), 3);
    QCOMPARE(dataFiles(), QStringList{"T5.dat"});
  }

  void backFromResultsAndSolveAgainComputesAfresh() {
    shell::EntryScreen* e = ok({});
    Type(e->box(1), "5");
    Click(e, kSolveButton);
    shell::ResultsScreen* r = program_->resultsScreen(kResultsScreen);
    QCOMPARE(r->reportText().trimmed(), QStringLiteral("box1= 5"));
    Click(r, shell::kResultsBackButton);
    QVERIFY(e->isVisible() && !r->isVisible());
    Type(e->box(1), "7");
    Click(e, kSolveButton);
    QVERIFY(r->isVisible());
    QCOMPARE(r->reportText().trimmed(), QStringLiteral("box1= 7"));
  }

  void eachSolveButtonHasItsOwnResultsScreen() {
    shell::EntryScreen* e = ok({});
    Click(e, kSecondSolveButton);
    QVERIFY(program_->resultsScreen(kSecondResultsScreen)->isVisible());
    QCOMPARE(program_->resultsScreen(kSecondResultsScreen)->reportText().trimmed(),
             QStringLiteral("second"));
    QVERIFY(!program_->existingForm(kResultsScreen));
  }

  void headerFieldsComeFromTheProgramsOwnControls() {
    shell::EntryScreen* e = ok({});
    Type(e->findChild<QLineEdit*>(kCountBox), "3");
    Type(e->findChild<QLineEdit*>(kTitleBox), "标题");
    SenseBox(*e)->setChecked(true);
    Click(e, kSolveButton);
    // A second run loads what the first saved.
    start();
    shell::EntryScreen* again = ok({2});
    QCOMPARE(again->findChild<QLineEdit*>(kCountBox)->text(), QStringLiteral("3"));
    QCOMPARE(again->findChild<QLineEdit*>(kTitleBox)->text(), QStringLiteral("标题"));
    QVERIFY(SenseBox(*again)->isChecked());
  }

  void theColouringButtonColoursBoxes() {
    shell::EntryScreen* e = ok({});
    Type(e->findChild<QLineEdit*>(kCountBox), "3");
    Click(e, kColourButton);
    const QColor peach(0xFF, 0xE0, 0xC0);
    for (int k = 1; k <= 3; ++k) QCOMPARE(e->box(k)->palette().color(QPalette::Base), peach);
    QVERIFY(e->box(4)->palette().color(QPalette::Base) != peach);
  }

  void theScrollBarMovesTheGridPanel() {
    shell::EntryScreen* e = ok({});
    QWidget* panel = e->findChild<QWidget*>(shell::kGridPanel);
    QVERIFY(panel && e->box(1)->parentWidget() == panel);
    QVERIFY(e->scrollBar()->maximum() > 0);
    e->scrollBar()->setValue(1500);
    QCOMPARE(panel->x(), -100);
    e->scrollBar()->setValue(0);
    QCOMPARE(panel->x(), 0);
  }

  // Enter moves on to the next box a student can see and type into: a hidden box, a
  // read-only one and one that takes no focus are passed over; after the last, it stays.
  void enterPassesOverBoxesTheStudentCannotUse() {
    shell::EntryScreen* e = ok({});
    e->box(2)->hide();
    e->box(3)->setReadOnly(true);
    e->box(4)->setFocusPolicy(Qt::NoFocus);
    e->box(1)->setFocus();
    QTest::keyClick(e->box(1), Qt::Key_Return);
    QCOMPARE(e->focusWidget(), e->box(5));
    QTest::keyClick(e->box(5), Qt::Key_Return);
    QCOMPARE(e->focusWidget(), e->box(6));
    e->box(10)->setFocus();
    QTest::keyClick(e->box(10), Qt::Key_Return);
    QCOMPARE(e->focusWidget(), e->box(10));
  }

  // Tab reaches 确定 and Return presses it: the entry screen opens, as a click opens it.
  void returnOnTheOkButtonReachedByTabGoesOn() {
    QVERIFY(QTest::qWaitForWindowExposed(main(), support::kEventWaitMs));
    main()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main(), support::kEventWaitMs));
    auto* okButton = main()->findChild<QPushButton*>(shell::kMainOkButton);
    QVERIFY(okButton);
    for (int press = 0; press < 20 && QApplication::focusWidget() != okButton; ++press) {
      QVERIFY(QApplication::focusWidget());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), okButton);
    QTest::keyClick(okButton, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(
        program_->existingForm(kEntryScreen) && program_->existingForm(kEntryScreen)->isVisible(),
        support::kEventWaitMs);
    QVERIFY(!main()->isVisible());
  }

  // On a screen drawn smaller to fit (Form::scale), the grid still scrolls a box into view.
  void aScaledGridScrollsTheBoxIntoView() {
    program_.reset();
    platform::SetAvailableScreenSizeForTesting(QSize(640, 480));
    start();
    shell::EntryScreen* e = ok({});
    QVERIFY(e->scale() < 1);
    QWidget* frame = e->findChild<QWidget*>(shell::kGridFrame);
    for (int k : {10, 1, 7}) {
      e->scrollIntoView(e->box(k));
      const QRect place(e->box(k)->mapTo(frame, QPoint(0, 0)), e->box(k)->size());
      QVERIFY2(frame->rect().contains(place), qPrintable(QString::number(k)));
    }
    platform::SetAvailableScreenSizeForTesting(std::nullopt);
  }

  void hintScreensChainAndGoBack() {
    Click(main(), kNotesButton);
    auto* hint = program_->screen(kHintScreen);
    QVERIFY(hint->isVisible() && !main()->isVisible());
    QCOMPARE(hint->findChild<QLabel*>(shell::HintLineName(4))->text(),
             QStringLiteral("三、测试。"));
    Click(hint, kNextPageButton);
    auto* next = program_->screen(kSecondHintScreen);
    QVERIFY(next->isVisible());
    Click(next, shell::kHintBackButton);
    QVERIFY(hint->isVisible() && !next->isVisible());
    Click(hint, shell::kHintBackButton);
    QVERIFY(main()->isVisible());
  }
};

ORC_QTEST_REGISTER(ShellOptionsTest)
#include "shell_options_qtest.moc"
