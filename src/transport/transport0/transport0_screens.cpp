#include "transport/transport0/transport0_screens.h"

#include <QLabel>
#include <QLineEdit>
#include <memory>
#include <numeric>
#include <optional>

#include "core/number_text.h"
#include "platform/colors.h"
#include "platform/drawn_picture.h"
#include "platform/table_picture.h"
#include "platform/typing_boxes.h"
#include "transport/transport_examples.h"
#include "transport/transport_method.h"
#include "transport/transport_report.h"
#include "transport/transport_results.h"
#include "transport/transport_types.h"

namespace transport::transport0_ui {
namespace {

using shell::Label;

constexpr double kWidth = 19080;
constexpr double kHeight = 11010;
constexpr long long kTitleBgr = 0x0000C0;  // the entry screen's red title, dark enough on green
// How far the scroll bar moves the table: 29 columns of 600 twips.
constexpr double kTableTravel = 600.0 * (kGridColumns - 1);
constexpr double kGapBesideExit = 120;      // twips between Form4's "返回" and "退出"
const QColor kSupplyInk(0x00, 0x00, 0xA0);  // the supplies and demands, apart from the costs

// The kind that the last solve button chose, for the results screen.
struct ProgramState {
  ProblemKind kind = ProblemKind::kTransport;
};

// ---- Main screen ---------------------------------------------------------------------------

// The overview's picture: a balanced transportation table, the program's worked example (the
// problem of slot 5), with its unit costs, the supplies in the last column, the demands in the
// last row and their common total in the corner, as the entry screen lays a problem out.
platform::TablePicture OverviewTable() {
  const TransportExample& example = TransportExamples().front();
  const int m = static_cast<int>(example.supplies.size());
  const int n = static_cast<int>(example.demands.size());
  platform::TablePicture t;
  t.design = QSizeF(9000, 3240);
  t.columns.push_back(1560);
  t.columns.insert(t.columns.end(), n, 1080);
  t.columns.push_back(1320);
  t.rows.push_back(540);  // the corner's two names either side of its diagonal
  t.rows.insert(t.rows.end(), m + 1, 400);
  const double gridWidth = std::accumulate(t.columns.begin(), t.columns.end(), 0.0);
  t.origin = QPointF((t.design.width() - gridWidth) / 2, 480);  // centred across
  t.cornerDiagonal = true;
  t.aboveDiagonal = QStringLiteral("目的地");
  t.belowDiagonal = QStringLiteral("起运站");
  std::vector<std::vector<platform::TableCell>> costs;
  std::vector<platform::TableCell> supplies, demands;
  double total = 0;
  for (int i = 0; i < m; ++i) {
    costs.emplace_back();
    for (const std::string& cost : example.costs[i]) {
      costs.back().push_back({QString::fromStdString(cost)});
    }
    supplies.push_back({QString::fromStdString(example.supplies[i]), kSupplyInk});
    total += core::ParseNumber(example.supplies[i]);
  }
  for (const std::string& demand : example.demands) {
    demands.push_back({QString::fromStdString(demand), kSupplyInk});
  }
  const QString sum = QString::fromStdString(core::NumberText(total)).trimmed();
  t.cells = platform::NumberedTableCells(costs, QStringLiteral("供应量ai"), supplies,
                                         QStringLiteral("需求量bj"), demands, {sum, Qt::red});
  t.title = QStringLiteral("平衡运输问题举例：%1个起运站，%2个目的地").arg(m).arg(n);
  t.caption = QStringLiteral("表中数字为单位运费Cij；∑ai = ∑bj = %1").arg(sum);
  return t;
}

shell::MainScreenSpec MainScreen() {
  shell::MainScreenSpec spec = shell::StandardMainScreen(
      QStringLiteral("运输规划"),
      {Label(QStringLiteral("Label1"), QStringLiteral("科学计算通用工具--Marovek"), 600, 360, 8400,
             480, {"宋体", 14, true}),
       Label(QStringLiteral("Label2"), QStringLiteral("运输及指派问题求解程序"), 1200, 960, 7200,
             720, {"黑体", 24, true, 0xFF0000})},
      kEntryScreen);
  spec.width = kWidth;
  spec.modeLeft = 600;
  spec.slotLeft = 4800;
  spec.modeTop = spec.slotTop = 2160;
  spec.typedNumber = shell::TypedNumberRule::kWhenNoSlotTicked;
  spec.typedBoxName = kTypedNumberBox;
  // The typed file number stands below "第5个文件" (whose box reaches down to 4935), so
  // neither its label nor its box lies over that tick box.
  spec.typedLeft = 4680;
  spec.typedTop = 5040;
  spec.buttons[0].left = 1200;
  spec.buttons[0].top = 5640;
  spec.buttons[1].left = 5400;
  spec.buttons[1].top = 5640;
  spec.labels.push_back(Label(QStringLiteral("Label3"), QStringLiteral("操作提示:"), 600, 6840,
                              3000, 360, {"宋体", 11, true}));
  const QStringList hints = {
      QStringLiteral("一、数据处理方式从三种方式中选择一种（如果不选，默认最后一种）。"),
      QStringLiteral("二、磁盘文件序号从五个文件序号中选择一个（如果不选，默认最后一个）。")};
  double top = 7260;
  int n = 4;
  for (const QString& line : hints) {
    spec.labels.push_back(
        Label(QStringLiteral("Label%1").arg(n++), line, 600, top, 8400, 660, {"宋体", 10.5}));
    top += 720;
  }
  // The right half: the overview on a white panel.
  const platform::TextStyle white = {"宋体", 10.5, false, -1, 0xFFFFFF};
  spec.labels.push_back(Label(QStringLiteral("Label6"), QStringLiteral("运输问题概述"), 9600, 360,
                              9000, 480, {"黑体", 16, true, -1, 0xFFFFFF}));
  spec.labels.push_back(Label(
      QStringLiteral("Label7"),
      QStringLiteral(
          "运输问题是线型规划问题的特例，它主要解决各流向上的数量分配问题。该问题是将物品由 "
          "m个起运站运到 n 个目的地。已知由i站运到j地的单位运费是Cij,并假定运费与两地间的运量"
          "成正比。设ai表示i站的供应量，bj表示j地的需求量。引进变量Xij，它表示从i站到j地的运量。"),
      9600, 960, 9000, 1200, white));
  spec.labels.push_back(Label(
      QStringLiteral("Label8"),
      QStringLiteral(
          "如果∑ai=∑bj，即总供应量等于总需求量，则称为平衡运输问题，否则称为不平衡运输问题。"
          "对于不平衡运输问题，可通过一定处理后，使之变为平衡运输问题。\n"
          "当总供应量大于总需求量时，增加一个虚设的目的地，它的需求量等于总供应量与总需求量之差，"
          "各起运站到它的单位运费都取为0。\n"
          "当总需求量大于总供应量时，增加一个虚设的起运站，它的供应量等于总需求量与总供应量之差，"
          "它到各目的地的单位运费都取为0。"),
      9600, 5400, 9000, 5400, white));
  spec.build = [](shell::ShellScreen& screen) {
    platform::Form::SetBackBgr(&screen, 0x80C0FF);
    // Between the overview's two texts, on the same white.
    platform::AddPicture(&screen, kOverviewPicture, 9600, 2160, 9000, 3240,
                         platform::TablePictureDrawing(OverviewTable()));
  };
  return spec;
}

// ---- Entry screen --------------------------------------------------------------------------

double BoxLeft(int j) { return 360 + 600.0 * (j - 1); }
double BoxTop(int i) { return 1680 + 360.0 * (i - 1); }

// The supply column and the demand row of an m x n table; no colour is ever taken back.
void ColourAmounts(shell::EntryScreen& entry, int m, int n) {
  for (int i = 1; i <= m; ++i) entry.setBoxBackBgr(SupplyBox(i, n), kAmountBgr);
  for (int j = 1; j <= n; ++j) entry.setBoxBackBgr(DemandBox(j, m), kAmountBgr);
}

QLineEdit* Header(shell::EntryScreen& entry, const QString& name) {
  return entry.findChild<QLineEdit*>(name);
}

std::string HeaderText(shell::EntryScreen& entry, const QString& name) {
  QLineEdit* box = Header(entry, name);
  return box ? box->text().toStdString() : std::string();
}

// A solve button: the table's declared limits for `kind` are checked before anything is
// saved, then (for an assignment) that the counts, which the limits have passed, are equal as
// numbers ("3" and " 3" are one square table); a refusal is said in red beside the count
// boxes, which keep what was typed, with the cursor in "列数". Then the kind goes to Form4.
shell::ButtonSpec SolveButton(const QString& name, const QString& caption, ProblemKind kind,
                              double left, std::shared_ptr<ProgramState> state) {
  shell::ButtonSpec b = shell::SolveButton(name, caption, kResultsScreen, left, 120, 1815, 375);
  b.limits = TransportLimits(kind);
  b.custom = [kind, state](shell::ShellScreen& screen) {
    auto& entry = static_cast<shell::EntryScreen&>(screen);
    auto* note = entry.findChild<QLabel*>(kAssignmentNote);
    note->clear();
    const auto counts = TableSize(HeaderText(entry, kRowsBox), HeaderText(entry, kColumnsBox));
    if (kind == ProblemKind::kAssignment && counts && counts->first != counts->second) {
      note->setText(QString::fromStdString(AssignmentNotSquareText()));
      platform::PutCursorIn(Header(entry, kColumnsBox));
      return false;
    }
    state->kind = kind;
    return true;
  };
  return b;
}

shell::EntryScreenSpec EntryScreen(std::shared_ptr<ProgramState> state) {
  shell::EntryScreenSpec spec;
  spec.caption = QStringLiteral(" ");
  spec.width = kWidth;
  spec.height = kHeight;
  spec.stem = QStringLiteral("Ty");
  // The bar moves the table one column per arrow, until column 30 stands where column 1
  // stood.
  spec.panel = shell::GridPanelSpec{0,     600,   19095, 10455, 19095 + kTableTravel,
                                    10215, 12600, 120,   6135,  255};
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("      运输表数据录入与修改"), 0, 0, 6840, 600,
            {"宋体", 21.75, true, kTitleBgr}),
      Label(QStringLiteral("Label2"), QStringLiteral("行数"), 120, 390, 480, 300, {"宋体", 10.5},
            true),
      Label(QStringLiteral("Label3"), QStringLiteral("列数"), 120, 870, 480, 300, {"宋体", 10.5},
            true),
      Label(QStringLiteral("Label4"), QStringLiteral("标题"), 1920, 390, 480, 300, {"宋体", 10.5},
            true),
      Label(QStringLiteral("Label5"), QStringLiteral("打印"), 1920, 990, 600, 300, {"宋体", 10.5},
            true),
      Label(
          QStringLiteral("Label6"),
          QStringLiteral(
              "提示： 在运输表中，起点站与终点站是相对的，在输入数据时，位置是可以调换的。假定行数"
              "表示起点站个数，第I行数据表示第I个起点站到各终点站的成本系数和第I站的总供应量;"
              "列数表示终点站个数，第J列数据表示各起点站到J站的成本系数和第J站的总需求量。供应量"
              "和需求量输入在带色的文本框里。指派问题求解的“供应量”和“需求量”都为1，可以省略"
              "不填。注意：起点数与终点数不能太多，否则会出现溢出现象。一般来说它们之积应小于460。"),
          7320, 240, 11400, 1140, {"宋体", 9, false, 0x800080}, true),
      // Right of "列数", clear of "打印" and its box: empty until an assignment is refused.
      Label(kAssignmentNote, QString(), 3000, 870, 4200, 300,
            {"宋体", 10.5, false, platform::kReadableRedBgr}, true),
  };
  for (int j = 1; j <= kGridColumns; ++j) {
    spec.labels.push_back(Label(QStringLiteral("LabelColumn%1").arg(j, 2, 10, QLatin1Char('0')),
                                QStringLiteral("%1").arg(j, 2, 10, QLatin1Char('0')),
                                BoxLeft(j) + 180, 1380, 420, 300, {"宋体", 9}, true));
  }
  for (int i = 1; i <= kMaxSources + 1; ++i) {
    spec.labels.push_back(Label(QStringLiteral("LabelRow%1").arg(i, 2, 10, QLatin1Char('0')),
                                QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), 30, BoxTop(i),
                                330, 315, {"宋体", 9}, true));
  }
  shell::BoxSpec flag = shell::Box(kPrintFlagBox, 2520, 1560, 375, 315, QStringLiteral("0"));
  spec.boxes.push_back(flag);
  for (int k = 1; k <= kBoxes; ++k) {
    const int i = (k - 1) / kGridColumns + 1;
    const int j = k - kGridColumns * (i - 1);
    shell::BoxSpec b = shell::Box(k, BoxLeft(j), BoxTop(i), 615, 315, QString());
    b.onPanel = true;
    spec.boxes.push_back(b);
  }
  spec.clearRanges = {{1, kBoxes}};
  spec.header = {shell::HeaderField{kRowsBox}, shell::HeaderField{kColumnsBox},
                 shell::HeaderField{kTitleBox}, shell::HeaderField{QStringLiteral("Text2_0")},
                 shell::HeaderField{kTitleBox, false}};
  spec.title = {kTitleBox, QStringLiteral("标题")};
  spec.lastRecord = kLastRecord;
  spec.limitBoxes = {{kRowsCountBox, kRowsBox}, {kColumnsCountBox, kColumnsBox}};
  spec.build = [](shell::ShellScreen& screen) {
    auto& entry = static_cast<shell::EntryScreen&>(screen);
    platform::Form::SetBackBgr(&entry, 0x80FF80);
    QWidget* panel = entry.panel();
    entry.addTextBox(kRowsBox, QString(), 600, 360, 975, 315, panel);
    entry.addTextBox(kColumnsBox, QString(), 600, 840, 975, 315, panel);
    entry.addTextBox(kTitleBox, QString(), 2400, 360, 2535, 315, panel);
    // The assignment's refusal stands until either count is edited.
    shell::ClearMessageOnEdit(entry.findChild<QLabel*>(kAssignmentNote),
                              {Header(entry, kRowsBox), Header(entry, kColumnsBox)});
  };
  // Counts loaded outside the table stay as stored, uncoloured, for the student to mend: the
  // colour and solve buttons say why they refuse them.
  spec.afterLoad = [](shell::EntryScreen& entry, const core::Record&) {
    if (const auto counts = shell::HeldCounts(entry, TransportCountLimits()))
      ColourAmounts(entry, (*counts)[0], (*counts)[1]);
  };
  spec.buttons = {
      SolveButton(kTransportButton, QStringLiteral("运输问题求解"), ProblemKind::kTransport, 6960,
                  state),
      SolveButton(kAssignmentButton, QStringLiteral("指派问题求解"), ProblemKind::kAssignment, 9000,
                  state),
      shell::ExitButton(kExitButton, 10920, 120, 1455, 375),
      shell::CustomButton(
          kColourButton, QStringLiteral("文本框标色"),
          [](shell::ShellScreen& screen) {
            return ColourTable(static_cast<shell::EntryScreen&>(screen));
          },
          5280, 360, 1695, 375),
  };
  spec.buttons.back().onPanel = true;
  return spec;
}

// ---- Results screen ------------------------------------------------------------------------

// "返回" beside "退出" leads back to the table, as typed, where an unbalanced problem (or a box
// refused in a file the entry screen did not save) can be mended.
shell::ResultsScreenSpec ResultsScreen(std::shared_ptr<ProgramState> state) {
  shell::ResultsScreenSpec spec = shell::StandardResultsScreen(
      QStringLiteral("Form4"),
      [state](const core::SlotFile& file) { return TransportResults(state->kind, file); },
      kEntryScreen, "宋体", 12);
  spec.width = kWidth;
  spec.height = kHeight;
  spec.buttons[0].left = 13320;
  spec.buttons[0].top = 120;
  spec.buttons[1].left = spec.buttons[0].left - kGapBesideExit - spec.buttons[1].width;
  spec.buttons[1].top = 120;
  spec.canvasTop = 720;
  spec.canvasWidth = kWidth;
  spec.canvasHeight = kHeight - 720;
  spec.build = [](shell::ShellScreen& screen) { platform::Form::SetBackBgr(&screen, 0xFFFFFF); };
  return spec;
}

}  // namespace

bool ColourTable(shell::EntryScreen& entry) {
  const auto counts = shell::CheckCounts(entry, TransportCountLimits());
  if (counts) ColourAmounts(entry, (*counts)[0], (*counts)[1]);
  return counts.has_value();
}

void AddTransport0Screens(shell::ShellProgram& program) {
  auto state = std::make_shared<ProgramState>();
  program.addMainScreen(kMainScreen, MainScreen());
  program.addEntryScreen(kEntryScreen, EntryScreen(state));
  program.addResultsScreen(kResultsScreen, ResultsScreen(state));
}

}  // namespace transport::transport0_ui
