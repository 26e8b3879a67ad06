#include "spreadsheet/netplan1_edition.h"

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
    case NetFault::kSuccessorNode:
    case NetFault::kLength:
      return 4;
    case NetFault::kNone:
    case NetFault::kCount:
      break;
  }
  return 1;
}

// NETPLAN0 names a node row by its number in three of its lines ("第6行的结点号…",
// "结点2在第6行重复出现."); the cell note names the cell here, so these lines leave the row
// out. The other lines name nodes, not rows, and are NETPLAN0's own.
std::string FaultLine(const routes::NetResult& result) {
  const routes::NetFaultInfo& f = result.fault;
  const std::string prefix = "结点数据错误:";
  const std::string node = "结点" + std::to_string(f.node);
  switch (f.fault) {
    case NetFault::kNodeNumber:
      return prefix + "结点号应是1到" + std::to_string(result.count) + "的整数.";
    case NetFault::kDuplicateNode:
      return prefix + node + "重复出现.";
    case NetFault::kSuccessorText:
      return prefix + node + "的连点应写成“结点号-长度,”，减号和逗号不能省略，个数不能少于链数.";
    default:
      return routes::NetFaultMessage(result);
  }
}

}  // namespace

routes::NetInput ReadNetplanSheet(sheet::Workbook& workbook) {
  routes::NetInput input;
  const sheet::CellBlock head = workbook.read(2, 1, 1, 4);
  input.title = head.text(2, 4);
  input.count = head.text(2, 1);
  input.texts.assign(1, "");
  const std::optional<int> n = routes::NetCount(input.count, kNetplanMaxRows);
  if (!n) return input;  // refused by the limits; the node rows are not needed
  const sheet::CellBlock rows = workbook.read(kNetplanFirstRow, 1, *n, 4);
  input.texts.assign(static_cast<size_t>(4 * *n + 1), "");
  for (int i = 1; i <= *n; ++i) {
    const int row = kNetplanFirstRow + i - 1;
    input.texts[routes::NetBox(i, 1)] = rows.text(row, 1);  // node number
    input.texts[routes::NetBox(i, 2)] = rows.text(row, 2);  // successor count
    input.texts[routes::NetBox(i, 3)] = rows.text(row, 4);  // successor text
    input.texts[routes::NetBox(i, 4)] = rows.text(row, 3);  // drawing place
  }
  return input;
}

routes::NetResult SolveNetplan(const routes::NetInput& input) {
  return routes::SolveNetwork(input, kNetplanMaxRows);
}

std::string NetplanFaultMessage(const routes::NetResult& result) {
  const routes::NetFaultInfo& f = result.fault;
  const int row = f.fault == NetFault::kCount ? 2 : f.row + kRowShift;
  return FaultLine(result) + sheet::CellNote(row, FaultColumn(f.fault), f.text);
}

routes::NetLayout NetplanLayout() {
  routes::NetLayout layout;
  layout.points = 15.75;
  layout.bold = false;
  layout.ringAtPlace9 = true;
  layout.heading = "  网络示意图";
  layout.titleLine = true;
  layout.faultMessage = &NetplanFaultMessage;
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

}  // namespace spreadsheet
