// The three pictures of LINPROG1's main screen: the mathematical model of a linear programme
// as the workbook holds it (Image1), the flow chart of a solve press (Image2: the tableau
// filled, at most 100 pivots, the stop flag p(99) read after each) and the flow chart of one
// pivot of the maximising tableau (Image3: DCXF1, and DCXF, which lets only the decision
// variables enter).
#pragma once

#include <QPixmap>
#include <QSize>

#include "platform/flow_chart.h"

namespace spreadsheet::linprog1_ui {

QPixmap LinearProgrammeModelPicture(QSize size);
platform::FlowChart SolvePressChart();
platform::FlowChart PivotChart();

}  // namespace spreadsheet::linprog1_ui
