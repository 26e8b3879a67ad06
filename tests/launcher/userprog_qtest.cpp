// USERPROG's pages under the offscreen platform: paging forward and back through every
// page, "退出" on the first and the last page, the exact captions and step texts, the
// description document and the development environment on page 1 (with a recording opener
// and starter), and pictures that are really there. Set ORC_SCREENSHOT_DIR to also save a
// picture of each page.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "launcher/userprog/tutorial_page.h"
#include "launcher/userprog/userprog_forms.h"
#include "launcher/userprog/userprog_names.h"
#include "platform/click_picture.h"
#include "platform/messages.h"
#include "platform/program.h"
#include "platform/program_starter.h"
#include "platform/url_opener.h"
#include "support/form_layout_check.h"
#include "support/qtest_registry.h"

namespace {

// Collects every warning text into a list owned by the test fixture, which outlives the program
// the service is installed in.
class RecordingMessages : public platform::MessageService {
 public:
  explicit RecordingMessages(QStringList* texts) : texts_(texts) {}
  void warn(QWidget*, const QString& text) override { texts_->push_back(text); }

 private:
  QStringList* texts_;
};

// Page numbers are 1-based: Page(1) is kPageForms[0].
QString Page(int n) { return QString::fromLatin1(userprog::kPageForms[n - 1]); }

// The expected caption and button texts for one page, the texts its labels must include, and the
// numbered callout marks.
struct ExpectedPage {
  const char* caption;
  const char* command1;
  const char* command2;
  std::vector<const char*> texts;
  std::vector<const char*> callouts;
};

// kPages is indexed by page number minus one. Each text and mark must equal some label's whole
// text on the page; neither order nor extra labels are checked.
const ExpectedPage kPages[] = {
    {"VB编程平台",  // the hint line of its caption stands on the page
     "下页",
     "退出",
     {" VB编程简易平台使用说明", "一、启动编程语音工具软件VB6.0。",
      "如果你电脑已安装VB精简版，可试点击右边图标启动。",
      "这时已进入源程序中，双击工程窗体，就能看到源程序。", "点击左图查看编程平台的详细说明。",
      "   四、点击“存盘计算”，进入计算窗体，显示计算结果。"},
     {"①", "②", "③", "④"}},
    {"VB编程平台",  // no caption of its own: the program's subject
     "下页",
     "返回",
     {"三、修改Form1的界面，填入程序名称。 选窗体Form1，视图--对象窗口"},
     {"⑤", "⑥"}},
    {"VB编程平台",  // no caption of its own: the program's subject
     "下页",
     "上页",
     {"四、修改Form3数据管理窗口。 选窗体Form3，视图--对象窗口",
      "标签可以增加、修改和删除;文本框可以移动位置，但不能删除。可以另外增添文本框。"},
     {"⑦", "⑧"}},
    {"VB编程平台",  // no caption of its own: the program's subject
     "下页",
     "上页",
     {"五、到Form4编写程序代码。 选窗体Form4，视图--代码窗口"},
     {"⑨", "⑩"}},
    {"VB编程平台",  // no caption of its own: the program's subject
     "下页",
     "上页",
     {"六、调试程序。 选运行--启动 （或选调试）", "运行--启动程序",
      "在Form4中可增添命令按钮，编写相应的程序代码。"},
     {"⑾", "⑿"}},
    {"VB编程平台",  // no caption of its own: the program's subject
     "退出",
     "上页",
     {"七、调试通过后，进行编译，生成可执行的EXE文件。选文件--生成EXE文件。",
      "一、在主窗体（Form1)直接点击“确定”（即选择默认值），进入数据管理窗体Form3，在文本框中有几个"
      "试验数据。点击“存盘计算”，进入计算窗体。",
      "二、程序功能是求N个数据的平方和。在计算窗体屏幕显示原始数据和计算结果。按退出按钮退出。",
      "三、在Form3修改数据管理窗体结构：选择Form3后，选择“视图”--“对象窗口”。",
      "四、在Form4编写程序代码。选择Form4后，选择“视图”--“代码窗口”。                             "
      "在Private Sub Form_Load()下，有绿色字体的注释，请查看。"},
     {"⒀"}},
};

}  // namespace

class UserprogTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void pagesForwardToSixAndBackToOne();
  void returnOnPageTwoReachesPageOne();
  void exitOnPageOneEndsTheTutorial();
  void exitOnPageSixEndsTheTutorial();
  void captionsTextsAndCalloutsAreExact();
  void everyPageShowsItsPictures();
  void documentPictureOpensTheDocument();
  void missingDocumentGetsAMessage();
  void devEnvironmentFromTheSettingStartsWithNoArguments();
  void missingDevEnvironmentGetsAMessage();
  void devEnvironmentDefaultsWithoutASetting();
  void everyScreenFitsAndReadsCleanly();
  void screenshots();

 private:
  // qobject_cast gives null when existingForm returns no form or a form that is not a
  // TutorialPage.
  userprog::TutorialPage* page(int n) {
    return qobject_cast<userprog::TutorialPage*>(program_->existingForm(Page(n)));
  }
  // page(n) is dereferenced here, so the tests reach page n by clicking before they ask for its
  // buttons.
  QPushButton* button(int n, const char* name) { return page(n)->button(name); }
  // The one visible page, 0 when none or several are.
  int visiblePage() {
    // shown takes the first visible page's number and becomes -1 on any further one. With pages 2
    // and 3 visible it goes 2, then -1, and 0 is returned; with none visible it stays 0.
    int shown = 0;
    for (int n = 1; n <= userprog::kPageCount; ++n) {
      if (page(n) && page(n)->isVisible()) shown = shown ? -1 : n;
    }
    return shown < 0 ? 0 : shown;
  }
  void writeSetting(const QString& path) {
    // The settings file sits in the program's folder (the temporary folder). Its [USERPROG]
    // section's DevEnvironment key is what the tests set.
    QFile file(dir_->filePath(QString::fromLatin1(userprog::kSettingsFile)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[USERPROG]\nDevEnvironment=" + path.toUtf8() + "\n");
  }

  // dir_ and program_ are held by pointer so that init() can make fresh ones for each test, and
  // cleanup() can destroy them in order.
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<platform::Program> program_;
  platform::RecordingStarter starter_;
  platform::RecordingUrlOpener opener_;
  QStringList messages_;
  int exits_ = 0;
};

// Qt Test calls init() before each test slot. The recorders are reset by assigning empty values,
// and the message service and exit handler are set before the forms are added and page 1 is shown.
void UserprogTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  starter_ = {};
  opener_ = {};
  messages_.clear();
  exits_ = 0;
  program_ = std::make_unique<platform::Program>(QStringLiteral("USERPROG"), dir_->path());
  program_->setMessageService(std::make_unique<RecordingMessages>(&messages_));
  program_->setExitHandler([this] { ++exits_; });
  // The forms keep references to starter_ and opener_, so their clicks land in this fixture's
  // recorders.
  userprog::AddUserprogForms(*program_, starter_, opener_);
  program_->show(Page(1));
}

void UserprogTest::cleanup() {
  // The program and its forms go first, before the folder they were given is removed.
  program_.reset();
  dir_.reset();
}

// Command1 moves forward from page 1 to page 6, and Command2 moves back from 6 to 1; neither
// direction calls the exit handler.
void UserprogTest::pagesForwardToSixAndBackToOne() {
  QCOMPARE(visiblePage(), 1);
  for (int n = 1; n < 6; ++n) {
    QTest::mouseClick(button(n, userprog::kCommand1), Qt::LeftButton);
    QCOMPARE(visiblePage(), n + 1);
  }
  for (int n = 6; n > 1; --n) {
    QTest::mouseClick(button(n, userprog::kCommand2), Qt::LeftButton);
    QCOMPARE(visiblePage(), n - 1);
  }
  QCOMPARE(exits_, 0);
  // Pages are kept: the second pass reaches the same page objects.
  userprog::TutorialPage* second = page(2);
  QTest::mouseClick(button(1, userprog::kCommand1), Qt::LeftButton);
  QCOMPARE(page(2), second);
  QCOMPARE(visiblePage(), 2);
}

void UserprogTest::returnOnPageTwoReachesPageOne() {
  QTest::mouseClick(button(1, userprog::kCommand1), Qt::LeftButton);
  QCOMPARE(button(2, userprog::kCommand2)->text(), QStringLiteral("返回"));
  QTest::mouseClick(button(2, userprog::kCommand2), Qt::LeftButton);
  QCOMPARE(visiblePage(), 1);
}

// On page 1, Command2 is "退出": it calls the exit handler once and hides the page.
void UserprogTest::exitOnPageOneEndsTheTutorial() {
  QCOMPARE(button(1, userprog::kCommand2)->text(), QStringLiteral("退出"));
  QTest::mouseClick(button(1, userprog::kCommand2), Qt::LeftButton);
  QCOMPARE(exits_, 1);
  QVERIFY(!page(1)->isVisible());
}

// On page 6, Command1 is "退出", and after clicking it no page remains visible.
void UserprogTest::exitOnPageSixEndsTheTutorial() {
  for (int n = 1; n < 6; ++n) QTest::mouseClick(button(n, userprog::kCommand1), Qt::LeftButton);
  QCOMPARE(visiblePage(), 6);
  QCOMPARE(button(6, userprog::kCommand1)->text(), QStringLiteral("退出"));
  QTest::mouseClick(button(6, userprog::kCommand1), Qt::LeftButton);
  QCOMPARE(exits_, 1);
  QCOMPARE(visiblePage(), 0);
}

void UserprogTest::captionsTextsAndCalloutsAreExact() {
  for (int n = 1; n <= 6; ++n) {
    // Each page after the first is reached by clicking the previous page's Command1, so page(n) is
    // the shown page when it is read.
    if (n > 1) QTest::mouseClick(button(n - 1, userprog::kCommand1), Qt::LeftButton);
    const ExpectedPage& expected = kPages[n - 1];
    QCOMPARE(page(n)->windowTitle(), QString::fromUtf8(expected.caption));
    QCOMPARE(button(n, userprog::kCommand1)->text(), QString::fromUtf8(expected.command1));
    QCOMPARE(button(n, userprog::kCommand2)->text(), QString::fromUtf8(expected.command2));
    QStringList labels;
    // Labels with empty text, such as labels holding only a picture, are left out of the collected
    // texts.
    for (const QLabel* label : page(n)->findChildren<QLabel*>()) {
      if (!label->text().isEmpty()) labels << label->text();
    }
    for (const char* text : expected.texts) {
      QVERIFY2(labels.contains(QString::fromUtf8(text)), text);
    }
    for (const char* mark : expected.callouts) {
      QVERIFY2(labels.contains(QString::fromUtf8(mark)), mark);
    }
  }
}

void UserprogTest::everyPageShowsItsPictures() {
  for (int n = 1; n <= 6; ++n) {
    if (n > 1) QTest::mouseClick(button(n - 1, userprog::kCommand1), Qt::LeftButton);
    const auto pictures = page(n)->findChildren<platform::ClickPicture*>();
    // Each page must have at least two clickable pictures, each with a loaded pixmap that is
    // exactly the widget's size.
    QVERIFY(pictures.size() >= 2);
    for (const platform::ClickPicture* picture : pictures) {
      const QImage image = picture->pixmap().toImage();
      QVERIFY2(!image.isNull(), qPrintable(picture->objectName()));
      QCOMPARE(image.size(), picture->size());
      // A picture with content has many colours, not one flat fill.
      QSet<QRgb> colours;
      // Every third pixel in each direction is sampled; more than 3 distinct colours rules out a
      // flat fill.
      for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
      QVERIFY2(colours.size() > 3, qPrintable(picture->objectName()));
    }
  }
}

void UserprogTest::documentPictureOpensTheDocument() {
  // The document is written into the program's folder, which is where the click looks for it.
  const QString path = dir_->filePath(QString::fromLatin1(userprog::kDocumentFile));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("<html></html>");
  file.close();
  QTest::mouseClick(page(1)->picture(userprog::kDocumentPicture), Qt::LeftButton);
  // A left click opens the document once, as a local file URL, with no message and no program
  // start.
  QCOMPARE(opener_.opened.size(), size_t(1));
  QCOMPARE(opener_.opened[0], QUrl::fromLocalFile(path));
  QVERIFY(messages_.isEmpty());
  QVERIFY(starter_.starts.empty());
  // A right-button click is no click.
  QTest::mouseClick(page(1)->picture(userprog::kDocumentPicture), Qt::RightButton);
  QCOMPARE(opener_.opened.size(), size_t(1));
  // With no program to open it, the message says that, and names the document.
  opener_.result = false;
  QTest::mouseClick(page(1)->picture(userprog::kDocumentPicture), Qt::LeftButton);
  QCOMPARE(opener_.opened.size(), size_t(2));
  QCOMPARE(messages_.size(), 1);
  QVERIFY2(messages_[0].contains(QStringLiteral("没有能打开编程平台的说明文档的程序")),
           qPrintable(messages_[0]));
  QVERIFY(messages_[0].contains(path));
  QVERIFY(!messages_[0].contains(QStringLiteral("没有找到")));
}

void UserprogTest::missingDocumentGetsAMessage() {
  // With no document file, the opener is never called, one message names the file, and page 1
  // stays shown.
  QTest::mouseClick(page(1)->picture(userprog::kDocumentPicture), Qt::LeftButton);
  QVERIFY(opener_.opened.empty());
  QCOMPARE(messages_.size(), 1);
  QVERIFY(messages_[0].contains(QLatin1String(userprog::kDocumentFile)));
  QCOMPARE(visiblePage(), 1);
}

void UserprogTest::devEnvironmentFromTheSettingStartsWithNoArguments() {
  // A path with a blank and Chinese in it goes through whole, as one program path.
  const QString ide = dir_->filePath(QStringLiteral("开发 环境"));
  QFile file(ide);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("#!/bin/sh\n");
  file.close();
  file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
  writeSetting(ide);
  platform::ClickPicture* icon = page(1)->picture(userprog::kDevEnvPicture);
  QTest::mouseClick(icon, Qt::LeftButton);
  QTest::mouseClick(icon, Qt::LeftButton);
  // Each click starts the program again, with the setting's exact path and no arguments.
  QCOMPARE(starter_.starts.size(), size_t(2));  // two clicks, two starts
  for (const auto& start : starter_.starts) {
    QCOMPARE(start.program, ide);
    QVERIFY(start.arguments.isEmpty());
  }
  QVERIFY(messages_.isEmpty());
}

void UserprogTest::missingDevEnvironmentGetsAMessage() {
  // When the setting names a file that does not exist, nothing is started, and the one message
  // names both that path and the settings file.
  writeSetting(dir_->filePath(QStringLiteral("no-such-ide")));
  QTest::mouseClick(page(1)->picture(userprog::kDevEnvPicture), Qt::LeftButton);
  QVERIFY(starter_.starts.empty());
  QCOMPARE(messages_.size(), 1);
  QVERIFY(messages_[0].contains(QLatin1String("no-such-ide")));
  QVERIFY(messages_[0].contains(QLatin1String(userprog::kSettingsFile)));
  QCOMPARE(visiblePage(), 1);
}

void UserprogTest::devEnvironmentDefaultsWithoutASetting() {
  // With no settings file, and with a value of blanks only, DevEnvironmentPath gives the default.
  QCOMPARE(userprog::DevEnvironmentPath(dir_->path()),
           QString::fromLatin1(userprog::kDefaultDevEnvironment));
  writeSetting(QStringLiteral("   "));
  QCOMPARE(userprog::DevEnvironmentPath(dir_->path()),
           QString::fromLatin1(userprog::kDefaultDevEnvironment));
}

// Every screen fits 1280 x 800 and 1024 x 768 (scrolling where it is larger) with its
// buttons in reach, and its texts lie inside their controls without touching.
void UserprogTest::everyScreenFitsAndReadsCleanly() {
  // ProgramLayoutProblems returns one text per problem; an empty list means every screen passed,
  // and the texts are joined into the failure message.
  const QStringList problems = layouttest::ProgramLayoutProblems(*program_);
  QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void UserprogTest::screenshots() {
  const QByteArray dirName = qgetenv("ORC_SCREENSHOT_DIR");
  // The slot is skipped unless ORC_SCREENSHOT_DIR is set; it then saves USERPROG_Form1.png to
  // USERPROG_Form6.png, reaching each page by clicking.
  if (dirName.isEmpty()) QSKIP("set ORC_SCREENSHOT_DIR to save the pages");
  QDir().mkpath(QString::fromLocal8Bit(dirName));
  for (int n = 1; n <= 6; ++n) {
    if (n > 1) QTest::mouseClick(button(n - 1, userprog::kCommand1), Qt::LeftButton);
    const QString file = QDir(QString::fromLocal8Bit(dirName))
                             .filePath(QStringLiteral("USERPROG_Form%1.png").arg(n));
    QVERIFY(page(n)->grab().save(file));
  }
}

// Registers the class with the suite's Qt Test registry so that its slots run with the other Qt
// tests.
ORC_QTEST_REGISTER(UserprogTest)
#include "userprog_qtest.moc"
