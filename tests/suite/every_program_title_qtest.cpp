// What every program of programs.manifest tells a student about its slot file, checked on each
// entry screen of each program:
// - a title (the box the screen declares as its title, "标题", "题目", "项目名称") longer than
//   its record has room for, in letters and in Chinese characters, is refused when saved:
//   in red beside the box, which is framed and keeps the cursor, saying how many Chinese
//   characters or letters it may hold and how many are over, and nothing is written; the room
//   said is the room the file really has (a title one letter longer does not fit its record);
//   a title that just fits saves and loads back the same;
// - a damaged data file is said by the entry screen and by every results page in a student's
//   words: the file and that it is damaged, never a record number or a field's inner name.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <string>
#include <vector>

#include "core/box_limits.h"
#include "core/program_manifest.h"
#include "every_program_fixture.h"
#include "results_pages.h"
#include "support/limit_refusal_check.h"
#include "support/qtest_registry.h"

namespace {

using namespace everyprogram;

// Whether a message names the file's inner parts: a record or a field's internal name. The
// file's own path, which a message may quote, is left out: its temporary folder's random name
// can hold any letters.
bool NamesInternals(QString text, const QString& path) {
  text.remove(path);
  return text.contains(QStringLiteral("记录")) || text.contains(QStringLiteral("sy"));
}

// The button that saves `entry`'s boxes: a solve button, else a button of the screen's own
// that saves ("存盘…") or computes ("计算").
QString SavingButton(shell::EntryScreen* entry) {
  QString saving, computing;
  for (QPushButton* b : entry->findChildren<QPushButton*>()) {
    const shell::ButtonSpec* spec = entry->buttonSpec(b->objectName());
    if (!spec || !b->isVisible()) continue;
    if (spec->action == shell::ButtonSpec::Action::kSolve) return spec->name;
    if (spec->action != shell::ButtonSpec::Action::kCustom) continue;
    if (saving.isEmpty() && spec->caption.contains(QStringLiteral("存盘"))) saving = spec->name;
    if (computing.isEmpty() && spec->caption.contains(QStringLiteral("计算")))
      computing = spec->name;
  }
  return saving.isEmpty() ? computing : saving;
}

// How the records of the slot file at `path` hold `text` (ASCII): for the first record that
// holds it in a field, the fields that hold it and the bytes the record leaves unused, read
// from the bytes themselves (five counts of two bytes, little-endian, each before its text).
struct HeldIn {
  int fields = 0;
  int unused = -1;
};
HeldIn HoldingRecord(const QString& path, const QByteArray& text) {
  const QByteArray bytes = limitcheck::FileBytes(path);
  for (qsizetype at = 0; at + 128 <= bytes.size(); at += 128) {
    HeldIn held;
    qsizetype pos = at;
    for (int f = 0; f < 5; ++f) {
      const int count = static_cast<uint8_t>(bytes[pos]) | static_cast<uint8_t>(bytes[pos + 1])
                                                               << 8;
      pos += 2;
      if (pos + count > at + 128) break;
      if (bytes.mid(pos, count) == text) ++held.fields;
      pos += count;
    }
    if (held.fields > 0) {
      held.unused = static_cast<int>(at + 128 - pos);
      return held;
    }
  }
  return {};
}

}  // namespace

class TitleRoom : public QObject, EveryProgramFixture {
  Q_OBJECT

  // The longest title of letters that a save of `entry` writes, found by saving; -1 when not
  // even an empty one saves.
  static int LongestSaved(shell::EntryScreen* entry, QLineEdit* title) {
    title->setText(QString());
    if (!entry->save()) return -1;
    int lo = 0, hi = 2 * core::kRecordBytes;
    while (lo < hi) {
      const int mid = (lo + hi + 1) / 2;
      title->setText(QString(mid, QLatin1Char('x')));
      if (entry->save()) {
        lo = mid;
      } else {
        hi = mid - 1;
      }
    }
    return lo;
  }

  // The title of entry screen `formName` refused when too long, and kept when it just fits.
  void checkTitleOn(const QString& formName) {
    program_->setChoice({shell::kModeModify, 5, "5"});
    platform::Form* form = program_->show(formName);
    QCoreApplication::processEvents();
    auto* entry = program_->entryScreen(formName);
    QVERIFY(entry && form && form->isVisible());
    QLineEdit* title = entry->titleBox();
    if (!title) return;
    const QString button = SavingButton(entry);
    QVERIFY2(!button.isEmpty(), qPrintable(formName + QStringLiteral(": no button saves")));
    QVERIFY(entry->file());
    const QString path = QString::fromStdString(entry->file()->path().string());
    const QString where = formName + QLatin1Char(' ') + entry->titleSaid();
    // The button, or where the file holds no problem its limits take (a screen that ships no
    // example), the save the button ends in.
    const shell::ButtonSpec* spec = entry->buttonSpec(button);
    const bool takesStored =
        !spec || spec->limits.empty() || !core::CheckBoxes(spec->limits, entry->limitCells());
    const std::function<void()> press = [entry, button, takesStored] {
      if (takesStored) {
        shelltest::Click(entry, button);
      } else {
        entry->save();
      }
    };

    // The room, from the file: a title of `room` letters is written, and its record has no room
    // left for one letter more in each field that holds it.
    const int room = LongestSaved(entry, title);
    QVERIFY2(room > 0, qPrintable(where + QStringLiteral(": no title saves")));
    const HeldIn held = HoldingRecord(path, QByteArray(room, 'x'));
    QVERIFY2(held.fields > 0, qPrintable(where + QStringLiteral(": the title is not in the file")));
    QVERIFY2(held.unused < held.fields,
             qPrintable(where + QStringLiteral(": %1 letters saved, %2 bytes of its record unused")
                                    .arg(room)
                                    .arg(held.unused)));

    // Too long, in letters and in Chinese characters: refused beside the box, framed, nothing
    // written, said in characters.
    const QString said = entry->titleSaid() +
                         QStringLiteral("最多可写 %1 个汉字或 %2 个字母、数字（现在多出 %3 个字）");
    const QString letters(2 * core::kRecordBytes, QLatin1Char('t'));
    const QString chinese(core::kRecordBytes / 2, QChar(0x9898));  // 题, two bytes each
    limitcheck::ExpectRefusedBesideItsBox(entry, press, nullptr, path, title, letters,
                                          said.arg(room / 2).arg(room).arg(letters.size() - room));
    if (QTest::currentTestFailed()) return;
    limitcheck::ExpectRefusedBesideItsBox(
        entry, press, nullptr, path, title, chinese,
        said.arg(room / 2).arg(room).arg(chinese.size() - room / 2));
    if (QTest::currentTestFailed()) return;
    QVERIFY(recorded_.messages.isEmpty());

    // Just fitting: saved by the button, and loaded back the same.
    const QString fits = QString(room / 2, QChar(0x9898)) + QString(room % 2, QLatin1Char('t'));
    shelltest::Type(title, fits);
    press();
    QCoreApplication::processEvents();
    QVERIFY2(!entry->isVisible() || !entry->limitMessage()->isVisible(),
             qPrintable(where + QStringLiteral(": ") + entry->limitMessage()->text()));
    QVERIFY(recorded_.messages.isEmpty());
    title->setText(QStringLiteral("?"));
    entry->reload();
    QCOMPARE(title->text(), fits);
  }

  // Entry screen `formName` on its slot file with record 1 damaged: the message it gives, and
  // the red lines of every page of the program on that file.
  void checkDamagedOn(const core::manifest::Program& program, const QString& formName) {
    program_->setChoice({shell::kModeModify, 5, "5"});
    auto* entry = program_->entryScreen(formName);
    QVERIFY(entry);
    // The screen's file, as it opens it, then damaged: record 1's first count runs past it.
    program_->show(formName);
    QCoreApplication::processEvents();
    QVERIFY(entry->file());
    const std::string path = entry->file()->path().string();
    {
      QFile file(QString::fromStdString(path));
      QVERIFY(file.open(QIODevice::ReadWrite));
      if (file.size() < 128) QVERIFY(file.resize(128));
      QVERIFY(file.write(QByteArray("\xFF\xFF", 2)) == 2);
    }
    recorded_.messages.clear();
    entry->reload();
    QCOMPARE(recorded_.messages.size(), 1);
    const QString said = recorded_.messages.front();
    const QString name = QString::fromStdString(entry->file()->path().filename().string());
    QVERIFY2(said.contains(name) && said.contains(QStringLiteral("已损坏")), qPrintable(said));
    QVERIFY2(!NamesInternals(said, QString::fromStdString(path)), qPrintable(said));
    // The results pages say it in red, in the same words.
    QStringList red;
    for (const report_dump::ListedProgram& listed : report_dump::ListedPrograms()) {
      if (listed.name != program.name) continue;
      for (const std::string& line :
           limitcheck::RedLinesOfPages(listed.pages(), QString::fromStdString(path)))
        red << QString::fromStdString(line);
    }
    QVERIFY2(red.filter(QStringLiteral("已损坏")).size() > 0 && red.filter(name).size() > 0,
             qPrintable(red.join(QLatin1Char('\n'))));
    for (const QString& line : red)
      QVERIFY2(!NamesInternals(line, QString::fromStdString(path)), qPrintable(line));
  }

  // `check` on each entry screen of program `name` that `wanted` accepts, the program started
  // afresh on its data for each (a button that saves may also end it: "存盘退出"); false when
  // a check failed.
  bool onEachEntryScreen(
      const QString& name, const std::function<bool(shell::EntryScreen*)>& wanted,
      const std::function<void(const core::manifest::Program&, const QString&)>& check) {
    const core::manifest::Program* program = core::manifest::FindProgram(name.toStdString());
    if (!program) return false;
    startProgram(name);
    const QStringList formNames = program_->formNames();
    for (const QString& formName : formNames) {
      stopProgram();
      startProgram(name);
      storeData(*program);
      auto* entry = program_->entryScreen(formName);
      if (!entry || !wanted(entry)) continue;
      check(*program, formName);
      if (QTest::currentTestFailed()) {
        qWarning("on %s", qPrintable(formName));
        return false;
      }
    }
    return true;
  }

  // The program's kind: an edition keeps its data in a workbook, not in a slot file.
  static bool IsEdition(const QString& name) {
    const core::manifest::Program* program = core::manifest::FindProgram(name.toStdString());
    return program && program->kind == core::manifest::ProgramKind::kEdition;
  }

 private slots:
  void cleanup() { stopProgram(); }

  void aTitleTooLongForItsRecordIsRefusedInItsBox_data() { programRows(); }
  void aTitleTooLongForItsRecordIsRefusedInItsBox() {
    QFETCH(QString, name);
    if (IsEdition(name)) QSKIP("an edition has no slot file");
    int titles = 0;
    const auto hasTitle = [&titles](shell::EntryScreen* entry) {
      titles += entry->titleBox() != nullptr;
      return entry->titleBox() != nullptr;
    };
    if (!onEachEntryScreen(name, hasTitle,
                           [this](const auto&, const QString& form) { checkTitleOn(form); }))
      return;
    if (titles == 0) QSKIP("the program has no title box");
  }

  void aDamagedFileIsSaidInAStudentsWords_data() { programRows(); }
  void aDamagedFileIsSaidInAStudentsWords() {
    QFETCH(QString, name);
    if (IsEdition(name)) QSKIP("an edition has no slot file");
    onEachEntryScreen(
        name, [](shell::EntryScreen*) { return true; },
        [this](const core::manifest::Program& program, const QString& form) {
          checkDamagedOn(program, form);
        });
  }
};

ORC_QTEST_REGISTER(TitleRoom)
#include "every_program_title_qtest.moc"
