#include "lp/lp_screens/linprog_entry_screen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <memory>
#include <vector>

#include "core/number_text.h"
#include "lp/linprog_method.h"
#include "lp/linprog_types.h"

namespace lp::linprog0_ui {
namespace {

using shell::ButtonSpec;
using shell::LabelSpec;

constexpr double kEntryHeight = 12300;  // the grid needs more height than the plain screens
constexpr double kFrameTop = 600;
constexpr double kFrameHeight = 9960;  // shows grid row 23, which ends 9915 below the panel's top
constexpr double kButtonTop = 11400;
constexpr double kFlagRowTop = kButtonTop - 510;  // the big-M flag's row, under the scroll bar
constexpr double kColumnPitch = 600;

using shell::Label;

// ---- Entry screen --------------------------------------------------------------------------

double BoxLeft(int c) { return 360 + kColumnPitch * (c - 1); }
double BoxTop(int r) { return r == 0 ? 1080 : 2040 + 360.0 * (r - 1); }

// Rows 0..m, columns 1..n, and each constraint's relation and right-hand side: `counts` are
// n and m as LinprogCountLimits() reads them. Colours are set, never taken back.
void ColourCounted(shell::EntryScreen& entry, const std::vector<int>& counts) {
  const int n = counts[0];
  const int m = counts[1];
  for (int r = 0; r <= m; ++r) {
    for (int c = 1; c <= n; ++c) entry.setBoxBackBgr(CoefficientBox(r, c), kValueBgr);
  }
  for (int r = 1; r <= m; ++r) {
    entry.setBoxBackBgr(RelationBox(r, n), kRelationBgr);
    entry.setBoxBackBgr(RhsBox(r, n), kValueBgr);
  }
}

}  // namespace

shell::EntryScreenSpec LinprogEntryScreen(std::shared_ptr<ProgramState> state) {
  shell::EntryScreenSpec spec;
  spec.caption = QStringLiteral("  LP数据录入");
  spec.height = kEntryHeight;
  spec.stem = QStringLiteral("gh");
  // The bar stands between the grid's frame and the big-M flag's row; its arrows move the
  // grid by one column.
  // clang-format off
  spec.panel = shell::GridPanelSpec{0, kFrameTop, shell::kScreenWidth, kFrameHeight, 19200, 10200,
                                    0, kFrameTop + kFrameHeight + 30, shell::kScreenWidth - 200, 255,
                                    kColumnPitch};
  // clang-format on
  spec.labels = {
      Label(QStringLiteral("Label1"),
            QStringLiteral("操作顺序：输入变量个数、约束条件个数 -- 文本框标色           -- "
                           "输入其他数据 -- 线性规划求解（或其它程序）"),
            240, 120, 12600, 360, {"宋体", 10.5, true}),
      Label(QStringLiteral("Label2"), QStringLiteral("变量个数"), 360, 240, 960, 300,
            {"宋体", 10.5}, true),
      Label(QStringLiteral("Label3"), QStringLiteral("约束条件个数"), 2280, 240, 1320, 300,
            {"宋体", 10.5}, true),
      Label(QStringLiteral("Label4"), QStringLiteral("标题"), 4560, 240, 600, 300, {"宋体", 10.5},
            true),
      Label(QStringLiteral("Label5"), QStringLiteral("目标函数系数"), 360, 780, 2400, 300,
            {"宋体", 10.5, true}, true),
      Label(QStringLiteral("Label6"), QStringLiteral("约束条件数据"), 360, 1740, 2400, 300,
            {"宋体", 10.5, true}, true),
      Label(kBigMLabel, QStringLiteral("大Ｍ标志"), 240, kFlagRowTop + 30, 1080, 300),
      Label(QStringLiteral("Label8"), QStringLiteral("0辅助变量的价值系数取0，正值时取大M。"), 2160,
            kFlagRowTop + 30, 5400, 300),
      // Check3 has no caption of its own; this word above it says what it asks for.
      Label(kPrintLabel, QStringLiteral("打印"), BoxLeft(kGridColumns) + 600, BoxTop(1) - 330, 600,
            300, {"宋体", 9}, true),
  };
  for (int r = 1; r <= kMaxConstraints; ++r) {
    spec.labels.push_back(Label(QStringLiteral("LabelRow%1").arg(r + 1, 2, 10, QLatin1Char('0')),
                                QStringLiteral("%1").arg(r + 1, 2, 10, QLatin1Char('0')), 60,
                                BoxTop(r), 300, 315, {"宋体", 9}, true));
  }
  for (int k = 0; k <= kBoxes; ++k) {
    shell::BoxSpec b;
    b.index = k;
    const int r = k == 0 ? 0 : (k - 1) / kGridColumns;
    const int c = k == 0 ? 0 : k - kGridColumns * r;
    // Box 0 exists outside the grid and takes no data.
    b.left = k == 0 ? BoxLeft(kGridColumns) : BoxLeft(c);
    b.top = k == 0 ? 240 : BoxTop(r);
    b.width = 615;
    b.height = 315;
    b.onPanel = true;
    spec.boxes.push_back(b);
  }
  spec.clearRanges = {{1, kBoxes}};
  spec.header = {shell::HeaderField{kVariablesBox}, shell::HeaderField{kConstraintsBox},
                 shell::HeaderField{kTitleBox}, shell::HeaderField{kBigMBox}, shell::HeaderField{}};
  spec.title = {kTitleBox, QStringLiteral("标题")};
  spec.lastRecord = kLastRecord;
  // The counts and the flag stand outside the grid: the limits number them past it.
  spec.limitBoxes = {{kVariablesCountBox, kVariablesBox},
                     {kConstraintsCountBox, kConstraintsBox},
                     {kBigMFlagBox, kBigMBox}};
  spec.build = [](shell::ShellScreen& screen) {
    auto& entry = static_cast<shell::EntryScreen&>(screen);
    QWidget* panel = entry.panel();
    entry.addTextBox(kVariablesBox, QString(), 1380, 210, 735, 330, panel);
    entry.addTextBox(kConstraintsBox, QString(), 3660, 210, 735, 330, panel);
    entry.addTextBox(kTitleBox, QString(), 5220, 210, 5400, 330, panel);
    entry.addTextBox(kBigMBox, QStringLiteral("0"), 1380, kFlagRowTop, 615, 330);
    entry.addCheck(kMaximiseCheck, QStringLiteral("求极大"), 10920, 210, 1200, 330, panel);
    entry.addCheck(kMinimiseCheck, QStringLiteral("求极小(默认）"), 12240, 210, 1800, 330, panel);
    entry.addCheck(kPrintCheck, QString(), BoxLeft(kGridColumns) + 660, BoxTop(1), 300, 315, panel);
    // Box 0 is part of the array but takes no data: it is not shown.
    if (QLineEdit* unused = entry.box(0)) unused->hide();
  };
  // Counts loaded beyond the grid leave it uncoloured, for the buttons to say why.
  spec.afterLoad = [](shell::EntryScreen& entry, const core::Record& header) {
    if (const auto counts = shell::HeldCounts(entry, LinprogCountLimits()))
      ColourCounted(entry, *counts);
    if (core::ParseNumber(header[4]) < 0) {
      if (auto* check = entry.findChild<QCheckBox*>(kMaximiseCheck)) check->setChecked(true);
    }
  };
  spec.beforeSave = [](shell::EntryScreen& entry, core::Record& header) {
    auto* maximise = entry.findChild<QCheckBox*>(kMaximiseCheck);
    header[4] = maximise && maximise->isChecked() ? "-1" : "1";
  };
  // Every solve button refuses a box beyond its limit, then hands the print flag over, in
  // every data mode.
  auto solve = [state](const QString& name, const QString& caption, const QString& target,
                       double left) {
    ButtonSpec b = shell::SolveButton(name, caption, target, left, kButtonTop, 2100, 600);
    b.limits = LinprogLimits();
    b.custom = [state](shell::ShellScreen& screen) {
      auto* print = screen.findChild<QCheckBox*>(kPrintCheck);
      state->printCopy = print && print->isChecked();
      return true;
    };
    return b;
  };
  spec.buttons = {
      shell::CustomButton(
          kColourButton, QStringLiteral("文本框标色"),
          [](shell::ShellScreen& screen) {
            return ColourGrid(static_cast<shell::EntryScreen&>(screen));
          },
          240, kButtonTop, 2100, 600),
      solve(kBigMSolveButton, QStringLiteral("线性规划求解"), kBigMScreen, 2640),
      solve(kTableauSolveButton, QStringLiteral("LP程序2"), kTableauScreen, 5040),
      solve(kDisplaySolveButton, QStringLiteral("过程显示"), kDisplayScreen, 7440),
      shell::ExitButton(kExitButton, 12600, kButtonTop, 2100, 600),
  };
  return spec;
}

bool ColourGrid(shell::EntryScreen& entry) {
  const auto counts = shell::CheckCounts(entry, LinprogCountLimits());
  if (counts) ColourCounted(entry, *counts);
  return counts.has_value();
}

shell::EntryScreenSpec LinprogEntryScreenSpec() {
  return LinprogEntryScreen(std::make_shared<ProgramState>());
}

}  // namespace lp::linprog0_ui
