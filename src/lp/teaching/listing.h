// The listing of LINPROG0's tableau program that the teaching screens show, cut into the
// stretches that stand in their labels. The text is fixed: it is shown, never run. It is
// the minimisation-form program ("过程显示") in the suite's teaching style, in the program's
// own names (sal, sy1..sy5, sA, C, a, p, bb, IK, JK, DCXF, dcxb); the main screen shows the
// start of the maximisation-form program ("LP程序2").
#pragma once

#include <QString>
#include <vector>

namespace lp::teaching {

enum class Stretch {
  kMainStart,            // main screen: the start of "LP程序2" up to the zero fill
  kPage1Head,            // page 1: the main program's head and declarations
  kBuildRemark,          // pages 1 and 2: the remark on building the tableau
  kPage1PivotLoop,       // page 1: pivot loop, values, check, solution and objective
  kPage1DcxfHead,        // page 1: DCXF's head and declarations
  kPage1DcxfBody,        // page 1: DCXF's body
  kPage1DataLayout,      // page 1: "数据排列位置：" the places of the data
  kPage2ReadEcho,        // page 2: reading the file, heading, echo, objective row
  kPage2BigMRows,        // page 2: big-M constants, the constraint rows, the "=" rows
  kPage2InequalityRows,  // page 2: the "<" and ">" rows, the initial basis, the check row
  kPage2Dcxb,            // page 2: the tableau printer
};

// The text of one stretch, lines separated by "\n", without a final line break.
QString ListingText(Stretch stretch);

// The minimisation-form program whole, in reading order: the main program (head, the
// remark, reading and building, pivot loop and output), DCXF, dcxb.
QString DisplayProgramListing();

// Text of page 2's first label.
QString Page2Note();

}  // namespace lp::teaching
