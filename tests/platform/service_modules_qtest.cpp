// The Qt-backed services loaded at first use from their modules in the program folder
// (printing, speech, music): each works when its module is there, and without it (or with a
// damaged one) says which module is missing instead of crashing, and loads nothing before
// its first use.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/report.h"
#include "platform/media_player.h"
#include "platform/print_devices.h"
#include "platform/printer.h"
#include "platform/service_module.h"
#include "platform/speech.h"
#include "support/qtest_registry.h"

namespace {

// The build's program folder holds the modules; a fresh temporary folder holds none.
QStringList BuiltModules() { return {QStringLiteral(ORC_PROGRAM_DIR)}; }

core::Report TwoDocuments() {
  core::Report r;
  r.line("  题目: 例题").endDoc();
  r.line("第二份").endDoc();
  return r;
}

}  // namespace

class ServiceModulesTest : public QObject {
  Q_OBJECT
 private slots:
  void printingLoadsTheModuleAtTheFirstPrint() {
    QTemporaryDir out;
    platform::QtPrinterService printer(out.path(), QStringLiteral("DYNPROG"), BuiltModules());
    printer.setAlwaysPdf(true);
    const platform::PrintResult result = printer.print(TwoDocuments());
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.destinations.size(), 2);
    for (const QString& path : result.destinations) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.read(4), QByteArray("%PDF"));
    }
  }

  void withoutThePrintModuleNothingIsPrintedAndTheMessageNamesIt() {
    QTemporaryDir empty;
    platform::QtPrinterService printer(empty.path(), QStringLiteral("DYNPROG"), {empty.path()});
    printer.setAlwaysPdf(true);
    for (int attempt = 0; attempt < 2; ++attempt) {  // a second print fails the same way
      const platform::PrintResult result = printer.print(TwoDocuments());
      QVERIFY(!result.ok);
      QVERIFY(result.destinations.isEmpty());
      QVERIFY2(result.error.contains(QLatin1String(platform::kPrintModule)),
               qPrintable(result.error));
      QVERIFY(platform::PrintResultText(result).startsWith(QStringLiteral("打印副本未送出：")));
    }
    QVERIFY(QDir(empty.path()).entryList(QDir::Files).isEmpty());  // no PDF written
  }

  void speechLoadsItsModuleAtTheFirstSayOnly() {
    if (!QFile::exists(QStringLiteral(ORC_PROGRAM_DIR "/") + platform::kSpeechModule)) {
      QSKIP("Qt TextToSpeech is not installed, so there is no speech module");
    }
    platform::QtSpeechService speech(BuiltModules());
    QVERIFY(!speech.moduleLoaded());
    speech.say(QStringLiteral("你好"));  // queued; never waits, with or without an engine
    QVERIFY(speech.moduleLoaded());
    QVERIFY2(speech.problem().isEmpty(), qPrintable(speech.problem()));
    speech.say(QStringLiteral("再见"));
  }

  void withoutTheSpeechModuleSpeechIsSilentAndSaysWhy() {
    QTemporaryDir empty;
    platform::QtSpeechService speech({empty.path()});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("orc_speech_module")));
    speech.say(QStringLiteral("你好"));
    speech.say(QStringLiteral("再见"));  // written once, not at every say
    QVERIFY(!speech.moduleLoaded());
    QVERIFY(speech.problem().contains(QLatin1String(platform::kSpeechModule)));
  }

  void musicLoadsItsModuleAtTheFirstQuestion() {
    if (!QFile::exists(QStringLiteral(ORC_PROGRAM_DIR "/") + platform::kMediaModule)) {
      QSKIP("Qt Multimedia is not installed, so there is no media module");
    }
    platform::QtMediaService media(BuiltModules());
    QVERIFY(!media.moduleLoaded());
    const bool audio = media.audioAvailable();
    QVERIFY(media.moduleLoaded());
    QVERIFY2(media.problem().isEmpty(), qPrintable(media.problem()));
    std::unique_ptr<platform::MediaPlayer> player = media.createPlayer();
    QCOMPARE(player != nullptr, audio);
    if (!player) {
      QCOMPARE(media.noAudioText(), platform::FakeMediaService().noAudioText());
      return;
    }
    int changes = 0;
    player->onStateChanged([&] { ++changes; });
    player->setVolume(30);
    QCOMPARE(player->volume(), 30);
    QCOMPARE(player->state(), platform::MediaPlayer::State::kStopped);
  }

  void withoutTheMediaModuleThereIsNoPlayerAndTheTextNamesIt() {
    QTemporaryDir empty;
    platform::QtMediaService media({empty.path()});
    QVERIFY(!media.audioAvailable());
    QVERIFY(media.createPlayer() == nullptr);
    QVERIFY(!media.moduleLoaded());
    QVERIFY(media.noAudioText().contains(QLatin1String(platform::kMediaModule)));
  }

  // A file of the module's name that is no library, and a library without the factory.
  void aDamagedModuleIsReportedNotLoaded() {
    QTemporaryDir dir;
    QFile junk(dir.filePath(QString::fromLatin1(platform::kPrintModule)));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a shared library");
    junk.close();
    platform::ServiceModule damaged(QString::fromLatin1(platform::kPrintModule), {dir.path()});
    QVERIFY(damaged.factory<platform::PrintFactory>(platform::kPrintFactory) == nullptr);
    QVERIFY(damaged.problem().startsWith(QStringLiteral("无法加载模块")));
    QVERIFY(!damaged.loaded());

    // The print module has no speech factory.
    platform::ServiceModule wrong(QString::fromLatin1(platform::kPrintModule), BuiltModules());
    QVERIFY(wrong.factory<platform::SpeechFactory>(platform::kSpeechFactory) == nullptr);
    QVERIFY(wrong.problem().contains(QLatin1String(platform::kSpeechFactory)));
    QVERIFY(wrong.factory<platform::PrintFactory>(platform::kPrintFactory) != nullptr);
  }

  // The first folder that holds the module wins; folders without it are passed over.
  void theModuleIsLookedForInEachFolderInTurn() {
    QTemporaryDir empty;
    platform::ServiceModule module(QString::fromLatin1(platform::kPrintModule),
                                   {empty.path(), QStringLiteral(ORC_PROGRAM_DIR)});
    QVERIFY(module.factory<platform::PrintFactory>(platform::kPrintFactory) != nullptr);
    QVERIFY(module.problem().isEmpty());
  }

  // A program looks in its own folder first, then only in folders added on purpose (the test
  // main adds the build's program folder); each folder once.
  void defaultFoldersAreTheProgramsOwnThenTheAddedOnes() {
    QTemporaryDir added;
    platform::ServiceModule::AlsoSearch(added.path());
    platform::ServiceModule::AlsoSearch(added.path());
    const QStringList folders = platform::ServiceModule::DefaultFolders();
    QCOMPARE(folders.first(), QCoreApplication::applicationDirPath());
    QCOMPARE(folders.count(added.path()), 1);
    QVERIFY(folders.contains(QStringLiteral(ORC_PROGRAM_DIR)));
  }
};

ORC_QTEST_REGISTER(ServiceModulesTest)
#include "service_modules_qtest.moc"
