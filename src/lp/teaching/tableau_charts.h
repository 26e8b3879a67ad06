// The flow charts of LINPROG0's tableau program, as descriptions for DrawFlowChart: the
// main program and the pivot step DCXF of "LP程序2" (maximisation form: the most negative
// check-row entry enters), shown on the main screen, and the pivot loop and the DCXF of
// "过程显示" (minimisation form: the largest positive entry enters), which stand on the
// first listing page until the code is shown.
#pragma once

#include "platform/flow_chart.h"

namespace lp::teaching {

platform::FlowChart
TableauProgramChart();  // "LP程序2": reading, building, pivot loop, check, output
platform::FlowChart MaximiseStepChart();      // its DCXF
platform::FlowChart DisplayPivotLoopChart();  // "过程显示": from the built tableau to the output
platform::FlowChart DisplayStepChart();       // its DCXF, with the display before each pivot

}  // namespace lp::teaching
