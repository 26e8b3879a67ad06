// The flow charts of LINPROG0's tableau program, as descriptions for DrawFlowChart: the
// main program and the pivot step DCXF of "LP程序2" (maximisation form: the most negative
// check-row entry enters), shown on the main screen, and the pivot loop and the DCXF of
// "过程显示" (minimisation form: the largest positive entry enters), which stand on the
// first listing page until the code is shown.
#pragma once

#include "platform/flow_chart.h"

namespace lp::teaching {

// "LP程序2": reading, building, pivot loop, check, output; then its DCXF.
platform::FlowChart TableauProgramChart();
platform::FlowChart MaximiseStepChart();
// "过程显示": from the built tableau to the output; then its DCXF, with the display before each
// pivot.
platform::FlowChart DisplayPivotLoopChart();
platform::FlowChart DisplayStepChart();

}  // namespace lp::teaching
