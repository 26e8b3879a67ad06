// NETPLAN0's results screen as report ops: the network drawn on the PositionGrid (Form4's
// load) and each button's path line with its trace. Every text the screen prints is here.
#pragma once

#include <string>

#include "core/report.h"
#include "routes/netplan_types.h"

namespace routes {

// Dots a trace draws per arc: the critical path's and the shortest path's.
inline constexpr int kCriticalTraceSteps = 19000;
inline constexpr int kShortestTraceSteps = 25000;
inline constexpr double kTraceDotRadius = 6;

// The line that says why a network is not drawn: the order error, or what a row breaks.
// Node row k is named as row k + rowShift (a worksheet holds node row k in its row k + 3).
std::string NetFaultMessage(const NetResult& result, int rowShift = 0);

// Form4's load: the nodes as three rings with their numbers, the arcs as black lines with
// their lengths at their middles, the rule and " 网络示意图"; or the fault line alone.
// `layout` gives an edition's differences.
void WriteNetworkReport(const NetResult& result, core::Report& report,
                        const NetLayout& layout = {});

// One press of "主要矛盾线" or "最短路径": the path line with its total and the dotted trace
// of its arcs. After a fault or an order error it adds nothing: the refusal the load printed
// stands once, whatever is pressed.
void WritePathReport(const NetResult& result, NetButton button, core::Report& report,
                     const NetLayout& layout = {});

}  // namespace routes
