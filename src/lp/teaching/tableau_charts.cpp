/*
 * Builds four FlowChart descriptions, each a title plus an ordered list of Node, Decision and Loop
 * entries; nothing here draws them. They come in two pairs: the main program and its DCXF for the
 * maximisation form, and the pivot loop and its DCXF for the display form. Some entries carry
 * integers that refer to other entries by their zero-based index in the same nodes list.
 */
#include "lp/teaching/tableau_charts.h"

namespace lp::teaching {

using platform::Decision;
using platform::FlowChart;
using platform::Loop;
using platform::Node;
using S = platform::NodeShape;

// Eleven nodes, listed in the order they are drawn.
FlowChart TableauProgramChart() {
  FlowChart c;
  c.title = QStringLiteral("图一  单纯形表程序（LP程序2）");
  // In this list the Loop stands at index 5, and its 4 is the index of the "调用DCXF" node; the 9
  // given to the constraint-check Decision is the index of the node that lists Ｘ(j) and the
  // objective value.
  c.nodes = {
      Node(S::kTerminal, QStringLiteral("开始")),
      Node(S::kInOut, QStringLiteral("读gh文件到sA，\n打印原始数据")),
      Decision(QStringLiteral("数据合格？"), QStringLiteral("是"), QStringLiteral("否"),
               QStringLiteral("红字提示，\n结束")),
      Node(S::kProcess, QStringLiteral("价值系数和大M，建立\n单纯形表 a、p")),
      Node(S::kProcess, QStringLiteral("调用DCXF（一次换基）")),
      Loop(Decision(QStringLiteral("p(99)=？"), QStringLiteral("-1"), QStringLiteral("0"),
                    QStringLiteral("无解，结束\n（满100次\n也结束）")),
           4, QStringLiteral("1")),
      Node(S::kProcess, QStringLiteral("解值存入C(p(i)+50)")),
      Decision(QStringLiteral("满足约束？"), QStringLiteral("是"), QStringLiteral("否"),
               QStringLiteral("红字提示，\n“中间结果”"), 9),
      Node(S::kInOut, QStringLiteral("打印“最优解：”")),
      Node(S::kInOut, QStringLiteral("列出Ｘ(j)和目标函数值")),
      Node(S::kTerminal, QStringLiteral("结束")),
  };
  return c;
}

// Same shape as the main chart's step but for the maximisation form: the entering column is the
// most negative check-row entry, and the ratio test looks only at rows with a(i,JK)>0 and a
// non-negative right side.
FlowChart MaximiseStepChart() {
  FlowChart c;
  c.title = QStringLiteral("图二  换基子程序DCXF（极大化形式）");
  c.nodes = {
      Node(S::kTerminal, QStringLiteral("DCXF(n, m, p, a)")),
      Node(S::kProcess, QStringLiteral("p(99)=1")),
      Node(S::kProcess, QStringLiteral("进基列JK：列1～n中\n检验数最小的负数")),
      Decision(QStringLiteral("有JK？"), QStringLiteral("有"), QStringLiteral("无"),
               QStringLiteral("最优：\np(99)=-1，\n返回")),
      Node(S::kProcess, QStringLiteral("出基行IK：a(i,JK)>0且\n右端≥0的行中比值最小者")),
      Decision(QStringLiteral("有IK？"), QStringLiteral("有"), QStringLiteral("无"),
               QStringLiteral("打印无解，\np(99)=0，\n返回")),
      Node(S::kProcess, QStringLiteral("主元行除以a(IK,JK)，\n其余各行消去第JK列")),
      Node(S::kProcess, QStringLiteral("a(IK,0)=a(0,JK)\np(IK)=JK")),
      Node(S::kProcess, QStringLiteral("重算检验行a(m+1,j)")),
      Node(S::kTerminal, QStringLiteral("返回")),
  };
  return c;
}

// Starts from an already built tableau, whose building is shown on the next page.
FlowChart DisplayPivotLoopChart() {
  FlowChart c;
  c.title = QStringLiteral("主程序：换基循环与输出\n（按“阅读全部程序代码”看程序）");
  // Here the Loop's 1 is the index of the "调用DCXF" node, and the Decision's 6 is the index of the
  // node that lists Ｘ(j) and the objective.
  c.nodes = {
      Node(S::kProcess, QStringLiteral("建立初始单纯形表（见下页）")),
      Node(S::kProcess, QStringLiteral("调用DCXF：显示并换基")),
      Loop(Decision(QStringLiteral("p(99)=？"), QStringLiteral("-1"), QStringLiteral("0"),
                    QStringLiteral("“无解！！！！”\n（或满100次），结束")),
           1, QStringLiteral("1")),
      Node(S::kProcess, QStringLiteral("解值存入C(p(i)+50)")),
      Decision(QStringLiteral("满足约束？"), QStringLiteral("是"), QStringLiteral("否"),
               QStringLiteral("红字提示，中间结果"), 6),
      Node(S::kInOut, QStringLiteral("最后单纯形表，“最优解：”")),
      Node(S::kInOut, QStringLiteral("列出Ｘ(j)；求极大时和数变号，\n“目标函数值：”")),
      Node(S::kTerminal, QStringLiteral("结束")),
  };
  return c;
}

// Differs from MaximiseStepChart in three ways: the largest positive check-row entry enters, a
// display node comes before the pivot, and the pivot, the basis update and the check-row
// recomputation share one node.
FlowChart DisplayStepChart() {
  FlowChart c;
  c.title = QStringLiteral("DCXF：极小问题单纯形表变换程序");
  c.nodes = {
      Node(S::kTerminal, QStringLiteral("DCXF(n, m, p, a)")),
      Node(S::kProcess, QStringLiteral("p(99)=1；进基列JK：检验数\n最大的正数（人工列也可进基）")),
      Decision(QStringLiteral("有JK？"), QStringLiteral("有"), QStringLiteral("无"),
               QStringLiteral("p(99)=-1（最优），返回")),
      Node(S::kProcess, QStringLiteral("出基行IK：a(i,JK)>0且\n右端≥0的行中比值最小者")),
      Decision(QStringLiteral("有IK？"), QStringLiteral("有"), QStringLiteral("无"),
               QStringLiteral("“无解！！！！！”\np(99)=0，返回")),
      Node(S::kInOut, QStringLiteral("显示IK、JK、主元A和\n单纯形表（dcxb）")),
      Node(S::kProcess, QStringLiteral("以a(IK,JK)为主元换基，\np(IK)=JK，重算检验行")),
      Node(S::kTerminal, QStringLiteral("返回")),
  };
  return c;
}

}  // namespace lp::teaching
