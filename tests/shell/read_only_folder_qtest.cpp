// A program folder that refuses writing (read-only media, a suite installed for every
// user), with DYNPROG: in load-only mode the shipped example shows and solves; in modify
// mode a save is refused with a message that says what is read-only, everything typed stays
// on the entry screen, and the file keeps its bytes. The permissions bind even for root
// (support/read_only_support.h); each test first checks that writing really is refused.
#include <QDir>
#include <QFile>
#include <fstream>

#include "core/slot_description.h"
#include "core/slot_file.h"
#include "dp/dynprog/dynprog_screens.h"
#include "support/qtest_registry.h"
#include "support/read_only_support.h"
#include "support/screens_test_support.h"

using namespace screenstest;
namespace ui = dp::dynprog_ui;

namespace {

// The example the suite ships as DYNPROG's slot 5.
std::vector<std::pair<int, core::Record>> ShippedExample() {
  std::ifstream in(std::string(ORC_TEST_DATA_DIR) + "/../../src/dp/dynprog/data/DT5.txt");
  std::vector<std::pair<int, core::Record>> records;
  const auto error = core::ParseSlotDescription(in, records);
  if (error) qFatal("shipped example: line %d: %s", error->line, error->message.c_str());
  return records;
}

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class ReadOnlyFolderTest : public QObject, public ProgramScreensTest {
  Q_OBJECT

 private slots:
  void init() {
    start({QStringLiteral("DYNPROG"), QStringLiteral("DT"), ui::AddDynprogScreens, ui::kMainScreen,
           ui::kEntryScreen, ui::kResultsScreen, ui::kOkButton, ui::kSolveButton});
    storeRecords(5, ShippedExample());
  }

  void cleanup() { stop(); }

  void loadModeShowsTheShippedExample() {
    const QByteArray before = FileBytes(slotPath(5));
    readonly_test::ReadOnly file(slotPath(5).toStdString());
    readonly_test::ReadOnly folder(dir_->path().toStdString());
    readonly_test::PermissionsBind bind;
    QVERIFY2(readonly_test::WritingRefused(slotPath(5).toStdString()),
             "the read-only setting does not bind here");

    shell::EntryScreen* e = openEntry({2});  // 调用磁盘数据, slot 5
    QVERIFY(e);
    QCOMPARE(program_->dataMode(), 2);
    QVERIFY2(recorded_.messages.isEmpty(), qPrintable(recorded_.messages.join('\n')));
    QCOMPARE(e->box(139)->text(), QStringLiteral("3"));
    QCOMPARE(e->box(23)->text(), QStringLiteral("9"));
    shell::ResultsScreen* r = solve(e);
    QVERIFY(r && r->isVisible());
    QVERIFY2(r->reportText().contains(QStringLiteral("目标函数最大值： 22")),
             qPrintable(r->reportText()));
    QVERIFY(redLines(r).isEmpty());
    QVERIFY(recorded_.messages.isEmpty());
    QCOMPARE(FileBytes(slotPath(5)), before);
  }

  void aRefusedSaveSaysSoAndKeepsWhatWasTyped() {
    const QByteArray before = FileBytes(slotPath(5));
    readonly_test::ReadOnly file(slotPath(5).toStdString());
    readonly_test::ReadOnly folder(dir_->path().toStdString());
    readonly_test::PermissionsBind bind;
    QVERIFY(readonly_test::WritingRefused(slotPath(5).toStdString()));

    shell::EntryScreen* e = openEntry({});  // modify mode, slot 5
    QVERIFY(e);
    QVERIFY(recorded_.messages.isEmpty());  // opening to read needs no write access
    Type(e->box(23), "1");
    Type(e->box(141), "改过的题目");
    Click(e, ui::kSolveButton);
    QCOMPARE(recorded_.messages.size(), 1);
    QVERIFY2(recorded_.messages[0].contains(QStringLiteral("只读")),
             qPrintable(recorded_.messages[0]));
    QVERIFY(recorded_.messages[0].contains(QStringLiteral("没有写入")));
    QVERIFY(e->isVisible());
    QCOMPARE(e->box(23)->text(), QStringLiteral("1"));
    QCOMPARE(e->box(141)->text(), QStringLiteral("改过的题目"));
    QVERIFY(!program_->existingForm(ui::kResultsScreen));
    QCOMPARE(FileBytes(slotPath(5)), before);
  }
};

ORC_QTEST_REGISTER(ReadOnlyFolderTest)
#include "read_only_folder_qtest.moc"
