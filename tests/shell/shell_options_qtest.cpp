// The shell's variations on a small program of the test's own: typed file number, extra
// and several solve buttons, back from results (which recomputes), header hooks, a colouring
// button, a scrolled grid panel and a chain of hint screens.
#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>

#include "core/number_text.h"
#include "core/slot_file.h"
#include "shell/shell.h"
#include "support/shell_test_support.h"
#include "support/qtest_registry.h"

using namespace shelltest;

namespace {

constexpr uint32_t kPeach = 0xC0E0FF;

QCheckBox* SenseBox(shell::ShellScreen& s) { return s.findChild<QCheckBox*>("Check2"); }

void AddTestScreens(shell::ShellProgram& p) {
  shell::MainScreenSpec main = shell::StandardMainScreen("测试", {}, "Form3");
  main.typedNumber = shell::TypedNumberRule::kWhenNoSlotTicked;
  main.buttons.push_back(shell::ChangeButton("Command5", "补充说明", "Form2", 600, 9600));
  p.addMainScreen("Form1", main);

  shell::ScreenSpec hint = shell::HintScreen("Form2", "提示:", {"三、测试。"}, "Form1");
  hint.buttons.push_back(shell::ChangeButton("Command2", "转下页", "Form5", 9000, 10080));
  p.addScreen("Form2", hint);
  shell::ScreenSpec second = shell::HintScreen("Form5", "提示", {}, "Form2");
  second.buttons[0].caption = "返前页";
  p.addScreen("Form5", second);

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
  entry.header = {shell::HeaderField{"Text1"}, shell::HeaderField{}, shell::HeaderField{"Text4"},
                  shell::HeaderField{}, shell::HeaderField{}};
  entry.lastRecord = 3;
  entry.build = [](shell::ShellScreen& s) {
    s.addTextBox("Text1", "", 1200, 240, 735, 315, s.panel());
    s.addTextBox("Text4", "", 3000, 240, 2400, 315, s.panel());
    s.addCheck("Check2", "求极大", 6000, 240, 1200, 315, s.panel());
  };
  entry.beforeSave = [](shell::EntryScreen& e, core::Record& header) {
    header[4] = SenseBox(e)->isChecked() ? "-1" : "1";
  };
  entry.afterLoad = [](shell::EntryScreen& e, const core::Record& header) {
    if (core::ParseNumber(header[4]) < 0) SenseBox(e)->setChecked(true);
  };
  entry.buttons = {
      shell::SolveButton("Command1", "线性规划求解", "Form4", 600, 10080),
      shell::SolveButton("Command4", "LP程序2", "Form9", 3000, 10080),
      shell::CustomButton("Command3", "文本框标色",
                          [](shell::ShellScreen& s) {
                            auto& e = static_cast<shell::EntryScreen&>(s);
                            const int n = static_cast<int>(core::ParseNumber(
                                e.findChild<QLineEdit*>("Text1")->text().toStdString()));
                            for (int k = 1; k <= n; ++k) e.setBoxBackBgr(k, kPeach);
                            return true;
                          },
                          5400, 10080),
      shell::ExitButton("Command2", 12000, 10080)};
  p.addEntryScreen("Form3", entry);

  p.addResultsScreen("Form4", shell::StandardResultsScreen(
                                  "Form4",
                                  [](const core::SlotFile& file) {
                                    core::ResultsOutput out;
                                    core::SlotError error;
                                    auto r = file.Read(2, &error);
                                    out.screen.put("box1=").num(core::ParseNumber(r ? (*r)[0] : "")).endl();
                                    return out;
                                  },
                                  QString("Form3")));
  p.addResultsScreen("Form9", shell::StandardResultsScreen("Form9", [](const core::SlotFile&) {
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
    program_->show("Form1");
  }

  shell::MainScreen* main() { return program_->mainScreen("Form1"); }

  shell::EntryScreen* ok(std::initializer_list<int> ticks, const QString& typed = {}) {
    for (int k : ticks) Tick(main(), k);
    if (!typed.isEmpty()) Type(main()->typedBox(), typed);
    Click(main(), "Command1");
    auto* e = qobject_cast<shell::EntryScreen*>(program_->existingForm("Form3"));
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
    QVERIFY(!program_->existingForm("Form3"));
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
    Click(e, "Command1");
    shell::ResultsScreen* r = program_->resultsScreen("Form4");
    QCOMPARE(r->reportText().trimmed(), QStringLiteral("box1= 5"));
    Click(r, "Command1");  // 返回
    QVERIFY(e->isVisible() && !r->isVisible());
    Type(e->box(1), "7");
    Click(e, "Command1");
    QVERIFY(r->isVisible());
    QCOMPARE(r->reportText().trimmed(), QStringLiteral("box1= 7"));
  }

  void eachSolveButtonHasItsOwnResultsScreen() {
    shell::EntryScreen* e = ok({});
    Click(e, "Command4");
    QVERIFY(program_->resultsScreen("Form9")->isVisible());
    QCOMPARE(program_->resultsScreen("Form9")->reportText().trimmed(), QStringLiteral("second"));
    QVERIFY(!program_->existingForm("Form4"));
  }

  void headerFieldsComeFromTheProgramsOwnControls() {
    shell::EntryScreen* e = ok({});
    Type(e->findChild<QLineEdit*>("Text1"), "3");
    Type(e->findChild<QLineEdit*>("Text4"), "标题");
    SenseBox(*e)->setChecked(true);
    Click(e, "Command1");
    // A second run loads what the first saved.
    start();
    shell::EntryScreen* again = ok({2});
    QCOMPARE(again->findChild<QLineEdit*>("Text1")->text(), QStringLiteral("3"));
    QCOMPARE(again->findChild<QLineEdit*>("Text4")->text(), QStringLiteral("标题"));
    QVERIFY(SenseBox(*again)->isChecked());
  }

  void theColouringButtonColoursBoxes() {
    shell::EntryScreen* e = ok({});
    Type(e->findChild<QLineEdit*>("Text1"), "3");
    Click(e, "Command3");
    const QColor peach(0xFF, 0xE0, 0xC0);
    for (int k = 1; k <= 3; ++k) QCOMPARE(e->box(k)->palette().color(QPalette::Base), peach);
    QVERIFY(e->box(4)->palette().color(QPalette::Base) != peach);
  }

  void theScrollBarMovesTheGridPanel() {
    shell::EntryScreen* e = ok({});
    QWidget* panel = e->findChild<QWidget*>("Picture2");
    QVERIFY(panel && e->box(1)->parentWidget() == panel);
    QVERIFY(e->scrollBar()->maximum() > 0);
    e->scrollBar()->setValue(1500);
    QCOMPARE(panel->x(), -100);
    e->scrollBar()->setValue(0);
    QCOMPARE(panel->x(), 0);
  }

  void hintScreensChainAndGoBack() {
    Click(main(), "Command5");
    auto* hint = program_->screen("Form2");
    QVERIFY(hint->isVisible() && !main()->isVisible());
    QCOMPARE(hint->findChild<QLabel*>("Label4")->text(), QStringLiteral("三、测试。"));
    Click(hint, "Command2");
    auto* next = program_->screen("Form5");
    QVERIFY(next->isVisible());
    Click(next, "Command1");
    QVERIFY(hint->isVisible() && !next->isVisible());
    Click(hint, "Command1");
    QVERIFY(main()->isVisible());
  }
};

ORC_QTEST_REGISTER(ShellOptionsTest)
#include "shell_options_qtest.moc"
