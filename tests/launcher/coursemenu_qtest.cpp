// COURSEMENU's screens under the offscreen platform: every launch button by object name
// with a recording starter, the inert "目标规划", failed starts, exit, the help and
// developer screens and their way back, the date line, and the layout's key places.
// Set ORC_SCREENSHOT_DIR to also save a picture of each screen.
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <string_view>

#include "core/program_manifest.h"
#include "launcher/coursemenu/coursemenu_forms.h"
#include "launcher/coursemenu/coursemenu_names.h"
#include "launcher/launch_table.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/program.h"
#include "platform/program_starter.h"
#include "support/event_wait.h"
#include "support/qtest_registry.h"

namespace {

// Collects each warning text into the caller's list instead of showing it, so tests can count and
// read messages. messages_ is declared before program_, so the list outlives the program that owns
// this service.
class RecordingMessages : public platform::MessageService {
 public:
  explicit RecordingMessages(QStringList* texts) : texts_(texts) {}
  // The parent widget is ignored and only the text is kept, in the order of the calls.
  void warn(QWidget*, const QString& text) override { texts_->push_back(text); }

 private:
  QStringList* texts_;
};

// The object names the launch table declares: the button that starts `file`, and "目标规划".
const char* LaunchControl(std::string_view file) { return launcher::LaunchControlFor(file).data(); }
// Used to find the inert button. otherButtonsStartNothing also uses it to check that the button is
// among the buttons that are not launches.
const char* GoalControl() { return launcher::GoalProgrammingButton().control.data(); }

// Pairs a help-screen label's object name with its exact expected text. Both are UTF-8 literals
// that the data function converts with fromUtf8.
struct ExpectedText {
  const char* name;
  const char* text;
};

// clang-format off
const ExpectedText kHelpItems[] = {
    {"Label8_1", "    1.Marovek精简版以计算软件为主体，删除了教学课件，保留了编程平台和运筹学例题部分。"},
    {"Label8_2", "    2.计算软件补充了VB-EXCEL计算程序，对于一些数据量较大的问题，可用VB-EXCEL软件。例如大型线性规划、整数规划、预测计算等，可用此软件求解。"},
    {"Label8_0", "    3.部分计算程序增加了屏幕保存和打印功能。由于用程序处理屏幕问题，需要某种对话控件，有些电脑可能需要安装这种控件，有的人员不愿使用这种功能，所以我们把这类程序单独列出，供选择使用。"},
    {"Label10_2", "    1.Marovek的计算结果有数据和图表，数据量一般不多，需要打印的资料较少，所以本软件没有专门设计打印功能，有些计算程序中虽然设计有打印标志（有的已废弃），但效果不好，不建议使用。作为弥补措施，在部分重点程序中设计了屏幕保存和打印功能。"},
    {"Label10_1", "    2.关于VB屏幕的保存和打印，需要调用COMDLG32.OCX控件，有些计算机系统中无此控件，需要置入，为此在主屏幕设置了两个命令按钮“windows控件”和“WIN2000控件”。如果在调用线性规划、运输规划、预测计算等程序出现故障时，可运行一次。"},
    {"Label10_3", "    3.“WIN2000控件”用于Windows2000系统，“windows控件”用于其它系统。"},
    {"Label2", "4.屏幕的保存和打印也可手工进行。按键盘“print screen sys Rq”键，用鼠标点击开始--程序--附件--画图--编辑--粘贴--另存于（或预览打印）"},
};
// clang-format on

}  // namespace

// Each slot runs against a fresh Program that init builds and cleanup destroys, so starts,
// messages, exits and shown forms never carry over from one test to the next.
class CoursemenuTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void launchButtonStartsItsProgramWithNoArgument_data();
  void launchButtonStartsItsProgramWithNoArgument();
  void twoClicksStartTwoProcesses();
  void goalProgrammingStartsNothing();
  void otherButtonsStartNothing();
  void failedStartNamesTheProgramAndTheLauncherGoesOn();
  void anInstalledEditionIsStartedByItsListedName();
  void exitButtonEndsTheLauncher();
  void closingTheMainScreenIsExit();
  void helpAndDeveloperScreensLeadBackToTheMainScreen();
  void closingAHelpScreenReturnsToTheMainScreen();
  void launchesAreUnchangedAfterAVisitToTheHelpScreen();
  void dateLineShowsTheStartUpDate();
  void mainScreenTexts();
  void helpScreenTexts_data();
  void helpScreenTexts();
  void developerScreen();
  void layoutPlacesAndColours();
  void chineseCaptionsHaveAFontThatDrawsThem();
  void screenshots();

 private:
  // Returns a form only if it has already been created. goalProgrammingStartsNothing relies on it
  // giving null for a help screen that was never opened.
  QWidget* form(const char* name) const {
    return program_->existingForm(QString::fromLatin1(name));
  }
  // Gives null when either the form or the named child of type T is missing, so callers check the
  // result with QVERIFY before use. Names are read as UTF-8.
  template <class T = QPushButton>
  T* control(const char* formName, const char* name) const {
    QWidget* f = form(formName);
    return f ? f->findChild<T*>(QString::fromUtf8(name)) : nullptr;
  }
  // A QVERIFY2 failure here returns only from this helper. The calling test is already marked
  // failed but keeps running, so later checks in it may report further failures.
  void click(const char* formName, const char* name) {
    QPushButton* button = control(formName, name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // Created once per test object and shared by all tests. It stays empty, except briefly during
  // anInstalledEditionIsStartedByItsListedName, which removes its file again.
  QTemporaryDir folder_;
  // Records starts instead of running processes. Its result field chooses the outcome reported
  // back to the launcher, and init reassigns the whole starter so each test begins with an empty
  // record and the default result.
  platform::RecordingStarter starter_;
  QStringList messages_;
  // Counts calls of the exit handler that init installs.
  int exits_ = 0;
  // Read through the lambda passed to AddCoursemenuForms. A test can change it mid-way to see when
  // the launcher reads the date.
  QDate today_;
  std::unique_ptr<platform::Program> program_;
};

// Resets the recorded state first, fixes the date at 2024-03-09 so the date line is predictable,
// and then waits until the main form is exposed, so that later mouse clicks land on a shown
// window.
void CoursemenuTest::init() {
  starter_ = platform::RecordingStarter();
  messages_.clear();
  exits_ = 0;
  today_ = QDate(2024, 3, 9);
  program_ = std::make_unique<platform::Program>(QString::fromLatin1(coursemenu::kProgramName),
                                                 folder_.path());
  program_->setMessageService(std::make_unique<RecordingMessages>(&messages_));
  program_->setExitHandler([this] { ++exits_; });
  // The lambda captures this, so it returns whatever today_ holds at the moment the launcher calls
  // it, not the value it has here.
  coursemenu::AddCoursemenuForms(*program_, starter_, [this] { return today_; });
  QVERIFY(program_->show(QString::fromLatin1(coursemenu::kForm1)));
  QVERIFY(QTest::qWaitForWindowExposed(form(coursemenu::kForm1), support::kEventWaitMs));
}

// Destroying the program destroys its forms before the next init builds new ones. folder_
// survives, and starter_ is reassigned in init.
void CoursemenuTest::cleanup() { program_.reset(); }

// One row per launch-table entry, named by the button's object name. The row carries the caption
// the button must show and the program path it must start.
void CoursemenuTest::launchButtonStartsItsProgramWithNoArgument_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("executable");
  // Every button of the table. The test's program folder is empty, so a button that names
  // another edition's file of a program of this suite (QUALCTL1.EXE) starts that program, as
  // the manifest names it; any other starts its file's own name.
  for (const launcher::LaunchButton& b : launcher::LaunchTable()) {
    const QString file = QString::fromUtf8(b.file);
    // Drops the last four characters, the extension, whatever its case. For example, "SITESEL.exe"
    // becomes "SITESEL", which is the "/SITESEL" path that twoClicksStartTwoProcesses expects.
    QString executable = file.left(file.size() - 4);
    // When the manifest maps this control to a program, that program's listed name replaces the
    // file stem. Otherwise the stem stays.
    if (const auto* program = core::manifest::ProgramLaunchedBy(b.control)) {
      executable = QString::fromUtf8(program->name);
    }
    // newRow needs a terminated C string. The std::string copy of the string_view provides one.
    QTest::newRow(std::string(b.control).c_str())
        << QString::fromUtf8(b.control) << QString::fromUtf8(b.caption) << executable;
  }
}

// A click must record exactly one start of folder path plus "/" plus the expected name, with no
// arguments. It must also give no warning, leave the main screen shown and not exit.
void CoursemenuTest::launchButtonStartsItsProgramWithNoArgument() {
  QFETCH(QString, control);
  QFETCH(QString, caption);
  QFETCH(QString, executable);
  auto* button = form(coursemenu::kForm1)->findChild<QPushButton*>(control);
  QVERIFY(button);
  QCOMPARE(button->text(), caption);
  QTest::mouseClick(button, Qt::LeftButton);
  QCOMPARE(starter_.starts.size(), size_t{1});
  QCOMPARE(starter_.starts[0].program, folder_.path() + QStringLiteral("/") + executable);
  QVERIFY(starter_.starts[0].arguments.isEmpty());
  QVERIFY(messages_.isEmpty());
  QVERIFY(form(coursemenu::kForm1)->isVisible());
  QCOMPARE(exits_, 0);
}

// A second click is not suppressed while the first program would still run. Both starts are
// recorded, and they are identical.
void CoursemenuTest::twoClicksStartTwoProcesses() {
  click(coursemenu::kForm1, LaunchControl("SITESEL.exe"));
  click(coursemenu::kForm1, LaunchControl("SITESEL.exe"));
  QCOMPARE(starter_.starts.size(), size_t{2});
  for (const auto& start : starter_.starts) {
    QCOMPARE(start.program, folder_.path() + QStringLiteral("/SITESEL"));
    QVERIFY(start.arguments.isEmpty());
  }
}

// Clicking twice covers repeated presses. !form(kForm2) shows that the button did not even create
// the help screen.
void CoursemenuTest::goalProgrammingStartsNothing() {
  QPushButton* goal = control(coursemenu::kForm1, GoalControl());
  QVERIFY(goal);
  QCOMPARE(goal->text(), QStringLiteral("目标规划"));
  QTest::mouseClick(goal, Qt::LeftButton);
  QTest::mouseClick(goal, Qt::LeftButton);
  QVERIFY(starter_.starts.empty());
  QVERIFY(messages_.isEmpty());
  QVERIFY(form(coursemenu::kForm1)->isVisible());
  QVERIFY(!form(coursemenu::kForm2));
  QCOMPARE(exits_, 0);
}

// Collects the other buttons by elimination: any push button whose object name FindLaunchButton
// does not know. The exit button is then dropped, because clicking it would end the launcher
// partway through the loop.
void CoursemenuTest::otherButtonsStartNothing() {
  // Every push button of the main screen that is not one of the 48 launches.
  QStringList others;
  for (QPushButton* button : form(coursemenu::kForm1)->findChildren<QPushButton*>()) {
    if (!launcher::FindLaunchButton(button->objectName().toStdString())) {
      others << button->objectName();
    }
  }
  others.removeAll(QString::fromLatin1(coursemenu::kExitButton));
  QVERIFY(others.contains(QString::fromLatin1(GoalControl())));
  for (const QString& name : others) {
    // Shows the main screen again before each click, because a button such as the help button
    // hides it, and the next button must be clicked on a shown main screen.
    program_->show(QString::fromLatin1(coursemenu::kForm1));
    auto* button = form(coursemenu::kForm1)->findChild<QPushButton*>(name);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY2(starter_.starts.empty(), qPrintable(name));
  }
}

void CoursemenuTest::failedStartNamesTheProgramAndTheLauncherGoesOn() {
  // Makes the starter report kMissing with a reason. The warning must name the file as the table
  // lists it, extension included, and carry that reason, while the launcher stays up.
  starter_.result = {platform::StartStatus::kMissing, QStringLiteral("找不到程序文件")};
  click(coursemenu::kForm1, LaunchControl("SMOOTH0.EXE"));
  QCOMPARE(messages_.size(), 1);
  QVERIFY2(messages_[0].contains(QStringLiteral("SMOOTH0.EXE")), qPrintable(messages_[0]));
  QVERIFY(messages_[0].contains(QStringLiteral("找不到程序文件")));
  QVERIFY(form(coursemenu::kForm1)->isVisible());
  QCOMPARE(exits_, 0);

  // With the default result the next start succeeds: the message count stays at 1. The failed
  // attempt was still recorded as starts[0], so this start is starts[1].
  starter_.result = {};
  click(coursemenu::kForm1, LaunchControl("LINPROG0.EXE"));
  QCOMPARE(messages_.size(), 1);
  QCOMPARE(starter_.starts.size(), size_t{2});
  QCOMPARE(starter_.starts[1].program, folder_.path() + QStringLiteral("/LINPROG0"));
}

// Creates an empty QUALCTL1 so that the folder holds that edition. The file is removed before the
// comparisons, so a failing QCOMPARE cannot leave it behind for later tests.
void CoursemenuTest::anInstalledEditionIsStartedByItsListedName() {
  // With QUALCTL1 beside the launcher, "质量控制" starts it as listed, not QUALCTL.
  QFile edition(folder_.path() + QStringLiteral("/QUALCTL1"));
  QVERIFY(edition.open(QIODevice::WriteOnly));
  edition.close();
  click(coursemenu::kForm1, LaunchControl("QUALCTL1.EXE"));
  QFile::remove(edition.fileName());
  QCOMPARE(starter_.starts.size(), size_t{1});
  QCOMPARE(starter_.starts[0].program, folder_.path() + QStringLiteral("/QUALCTL1"));
}

// Opens and leaves the help screen first so that kForm2 exists. The later check that it is hidden
// after exit then has a form to look at.
void CoursemenuTest::exitButtonEndsTheLauncher() {
  click(coursemenu::kForm1, coursemenu::kHelpButton);  // the help screen exists too
  click(coursemenu::kForm2, coursemenu::kHelpBackButton);
  QCOMPARE(control(coursemenu::kForm1, coursemenu::kExitButton)->text(), QStringLiteral("退出"));
  click(coursemenu::kForm1, coursemenu::kExitButton);
  QCOMPARE(exits_, 1);
  QVERIFY(program_->isEnding());
  QVERIFY(!form(coursemenu::kForm1)->isVisible());
  QVERIFY(!form(coursemenu::kForm2)->isVisible());
  QVERIFY(starter_.starts.empty());
}

// Closing the main window must count as exactly one exit, just as the exit button does.
void CoursemenuTest::closingTheMainScreenIsExit() {
  form(coursemenu::kForm1)->close();
  QCOMPARE(exits_, 1);
  QVERIFY(program_->isEnding());
  QVERIFY(!form(coursemenu::kForm1)->isVisible());
}

// Main leads to help, which hides main. Help leads to developer, which hides help. The developer
// screen's back button goes straight to main, not back to help.
void CoursemenuTest::helpAndDeveloperScreensLeadBackToTheMainScreen() {
  click(coursemenu::kForm1, coursemenu::kHelpButton);
  QWidget* help = form(coursemenu::kForm2);
  QVERIFY(help && help->isVisible());
  QVERIFY(!form(coursemenu::kForm1)->isVisible());

  click(coursemenu::kForm2, coursemenu::kDeveloperButton);
  QWidget* developer = form(coursemenu::kForm6);
  QVERIFY(developer && developer->isVisible());
  QVERIFY(!help->isVisible());

  click(coursemenu::kForm6, coursemenu::kDeveloperBackButton);
  QVERIFY(form(coursemenu::kForm1)->isVisible());
  QVERIFY(!developer->isVisible());
  QVERIFY(!help->isVisible());

  // "操作说明" opens the same help screen, as it was.
  click(coursemenu::kForm1, coursemenu::kOperationHelpButton);
  // Comparing the pointers shows that the second button reuses the existing help form instead of
  // building a new one.
  QCOMPARE(form(coursemenu::kForm2), help);
  QVERIFY(help->isVisible());
  click(coursemenu::kForm2, coursemenu::kHelpBackButton);
  QVERIFY(form(coursemenu::kForm1)->isVisible());
  QVERIFY(!help->isVisible());
  QCOMPARE(exits_, 0);
}

// Closing the help or developer window with the window's close action must return to the main
// screen without ending the launcher.
void CoursemenuTest::closingAHelpScreenReturnsToTheMainScreen() {
  click(coursemenu::kForm1, coursemenu::kHelpButton);
  form(coursemenu::kForm2)->close();
  QVERIFY(form(coursemenu::kForm1)->isVisible());
  QVERIFY(!form(coursemenu::kForm2)->isVisible());

  click(coursemenu::kForm1, coursemenu::kHelpButton);
  click(coursemenu::kForm2, coursemenu::kDeveloperButton);
  form(coursemenu::kForm6)->close();
  QVERIFY(form(coursemenu::kForm1)->isVisible());
  QVERIFY(!form(coursemenu::kForm6)->isVisible());
  QCOMPARE(exits_, 0);
  QVERIFY(!program_->isEnding());
}

// The starts made before and after a round trip through help and developer must have the same
// path.
void CoursemenuTest::launchesAreUnchangedAfterAVisitToTheHelpScreen() {
  click(coursemenu::kForm1, LaunchControl("DYNPROG.EXE"));
  click(coursemenu::kForm1, coursemenu::kHelpButton);
  click(coursemenu::kForm2, coursemenu::kDeveloperButton);
  click(coursemenu::kForm6, coursemenu::kDeveloperBackButton);
  click(coursemenu::kForm1, LaunchControl("DYNPROG.EXE"));
  QCOMPARE(starter_.starts.size(), size_t{2});
  QCOMPARE(starter_.starts[0].program, folder_.path() + QStringLiteral("/DYNPROG"));
  QCOMPARE(starter_.starts[1].program, starter_.starts[0].program);
}

// Expects two spaces, the label, and the date in the system locale's short format. Moving today_
// to the next day and showing main again leaves the text unchanged, so the line is not refreshed
// when main reappears.
void CoursemenuTest::dateLineShowsTheStartUpDate() {
  auto* dateLine = control<QLineEdit>(coursemenu::kForm1, coursemenu::kDateLine);
  QVERIFY(dateLine);
  const QString expected = QStringLiteral("  今天日期: ") +
                           QLocale::system().toString(QDate(2024, 3, 9), QLocale::ShortFormat);
  QCOMPARE(dateLine->text(), expected);
  // Past midnight the line keeps the start-up's date.
  today_ = QDate(2024, 3, 10);
  click(coursemenu::kForm1, coursemenu::kHelpButton);
  click(coursemenu::kForm2, coursemenu::kHelpBackButton);
  QCOMPARE(dateLine->text(), expected);
}

// Gathers every label's text and checks that each expected caption appears somewhere, whatever the
// label's name. Trailing and embedded runs of spaces are part of the expected text.
void CoursemenuTest::mainScreenTexts() {
  QWidget* main = form(coursemenu::kForm1);
  QCOMPARE(main->windowTitle(), QStringLiteral("软件主控屏幕"));
  QCOMPARE(control(coursemenu::kForm1, coursemenu::kHelpButton)->text(),
           QStringLiteral("软件说明"));
  QCOMPARE(control(coursemenu::kForm1, coursemenu::kOperationHelpButton)->text(),
           QStringLiteral("操作说明"));
  QStringList labels;
  for (QLabel* label : main->findChildren<QLabel*>()) labels << label->text();
  for (const QString& text :
       {QStringLiteral("VB运筹学计算软件"), QStringLiteral("(原版内容）"),
        QStringLiteral("VB-Excel计算程序"), QStringLiteral("(右边两栏是后加的程序，供参考)"),
        QStringLiteral("带屏幕打印功能    的计算程序"), QStringLiteral("(右边两栏程序供参考)"),
        QStringLiteral("运行环境：Win xp/win7"),
        QStringLiteral("使用方法:点击上面的程序按钮,进入程序的主屏幕,                   "
                       "然后按屏幕提示操作。"),
        QStringLiteral("  屏幕分辨率:1024×768或1280×800像素")}) {
    QVERIFY2(labels.contains(text), qPrintable(text));
  }
  // Buttons outside the launch table, checked here only for presence and caption, spaces included.
  const struct {
    const char* name;
    const char* caption;
  } kExtras[] = {{coursemenu::kRestoreCursorButton, "恢复光标"},
                 {coursemenu::kWishesButton, "美好祝福"},
                 {coursemenu::kInstallWindowsButton, "windows 控件"},
                 {coursemenu::kInstallWin2000Button, "win2000 控件"},
                 {coursemenu::kMusic1Button, "古典音乐：春江花月夜"},
                 {coursemenu::kMusic2Button, "广东音乐：仙女牧羊  "}};
  for (const auto& e : kExtras) {
    QPushButton* button = control(coursemenu::kForm1, e.name);
    QVERIFY2(button, e.name);
    QCOMPARE(button->text(), QString::fromUtf8(e.caption));
  }
}

// The title row looks up the object named by kHelpTitle. The item rows come from kHelpItems, one
// row per label.
void CoursemenuTest::helpScreenTexts_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("text");
  QTest::newRow("title") << QString::fromLatin1(coursemenu::kHelpTitle)
                         << QStringLiteral("操作提示");
  QTest::newRow("Label7_1") << QStringLiteral("Label7_1") << QStringLiteral("一、软件的组成");
  QTest::newRow("Label7_3") << QStringLiteral("Label7_3")
                            << QStringLiteral("二、屏幕内容保存和打印");
  for (const ExpectedText& item : kHelpItems) {
    QTest::newRow(item.name) << QString::fromUtf8(item.name) << QString::fromUtf8(item.text);
  }
}

// Each row opens the help screen on the fresh program that init built, then checks that the label
// is visible as well as its text.
void CoursemenuTest::helpScreenTexts() {
  QFETCH(QString, name);
  QFETCH(QString, text);
  click(coursemenu::kForm1, coursemenu::kHelpButton);
  auto* label = form(coursemenu::kForm2)->findChild<QLabel*>(name);
  QVERIFY(label);
  QCOMPARE(label->text(), text);
  QVERIFY(label->isVisible());
  QCOMPARE(control(coursemenu::kForm2, coursemenu::kDeveloperButton)->text(),
           QStringLiteral("作者资料"));
  QCOMPARE(control(coursemenu::kForm2, coursemenu::kHelpBackButton)->text(),
           QStringLiteral("返回"));
}

// Geometries come from twips at 15 per pixel. For example, 4560/15=304, 720/15=48, 7935/15=529 and
// 4620/15=308 give the list's rectangle.
void CoursemenuTest::developerScreen() {
  click(coursemenu::kForm1, coursemenu::kHelpButton);
  click(coursemenu::kForm2, coursemenu::kDeveloperButton);
  QWidget* developer = form(coursemenu::kForm6);
  QCOMPARE(developer->windowTitle(), QStringLiteral("运筹学课程"));  // its subject
  QCOMPARE(control<QLabel>(coursemenu::kForm6, coursemenu::kDeveloperTitle)->text(),
           QStringLiteral("研制者资料"));
  auto* list = control<QListWidget>(coursemenu::kForm6, coursemenu::kBiographyList);
  QVERIFY(list);
  QCOMPARE(list->count(), 23);
  QCOMPARE(control(coursemenu::kForm6, coursemenu::kDeveloperBackButton)->text(),
           QStringLiteral("返回"));
  QCOMPARE(developer->palette().color(QPalette::Window), QColor(0xFF, 0xC0, 0xFF));
  QCOMPARE(list->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xC0));
  QCOMPARE(list->palette().color(QPalette::Text), QColor(0x80, 0x00, 0x80));
  QCOMPARE(list->geometry(), QRect(304, 48, 529, 308));  // (4560, 720, 7935, 4620) twips
}

// The main form is 19080/15=1272 by 11010/15=734 pixels, and each button place follows the same
// rule, e.g. the help button at 9360/15=624, 240/15=16.
void CoursemenuTest::layoutPlacesAndColours() {
  QWidget* main = form(coursemenu::kForm1);
  QCOMPARE(main->size(), QSize(1272, 734));  // 19080 by 11010 twips
  QCOMPARE(main->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0x00));
  const struct {
    const char* name;
    QRect pixels;
  } kPlaces[] = {
      {coursemenu::kHelpButton, QRect(624, 16, 105, 25)},            // (9360, 240, 1575, 375)
      {coursemenu::kExitButton, QRect(752, 16, 65, 25)},             // (11280, 240, 975, 375)
      {LaunchControl("LINPROG0.EXE"), QRect(32, 176, 97, 25)},       // (480, 2640, 1455, 375)
      {LaunchControl("QUALCTL1.EXE"), QRect(272, 464, 97, 25)},      // (4080, 6960, 1455, 375)
      {GoalControl(), QRect(664, 400, 105, 33)},                     // (9960, 6000, 1575, 495)
      {LaunchControl("AHPEVAL.EXE"), QRect(880, 392, 57, 41)},       // (13200, 5880, 855, 615)
      {LaunchControl("SMOOTH.EXE"), QRect(888, 336, 49, 43)},        // (13320, 5040, 735, 645)
      {coursemenu::kOperationHelpButton, QRect(816, 488, 121, 19)},  // (12240, 7320, 1815, 285)
  };
  for (const auto& p : kPlaces) {
    QPushButton* button = control(coursemenu::kForm1, p.name);
    QVERIFY2(button, p.name);
    QCOMPARE(button->geometry(), p.pixels);
  }
  QCOMPARE(control<QLineEdit>(coursemenu::kForm1, coursemenu::kDateLine)->geometry(),
           QRect(8, 624, 449, 25));
  // Launch buttons are coloured by group. The checks sample buttons from several groups against
  // these three colours.
  const QColor lightGreen(0xC0, 0xFF, 0xC0);
  const QColor lightRed(0xFF, 0xC0, 0xC0);
  const QColor lightCyan(0xC0, 0xFF, 0xFF);
  QCOMPARE(
      control(coursemenu::kForm1, LaunchControl("LINPROG0.EXE"))->palette().color(QPalette::Button),
      lightGreen);
  QCOMPARE(
      control(coursemenu::kForm1, LaunchControl("LINPROG1.EXE"))->palette().color(QPalette::Button),
      lightRed);
  QCOMPARE(
      control(coursemenu::kForm1, LaunchControl("USERPROG.EXE"))->palette().color(QPalette::Button),
      lightGreen);
  QCOMPARE(
      control(coursemenu::kForm1, LaunchControl("LINPROG.exe"))->palette().color(QPalette::Button),
      lightCyan);
  QCOMPARE(control<QLineEdit>(coursemenu::kForm1, coursemenu::kDateLine)
               ->palette()
               .color(QPalette::Text),
           QColor(0x00, 0x00, 0xFF));

  // The help screen exists only after its button is clicked. Its width is 15240/15=1016 pixels.
  click(coursemenu::kForm1, coursemenu::kHelpButton);
  QWidget* help = form(coursemenu::kForm2);
  QCOMPARE(help->size(), QSize(1016, 734));  // 15240 by 11010 twips
  QCOMPARE(help->palette().color(QPalette::Window), QColor(0xFF, 0xE0, 0xC0));
  QCOMPARE(control<QLabel>(coursemenu::kForm2, "Label8_1")->geometry(), QRect(48, 88, 889, 33));
  QCOMPARE(
      control(coursemenu::kForm2, coursemenu::kDeveloperButton)->palette().color(QPalette::Button),
      lightCyan);
}

// Fails with a clear message if no CJK family is installed, before the per-button checks would
// fail less clearly.
void CoursemenuTest::chineseCaptionsHaveAFontThatDrawsThem() {
  QVERIFY2(!platform::FindCjkFamily().isEmpty(), "no Chinese font is installed");
  const struct {
    const char* name;
    const char* face;
    double points;
    bool bold;
  } kFonts[] = {
      {LaunchControl("LINPROG0.EXE"), platform::kKai, 15, true},
      {LaunchControl("INTPROG0.EXE"), platform::kKai, 14.25, true},
      {LaunchControl("DYNPROG.EXE"), platform::kHei, 12, false},
      {LaunchControl("NLPROG1.EXE"), platform::kKai, 12, true},
      {LaunchControl("WORKEDEX.exe"), platform::kSong, 10.5, true},
      {LaunchControl("STATDIST.EXE"), platform::kSong, 10.5, false},
      {coursemenu::kHelpButton, platform::kKai, 14.25, true},
  };
  // For each button, checks the mapped family, the exact point size (fractional sizes such as
  // 14.25 and 10.5 included) and the weight. QFontMetrics::inFont must then accept every non-space
  // character of the caption.
  for (const auto& f : kFonts) {
    QPushButton* button = control(coursemenu::kForm1, f.name);
    QVERIFY2(button, f.name);
    QCOMPARE(button->font().family(), platform::FontFamilyFor(f.face));
    QCOMPARE(button->font().pointSizeF(), f.points);
    QCOMPARE(button->font().bold(), f.bold);
    const QFontMetrics metrics(button->font());
    for (const QChar c : button->text()) {
      if (!c.isSpace()) QVERIFY2(metrics.inFont(c), qPrintable(button->text()));
    }
  }
}

// Skipped unless ORC_SCREENSHOT_DIR is set. mkpath(".") creates the directory if needed, and the
// screens are grabbed in navigation order, since help and developer exist only after their buttons
// are clicked.
void CoursemenuTest::screenshots() {
  const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
  if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the screens");
  QDir out(QString::fromLocal8Bit(dirName));
  QVERIFY(out.mkpath(QStringLiteral(".")));
  QVERIFY(
      form(coursemenu::kForm1)->grab().save(out.filePath(QStringLiteral("COURSEMENU_Form1.png"))));
  click(coursemenu::kForm1, coursemenu::kHelpButton);
  QVERIFY(
      form(coursemenu::kForm2)->grab().save(out.filePath(QStringLiteral("COURSEMENU_Form2.png"))));
  click(coursemenu::kForm2, coursemenu::kDeveloperButton);
  QVERIFY(
      form(coursemenu::kForm6)->grab().save(out.filePath(QStringLiteral("COURSEMENU_Form6.png"))));
}

// The moc include that follows is needed because the Q_OBJECT class is defined in this .cpp file.
ORC_QTEST_REGISTER(CoursemenuTest)
#include "coursemenu_qtest.moc"
