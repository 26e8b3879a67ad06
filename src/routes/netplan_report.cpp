#include "routes/netplan_report.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/full_width.h"
#include "core/number_text.h"
#include "core/report_reach.h"
#include "core/text_wrap.h"
#include "routes/netplan_method.h"

namespace routes {
namespace {

constexpr core::Rgb kRingBlue = core::kBlue;
constexpr core::Rgb kRingRed = core::kRed;
constexpr double kFaultX = 100, kFaultY = 400;
// Where the buttons print their path lines.
constexpr double kPathLineX = 120, kCriticalLineY = 400, kShortestLineY = 1100;

std::string Num(int value) { return std::to_string(value); }

// The row of each node number (node numbers are 1..N, checked before labelling).
std::vector<int> RowsOfNodes(const std::vector<NetRow>& rows) {
  std::vector<int> rowOf(rows.size(), 0);
  for (size_t k = 1; k < rows.size(); ++k)
    rowOf[static_cast<size_t>(rows[k].node)] = static_cast<int>(k);
  return rowOf;
}

// The fault line and the empty line after it, at the current position, the fault's place.
void WriteFault(const NetResult& result, core::Report& report, const NetLayout& layout) {
  if (result.outcome == NetOutcome::kOrderError) {
    // The order message, in the screen's fore colour.
    report.put("结点数据顺序错误:结点").numInt(result.orderNode).put("应往后排列.").endl();
  } else {
    report.error(layout.faultMessage ? layout.faultMessage(result) : NetFaultMessage(result),
                 {kFaultX, layout.messageRight, layout.points});
  }
  report.line(" ");
}

// How a path line is laid out: its font size and the cell before which each of its pieces
// starts a new line.
struct PathLineFit {
  double points = 0;
  std::vector<bool> breaksBefore;  // one per piece
  int lines = 1;
};

// The cells a piece of a path line takes as the Song face draws it: the arrow "→", one cell
// in the text form, is drawn as wide as a Chinese character.
int DrawnCells(std::string_view text) {
  int arrows = 0;
  for (size_t at = text.find("→"); at != std::string_view::npos; at = text.find("→", at + 1))
    ++arrows;
  return core::CellWidth(text) + arrows;
}

// Fits the pieces of a path line after `prefix` into the room from x `left` to `right` at
// `points`: the first line holds the prefix, each further line starts under the first piece.
PathLineFit FitPathLine(std::string_view prefix, const std::vector<std::string>& pieces,
                        double left, double right, double points) {
  PathLineFit fit;
  fit.points = points;
  const int room = std::max(1, core::CellsIn(right - left, points) - core::CellWidth(prefix));
  int used = 0;
  for (const std::string& piece : pieces) {
    const int width = DrawnCells(piece);
    const bool breaks = used > 0 && used + width > room;
    if (breaks) {
      ++fit.lines;
      used = 0;
    }
    fit.breaksBefore.push_back(breaks);
    used += width;
  }
  return fit;
}

// A path line at most this many lines long: the critical path's two lines end above the
// shortest path's line (y 1100), and the shortest path's two end above the rule (y 2000).
constexpr int kPathLineLines = 2;
constexpr double kSmallestPathPoints = 6;

}  // namespace

std::string NetFaultMessage(const NetResult& result, int rowShift) {
  if (result.outcome == NetOutcome::kOrderError) {
    return "结点数据顺序错误:结点 " + Num(result.orderNode) + " 应往后排列.";
  }
  if (result.limit) return core::BoxFaultMessage(*result.limit);
  const NetFaultInfo& f = result.fault;
  const std::string node = "结点" + Num(f.node);
  const std::string row = "第" + Num(f.row + rowShift) + "行";
  const std::string prefix = "结点数据错误:";
  switch (f.fault) {
    case NetFault::kNone:
      break;
    case NetFault::kCount:
      return prefix + "结点总数应是2到" + Num(result.maxRows) + "的整数.";
    case NetFault::kNodeNumber:
      return prefix + row + "的结点号应是1到" + Num(result.count) + "的整数.";
    case NetFault::kDuplicateNode:
      return prefix + node + "在" + row + "重复出现.";
    case NetFault::kSuccessorCount:
      return prefix + node + "的链数应是0到" + Num(kNetMaxSuccessors) + "的整数.";
    case NetFault::kSuccessorText:
      return prefix + row + "的连点应写成“结点号-长度,”，减号和逗号不能省略，" +
             "个数不能少于链数.";
    case NetFault::kSuccessorFullWidth:
      return prefix + row + "的连点" + std::string(core::kFullWidthSaid) + ".";
    case NetFault::kSuccessorNode:
      return prefix + node + "的连点" + Num(f.other) + "不在1到" + Num(result.count) + "之间.";
    case NetFault::kLength:
      return prefix + node + "到结点" + Num(f.other) + "的长度应是-32768到32767的整数.";
    case NetFault::kPlace:
      return prefix + node + "的图位应是1到" + Num(kNetPlaces) + "的整数.";
    case NetFault::kNoStart:
      return prefix + (f.row == 1 ? "起点" : "") + node + "没有连点.";
    case NetFault::kNoPath:
      return prefix + "从起点" + node + "到不了终点.";
  }
  return prefix;
}

void WriteNetworkReport(const NetResult& result, core::Report& report, const NetLayout& layout) {
  report.fontName("宋体").fontSize(layout.points).bold(layout.bold).color(core::kBlack);
  report.setX(kFaultX).setY(kFaultY);
  if (result.outcome != NetOutcome::kSolved) {
    WriteFault(result, report, layout);
    return;
  }
  const std::vector<NetRow>& rows = result.rows;
  const int n = result.count;
  if (layout.ringAtPlace9) {
    report.setX(0).setY(0).drawCircle(PlaceX(9), PlaceY(9), 70, kRingBlue);
  }
  for (int k = 1; k <= n; ++k) {
    const double x = PlaceX(rows[k].place), y = PlaceY(rows[k].place);
    report.drawCircle(x, y, 70, kRingBlue)
        .drawCircle(x, y, 40, kRingRed)
        .drawCircle(x, y, 20, core::kBlack);
    report.numInt(rows[k].node).endl();  // at the centre, where the circles left the position
  }
  const std::vector<int> rowOf = RowsOfNodes(rows);
  for (int v = 1; v <= n; ++v) {
    const NetRow& from = rows[static_cast<size_t>(rowOf[static_cast<size_t>(v)])];
    for (const NetArc& arc : from.arcs) {
      const NetRow& to = rows[static_cast<size_t>(rowOf[static_cast<size_t>(arc.to)])];
      const double x1 = PlaceX(from.place), y1 = PlaceY(from.place);
      const double x2 = PlaceX(to.place), y2 = PlaceY(to.place);
      report.drawLine(x1, y1, x2, y2, core::kBlack);
      report.setX((x1 + x2) / 2).setY((y1 + y2) / 2).numInt(arc.length).endl();
    }
  }
  // The heading stands above the rule, between the shortest path's line (y 1100) and the rule:
  // under the rule it met the number of a node at place 1 (150, 2500) and its arcs' lengths.
  report.setX(20).setY(1550).line(layout.heading);
  report.setX(20).setY(2000).line(std::string(135, '='));
  if (layout.titleLine) report.setX(20).setY(9700).put("  标题:").put(result.title).endl();
  report.line(" ");
}

void WritePathReport(const NetResult& result, NetButton button, core::Report& report,
                     const NetLayout& layout) {
  // A refused network has no path: the load's refusal stands once, and a press adds nothing
  // (printed again on the button's line, it stood over the refusal or beside a copy of it).
  if (result.outcome != NetOutcome::kSolved) return;
  const bool critical = button == NetButton::kCritical;
  const double lineY = critical ? kCriticalLineY : kShortestLineY;
  const NetPath& path = critical ? result.critical : result.shortest;
  // The line keeps left of layout.messageRight (the buttons on NETPLAN1's drawing); a long one
  // goes on under its first node, which stands clear of the heading at x 20 under the
  // shortest path's line, and one too long for two lines is set smaller until it fits them.
  const std::string_view prefix = critical ? "主要矛盾线(红色): " : "最短路径(兰色线): ";
  std::vector<std::string> pieces;
  for (size_t i = 0; i < path.nodes.size(); ++i) {
    std::string piece(core::NumberChars::Integer(path.nodes[i]).view());
    piece += ' ';
    pieces.push_back(piece + (i + 1 < path.nodes.size() ? "→" : ""));
  }
  std::string total("     总长度:");
  total += core::NumberChars::Single(path.total).view();
  pieces.push_back(total + ' ');
  PathLineFit fit = FitPathLine(prefix, pieces, kPathLineX, layout.messageRight, layout.points);
  while (fit.lines > kPathLineLines && fit.points > kSmallestPathPoints) {
    fit = FitPathLine(prefix, pieces, kPathLineX, layout.messageRight, fit.points - 0.25);
  }
  const double indent =
      kPathLineX + core::CellWidth(prefix) * core::SongCells(fit.points).cellTwips;
  report.fontSize(fit.points).setX(kPathLineX).setY(lineY).put(prefix);
  for (size_t i = 0; i < path.nodes.size(); ++i) {
    if (fit.breaksBefore[i]) report.endl().setX(indent);
    report.numInt(path.nodes[i]);
    if (i + 1 < path.nodes.size()) report.put("→");
  }
  if (fit.breaksBefore.back()) {
    report.endl().setX(indent).put("总长度:");
  } else {
    report.put("     总长度:");
  }
  report.numSingle(path.total).endl().fontSize(layout.points);
  const std::vector<int> rowOf = RowsOfNodes(result.rows);
  const int steps = critical ? kCriticalTraceSteps : kShortestTraceSteps;
  const core::Rgb colour = critical ? core::kRed : core::kBlue;
  for (size_t i = 0; i + 1 < path.nodes.size(); ++i) {
    const NetRow& u = result.rows[static_cast<size_t>(rowOf[static_cast<size_t>(path.nodes[i])])];
    const NetRow& w =
        result.rows[static_cast<size_t>(rowOf[static_cast<size_t>(path.nodes[i + 1])])];
    report.drawDots(PlaceX(u.place), PlaceY(u.place), PlaceX(w.place), PlaceY(w.place), steps,
                    kTraceDotRadius, colour);
  }
}

}  // namespace routes
