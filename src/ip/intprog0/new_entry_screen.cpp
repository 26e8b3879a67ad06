// Form8: LINPROG0's entry screen (the 23 x 30 grid with relations, sense and big-M flag) on
// the Zgh file, with INTPROG0's texts and its three solve buttons. The big-M flag stands on
// the scrolled grid here.
#include <QLineEdit>

#include "ip/intprog0/intprog0_screens.h"
#include "ip/intprog0/screen_parts.h"
#include "lp/lp_screens/linprog_entry_screen.h"
#include "platform/twips.h"

namespace ip::intprog0_ui {
namespace {

namespace lpui = lp::linprog0_ui;

constexpr double kBigMLeft = 9960;
constexpr double kBigMTop = 720;

shell::LabelSpec* FindLabel(shell::EntryScreenSpec& spec, const QString& name) {
  for (shell::LabelSpec& l : spec.labels) {
    if (l.name == name) return &l;
  }
  return nullptr;
}

shell::ButtonSpec* FindButton(shell::EntryScreenSpec& spec, const QString& name) {
  for (shell::ButtonSpec& b : spec.buttons) {
    if (b.name == name) return &b;
  }
  return nullptr;
}

void Retarget(shell::EntryScreenSpec& spec, const QString& name, const QString& caption,
              const QString& target) {
  if (shell::ButtonSpec* b = FindButton(spec, name)) {
    b->caption = caption;
    b->target = target;
  }
}

}  // namespace

shell::EntryScreenSpec NewEntryScreen() {
  shell::EntryScreenSpec spec = lpui::LinprogEntryScreenSpec();
  spec.caption = QStringLiteral(" ILP数据处理");
  spec.stem = QStringLiteral("Zgh");
  if (shell::LabelSpec* order = FindLabel(spec, QStringLiteral("Label1"))) {
    order->text = QStringLiteral(
        "操作顺序：输入变量个数、约束条件个数 -- 文本框标色                -- 输入其他数据 -- "
        "求解算法1（或其它程序）");
  }
  // The big-M flag's label and note move onto the grid with the box.
  if (shell::LabelSpec* flag = FindLabel(spec, QStringLiteral("Label7"))) {
    *flag = Label(flag->name, flag->text, kBigMLeft - 1140, kBigMTop + 30, 1080, 300, flag->style,
                  true);
  }
  if (shell::LabelSpec* note = FindLabel(spec, QStringLiteral("Label8"))) {
    *note = Label(note->name, QStringLiteral("0表示辅助变量的价值系数取0; 否则取大M。"),
                  kBigMLeft + 720, kBigMTop + 30, 5400, 300, note->style, true);
  }
  Retarget(spec, lpui::kBigMSolveButton, QStringLiteral("求解算法1"), kGomoryScreen);
  Retarget(spec, lpui::kTableauSolveButton, QStringLiteral("过程显示"), kDisplayScreen);
  Retarget(spec, lpui::kDisplaySolveButton, QStringLiteral("求解算法2"), kSecondRuleScreen);
  const auto build = spec.build;
  spec.build = [build](shell::ShellScreen& screen) {
    if (build) build(screen);
    if (auto* bigM = screen.findChild<QLineEdit*>(lpui::kBigMBox)) {
      bigM->setParent(screen.panel());
      bigM->setGeometry(platform::TwipsRect(kBigMLeft, kBigMTop, 615, 330));
      bigM->show();
    }
  };
  return spec;
}

}  // namespace ip::intprog0_ui
