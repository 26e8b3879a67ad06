// Form6: the distance grid of 23 rows and 30 columns on a green panel, with the station
// count, distance flag, title and tolerance above it, saved to the LX file. "文本框标色"
// colours the cells to fill and writes 0 on the diagonal; loading colours them too. The bar
// below the panel moves the grid by one column per arrow, until column 30 stands at the left.
#include <QLabel>
#include <QLineEdit>

#include "routes/tourplan0/tourplan0_screens.h"
#include "routes/tourplan_method.h"
#include "routes/tourplan_types.h"

namespace routes::tourplan0_ui {
namespace {

using shell::Label;

constexpr double kPanelTop = 600;
constexpr double kPanelWidth = 19080;
constexpr uint32_t kGreenBgr = 0xFF00;
// The red of the refusal line, dark enough to read on the green panel.
constexpr long long kMessageBgr = 0x0000A0;

// How far the bar moves the grid: until the last column stands where the first stood.
constexpr double kGridTravel = 600.0 * (kGridColumns - 1);

double CellLeft(int c) { return 360 + 600.0 * (c - 1); }
double CellTop(int r) { return 1680 + 360.0 * (r - 1); }

std::string BoxTextOf(shell::EntryScreen& entry, const QString& name) {
  auto* box = entry.findChild<QLineEdit*>(name);
  return box ? box->text().toStdString() : std::string();
}

void SetMessage(shell::EntryScreen& entry, const QString& text) {
  if (auto* label = entry.findChild<QLabel*>(kGridMessage)) label->setText(text);
}

// Colours the cells of the N x N block that the user fills: below the diagonal, and above
// it too when the directions differ. Colours are only ever set. An N that TourColourLimits
// refuses (not a number, negative, beyond the grid) is said in the red line and colours
// nothing.
void ColourEntryCells(shell::EntryScreen& entry, bool zeroDiagonal) {
  std::vector<std::string> cells(kTourCountBox + 1);
  cells[kTourCountBox] = BoxTextOf(entry, kCountBox);
  if (const std::optional<core::BoxFault> fault = core::CheckBoxes(TourColourLimits(), cells)) {
    SetMessage(entry, QString::fromStdString(core::BoxFaultMessage(*fault)));
    return;
  }
  SetMessage(entry, QString());
  const int n = static_cast<int>(core::BoxValue(TourColourLimits()[0], cells));
  const bool equal = EqualDirectionsFlag(BoxTextOf(entry, kFlagBox));
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      if (c < r || (c > r && !equal)) entry.setBoxBackBgr(GridBox(r, c), kEntryCellBgr);
      if (c == r && zeroDiagonal) entry.setBoxText(GridBox(r, c), QStringLiteral("0"));
    }
  }
}

// A solve button's check of the grid, which cells N and the flag as typed put in use; the
// header boxes' own limits were checked before it.
std::function<bool(shell::ShellScreen&)> GridCheck(TourKind kind) {
  return [kind](shell::ShellScreen& screen) {
    auto& entry = static_cast<shell::EntryScreen&>(screen);
    return entry.checkLimits(
        TourLimits(kind, BoxTextOf(entry, kCountBox), BoxTextOf(entry, kFlagBox)));
  };
}

}  // namespace

shell::EntryScreenSpec CurrentEntryScreen() {
  shell::EntryScreenSpec spec;
  spec.caption = QStringLiteral("Form6");
  spec.width = 19080;
  spec.stem = QStringLiteral("LX");
  spec.panel = shell::GridPanelSpec{0,     kPanelTop, kPanelWidth, 9945,  kPanelWidth + kGridTravel,
                                    10200, 0,         10560,       18880, 255};
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("在蓝色文本框内填写各站间距离（或成本）"), 360,
            900, 6000, 300, {"宋体", 10.5, true}, true),
      Label(
          QStringLiteral("Label2"),
          QStringLiteral(
              "操作顺序：输入站点个数 -- 距离标志 -- 文本框标色                -- 输入其他数据 --规划求解"),
          240, 120, 9600, 360, {"宋体", 10.5, true}),
      Label(QStringLiteral("Label3"), QStringLiteral("站点个数 "), 120, 150, 960, 300,
            shell::kLabelStyle, true),
      Label(QStringLiteral("Label4"), QStringLiteral("距离标志"), 1920, 150, 960, 300,
            shell::kLabelStyle, true),
      Label(QStringLiteral("Label5"), QStringLiteral("0表示站间往返距离相等"), 6900, 30, 3000, 240,
            {"宋体", 9}, true),
      Label(QStringLiteral("Label6"), QStringLiteral("否则站间往返距离不相等"), 6900, 270, 3000,
            240, {"宋体", 9}, true),
      Label(QStringLiteral("Label7"), QStringLiteral("标题"), 6720, 870, 600, 300,
            shell::kLabelStyle, true),
      Label(QStringLiteral("Label8"), QStringLiteral("允许误差"), 10080, 870, 960, 300,
            shell::kLabelStyle, true),
      Label(QStringLiteral("Label9"), QStringLiteral("误差范围内的路线被显示"), 12000, 870, 3000,
            300, {"宋体", 9}, true),
      Label(kGridMessage, QString(), 10200, 150, 8400, 300, {"宋体", 10.5, true, kMessageBgr},
            true),
  };
  for (int r = 1; r <= kGridRows; ++r) {
    spec.labels.push_back(Label(QStringLiteral("LabelRow%1").arg(r), QString::number(r), 0,
                                CellTop(r), 340, 315, {"宋体", 9}, true));
  }
  for (int c = 1; c <= 10; ++c) {
    spec.labels.push_back(Label(QStringLiteral("LabelColumn%1").arg(c), QString::number(c),
                                CellLeft(c) + 200, 1380, 300, 300, {"宋体", 9}, true));
  }
  for (int r = 1; r <= kGridRows; ++r) {
    for (int c = 1; c <= kGridColumns; ++c) {
      shell::BoxSpec b = shell::Box(GridBox(r, c), CellLeft(c), CellTop(r), 615, 315, QString());
      b.onPanel = true;
      spec.boxes.push_back(b);
    }
  }
  spec.header = {shell::HeaderField{kCountBox}, shell::HeaderField{kFlagBox},
                 shell::HeaderField{kTitleBox}, shell::HeaderField{kToleranceBox},
                 shell::HeaderField{}};
  spec.title = {kTitleBox, QStringLiteral("标题")};
  spec.lastRecord = kLxLastRecord;
  spec.build = [](shell::ShellScreen& screen) {
    auto& entry = static_cast<shell::EntryScreen&>(screen);
    QWidget* panel = entry.panel();
    platform::Form::SetBackBgr(panel, kGreenBgr);
    entry.addTextBox(kCountBox, QString(), 1080, 120, 735, 315, panel);
    entry.addTextBox(kFlagBox, QStringLiteral("0"), 2880, 120, 1695, 315, panel);
    entry.addTextBox(kTitleBox, QString(), 7320, 840, 2535, 315, panel);
    entry.addTextBox(kToleranceBox, QStringLiteral("1"), 11040, 840, 855, 375, panel);
  };
  spec.afterLoad = [](shell::EntryScreen& entry, const core::Record&) {
    ColourEntryCells(entry, false);
  };
  // The solve buttons are wide enough for their captions on one line.
  spec.buttons = {
      shell::SolveButton(kClosedSolveButton, QStringLiteral("配送路线规划求解（起点终点合一）"),
                         kClosedScreen, 10080, 0, 3120, 495),
      shell::ExitButton(QStringLiteral("Command2"), 13320, 0, 855, 495),
      shell::SolveButton(kOpenSolveButton, QStringLiteral("旅游路线规划求解（起点终点分离）"),
                         kOpenScreen, 14280, 0, 3120, 495),
      shell::CustomButton(
          kColourButton, QStringLiteral("文本框标色"),
          [](shell::ShellScreen& screen) {
            ColourEntryCells(static_cast<shell::EntryScreen&>(screen), true);
            return true;
          },
          5400, 840 - kPanelTop, 1335, 375),
  };
  // On the panel, so it moves with the boxes and notes around it.
  spec.buttons.back().onPanel = true;
  spec.buttons[0].limits = TourHeaderLimits();
  spec.buttons[0].custom = GridCheck(TourKind::kClosed);
  spec.buttons[2].limits = TourHeaderLimits();
  spec.buttons[2].custom = GridCheck(TourKind::kOpen);
  spec.limitBoxes = {
      {kTourCountBox, kCountBox}, {kTourFlagBox, kFlagBox}, {kTourToleranceBox, kToleranceBox}};
  return spec;
}

}  // namespace routes::tourplan0_ui
