/*
 * Builds the specs of SITESEL's seven shell screens and registers them under their form names. The
 * centre-of-gravity screens share one GravityPresses counter: Form3's "计算" sets it to 0, each
 * "迭代计算" press on Form4 adds one, and Form4 recomputes its whole report from the saved file with
 * that count. The cost-comparison entry screen has two solve buttons, each checked against its own
 * form's limits before it saves and moves to Form6 or Form7, whose reports come from CostResults
 * for that form.
 */
#include "transport/sitesel/sitesel_screens.h"

#include <QLabel>
#include <QLineEdit>
#include <initializer_list>
#include <memory>

#include "platform/report_canvas.h"
#include "platform/twips.h"

#include "transport/sitesel/sitesel_help_figure.h"
#include "transport/sitesel_method.h"
#include "transport/sitesel_report.h"
#include "transport/sitesel_results.h"
#include "transport/sitesel_types.h"

namespace transport::sitesel_ui {
namespace {

using shell::Box;
using shell::Label;

constexpr long long kBlackBgr = 0x000000;
constexpr uint32_t kGravityResultsBgr = 0xC0E0FF;
constexpr uint32_t kMagentaBgr = 0xFF00FF;

// The presses of "迭代计算" since the results screen was last shown from "计算".
struct GravityPresses {
  // Passed to GravityResults each time Form4 computes, so the report holds as many refinement
  // steps as there have been presses.
  int count = 0;
};

// Boxes that hold a value but are no part of what the student reads or types: out of sight
// (they keep their texts, saved as before), and Enter passes over them.
void HideBoxes(shell::ShellScreen& screen, std::initializer_list<int> boxes) {
  // The cast presumes the screen is an entry screen; HideBoxes is called only from entry screens'
  // build hooks. A box number the screen does not have returns no box and is passed over.
  auto& entry = static_cast<shell::EntryScreen&>(screen);
  for (int k : boxes) {
    if (QLineEdit* box = entry.box(k)) box->hide();
  }
}

// A press prints its step below the load's lines in the first column, or, from step 16, in the
// second: the view follows the last line printed.
void ShowLastLine(shell::ResultsScreen& screen) {
  // The report view is looked for two parents above the canvas; if that widget is not a
  // ReportView, nothing scrolls.
  if (auto* view =
          qobject_cast<platform::ReportView*>(screen.canvas()->parentWidget()->parentWidget())) {
    view->showLastLine();
  }
}

// The standard main screen's first button already leads to Form3; it is recaptioned and moved to
// 1800, and the cost button is added after it, its left edge then set to 9000 in place of the 5400
// given to ChooseButton.
shell::MainScreenSpec MainScreen() {
  shell::MainScreenSpec spec =
      shell::StandardMainScreen(QStringLiteral("选址计算程序"),
                                {Label(QStringLiteral("Label1"), QStringLiteral("选址计算程序"),
                                       3600, 1200, 8400, 900, {"黑体", 26, true, 0xFF0000})},
                                kGravityEntry);
  spec.buttons[0].caption = QStringLiteral("重心法分析");
  spec.buttons[0].left = 1800;
  spec.buttons.push_back(shell::ChooseButton(kCostButton, QStringLiteral("成本比较法"), kCostEntry,
                                             5400, 8400, 2400, 720));
  spec.buttons[1].left = 9000;
  return spec;
}

// ---- Centre of gravity ----

double RowTop(int node) { return 1560 + 360.0 * (node - 1); }

shell::EntryScreenSpec GravityEntry(std::shared_ptr<GravityPresses> presses) {
  shell::EntryScreenSpec spec;
  spec.caption = QStringLiteral("Form3");
  spec.stem = QStringLiteral("LOCATOR1");
  spec.lastRecord = kGravityStoredLastRecord;
  spec.header = {shell::HeaderField{QStringLiteral("Text2_139")},
                 shell::HeaderField{QStringLiteral("Text2_141"), false},
                 shell::HeaderField{QStringLiteral("Text2_141")},
                 shell::HeaderField{QStringLiteral("Text2_139"), false},
                 shell::HeaderField{QStringLiteral("Text2_139"), false}};
  spec.title = {QStringLiteral("Text2_%1").arg(kGravityTitleBox), QStringLiteral("题目")};
  spec.clearRanges = {{1, kGravityStoredCells}, {kGravityCountBox, kGravityTitleBox}};
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("            用重心法解单选址问题"), 0, 60,
            9000, 480, {"宋体", 18, true, 0xFF}),
      Label(QStringLiteral("Label2"), QStringLiteral("结点个数"), 240, 630, 960, 300),
      Label(QStringLiteral("Label3"), QStringLiteral("题目"), 3120, 630, 600, 300),
      Label(QStringLiteral("Label4"), QStringLiteral(" 横坐标   纵坐标    流通量   费率"), 1200,
            1200, 3900, 300),
      Label(QStringLiteral("Label5"), QStringLiteral("各结点坐标、流通量和运费率"), 120, 2400, 300,
            4800, {"宋体", 10.5, true}),
      Label(QStringLiteral("Label6"), QStringLiteral("说明:"), 5400, 6240, 1200, 300,
            {"宋体", 10.5, true}),
      Label(QStringLiteral("Label7"),
            QStringLiteral("重心法是一种理论分析方法，它假定运输费用与距离成正比，而实际的运输"
                           "线路受道路、地形等条件限制，因此在实践中很少直接使用，其结果可作为选址"
                           "的参考。"),
            5400, 6600, 5400, 1800),
  };
  // Row i sits at 1560 + 360(i - 1) and column c at 1200 + 960(c - 1): node 3's y box, for
  // example, is at left 2160, top 2280.
  for (int i = 1; i <= kGravityMaxNodes; ++i) {
    spec.labels.push_back(
        Label(QStringLiteral("LabelRow%1").arg(i), QString::number(i), 720, RowTop(i), 360, 300));
    for (int column = 1; column <= 4; ++column) {
      spec.boxes.push_back(Box(GravityBox(i, column), 1200 + 960.0 * (column - 1), RowTop(i), 975,
                               300, QStringLiteral(" ")));
    }
  }
  spec.boxes.push_back(Box(kGravityCountBox, 1200, 600, 975, 300, QStringLiteral(" ")));
  spec.boxes.push_back(Box(kGravityTitleBox, 3720, 600, 1215, 300, QStringLiteral(" ")));
  spec.boxes.push_back(Box(140, 12720, 10800, 495, 300, QStringLiteral(" "), kBlackBgr));
  shell::BoxSpec hint =
      Box(142, 12240, 10800, 495, 300, QStringLiteral("      注意移动光标!"), kBlackBgr);
  hint.points = 6;
  spec.boxes.push_back(hint);
  // Boxes 140 and 142 are stored nowhere and read by nothing; black, half past the screen's
  // foot, they are kept out of sight, so Enter in box 139 goes on to the title.
  spec.build = [](shell::ShellScreen& screen) { HideBoxes(screen, {140, 142}); };

  shell::ButtonSpec compute = shell::SolveButton(kGravitySolveButton, QStringLiteral("计算"),
                                                 kGravityResults, 5400, 1560, 1800, 480);
  // The limits are checked before the press saves and opens Form4, so a refused box stops the
  // button here.
  compute.limits = GravityLimits();
  // A new computation starts from the first centre again.
  compute.custom = [presses](shell::ShellScreen&) {
    presses->count = 0;
    return true;
  };
  spec.buttons = {
      compute,
      shell::CustomButton(
          kClearButton, QStringLiteral("清屏幕"),
          [](shell::ShellScreen& screen) {
            auto& entry = static_cast<shell::EntryScreen&>(screen);
            for (int k = 1; k <= kGravityStoredCells; ++k) entry.setBoxText(k, QStringLiteral(" "));
            entry.setBoxText(kGravityCountBox, QStringLiteral(" "));
            entry.setBoxText(kGravityTitleBox, QStringLiteral(" "));
            return true;
          },
          5400, 2280, 1800, 480),
      shell::ChangeButton(kHelpButton, QStringLiteral("重心法简介"), kHelpScreen, 5400, 3000, 1800,
                          480),
      shell::ExitButton(QStringLiteral("Command2"), 5400, 3720, 1800, 480),
  };
  return spec;
}

shell::ScreenSpec HelpScreen() {
  shell::ScreenSpec spec;
  spec.caption = QStringLiteral("Form2");
  spec.labels = {
      Label(kHelpHeading, QStringLiteral(" 重心法解单选址问题"), 600, 240, 6000, 480,
            {"黑体", 16, true}),
      Label(QStringLiteral("Label2"),
            QStringLiteral("例: 五个结点的坐标、流通量和费率\n"
                           "结点   X   Y   流通量   费率\n"
                           "  1    3   8    2000    0.5\n"
                           "  2    8   2    3000    0.5\n"
                           "  3    2   5    2500    0.75\n"
                           "  4    6   4    1000    0.75\n"
                           "  5    8   8    1500    0.75"),
            600, 960, 5400, 2400, {"宋体", 11}),
      Label(QStringLiteral("Label3"),
            QStringLiteral("X = Σ(wi·xi/di) / Σ(wi/di)，Y = Σ(wi·yi/di) / Σ(wi/di)，"
                           "wi = 流通量 × 费率，di 为结点 i 到 (X,Y) 的距离。"),
            600, 3600, 14000, 480, {"宋体", 11}),
  };
  spec.buttons = {shell::ChangeButton(kHelpBackButton, QStringLiteral("返回"), kGravityEntry, 12600,
                                      240, 1800, 480)};
  spec.build = [](shell::ShellScreen& screen) {
    auto* figure = new GravityHelpFigure(&screen);
    figure->setGeometry(platform::TwipsRect(600, 4320, 14000, 5400));
  };
  return spec;
}

shell::ResultsScreenSpec GravityResultsScreen(std::shared_ptr<GravityPresses> presses) {
  shell::ResultsScreenSpec spec;
  spec.caption = QStringLiteral("Form4");
  spec.fontName = "宋体";
  spec.points = 12;
  spec.canvasHeight = shell::kScreenHeight;
  // The lambda holds the shared counter, so it reads the count at the moment of computing, not the
  // count when the screen was built.
  spec.compute = [presses](const core::SlotFile& file) {
    return GravityResults(file, presses->count);
  };
  spec.buttons = {
      shell::ExitButton(QStringLiteral("Command2"), 6360, 120, 1095, 375),
      shell::CustomButton(
          kIterateButton, QStringLiteral("迭代计算"),
          [presses](shell::ShellScreen& screen) {
            // The report is the load and every press so far, computed again from the file.
            ++presses->count;
            auto& results = static_cast<shell::ResultsScreen&>(screen);
            results.showAndCompute();
            ShowLastLine(results);
            return true;
          },
          6360, 600, 1095, 375),
      // Back to the data, typed as they were, when the nodes carry no weight.
      shell::ChangeButton(kGravityBackButton, QStringLiteral("返回"), kGravityEntry, 6360, 1080,
                          1095, 375),
  };
  spec.build = [](shell::ShellScreen& screen) {
    platform::Form::SetBackBgr(&screen, kGravityResultsBgr);
    // A label 15 twips wide and 10800 tall at x 7560 serves as a vertical rule, coloured in the
    // next line.
    QLabel* rule = screen.addLabel(QStringLiteral("LineColumns"), QString(), 7560, 120, 15, 10800);
    platform::Form::SetBackBgr(rule, kMagentaBgr);
  };
  return spec;
}

// ---- Cost comparison ----

shell::EntryScreenSpec CostEntry() {
  shell::EntryScreenSpec spec;
  spec.caption = QStringLiteral("Form5");
  spec.width = 15600;
  spec.stem = QStringLiteral("LOCATOR");
  spec.lastRecord = kCostLastRecord;
  // Record 1 holds five fields of two blanks, read back and ignored.
  spec.beforeSave = [](shell::EntryScreen&, core::Record& header) { header.fill("  "); };
  spec.clearRanges = {{1, 270}};
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("成本比较选址程序数据录入修改"), 3600, 60,
            8400, 480, {"宋体", 18, true, 0xFF}),
      Label(QStringLiteral("Label2"), QStringLiteral("候选地个数"), 720, 1080, 1335, 300),
      Label(QStringLiteral("Label3"), QStringLiteral("相关结点个数"), 2880, 1080, 1335, 300),
      Label(QStringLiteral("Label4"), QStringLiteral("各个结点的物流量"), 5040, 960, 3000, 300),
      Label(QStringLiteral("Label5"), QStringLiteral("输入运输成本"), 120, 2520, 3000, 300,
            {"宋体", 12, true}),
      Label(QStringLiteral("Label6"), QStringLiteral("第一种形式:"), 120, 3000, 1800, 300),
      Label(QStringLiteral("Label7"), QStringLiteral("候选地到各结点的运输费用(数据单位:元/吨)"),
            120, 3360, 6000, 300),
      Label(QStringLiteral("Label8"), QStringLiteral("第二种形式:"), 7200, 2520, 1800, 300),
      Label(QStringLiteral("Label9"),
            QStringLiteral("候选地到各结点的运输费用运输费用单价(元/吨公里)"), 7200, 2820, 7000,
            300),
      Label(QStringLiteral("Label10"),
            QStringLiteral("距离  单价   距离  单价   距离  单价   距离  单价 "), 7200, 3120, 8000,
            300),
  };
  spec.boxes.push_back(Box(1, 720, 1440, 1335, 300, QStringLiteral(" ")));
  spec.boxes.push_back(Box(2, 2880, 1440, 1335, 300, QStringLiteral(" ")));
  // Boxes 3..5 carry no data of the method; hidden in the screen's colour, they travel with
  // the file. Box 0 is not stored.
  for (int k = 3; k <= 5; ++k) {
    spec.boxes.push_back(
        Box(k, 12000 + 600.0 * (k - 3), 10560, 495, 300, QStringLiteral(" 空"), 0xC0C0C0));
  }
  spec.boxes.push_back(Box(0, 14000, 10560, 495, 300, QStringLiteral(" "), 0xC0C0C0));
  // They are kept out of sight: Enter in box 2 goes on to the first flow (box 6), not into
  // boxes the student does not watch.
  spec.build = [](shell::ShellScreen& screen) { HideBoxes(screen, {0, 3, 4, 5}); };
  // Ten flows per row: j = 13 gives c = 2, so its box is at left 6960 on the second row, top 1680.
  for (int j = 1; j <= kCostMaxNodes; ++j) {
    const int c = (j - 1) % 10;
    spec.boxes.push_back(Box(CostFlowBox(j), 5040 + 960.0 * c, j <= 10 ? 1320 : 1680, 975, 300,
                             QStringLiteral(" ")));
  }
  // First-form costs fill boxes from 26, five per row and 360 twips apart: k = 7 is box 33, at
  // left 2040, top 4200.
  for (int k = 0; k < kCostFirstFormCells; ++k) {
    spec.boxes.push_back(
        Box(26 + k, 120 + 960.0 * (k % 5), 3840 + 360.0 * (k / 5), 975, 300, QStringLiteral(" ")));
  }
  const double pairX[] = {7200, 8160, 9240, 10200, 11280, 12240, 13320, 14280};
  // Boxes 116..271 lie eight per row at the pairX columns: box 126 (k = 10) is at pairX[2] = 9240,
  // top 3840.
  for (int b = 116; b <= 271; ++b) {
    const int k = b - 116;
    spec.boxes.push_back(
        Box(b, pairX[k % 8], 3480 + 360.0 * (k / 8), 975, 300, QStringLiteral(" ")));
  }
  spec.buttons = {
      shell::SolveButton(kFirstFormButton, QStringLiteral("存盘计算1"), kFirstFormResults, 3000,
                         2880, 1800, 420),
      shell::SolveButton(kSecondFormButton, QStringLiteral("存盘计算2"), kSecondFormResults, 12000,
                         2400, 1800, 420),
      shell::ExitButton(QStringLiteral("Command2"), 13440, 120, 1800, 420),
  };
  // A box beyond the form's limits (m x n beyond the data the form stores among them) is
  // refused beside it before anything is saved.
  spec.buttons[0].limits = CostLimits(CostForm::kFirst);
  spec.buttons[1].limits = CostLimits(CostForm::kSecond);
  return spec;
}

// Uses the standard results screen with each form's report, moves its first button to the top
// right (13200, 120) and sets the screen's back colour in its build hook.
shell::ResultsScreenSpec CostResultsScreen(const QString& caption, CostForm form) {
  shell::ResultsScreenSpec spec = shell::StandardResultsScreen(
      caption, [form](const core::SlotFile& file) { return CostResults(file, form); });
  spec.buttons[0].left = 13200;
  spec.buttons[0].top = 120;
  spec.canvasHeight = shell::kScreenHeight;
  spec.build = [](shell::ShellScreen& screen) { platform::Form::SetBackBgr(&screen, 0xFFFFFF); };
  return spec;
}

}  // namespace

void AddSiteselScreens(shell::ShellProgram& program) {
  // One counter object is handed to both the entry screen and the results screen, so a reset on
  // one and the presses on the other act on the same count.
  auto presses = std::make_shared<GravityPresses>();
  program.addMainScreen(kMainScreen, MainScreen());
  program.addEntryScreen(kGravityEntry, GravityEntry(presses));
  program.addScreen(kHelpScreen, HelpScreen());
  program.addResultsScreen(kGravityResults, GravityResultsScreen(presses));
  program.addEntryScreen(kCostEntry, CostEntry());
  program.addResultsScreen(kFirstFormResults,
                           CostResultsScreen(QStringLiteral("Form6"), CostForm::kFirst));
  program.addResultsScreen(kSecondFormResults,
                           CostResultsScreen(QStringLiteral("Form7"), CostForm::kSecond));
}

}  // namespace transport::sitesel_ui
