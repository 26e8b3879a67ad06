// "调用磁盘数据" (data mode 2) in every program of programs.manifest: the mode computes from the
// slot file and saves nothing, so a value the file holds beyond its box's limit is refused as
// the file's, whatever the entry screen shows. On each entry screen, for each solve button
// that leads to a results screen: a box the button's table checks (or else a box holding a
// number) is saved far beyond any limit in data mode 3; then, in data mode 2, the box holds
// it as loaded, the student types the good value back over it and presses the button. The
// button's results page refuses the stored value as the file's ("数据文件中存的是…；“调用磁盘数
// 据”方式不保存修改"), never as typed, and the file is as it was; where the entry screen refused
// the box as loaded, it named the file too, in the very words of the results page (one table
// and one checker serve both).
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QtTest>
#include <span>
#include <vector>

#include "core/box_limits.h"
#include "core/program_manifest.h"
#include "every_program_fixture.h"
#include "support/limit_refusal_check.h"
#include "support/qtest_registry.h"

namespace {

using namespace everyprogram;

// The words of a refusal of `stored`, a text the data file holds, in data mode 2.
QString StoredSaid(const QString& stored) {
  return QStringLiteral("（数据文件中存的是“%1”；“调用磁盘数据”方式不保存修改）").arg(stored);
}

}  // namespace

class LoadModeRefusals : public QObject, EveryProgramFixture {
  Q_OBJECT

  // The boxes to damage for `button`: the first box of each row of its table, else every box
  // holding a number, those a student can type into.
  static std::vector<QLineEdit*> Candidates(shell::EntryScreen* entry,
                                            const shell::ButtonSpec& button) {
    std::vector<QLineEdit*> boxes;
    for (const core::BoxLimit& row : button.limits) {
      const std::vector<core::RowMember> members =
          core::RowMembers(row, button.limits, entry->limitCells());
      QLineEdit* box = members.empty() ? nullptr : entry->limitBox(members.front().box);
      if (box && Typable(entry, box)) boxes.push_back(box);
    }
    if (!button.limits.empty()) return boxes;
    for (QLineEdit* box : entry->findChildren<QLineEdit*>()) {
      bool number = false;
      box->text().toDouble(&number);
      if (number && Typable(entry, box)) boxes.push_back(box);
    }
    return boxes;
  }

  // The screens a student reaches with a data mode chosen: past a button that reads it (the
  // main screen's "确定", or one of the program's own), along every button that leads on. A screen
  // reached only by buttons that read neither mode nor slot (INTPROG0's Form6) always saves: data
  // mode 2 never reaches it.
  QSet<QString> screensInAChosenMode(const QString& first) {
    QSet<QString> chosen, seen;
    QList<std::pair<QString, bool>> next = {{first, false}};
    while (!next.isEmpty()) {
      const auto [name, read] = next.takeLast();
      const QString key = name + (read ? QStringLiteral("+") : QStringLiteral("-"));
      if (seen.contains(key)) continue;
      seen.insert(key);
      if (read) chosen.insert(name);
      auto* screen = qobject_cast<shell::ShellScreen*>(program_->form(name));
      if (!screen) continue;
      for (QPushButton* b : screen->findChildren<QPushButton*>()) {
        const shell::ButtonSpec* spec = screen->buttonSpec(b->objectName());
        if (!spec || spec->target.isEmpty() || !program_->hasForm(spec->target)) continue;
        // A button of the program's own with a target may read them as "确定" does.
        const bool reads = spec->action == shell::ButtonSpec::Action::kChoose ||
                           spec->action == shell::ButtonSpec::Action::kCustom;
        next.append({spec->target, read || reads});
      }
    }
    return chosen;
  }

  // The program's slot data for `button` of `entry`: its data (storeData), and over it the
  // example whose walk ends at that button, where one does (an assignment needs its square
  // table).
  void storeDataFor(const core::manifest::Program& program, const QString& entry,
                    const QString& button) {
    storeData(program);
    for (const std::span<const core::manifest::Example> list :
         {program.largest, program.examples}) {
      for (const core::manifest::Example& example : list) {
        if (example.kind == core::manifest::ExampleKind::kSlot &&
            QString::fromUtf8(example.walk.entryScreen) == entry &&
            QString::fromUtf8(example.walk.solveButton) == button) {
          storeFile(QString::fromUtf8(example.shippedFile), RecordsOf(example));
          return;
        }
      }
    }
  }

  // Back on `entry` alone, as "返回" leaves a student: a results screen seen later is the one a
  // press showed, never one left open by an earlier press.
  void backTo(shell::EntryScreen* entry) {
    for (const QString& name : program_->formNames()) {
      platform::Form* form = program_->existingForm(name);
      if (form && form != entry && form->isVisible()) form->hideForm();
    }
    program_->show(entry->objectName());
  }

  // Loads the entry screen's file afresh in `mode` (slot 5).
  void load(shell::EntryScreen* entry, int mode) {
    program_->setChoice({mode, 5, "5"});
    backTo(entry);
    entry->reload();
    QCoreApplication::processEvents();
  }

  // `box` saved far out in data mode 3, then loaded in data mode 2, typed back and `button`
  // pressed. The problems seen; `checked` is set when the results page refused the stored
  // text. The file and the box hold their good values again afterwards.
  QStringList damageAndSolve(shell::EntryScreen* entry, const shell::ButtonSpec& button,
                             QLineEdit* box, bool& checked) {
    QStringList problems;
    const QString where = entry->objectName() + QLatin1Char(' ') + button.caption +
                          QLatin1Char(' ') + box->objectName() + QStringLiteral(": ");
    load(entry, shell::kModeModify);
    const QString kept = box->text();
    TypeFarOut(box);
    const QString damaged = box->text();
    if (damaged == kept || !entry->save()) return {};
    const QString path =
        entry->file() ? QString::fromStdString(entry->file()->path().string()) : QString();
    const QByteArray stored = limitcheck::FileBytes(path);
    load(entry, shell::kModeLoad);
    // A box the file does not keep is no stored value.
    if (box->text() == damaged) {
      // As loaded: where the entry screen refuses it, it names the file.
      shelltest::Click(entry, button.name);
      QCoreApplication::processEvents();
      QString noteSaid;
      if (QLabel* note = entry->limitMessage(); entry->isVisible() && note && note->isVisible()) {
        noteSaid = note->text();
      }
      backTo(entry);
      // The student's edit: the good value typed back over the stored one.
      shelltest::Type(box, kept);
      shelltest::Click(entry, button.name);
      QCoreApplication::processEvents();
      shell::ResultsScreen* results = program_->resultsScreen(button.target);
      const QStringList red = results && results->isVisible() ? redLines(results) : QStringList();
      const QString quoted = QStringLiteral("“%1”").arg(damaged);
      for (const QString& line : red) {
        if (!line.contains(quoted)) continue;
        checked = true;
        if (!line.contains(StoredSaid(damaged)))
          problems << where + QStringLiteral("the results page says ") + line;
      }
      if (noteSaid.contains(quoted) && !noteSaid.contains(StoredSaid(damaged)))
        problems << where + QStringLiteral("the entry screen says ") + noteSaid;
      // One checker serves both: the entry screen and the results page say the same words.
      for (const QString& line : red) {
        if (!noteSaid.isEmpty() && line.contains(quoted) && line != noteSaid)
          problems << where + QStringLiteral("the entry screen says ") + noteSaid +
                          QStringLiteral(" but the results page says ") + line;
      }
      for (const QString& line : red) {
        if (line.contains(QStringLiteral("输入的是")))
          problems << where + QStringLiteral("typed text said: ") + line;
      }
      if (limitcheck::FileBytes(path) != stored)
        problems << where + QStringLiteral("data mode 2 changed the file");
    }
    load(entry, shell::kModeModify);
    shelltest::Type(box, kept);
    if (!entry->save()) problems << where + QStringLiteral("the good value was not saved again");
    return problems;
  }

 private slots:
  void cleanup() { stopProgram(); }

  void aStoredFaultIsSaidToComeFromTheFile_data() { programRows(); }
  void aStoredFaultIsSaidToComeFromTheFile() {
    QFETCH(QString, name);
    const core::manifest::Program* program = core::manifest::FindProgram(name.toStdString());
    QVERIFY(program);
    if (program->kind == core::manifest::ProgramKind::kEdition)
      QSKIP("an edition reads its workbook: it has no data mode");
    startProgram(name);
    storeData(*program);
    QStringList problems;
    int solves = 0, checked = 0;
    const QSet<QString> inAChosenMode = screensInAChosenMode(ScreensOf(name)->firstScreen);
    for (const QString& formName : program_->formNames()) {
      shell::EntryScreen* entry = program_->entryScreen(formName);
      if (!entry || !inAChosenMode.contains(formName)) continue;
      load(entry, shell::kModeModify);
      if (!entry->isVisible()) continue;
      for (QPushButton* b : entry->findChildren<QPushButton*>()) {
        const shell::ButtonSpec* spec = entry->buttonSpec(b->objectName());
        if (!spec || spec->action != shell::ButtonSpec::Action::kSolve || !b->isVisible() ||
            !program_->resultsScreen(spec->target))
          continue;
        ++solves;
        storeDataFor(*program, formName, b->objectName());
        load(entry, shell::kModeModify);
        bool refused = false;
        for (QLineEdit* box : Candidates(entry, *spec)) {
          problems << damageAndSolve(entry, *spec, box, refused);
          if (QTest::currentTestFailed()) return;
          if (refused) break;
        }
        checked += refused;
        if (!refused)
          problems << formName + QLatin1Char(' ') + spec->caption +
                          QStringLiteral(": no stored value reached a refusal on its results page");
      }
    }
    if (solves == 0) QSKIP("no solve button leads to a results screen");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QVERIFY(checked == solves);
  }
};

ORC_QTEST_REGISTER(LoadModeRefusals)
#include "every_program_load_mode_qtest.moc"
