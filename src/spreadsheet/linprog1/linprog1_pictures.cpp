/*
 * Draws LINPROG1's three main-screen pictures: the linear-programme model with a legend of its
 * letters and limits, and two flow charts. The model is laid out in fixed 720 by 184 coordinates,
 * which ScaledDrawing maps onto the requested size. The charts carry no coordinates, only the
 * order of their nodes and the branch labels of each decision.
 */
#include "spreadsheet/linprog1/linprog1_pictures.h"

#include <QPainter>

#include "platform/fonts.h"
#include "platform/formula_picture.h"
#include "platform/scaled_drawing.h"

namespace spreadsheet::linprog1_ui {
namespace {

using platform::Decision;
using platform::FlowChart;
using platform::Loop;
using platform::Node;
using S = platform::NodeShape;

const QColor kInk(0x1A, 0x23, 0x3A);

}  // namespace

QPixmap LinearProgrammeModelPicture(QSize size) {
  // Drawn for 720 by 184 pixels: the title, then six lines in bands of equal height.
  platform::ScaledDrawing drawing(size, QSizeF(720, 184), Qt::white);
  QPainter& p = drawing.painter();
  drawing.title(QStringLiteral("线性规划的数学模型"));
  // With a top of 20, the six bands share 160 pixels, each 160/6 ≈ 26.7 high, so band 5 ends at y
  // 180 and leaves 4 pixels beneath it.
  const double top = 20, band = (184 - top - 4) / 6.0;
  // line(k, left, right) is band k between two x positions; the column constants below keep every
  // formula of a column starting at the same x.
  const auto line = [&](int k, double left, double right) {
    return QRectF(left, top + band * k, right - left, band);
  };
  namespace f = platform::formula;
  platform::FormulaStyle math;
  math.points = 11.5;

  // The model: the objective, m rows of n terms with their relation and right-hand side (the
  // rows between them as columns of dots), and the variables' signs; the relations stand in
  // one column, the right-hand sides in another.
  constexpr double kNames = 10, kTerms = 90, kRelation = 322, kSide = 404, kRule = 470;
  p.setPen(kInk);
  p.setFont(platform::FontFor(platform::kHei, 10));
  p.drawText(line(0, kNames, kTerms), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("目标函数："));
  p.drawText(line(1, kNames, kTerms), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("约束条件："));
  drawing.formula(line(0, kTerms, kRule),
                  f::Text(QStringLiteral("min (max)  Z = C_1X_1 + C_2X_2 + … + C_nX_n")), math);
  // The four constraint lines take bands 1 to 4: rows 1, 2 and m are written out, and the null
  // entry stands for the rows between them.
  const char* const rows[] = {"1", "2", nullptr, "m"};
  for (int r = 0; r < 4; ++r) {
    const QRectF terms = line(1 + r, kTerms, kRelation);
    if (!rows[r]) {
      // The dots are filled ellipses with no outline; the pen is set again before the rule is
      // drawn.
      p.setPen(Qt::NoPen);
      p.setBrush(kInk);
      for (const double x : {kTerms + 14, kRelation + 10, kSide + 10}) {
        for (int d = -1; d <= 1; ++d) {
          // Three dots per column, a quarter band apart, centred on the band, with radius 1.3.
          p.drawEllipse(QPointF(x, terms.center().y() + d * band / 4), 1.3, 1.3);
        }
      }
      continue;
    }
    const QString i = QString::fromLatin1(rows[r]);
    // For row 2 the terms read A_{21}X_1 + A_{22}X_2 + … + A_{2n}X_n, each index being the row
    // text joined to 1, 2 or n.
    drawing.formula(
        terms,
        f::Text(QStringLiteral("A_{%1}X_1 + A_{%2}X_2 + … + A_{%3}X_n")
                    .arg(i + QLatin1Char('1'), i + QLatin1Char('2'), i + QLatin1Char('n'))),
        math);
    drawing.formula(line(1 + r, kRelation, kSide), f::Text(QStringLiteral("≥ (=, ≤)")), math);
    drawing.formula(line(1 + r, kSide, kRule), f::Text(QStringLiteral("B_") + i), math);
  }
  drawing.formula(line(5, kTerms, kRelation), f::Text(QStringLiteral("X_1, X_2, …, X_n ≥ 0")),
                  math);

  // What the letters stand for, at the right, past a rule.
  p.setPen(QPen(platform::kPictureFrame, 1));
  p.drawLine(QPointF(kRule + 6, top + 4), QPointF(kRule + 6, 184 - 8));
  platform::FormulaStyle words;
  words.font = platform::kHei;
  words.points = 10;
  const char* const legend[] = {"X_j：第j个变量，n ≤ 48", "C_j：目标函数的系数",
                                "A_{ij}：第i个约束的系数", "B_i：右端常数，m ≤ 35",
                                "每个约束取 ≥、= 或 ≤"};
  // The five legend lines share the same 160 pixels, so each is 32 high.
  const double legendBand = (184 - top - 4) / 5.0;
  for (int k = 0; k < 5; ++k) {
    // Each legend line starts 10 past the rule and is 230 wide, ending 4 short of the 720 edge.
    drawing.formula(QRectF(kRule + 16, top + legendBand * k, 720 - kRule - 20, legendBand),
                    f::Text(QString::fromUtf8(legend[k])), words);
  }
  return drawing.finish();
}

FlowChart SolvePressChart() {
  FlowChart c;
  c.title = QStringLiteral("求解主程序框图");
  // The nodes are listed in order: the 2 given to Loop matches the position of the K<100 test, and
  // the 7 given to the integer test matches that of the closing terminal.
  c.nodes = {
      Node(S::kInOut, QStringLiteral("读工作簿，打印原始数据")),
      Node(S::kProcess, QStringLiteral("大M法填单纯形表，\nK=0")),
      Decision(QStringLiteral("K<100？"), QStringLiteral("是"), QStringLiteral("否"),
               QStringLiteral("结束")),
      Node(S::kProcess, QStringLiteral("调用DCXF1或DCXF，\nK=K+1")),
      Loop(Decision(QStringLiteral("p(99)=？"), QStringLiteral("-1"), QStringLiteral("0"),
                    QStringLiteral("打印无解，\n结束")),
           2, QStringLiteral("1")),
      Node(S::kInOut, QStringLiteral("检验约束，打印最优解\n和目标函数值")),
      Decision(QStringLiteral("整数解？"), QStringLiteral("是"), QStringLiteral("否"),
               QStringLiteral("割平面法\n求整数解"), 7),
      Node(S::kTerminal, QStringLiteral("结束")),
  };
  return c;
}

FlowChart PivotChart() {
  FlowChart c;
  c.title = QStringLiteral("换基子程序框图（极大化形式）");
  // The stop flag follows the solve chart's test: p(99) is 1 before a pivot, −1 at an optimum and
  // 0 when no leaving row exists.
  c.nodes = {
      Node(S::kTerminal, QStringLiteral("DCXF1(n, m, p, a)")),
      Node(S::kProcess, QStringLiteral("p(99)=1")),
      Decision(QStringLiteral("检验数有负？"), QStringLiteral("有"), QStringLiteral("无"),
               QStringLiteral("最优：\np(99)=-1，\n返回")),
      Node(S::kProcess, QStringLiteral("进基列k：检验数最小的负数\n（DCXF只取列1～p(0)）")),
      Node(S::kProcess, QStringLiteral("出基行r：a(i,k)>0且右端≥0\n的行中比值最小者")),
      Decision(QStringLiteral("有r？"), QStringLiteral("有"), QStringLiteral("无"),
               QStringLiteral("打印无解，\np(99)=0，\n返回")),
      Node(S::kProcess, QStringLiteral("以a(r,k)为主元消元\n（检验行一同变换），\np(r)=k")),
      Node(S::kTerminal, QStringLiteral("返回")),
  };
  return c;
}

}  // namespace spreadsheet::linprog1_ui
