#include "spreadsheet/netplan1_edition.h"

#include <optional>
#include <utility>

#include "core/full_width.h"
#include "routes/netplan_method.h"
#include "routes/netplan_report.h"
#include "routes/netplan_results.h"

namespace spreadsheet {

namespace {

using routes::NetFault;

constexpr int kRowShift = kNetplanFirstRow - 1;  // node row i stands in sheet row i + 3

// The column of the cell that a refusal is about.
int FaultColumn(NetFault fault) {
  switch (fault) {
    case NetFault::kNodeNumber:
    case NetFault::kDuplicateNode:
      return 1;
    case NetFault::kSuccessorCount:
    case NetFault::kNoStart:
    case NetFault::kNoPath:
      return 2;
    case NetFault::kPlace:
      return 3;
    case NetFault::kSuccessorText:
    case NetFault::kSuccessorFullWidth:
    case NetFault::kSuccessorNode:
    case NetFault::kLength:
      return 4;
    case NetFault::kNone:
    case NetFault::kCount:
      break;
  }
  return 1;
}

// The cell of a box of NetCells: N in A2; node row k's node number, successor count,
// successor text and place in columns A, B, D and C of sheet row k + 3.
std::pair<int, int> CellOf(int box) {
  if (box == routes::kNetCountBox) return {2, 1};
  static constexpr int kColumnOf[] = {1, 2, 4, 3};
  return {(box - 1) / 4 + 1 + kRowShift, kColumnOf[(box - 1) % 4]};
}

// NETPLAN0 names a node row by its number in two of its lines ("结点2在第6行重复出现.",
// "第6行的连点…"); the cell note names the cell here, so these lines leave the row out. The
// other lines name nodes, not rows, and are NETPLAN0's own.
std::string FaultLine(const routes::NetResult& result) {
  const routes::NetFaultInfo& f = result.fault;
  const std::string prefix = "结点数据错误:";
  const std::string node = "结点" + std::to_string(f.node);
  switch (f.fault) {
    case NetFault::kDuplicateNode:
      return prefix + node + "重复出现.";
    case NetFault::kSuccessorText:
      return prefix + node + "的连点应写成“结点号-长度,”，减号和逗号不能省略，个数不能少于链数.";
    case NetFault::kSuccessorFullWidth:
      return prefix + node + "的连点" + std::string(core::kFullWidthSaid) + ".";
    default:
      return routes::NetFaultMessage(result);
  }
}

}  // namespace

const std::vector<core::BoxLimit>& NetplanLimits() {
  using core::BoxHolds;
  using routes::NetBox;
  constexpr int kCount = routes::kNetCountBox;
  // Whole numbers rounded to the nearest (halves to the even), held in 16 bits as the
  // network's tables hold them; none is blank, as in NETPLAN0 (the end node's successor count
  // is typed 0).
  static const std::vector<core::BoxLimit> limits = {
      {.box = kCount, .name = "结点数", .holds = BoxHolds::kWhole, .lo = 2, .hi = kNetplanMaxRows},
      {.box = NetBox(1, 1),
       .name = "结点号",
       .holds = BoxHolds::kWhole,
       .lo = 1,
       .hiCountBox = kCount,
       .runCountBox = kCount,
       .rowStride = 4},
      {.box = NetBox(1, 2),
       .name = "链数",
       .holds = BoxHolds::kWhole,
       .lo = 0,
       .hi = routes::kNetMaxSuccessors,
       .runCountBox = kCount,
       .rowStride = 4},
      {.box = NetBox(1, 4),
       .name = "图位",
       .holds = BoxHolds::kWhole,
       .lo = 1,
       .hi = routes::kNetPlaces,
       .runCountBox = kCount,
       .rowStride = 4},
  };
  return limits;
}

routes::NetInput ReadNetplanSheet(sheet::Workbook& workbook) {
  routes::NetInput input;
  const sheet::CellBlock head = workbook.read(2, 1, 1, 4);
  input.title = head.text(2, 4);
  input.count = head.text(2, 1);
  input.texts.assign(1, "");
  const std::optional<core::BoxFault> count =
      core::CheckBoxes({NetplanLimits().front()}, routes::NetCells(input));
  if (count) return input;  // refused by the limits; the node rows are not needed
  const int n = static_cast<int>(core::BoxValue(NetplanLimits().front(), routes::NetCells(input)));
  const sheet::CellBlock rows = workbook.read(kNetplanFirstRow, 1, n, 4);
  input.texts.assign(static_cast<size_t>(4 * n + 1), "");
  for (int i = 1; i <= n; ++i) {
    const int row = kNetplanFirstRow + i - 1;
    input.texts[routes::NetBox(i, 1)] = rows.text(row, 1);  // node number
    input.texts[routes::NetBox(i, 2)] = rows.text(row, 2);  // successor count
    input.texts[routes::NetBox(i, 3)] = rows.text(row, 4);  // successor text
    input.texts[routes::NetBox(i, 4)] = rows.text(row, 3);  // drawing place
  }
  return input;
}

routes::NetResult SolveNetplan(const routes::NetInput& input) {
  if (std::optional<core::BoxFault> fault =
          core::CheckBoxes(NetplanLimits(), routes::NetCells(input))) {
    routes::NetResult refused;
    refused.title = input.title;
    refused.maxRows = kNetplanMaxRows;
    refused.outcome = routes::NetOutcome::kFault;
    refused.limit = std::move(fault);
    return refused;
  }
  return routes::SolveNetwork(input, kNetplanMaxRows);
}

std::string NetplanFaultMessage(const routes::NetResult& result) {
  if (result.limit) {
    const auto [row, column] = CellOf(result.limit->box);
    return sheet::CellFaultMessage(*result.limit, row, column);
  }
  const routes::NetFaultInfo& f = result.fault;
  return FaultLine(result) + sheet::CellNote(f.row + kRowShift, FaultColumn(f.fault), f.text);
}

routes::NetLayout NetplanLayout() {
  routes::NetLayout layout;
  layout.points = 15.75;
  layout.bold = false;
  layout.ringAtPlace9 = true;
  layout.heading = "  网络示意图";
  layout.titleLine = true;
  layout.faultMessage = &NetplanFaultMessage;
  layout.messageRight = kNetplanButtonsLeft - 120;  // clear of the path buttons on the drawing
  return layout;
}

core::ResultsOutput NetplanReport(const routes::NetResult& result,
                                  const std::vector<routes::NetButton>& presses) {
  const routes::NetLayout layout = NetplanLayout();
  std::vector<routes::NetButton> latest;
  for (const routes::NetButton button : presses) routes::AddPress(latest, button);
  core::ResultsOutput out;
  routes::WriteNetworkReport(result, out.screen, layout);
  for (const routes::NetButton button : latest) {
    routes::WritePathReport(result, button, out.screen, layout);
  }
  return out;
}

core::ResultsOutput NetplanResults(sheet::Workbook& workbook) {
  return NetplanReport(SolveNetplan(ReadNetplanSheet(workbook)), {});
}

core::ResultsOutput NetplanCriticalResults(sheet::Workbook& workbook) {
  return NetplanReport(SolveNetplan(ReadNetplanSheet(workbook)), {routes::NetButton::kCritical});
}

core::ResultsOutput NetplanShortestResults(sheet::Workbook& workbook) {
  return NetplanReport(SolveNetplan(ReadNetplanSheet(workbook)), {routes::NetButton::kShortest});
}

std::vector<WorkbookResultsPage> Netplan1Pages() {
  return {
      {"NETPLAN1", "Form2", kNetplanStem, &NetplanResults},
      {"NETPLAN1", "Form2_Command1", kNetplanStem, &NetplanCriticalResults},
      {"NETPLAN1", "Form2_Command3", kNetplanStem, &NetplanShortestResults},
  };
}

}  // namespace spreadsheet
