// The screens of every program of programs.manifest in the states a student brings them to,
// each at 1280 x 800 and at 1024 x 768, checked by statecheck::StateProblems (texts inside
// their controls and the window, nothing over a box or a button, readable colours, scroll
// thumbs where their views are, and on a results screen its report: no text on text, on its
// canvas, drawings inside their frames):
// - RefusedEntryScreens: every entry screen refusing one box: its first button with declared
//   limits pressed with the first box of each row of the table in turn, then the last box of
//   the table's last row, holding a number far beyond any limit, on the program's largest problem
//   (or its shipped example); the refusal's note stands whole beside its box and clear of it. An
//   edition's start screen refusing its workbook with the sheet's last number typed as letters.
// - LargestProblemResults: the results screen of every largest problem the manifest lists
//   (each count at the top of its declared limit), as its solve shows it and after each of
//   its buttons that add to its report; its report is drawn at the same size on both screens
//   (a form drawn smaller on the smaller screen scrolls its report instead).
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"
#include "core/program_manifest.h"
#include "every_program_fixture.h"
#include "spreadsheet/edition_screens/edition_screens.h"
#include "support/limit_refusal_check.h"
#include "support/qtest_registry.h"
#include "support/screen_state_check.h"

namespace {

using namespace everyprogram;
using core::manifest::ExampleKind;

// The problems found at `where` (a screen size, a screen), each said with its place.
QStringList At(const QString& where, const QStringList& problems) {
  QStringList said;
  for (const QString& problem : problems) said << where + QStringLiteral(": ") + problem;
  return said;
}

// The description's text with its last number (outside comments) made letters: a workbook the
// edition refuses, naming that cell.
QByteArray WithLastNumberAsLetters(const QByteArray& description) {
  QList<QByteArray> lines = description.split('\n');
  static const QRegularExpression number(QStringLiteral("(^|[|:]\\s*)(-?[0-9]+(\\.[0-9]+)?)\\s*$"));
  for (qsizetype i = lines.size() - 1; i >= 0; --i) {
    QString line = QString::fromUtf8(lines[i]);
    if (line.startsWith(QLatin1Char('#'))) continue;
    // The line's cells from the right: the last that is a number.
    const QStringList cells = line.split(QLatin1Char('|'));
    for (qsizetype c = cells.size() - 1; c >= 0; --c) {
      QString cell = cells[c];
      const qsizetype colon = c == 0 ? cell.indexOf(QLatin1Char(':')) : -1;
      const QString value = (colon >= 0 ? cell.mid(colon + 1) : cell).trimmed();
      bool ok = false;
      value.toDouble(&ok);
      if (!ok || value.isEmpty()) continue;
      QStringList changed = cells;
      changed[c] = (colon >= 0 ? cell.left(colon + 1) : QString()) + QStringLiteral(" x1 ");
      lines[i] = changed.join(QLatin1Char('|')).toUtf8();
      return lines.join('\n');
    }
  }
  return description;
}

QByteArray ReadSource(std::string_view path) {
  QFile file(QString::fromStdString((fs::path(ORC_SOURCE_DIR) / path).string()));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The workbook file of an edition's example: its shipped name, or the description's stem.
QString WorkbookFile(const core::manifest::Example& example) {
  if (!example.shippedFile.empty()) return QString::fromUtf8(example.shippedFile);
  return QString::fromStdString(fs::path(example.description).stem().string()) +
         QStringLiteral(".XLS");
}

// Whether `text` says that a box is refused (the words of core::BoxFaultMessage).
bool SaysRefusal(const QString& text) {
  for (const char* words : {"必须是", "未填写", "超出范围"}) {
    if (text.contains(QString::fromUtf8(words))) return true;
  }
  return false;
}

// An edition's solve by the example's walk: its first screen (the walk's OK pressed there
// where it names one), then the solve button on the screen shown.
void SolveEdition(shell::ShellProgram& program, const QString& first,
                  const core::manifest::Example& example) {
  program.show(first);
  QCoreApplication::processEvents();
  if (const QString ok = WalkName(example.walk.okButton, QString()); !ok.isEmpty()) {
    shelltest::Click(program.form(first), ok);
    QCoreApplication::processEvents();
  }
  if (auto* shown = ShownForm<shell::ShellScreen>(program)) {
    shelltest::Click(shown, WalkName(example.walk.solveButton, spreadsheet::ui::kSolveButton));
    QCoreApplication::processEvents();
  }
}

}  // namespace

class RefusedEntryScreens : public QObject, EveryProgramFixture {
  Q_OBJECT

  QString sizeName_;  // the screen the program is on now

  // What a press refused: the box its note is about, or the label of the screen's own that
  // says the refusal (naming no box); or nothing.
  struct Refusal {
    bool shown = false;
    QLineEdit* box = nullptr;
    QLabel* label = nullptr;
  };

  // Presses `button` on `entry`: what it refuses (its note, or a red label of the screen's own
  // that the press filled); where it refuses nothing, the entry screen is shown again.
  Refusal press(shell::EntryScreen* entry, const QString& button) {
    QHash<QLabel*, QString> before;
    for (QLabel* label : entry->findChildren<QLabel*>()) before[label] = label->text();
    shelltest::Click(entry, button);
    QCoreApplication::processEvents();
    QLabel* note = entry->limitMessage();
    if (entry->isVisible() && note && note->isVisible()) {
      return {true, qobject_cast<QLineEdit*>(entry->focusWidget()), nullptr};
    }
    for (QLabel* label : entry->findChildren<QLabel*>()) {
      const QColor ink = label->palette().color(label->foregroundRole());
      const bool red = ink.red() > 2 * ink.green() && ink.red() > 2 * ink.blue();
      if (entry->isVisible() && label->isVisible() && !label->text().isEmpty() &&
          label->text() != before.value(label) && red) {
        return {true, nullptr, label};
      }
    }
    program_->show(entry->objectName());
    QCoreApplication::processEvents();
    return {};
  }

  // The first box of each row of `button`'s limits refused in turn (the table's other boxes
  // holding what they held): where each note stands (RefusalNoteProblems), said with the box.
  QStringList refuseEachRow(shell::EntryScreen* entry, const shell::ButtonSpec& button) {
    QStringList problems;
    for (const core::BoxLimit& row : button.limits) {
      const std::vector<core::RowMember> members =
          core::RowMembers(row, button.limits, entry->limitCells());
      QLineEdit* box = members.empty() ? nullptr : entry->limitBox(members.front().box);
      if (!box || !Typable(entry, box)) continue;
      const QString kept = box->text();
      TypeFarOut(box);
      const Refusal refused = press(entry, button.name);
      if (refused.box) {
        for (const QString& p : limitcheck::RefusalNoteProblems(entry, refused.box)) {
          problems << QString::fromStdString(members.front().name) + QStringLiteral(": ") + p;
        }
      }
      shelltest::Type(box, kept);
    }
    return problems;
  }

  // Entry screen `formName` refusing one box; the problems of the screen then. The box: the
  // last box of the last row of the first table of limits a button declares; for a screen
  // whose buttons check tables of their own, the first box holding a number that a solve
  // button (or else a computing button) refuses, beside the box or in a label of its own.
  QStringList refuseOn(const QString& name, const QString& formName) {
    program_->setChoice({shell::kModeModify, 5, "5"});
    program_->show(formName);
    QCoreApplication::processEvents();
    auto* entry = program_->entryScreen(formName);
    if (!entry || !entry->isVisible()) return {};
    std::vector<const shell::ButtonSpec*> declared, solving, computing;
    for (QPushButton* b : entry->findChildren<QPushButton*>()) {
      const shell::ButtonSpec* spec = entry->buttonSpec(b->objectName());
      if (!spec || !b->isVisible()) continue;
      if (!spec->limits.empty()) {
        declared.push_back(spec);
      } else if (spec->action == shell::ButtonSpec::Action::kSolve) {
        solving.push_back(spec);
      } else if (spec->action == shell::ButtonSpec::Action::kCustom &&
                 spec->caption.contains(QStringLiteral("计算"))) {
        computing.push_back(spec);
      }
    }
    Refusal refused;
    QStringList problems;
    if (!declared.empty()) {
      const std::vector<core::BoxLimit>& limits = declared.front()->limits;
      if (!core::CheckBoxes(limits, entry->limitCells())) {
        problems << refuseEachRow(entry, *declared.front());
        for (auto row = limits.rbegin(); row != limits.rend(); ++row) {
          const std::vector<core::RowMember> members =
              core::RowMembers(*row, limits, entry->limitCells());
          if (members.empty() || !entry->limitBox(members.back().box)) continue;
          TypeFarOut(entry->limitBox(members.back().box));
          break;
        }
      }
      refused = press(entry, declared.front()->name);
    } else {
      std::vector<const shell::ButtonSpec*> buttons = solving.empty() ? computing : solving;
      if (buttons.empty()) return {};
      for (QLineEdit* box : entry->findChildren<QLineEdit*>()) {
        bool number = false;
        box->text().toDouble(&number);
        if (!number || !Typable(entry, box)) continue;
        const QString kept = box->text();
        TypeFarOut(box);
        refused = press(entry, buttons.front()->name);
        if (refused.shown) break;
        shelltest::Type(box, kept);
      }
    }
    if (!refused.shown) problems << QStringLiteral("no box could be refused");
    if (!refused.shown)
      return {formName + QStringLiteral(": ") + problems.join(QStringLiteral("; "))};
    saveScreenshot(name, entry, QStringLiteral("_refused_") + sizeName_);
    problems << statecheck::StateProblems(entry);
    if (refused.box) problems << limitcheck::RefusalNoteProblems(entry, refused.box);
    if (refused.label) problems << limitcheck::NoteCoverProblems(entry, refused.label);
    for (QString& p : problems) p = formName + QStringLiteral(": ") + p;
    return problems;
  }

  // An edition's start screen, the workbook's last number typed as letters; the problems of
  // the screen that says the refusal.
  QStringList refuseWorkbook(const QString& name, const core::manifest::Program& program) {
    const std::vector<const core::manifest::Example*> data =
        DataOf(program, ExampleKind::kWorkbook);
    if (data.empty()) return {QStringLiteral("no workbook to refuse")};
    const core::manifest::Example& example = *data.front();
    const QByteArray description = ReadSource(example.description);
    const QByteArray refused = WithLastNumberAsLetters(description);
    if (refused == description) return {QStringLiteral("no number in the workbook")};
    QFile file(filePath(WorkbookFile(example)));
    if (!file.open(QIODevice::WriteOnly) || file.write(refused) != refused.size()) {
      return {QStringLiteral("the workbook could not be stored")};
    }
    file.close();
    const QString first = ScreensOf(name)->firstScreen;
    SolveEdition(*program_, first, example);
    if (auto* results = ShownForm<shell::ResultsScreen>(*program_)) {
      if (redLines(results).isEmpty())
        return {QStringLiteral("the results screen refuses nothing")};
      saveScreenshot(name, results, QStringLiteral("_refused_") + sizeName_);
      return statecheck::StateProblems(results);
    }
    platform::Form* start = ShownForm<shell::ShellScreen>(*program_);
    auto* message = start ? start->findChild<QLabel*>(spreadsheet::ui::kMessageLabel) : nullptr;
    if (!message || !message->isVisible() || message->text().isEmpty()) {
      return {QStringLiteral("no refusal is shown")};
    }
    saveScreenshot(name, start, QStringLiteral("_refused_") + sizeName_);
    return statecheck::StateProblems(start);
  }

 private slots:
  void cleanup() { stopProgram(); }

  void eachEntryScreenRefusingOneBoxReadsCleanly_data() { programRows(); }
  void eachEntryScreenRefusingOneBoxReadsCleanly() {
    QFETCH(QString, name);
    const core::manifest::Program* program = core::manifest::FindProgram(name.toStdString());
    QVERIFY(program);
    QStringList problems;
    for (const QSize size : kScreens) {
      ScreenSize screen(size);
      sizeName_ = SizeName(size);
      startProgram(name);
      if (program->kind == core::manifest::ProgramKind::kEdition) {
        problems << At(SizeName(size), refuseWorkbook(name, *program));
      } else {
        storeData(*program);
        for (const QString& formName : program_->formNames()) {
          if (!program_->entryScreen(formName)) continue;
          problems << At(SizeName(size), refuseOn(name, formName));
          if (QTest::currentTestFailed()) return;
        }
      }
      stopProgram();
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }
};

class LargestProblemResults : public QObject, EveryProgramFixture {
  Q_OBJECT

  // The results screen the example's walk shows; nullptr when none shows.
  shell::ResultsScreen* solveLargest(const QString& name, const core::manifest::Example& example) {
    if (example.kind == ExampleKind::kWorkbook) {
      QFile file(filePath(WorkbookFile(example)));
      const QByteArray description = ReadSource(example.description);
      if (!file.open(QIODevice::WriteOnly) || file.write(description) != description.size()) {
        return nullptr;
      }
      file.close();
      SolveEdition(*program_, WalkName(example.walk.entryScreen, ScreensOf(name)->firstScreen),
                   example);
    } else {
      storeFile(QString::fromUtf8(example.shippedFile), RecordsOf(example));
      shell::EntryScreen* entry = openEntry({});
      if (!entry) return nullptr;
      shelltest::Click(entry, WalkName(example.walk.solveButton, QStringLiteral("Command1")));
    }
    QCoreApplication::processEvents();
    return ShownForm<shell::ResultsScreen>(*program_);
  }

 private slots:
  void cleanup() { stopProgram(); }

  void eachResultsScreenOnTheLargestProblemReadsCleanly_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    for (const core::manifest::Program& program : core::manifest::Programs()) {
      for (size_t i = 0; i < program.largest.size(); ++i) {
        // The program, the description and the solve button where the walk names one.
        const core::manifest::Example& largest = program.largest[i];
        std::string row =
            std::string(program.name) + "_" + fs::path(largest.description).stem().string();
        if (!largest.walk.solveButton.empty()) row += "_" + std::string(largest.walk.solveButton);
        QTest::newRow(row.c_str()) << QString::fromUtf8(program.name) << static_cast<int>(i);
      }
    }
  }
  void eachResultsScreenOnTheLargestProblemReadsCleanly() {
    QFETCH(QString, name);
    QFETCH(int, index);
    const core::manifest::Program* program = core::manifest::FindProgram(name.toStdString());
    QVERIFY(program);
    const core::manifest::Example& example = program->largest[index];
    QStringList problems;
    std::vector<double> firstHeights;  // the report's text heights on the first screen
    for (const QSize size : kScreens) {
      ScreenSize screen(size);
      startProgram(name, &example);
      shell::ResultsScreen* results = solveLargest(name, example);
      QVERIFY2(results, "the solve shows no results screen");
      const std::vector<double> heights = readingtest::DrawnTextHeights(results);
      QVERIFY2(!heights.empty(), "the report shows no text");
      if (firstHeights.empty()) firstHeights = heights;
      if (heights != firstHeights) {
        problems << QStringLiteral("%1: the report's texts are drawn %2 pixels high, on %3 %4")
                        .arg(SizeName(size), readingtest::Said(heights), SizeName(kScreens[0]),
                             readingtest::Said(firstHeights));
      }
      // The problem is admitted: no red line of its report refuses a box (a red notice may
      // stand there: "请耐心等待！").
      for (const QString& red : redLines(results)) QVERIFY2(!SaysRefusal(red), qPrintable(red));
      saveScreenshot(name, results, QStringLiteral("_largest_") + SizeName(size));
      const QString where = SizeName(size) + QLatin1Char(' ') + results->objectName();
      problems << At(where, statecheck::StateProblems(results));
      // The screen's own buttons that add to its report (a path traced, classes counted).
      for (QPushButton* button : results->findChildren<QPushButton*>()) {
        const shell::ButtonSpec* spec = results->buttonSpec(button->objectName());
        // Not the buttons that leave ("退出", "返回").
        const QString caption = button->text().remove(QLatin1Char(' '));
        if (!spec || spec->action != shell::ButtonSpec::Action::kCustom || !button->isVisible() ||
            caption == QStringLiteral("退出") || caption == QStringLiteral("返回"))
          continue;
        shelltest::Click(results, button->objectName());
        QCoreApplication::processEvents();
        if (!results->isVisible()) break;  // the button left the screen
        saveScreenshot(
            name, results,
            QStringLiteral("_largest_") + SizeName(size) + QLatin1Char('_') + button->objectName());
        problems << At(where + QStringLiteral(" after ") + button->text(),
                       statecheck::StateProblems(results));
      }
      stopProgram();
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }
};

ORC_QTEST_REGISTER(RefusedEntryScreens)
ORC_QTEST_REGISTER(LargestProblemResults)
#include "every_program_state_qtest.moc"
