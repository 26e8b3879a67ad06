// AHPEVAL0's data entry (Form3): the criteria matrix A at the upper left, B1 and B2 below it,
// B3 and B4 in the second column, B5 to B8 in the third, B9 and B10 at the lower right; the
// counts, the title and the buttons on the right.
#include <QLineEdit>
#include <algorithm>

#include "decision/ahpeval0/ahpeval0_screens.h"
#include "decision/ahpeval_entry.h"
#include "decision/ahpeval_method.h"
#include "decision/ahpeval_types.h"

namespace decision::ahpeval_ui {
namespace {

using shell::Box;
using shell::Label;

constexpr double kBoxWidth = 480, kBoxHeight = 285, kStepX = 500, kStepY = 300;
const QString kTitleBoxName = QStringLiteral("Text2_0");  // box 0, the problem's title
constexpr double kCriteriaLeft = 1000, kCriteriaTop = 1500;
constexpr double kPanelLeft = 12300, kPanelWidth = 2700;
constexpr platform::TextStyle kSmall = {"宋体", 9};

struct Place {
  double left, top;
};
// The upper-left box of B1..B10.
constexpr Place kAlternativesAt[kMaxCriteria + 1] = {
    {0, 0},       {1000, 5400}, {1000, 7500}, {3800, 5400}, {3800, 7500}, {6600, 1500},
    {6600, 3600}, {6600, 5700}, {6600, 7800}, {9400, 5700}, {9400, 7800}};

QString Heading(int k) {
  if (k == 2) return QStringLiteral("2.方案关于准则B2的比较因子");
  return QStringLiteral("%1.各方案关于准则B%1的比较因子").arg(k);
}

QLineEdit* OwnBox(shell::EntryScreen& entry, const QString& name) {
  return entry.findChild<QLineEdit*>(name);
}

int Count(shell::EntryScreen& entry, const QString& name) {
  QLineEdit* box = OwnBox(entry, name);
  return box ? AhpCountOf(box->text().toStdString()) : 0;
}

// Step 1 of the load and the colouring button: criteria boxes light yellow, alternatives
// boxes light cyan, within the counts (at most the grid's 10 and 5).
void ColourMatrices(shell::EntryScreen& entry, bool lowerOnly, bool diagonals) {
  const int nc = std::clamp(Count(entry, kCriteriaCountBox), 0, kMaxCriteria);
  const int na = std::clamp(Count(entry, kAlternativesCountBox), 0, kMaxAlternatives);
  for (int i = 1; i <= nc; ++i) {
    for (int j = 1; j <= (lowerOnly ? i : nc); ++j)
      entry.setBoxBackBgr(CriteriaBox(i, j), kCriteriaBgr);
    if (diagonals) entry.setBoxText(CriteriaBox(i, i), QStringLiteral("1"));
    entry.setBoxBackBgr(CriteriaBox(1, i), kCriteriaBgr);  // the mixed model's weight row
  }
  for (int k = 1; k <= nc; ++k) {
    for (int i = 1; i <= na; ++i) {
      for (int j = 1; j <= (lowerOnly ? i : na); ++j)
        entry.setBoxBackBgr(AlternativesBox(k, i, j), kAlternativesBgr);
      if (diagonals) entry.setBoxText(AlternativesBox(k, i, i), QStringLiteral("1"));
    }
  }
}

AhpInput ReadEntry(shell::EntryScreen& entry) {
  AhpInput input;
  if (QLineEdit* b = OwnBox(entry, kCriteriaCountBox)) input.criteria = b->text().toStdString();
  if (QLineEdit* b = OwnBox(entry, kAlternativesCountBox))
    input.alternatives = b->text().toStdString();
  for (int k = 0; k <= kAhpBoxes; ++k) input.boxes[static_cast<size_t>(k)] = entry.boxText(k);
  input.title = input.boxes[0];
  return input;
}

// Before a solve saves: the button's declared limits; a fault is said beside its box (in the
// standard model the warning is spoken too) and nothing is saved. Then the upper triangles
// are rebuilt from the lower ones.
bool PrepareSolve(shell::ShellScreen& screen, AhpModel model) {
  auto& entry = static_cast<shell::EntryScreen&>(screen);
  if (!entry.checkLimits(AhpEntryLimits(model))) {
    if (model == AhpModel::kStandard) entry.program().speech().say(kSpokenWarning);
    return false;
  }
  for (const auto& [box, text] : ReciprocalFill(ReadEntry(entry), model))
    entry.setBoxText(box, QString::fromStdString(text));
  entry.showLeadingText();  // the grid's boxes are narrower than many reciprocals (0.3333...)
  return true;
}

}  // namespace

shell::EntryScreenSpec AhpEntryScreen() {
  shell::EntryScreenSpec spec;
  spec.caption = QStringLiteral(" ");
  spec.stem = QStringLiteral("ahpeval");
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral(" 层次分析法数据录入与修改"), 600, 120, 6000,
            450, {"宋体", 15, true}),
      Label(QStringLiteral("Label2"), QStringLiteral("准则层的判断矩阵数据"), kCriteriaLeft, 780,
            2600, 285, kSmall),
      Label(QStringLiteral("Label3"), QStringLiteral("（混合型问题只填第一行）"), 3700, 780, 2600,
            285, kSmall),
      Label(QStringLiteral("Label4"), QStringLiteral("准则层项数  (2-10项)"), kPanelLeft, 600,
            kPanelWidth, 285, kSmall),
      Label(QStringLiteral("Label5"), QStringLiteral("方案层项数  (2-5项)"), kPanelLeft, 1300,
            kPanelWidth, 285, kSmall),
      Label(QStringLiteral("Label6"), QStringLiteral("题目"), kPanelLeft, 2000, 600, 285, kSmall),
      Label(QStringLiteral("Label7"),
            QStringLiteral("操作顺序：填写准则层项数---方案层项数---文本框标色"), 600, 9500, 6000,
            285, kSmall),
      Label(QStringLiteral("Label8"), QStringLiteral("---填写其它数据---求解"), 600, 9800, 6000,
            285, kSmall),
      Label(QStringLiteral("Label9"), QStringLiteral("判断矩阵只填左下三角的数据。"), 600, 10100,
            6000, 285, kSmall),
      Label(
          QStringLiteral("Label10"),
          QStringLiteral(
              "说明：混合型问题准则层数据是单排列的权系数或评分，方案层数据是两两比较的判断矩阵数据。"),
          6800, 9500, 8200, 285, kSmall),
      Label(QStringLiteral("Label11"),
            QStringLiteral("标准型问题的准则层和方案层数据都是两两比较的判断矩阵数据。"), 6800,
            9800, 8200, 285, kSmall),
  };
  for (int j = 1; j <= kMaxCriteria; ++j) {
    spec.labels.push_back(Label(QStringLiteral("LabelColumn%1").arg(j),
                                QStringLiteral("B%1").arg(j), kCriteriaLeft + kStepX * (j - 1),
                                kCriteriaTop - 300, kBoxWidth, 285, kSmall));
    spec.labels.push_back(Label(QStringLiteral("LabelRow%1").arg(j), QStringLiteral("B%1").arg(j),
                                kCriteriaLeft - 450, kCriteriaTop + kStepY * (j - 1), 420, 285,
                                kSmall));
  }
  spec.boxes.push_back(Box(0, kPanelLeft, 2300, kPanelWidth, kBoxHeight, QString()));
  for (int i = 1; i <= kMaxCriteria; ++i) {
    for (int j = 1; j <= kMaxCriteria; ++j) {
      spec.boxes.push_back(Box(CriteriaBox(i, j), kCriteriaLeft + kStepX * (j - 1),
                               kCriteriaTop + kStepY * (i - 1), kBoxWidth, kBoxHeight, QString()));
    }
  }
  for (int k = 1; k <= kMaxCriteria; ++k) {
    const Place at = kAlternativesAt[k];
    spec.labels.push_back(Label(QStringLiteral("LabelMatrix%1").arg(k), Heading(k), at.left,
                                at.top - 300, 2750, 285, kSmall));
    for (int i = 1; i <= kMaxAlternatives; ++i) {
      for (int j = 1; j <= kMaxAlternatives; ++j) {
        spec.boxes.push_back(Box(AlternativesBox(k, i, j), at.left + kStepX * (j - 1),
                                 at.top + kStepY * (i - 1), kBoxWidth, kBoxHeight, QString()));
      }
    }
  }
  spec.clearRanges = {{0, kAhpBoxes}};
  spec.header = {shell::HeaderField{kCriteriaCountBox}, shell::HeaderField{kAlternativesCountBox},
                 shell::HeaderField{kCriteriaCountBox, false},
                 shell::HeaderField{kAlternativesCountBox, false},
                 shell::HeaderField{kTitleBoxName}};
  spec.title = {kTitleBoxName, QStringLiteral("题目")};
  // The counts, for the solve buttons' limits.
  spec.limitBoxes = {{kCriteriaCountLimitBox, kCriteriaCountBox},
                     {kAlternativesCountLimitBox, kAlternativesCountBox}};
  spec.lastRecord = kAhpLastRecord;
  spec.build = [](shell::ShellScreen& screen) {
    screen.addTextBox(kCriteriaCountBox, QStringLiteral("6"), kPanelLeft, 900, 900, kBoxHeight);
    screen.addTextBox(kAlternativesCountBox, QStringLiteral("3"), kPanelLeft, 1600, 900,
                      kBoxHeight);
    // A box left after typing shows its number from the start again.
    for (QLineEdit* box : screen.findChildren<QLineEdit*>()) {
      QObject::connect(box, &QLineEdit::editingFinished, box, [box] { box->setCursorPosition(0); });
      // The grid's boxes are 480 twips wide: the line edit's own 2-pixel margins each side left
      // room for four digits, and the example's "0.333" lost its last one. The text may run
      // up to the frame instead.
      const bool wide = box->objectName() == kCriteriaCountBox ||
                        box->objectName() == kAlternativesCountBox ||
                        box->objectName() == kTitleBoxName;
      if (!wide) box->setTextMargins(-2, 0, -2, 0);
    }
  };
  // A new problem starts with empty counts too (their form texts "6" and "3" go).
  spec.afterClear = [](shell::EntryScreen& entry) {
    for (const QString& name : {kCriteriaCountBox, kAlternativesCountBox})
      OwnBox(entry, name)->clear();
  };
  spec.afterLoad = [](shell::EntryScreen& entry, const core::Record&) {
    ColourMatrices(entry, false, false);
  };
  shell::ButtonSpec standard = shell::SolveButton(kStandardButton, QStringLiteral("标准型求解"),
                                                  kStandardScreen, kPanelLeft, 3350, 1800, 450);
  standard.custom = [](shell::ShellScreen& screen) {
    return PrepareSolve(screen, AhpModel::kStandard);
  };
  shell::ButtonSpec mixed = shell::SolveButton(kMixedButton, QStringLiteral("混合型求解"),
                                               kMixedScreen, kPanelLeft, 3900, 1800, 450);
  mixed.custom = [](shell::ShellScreen& screen) { return PrepareSolve(screen, AhpModel::kMixed); };
  spec.buttons = {shell::CustomButton(
                      kColourButton, QStringLiteral("文本框标色"),
                      [](shell::ShellScreen& screen) {
                        ColourMatrices(static_cast<shell::EntryScreen&>(screen), true, true);
                        return true;
                      },
                      kPanelLeft, 2800, 1800, 450),
                  standard, mixed, shell::ExitButton(kExitButton, kPanelLeft, 4450, 1800, 450)};
  return spec;
}

}  // namespace decision::ahpeval_ui
