#include "support/limit_walk.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/box_limits.h"
#include "core/full_width.h"
#include "core/report.h"
#include "core/slot_file.h"
#include "support/limit_refusal_check.h"
#include "support/shell_test_support.h"

namespace limitcheck {
namespace {

struct WalkCase {
  int box = 0;
  QString typed;
  bool mustFaultHere = false;  // the text itself is wrong: the fault is this box's
  std::string name;            // the box as its row names it
  bool fullWidth = false;      // typed in full-width characters: the fault says that cause
};

QString NumberText(double v) {
  if (v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(static_cast<qlonglong>(v));
  return QString::number(v, 'G', 17);
}

// `text` as a Chinese input method in full-width mode types it: "12.5" -> "１２．５".
QString FullWidth(const QString& text) {
  QString wide;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    wide += u > 0x20 && u < 0x7F ? QChar(char16_t(u + 0xFEE0)) : c;
  }
  return wide;
}

std::vector<WalkCase> CasesOf(const core::BoxLimit& row, const std::vector<core::BoxLimit>& limits,
                              const std::vector<std::string>& cells) {
  std::vector<WalkCase> cases;
  const std::vector<core::RowMember> all = core::RowMembers(row, limits, cells);
  if (all.empty()) return cases;
  std::vector<core::RowMember> places = {all.front()};
  if (all.size() > 1) places.push_back(all.back());
  const auto [lo, hi] = core::RowRange(row, limits, cells);
  for (const auto& [box, name] : places) {
    if (row.holds == core::BoxHolds::kLabel) {  // a text copied as typed, but no "NaN"
      cases.push_back({box, QStringLiteral("abc"), false, name});
      cases.push_back({box, QStringLiteral("NaN"), true, name});
      cases.push_back({box, QString(), row.blank == core::BlankBox::kRefused, name});
      cases.push_back({box, FullWidth(QStringLiteral("2020")), false, name});
      continue;
    }
    cases.push_back({box, QStringLiteral("abc"), true, name});
    cases.push_back({box, QString(), row.blank == core::BlankBox::kRefused, name});
    if (lo > -core::kBoxMagnitude) {
      cases.push_back({box, NumberText(lo), false, name});
      cases.push_back({box, NumberText(lo - 1), true, name});
    }
    if (hi < core::kBoxMagnitude) {
      cases.push_back({box, NumberText(hi), false, name});
      cases.push_back({box, NumberText(hi + 1), true, name});
    }
    if (lo <= -core::kBoxMagnitude || hi >= core::kBoxMagnitude) {
      cases.push_back({box, QStringLiteral("2E15"), true, name});
    }
    // An end of the range typed in full width: refused with that cause, whatever it reads as.
    const double held = hi < core::kBoxMagnitude ? hi : lo > -core::kBoxMagnitude ? lo : 12;
    cases.push_back({box, FullWidth(NumberText(held)), true, name, true});
  }
  return cases;
}

bool NamesAControl(const std::string& where) {
  for (const char* inner : {"Text", "Command", "Form", "Check", "Label", "Picture", "框"}) {
    if (where.find(inner) != std::string::npos) return true;
  }
  return false;
}

void PutBack(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// One case: typed into its box, pressed, and the same text through the slot file.
void WalkOne(shell::EntryScreen* entry, const QString& solveButton, const QString& slotPath,
             const std::vector<core::ResultsPage>& pages, const LimitsOf& limitsOf,
             const WalkCase& c) {
  QLineEdit* box = entry->limitBox(c.box);
  QVERIFY2(box, qPrintable(
                    QStringLiteral("box %1 of %2").arg(c.box).arg(QString::fromStdString(c.name))));
  const QString kept = box->text();
  const QByteArray before = FileBytes(slotPath);
  shelltest::Type(box, c.typed);
  if (box->text() != c.typed) {  // the box does not take this text as typed
    shelltest::Type(box, kept);
    return;
  }
  const std::vector<std::string> cells = entry->limitCells();
  const std::vector<core::BoxLimit> limits = limitsOf(cells);
  const std::optional<core::BoxFault> fault = core::CheckBoxes(limits, cells);
  if (fault) {
    const QString message = QString::fromStdString(core::BoxFaultMessage(*fault));
    QVERIFY2(!NamesAControl(fault->where), qPrintable(message));
    if (c.mustFaultHere) QVERIFY2(fault->box == c.box, qPrintable(message));
    if (c.fullWidth) QVERIFY2(fault->what == core::kFullWidthSaid, qPrintable(message));
    QLineEdit* faultBox = entry->limitBox(fault->box);
    ExpectRefusedBesideItsBox(entry, solveButton, nullptr, slotPath, faultBox, faultBox->text(),
                              message);
    if (QTest::currentTestFailed()) return;
    // The same text in the slot file: every page says the same one line.
    QVERIFY(entry->save());
    // One message: a page that says it again on a button's own line says the same words.
    for (const core::ResultsPage& page : pages) {
      const std::vector<std::string> red = RedLinesOfPages({page}, slotPath);
      QVERIFY2(!red.empty(), page.screen.data());
      for (const std::string& line : red) QCOMPARE(QString::fromStdString(line), message);
    }
  } else {
    // (A program of parts checks a part only where it is filled: blank, the box's row may
    // be gone from the table.)
    bool stillDeclared = false;
    for (const core::BoxLimit& row : limits) {
      for (const core::RowMember& member : core::RowMembers(row, limits, cells)) {
        stillDeclared = stillDeclared || member.box == c.box;
      }
    }
    QVERIFY2(!c.mustFaultHere || !stillDeclared,
             qPrintable(
                 QStringLiteral("%1 “%2” accepted").arg(QString::fromStdString(c.name), c.typed)));
    QVERIFY(entry->checkLimits(limits));
    QVERIFY(!entry->limitMessage() || !entry->limitMessage()->isVisible());
    QVERIFY(entry->save());
    // A page may still refuse the whole problem (a ratio of two boxes, say), never the box
    // on its own limit.
    for (const std::string& line : RedLinesOfPages(pages, slotPath)) {
      for (const char* own : {"必须是", "未填写", "超出范围"}) {
        QVERIFY2(line.rfind(c.name + own, 0) != 0, line.c_str());
      }
    }
  }
  PutBack(slotPath, before);
  shelltest::Type(box, kept);
}

}  // namespace

int WalkDeclaredLimits(shell::EntryScreen* entry, const QString& solveButton,
                       const QString& slotPath,
                       const std::vector<core::ResultsPage>& programPages) {
  const shell::ButtonSpec* button = entry ? entry->buttonSpec(solveButton) : nullptr;
  if (!button || button->limits.empty()) {
    [&] { QVERIFY2(false, qPrintable(solveButton + QStringLiteral(" declares no limits"))); }();
    return 0;
  }
  const std::vector<core::BoxLimit> declared = button->limits;
  return WalkDeclaredLimits(entry, solveButton, slotPath, programPages,
                            [declared](const std::vector<std::string>&) { return declared; });
}

int WalkDeclaredLimits(shell::EntryScreen* entry, const QString& solveButton,
                       const QString& slotPath, const std::vector<core::ResultsPage>& programPages,
                       const LimitsOf& limitsOf) {
  int walked = 0;
  [&] {
    QVERIFY(entry && entry->isVisible());
    const shell::ButtonSpec* button = entry->buttonSpec(solveButton);
    QVERIFY2(button, qPrintable(solveButton));
    const std::vector<std::string> cells = entry->limitCells();
    const std::vector<core::BoxLimit> limits = limitsOf(cells);
    QVERIFY2(!limits.empty(), qPrintable(solveButton));
    // The pages of the screen the button shows ("Form4", "Form4_classes").
    const std::string target = button->target.toStdString();
    std::vector<core::ResultsPage> shown;
    for (const core::ResultsPage& page : programPages) {
      if (page.screen == target || page.screen.rfind(target + "_", 0) == 0) shown.push_back(page);
    }
    QVERIFY2(!shown.empty(), target.c_str());
    const std::vector<core::ResultsPage>& pages = shown;
    // The problem on the screen passes: each case changes one box of it.
    const std::optional<core::BoxFault> start = core::CheckBoxes(limits, cells);
    QVERIFY2(!start, start ? core::BoxFaultMessage(*start).c_str() : "");
    for (const core::BoxLimit& row : limits) {
      for (const WalkCase& c : CasesOf(row, limits, cells)) {
        const QString where =
            QStringLiteral("%1 “%2”").arg(QString::fromStdString(c.name), c.typed);
        WalkOne(entry, solveButton, slotPath, pages, limitsOf, c);
        if (QTest::currentTestFailed()) {
          qWarning("limit walk failed at %s", qPrintable(where));
          return;
        }
        ++walked;
      }
    }
  }();
  return walked;
}

}  // namespace limitcheck
