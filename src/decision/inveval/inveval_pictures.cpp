/*
 * Draws INVEVAL's pictures: the flow chart and the formula list as data for the platform drawers,
 * and three pixmaps on a ScaledDrawing that maps designed coordinates onto the requested size. The
 * two program pictures recompute their figures from the built-in examples on every call.
 * RatioProgramPicture paints the rectangles that RatioBars lays out, then adds the ratio names,
 * the baseline and a year key. InvestProgramPicture charts the first investment example's net
 * flows and lists what its appraisal found.
 */
#include "decision/inveval/inveval_pictures.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "decision/inveval_examples.h"
#include "decision/inveval_method.h"
#include "platform/fonts.h"
#include "platform/scaled_drawing.h"

namespace decision::inveval_ui {
namespace {

using platform::Decision;
using platform::FlowChart;
using platform::Formula;
using platform::Loop;
using platform::Node;
using S = platform::NodeShape;
namespace f = platform::formula;

// Every text in these pictures uses the Song face, bold only where asked.
QFont Song(double points, bool bold = false) {
  return platform::FontFor(platform::kSong, points, bold);
}

}  // namespace

// The nodes run in order from input to the step that moves r, and the last decision is wrapped in
// a loop whose "否" branch leads back.
FlowChart RateSearchChart() {
  FlowChart c;
  c.title = QStringLiteral("计算框图");
  c.nodes = {
      Node(S::kInOut,
           QStringLiteral("读入各年现金流入量、流出量，\n投资总额、贴现率初值 r、误差范围")),
      Node(S::kProcess, QStringLiteral("净现值 NPV = Σ 各年净现金流量 ÷ (1+r)^t")),
      Decision(QStringLiteral("|NPV| < 误差范围×投资总额？"), QStringLiteral("否"),
               QStringLiteral("是"), QStringLiteral("r 即内部报酬率，\n打印结果")),
      Decision(QStringLiteral("NPV 变号？"), QStringLiteral("否"), QStringLiteral("是"),
               QStringLiteral("在这一步内对分逼近，\n得内部报酬率 r")),
      Node(S::kProcess, QStringLiteral("NPV≥0：r = r + 0.001\nNPV<0：r = r - 0.001")),
      Loop(Decision(QStringLiteral("r ≤ 0？"), QString(), QStringLiteral("是"),
                    QStringLiteral("贴现率已降至0，\n无法达到误差范围")),
           1, QStringLiteral("否")),
  };
  return c;
}

std::vector<Formula> RatioFormulas() {
  // The name stands on the left of the fraction. The narrow literals are read as UTF-8 so the
  // Chinese names survive.
  const auto fraction = [](const char* name, const char* numerator, const char* denominator) {
    return f::Row(
        {f::Text(QString::fromUtf8(name)), f::Fraction(f::Text(QString::fromUtf8(numerator)),
                                                       f::Text(QString::fromUtf8(denominator)))});
  };
  return {f::Text(QStringLiteral("所有者权益 = 资产总额－负债总额")),
          fraction("资产周转率 = ", "营业收入", "平均资产总额"),
          fraction("资产净利率 = ", "净利润", "平均资产总额"),
          fraction("业务净利率 = ", "净利润", "业务收入"),
          fraction("资产负债率 = ", "负债总额", "资产总额"),
          fraction("权益乘数 = ", "1", "1-资产负债率"),
          fraction("权益净利率 = ", "净利润", "所有者权益")};
}

QPixmap RatioChainPicture(QSize size) {
  // All positions below are in a 360 by 144 designed space, scaled to the requested size.
  platform::ScaledDrawing drawing(size, QSizeF(360, 144));
  QPainter& p = drawing.painter();
  const QColor top(0xFC, 0xE1, 0xCC), middle(0xE2, 0xEC, 0xFA), bottom(0xDD, 0xF0, 0xDA);
  const double h = 24;
  // There are three tiers at y 8, 58 and 108, each 24 high, and a parent sits centred over the
  // pair it joins.
  const QRectF roe(144, 8, 101, h);
  const QRectF roa(58, 58, 92, h), multiplier(239, 58, 92, h);
  const QRectF margin(4, 108, 90, h), turnover(114, 108, 90, h), debt(214, 108, 142, h);
  // The joins first, the boxes over them.
  p.setPen(QPen(platform::kPictureInk, 1.2));
  for (const auto& [from, to] :
       {std::pair{roe, roa}, std::pair{roe, multiplier}, std::pair{roa, margin},
        std::pair{roa, turnover}, std::pair{multiplier, debt}}) {
    // Each join runs from the parent's bottom centre to the child's top centre.
    p.drawLine(QPointF(from.center().x(), from.bottom()), QPointF(to.center().x(), to.top()));
  }
  drawing.labelledBox(roe, QStringLiteral("权益净利率"), top, 9);
  drawing.labelledBox(roa, QStringLiteral("资产净利率"), middle, 9);
  drawing.labelledBox(multiplier, QStringLiteral("权益乘数"), middle, 9);
  drawing.labelledBox(margin, QStringLiteral("业务净利率"), bottom, 9);
  drawing.labelledBox(turnover, QStringLiteral("资产周转率"), bottom, 9);
  drawing.labelledBox(debt, QStringLiteral("1 ÷ (1-资产负债率)"), bottom, 9);
  // The operators between the boxes they join.
  p.setPen(platform::kPictureMark);
  p.setFont(Song(12, true));
  // The first × fills the gap between return on assets, which ends at 150, and the multiplier,
  // which starts at 239. The second fills the gap from 94 to 114 between the margin and the
  // turnover.
  p.drawText(QRectF(150, 58, 89, h), Qt::AlignCenter, QStringLiteral("×"));
  p.drawText(QRectF(94, 108, 20, h), Qt::AlignCenter, QStringLiteral("×"));
  return drawing.finish();
}

namespace {

// The ratio picture's plan, designed pixels: the bars stand on the baseline, the tallest
// kTallest high, a ratio's group of bars centred in its share of the width.
constexpr double kRatioLeft = 10, kRatioRight = 430, kBaseline = 84, kTallest = 56;
constexpr double kBarGap = 4;  // between a ratio's bars, so their figures stand apart

const QStringList& RatioNames() {
  static const QStringList names = {QStringLiteral("权益\n净利率"), QStringLiteral("权益\n乘数"),
                                    QStringLiteral("资产\n负债率"), QStringLiteral("资产\n净利率"),
                                    QStringLiteral("业务\n净利率"), QStringLiteral("资产\n周转率")};
  return names;
}

// There are three colours, so at most three years are ever drawn.
const QColor kYearColours[] = {QColor(0x5B, 0x8F, 0xD6), QColor(0xE8, 0x8B, 0x3C),
                               QColor(0x6A, 0xB0, 0x5A)};

// How many of the example's years the picture shows: one colour each.
size_t YearsShown(const RatioResult& ratios) {
  // For example, five example years show as three, and two years show as two.
  return std::min<size_t>(ratios.rows.size(), std::size(kYearColours));
}

}  // namespace

std::vector<RatioBar> RatioBars() {
  const RatioResult ratios = ComputeRatios(RatioExampleCells());
  // Each ratio as its box shows it ("—" and other texts read as none).
  double largest = 0;
  for (const RatioRow& row : ratios.rows) {
    for (const std::string& r : row.ratios) largest = std::max(largest, core::ParseNumber(r));
  }
  const int groups = static_cast<int>(RatioNames().size());
  // With six ratios over 420 designed pixels, each group gets 70.
  const double group = (kRatioRight - kRatioLeft) / groups;
  const size_t count = YearsShown(ratios);
  // With three years the bar is (70 - 10 - 8) / 3 ≈ 17.3, and one year would give 60, capped at
  // 28. The max with 1 keeps the division defined when there are no rows.
  const double bar = std::min(28.0, (group - 10 - kBarGap * (static_cast<double>(count) - 1)) /
                                        static_cast<double>(std::max<size_t>(count, 1)));
  // Converts 9 points at 96 dots an inch to 12 pixels, plus 2 to spare, giving 14.
  const double figureHeight = kRatioFigurePoints * 96 / 72 + 2;
  std::vector<RatioBar> bars;
  for (int k = 0; k < groups; ++k) {
    const double width =
        bar * static_cast<double>(count) + kBarGap * (static_cast<double>(count) - 1);
    // With three years the group is 3 × 17.3 + 8 = 60 wide, so it starts 5 pixels into its 70
    // share at 10 + 70k.
    const double x0 = kRatioLeft + group * k + (group - width) / 2;
    for (size_t y = 0; y < count; ++y) {
      const double v = core::ParseNumber(ratios.rows[y].ratios[static_cast<size_t>(k)]);
      // The largest ratio reaches kTallest, 56, so a ratio half as large stands 28 high. When
      // nothing is positive, every bar is flat.
      const double height = largest > 0 ? kTallest * v / largest : 0;
      const QRectF column(x0 + (bar + kBarGap) * static_cast<double>(y), kBaseline - height, bar,
                          height);
      // The figure's box is the bar's width plus half a gap on each side, with its bottom 1 pixel
      // above the bar's top.
      const QRectF figure(column.left() - kBarGap / 2, column.top() - 1 - figureHeight,
                          bar + kBarGap, figureHeight);
      bars.push_back({column, figure, QString::number(v, 'f', 2), y});
    }
  }
  return bars;
}

QPixmap RatioProgramPicture(QSize size) {
  const RatioResult ratios = ComputeRatios(RatioExampleCells());
  // Uses the designed 440 by 116 size that RatioBars' coordinates assume.
  platform::ScaledDrawing drawing(size, kRatioPictureSize);
  QPainter& p = drawing.painter();
  // The year key must show the same number of years as the bars.
  const size_t count = YearsShown(ratios);
  for (const RatioBar& bar : RatioBars()) {
    p.setPen(Qt::NoPen);
    p.setBrush(kYearColours[bar.year]);
    p.drawRect(bar.bar);
    // The figure just above its own bar, in black at the size of the ratios' names.
    p.setPen(kRatioFigureInk);
    p.setFont(Song(kRatioFigurePoints));
    p.drawText(bar.figure, Qt::AlignHCenter | Qt::AlignBottom, bar.text);
  }
  // Uses the same group width as RatioBars, so each name sits centred under its own group of bars.
  const double group = (kRatioRight - kRatioLeft) / RatioNames().size();
  p.setPen(Qt::black);
  p.setFont(Song(8));
  for (int k = 0; k < RatioNames().size(); ++k) {
    p.drawText(QRectF(kRatioLeft + group * k, kBaseline + 1, group, 30),
               Qt::AlignHCenter | Qt::AlignTop, RatioNames()[k]);
  }
  // The baseline is drawn after the bars, so it lies over their bottom edges.
  p.setPen(QPen(platform::kPictureInk, 1));
  p.drawLine(QPointF(kRatioLeft, kBaseline), QPointF(kRatioRight, kBaseline));
  // Which colour is which year, top left.
  double x = kRatioLeft;
  p.setFont(Song(8));
  for (size_t y = 0; y < count; ++y) {
    p.setPen(Qt::NoPen);
    p.setBrush(kYearColours[y]);
    p.drawRect(QRectF(x, 5, 9, 9));
    p.setPen(Qt::black);
    const QString year = QString::fromStdString(ratios.rows[y].year) + QStringLiteral("年");
    p.drawText(QRectF(x + 12, 1, 60, 16), Qt::AlignLeft | Qt::AlignVCenter, year);
    // The key's entries stand 66 pixels apart, at 10, 76 and 142.
    x += 66;
  }
  return drawing.finish();
}

QPixmap InvestProgramPicture(QSize size) {
  const InvestResult invest = SolveInvestment(InvestExampleInput(InvestExamples().front()));
  // Both bounds start at 0, so the zero line always falls within the chart.
  double high = 0, low = 0;
  for (const float c : invest.net) {
    high = std::max(high, double(c));
    low = std::min(low, double(c));
  }
  platform::ScaledDrawing drawing(size, QSizeF(440, 112));
  QPainter& p = drawing.painter();
  // The flows on the left, year 1 to n; what the appraisal finds on the right.
  const double left = 14, right = 270, top = 8, bottom = 96;
  // When every flow is zero the span would be zero, and 1 keeps the divisions below defined.
  const double span = high - low > 0 ? high - low : 1;
  // For example, with a high of 50 and a low of -100, zero = 8 + 88 × 50 / 150 ≈ 37.3. A flow of
  // -100 then reaches y = 96, the bottom.
  const double zero = top + (bottom - top) * high / span;
  const double step = (right - left) / std::max<size_t>(invest.net.size(), 1);
  for (size_t t = 0; t < invest.net.size(); ++t) {
    const double c = invest.net[t];
    const double y = zero - (bottom - top) * c / span;
    p.setPen(Qt::NoPen);
    p.setBrush(c >= 0 ? QColor(0x6A, 0xB0, 0x5A) : QColor(0xD0, 0x4A, 0x3A));
    // The bar spans from the zero line to its value in either direction, inset 1 pixel on each
    // side of its year's step.
    p.drawRect(QRectF(left + step * t + 1, std::min(y, zero), step - 2, std::abs(y - zero)));
  }
  p.setPen(QPen(platform::kPictureInk, 1));
  p.drawLine(QPointF(left - 4, zero), QPointF(right + 4, zero));
  p.setFont(Song(7));
  p.setPen(Qt::black);
  // Only the first and the last year are numbered, each label widened by 6 pixels on either side
  // of its step.
  for (const size_t t : {size_t(1), invest.net.size()}) {
    p.drawText(QRectF(left + step * (t - 1) - 6, bottom, step + 12, 14), Qt::AlignCenter,
               QString::number(t));
  }
  QStringList found = {QStringLiteral("各年净现金流量"), QStringLiteral("（流入－流出）")};
  // The rate appears only when the search found it, as a percentage to one place.
  if (invest.outcome == RateOutcome::kFound) {
    found << QStringLiteral("内含报酬率 %1%").arg(invest.last.rate * 100, 0, 'f', 1);
  }
  if (invest.payback) found << QStringLiteral("静态回收期 %1 年").arg(*invest.payback);
  found << QStringLiteral("平均报酬率 %1%").arg(invest.averageReturn, 0, 'f', 2);
  p.setFont(Song(8.5));
  double y = 10;
  for (int i = 0; i < found.size(); ++i) {
    // The two caption lines are drawn in ink and the findings in the mark colour, one line every
    // 19 pixels from y 10.
    p.setPen(i < 2 ? platform::kPictureInk : platform::kPictureMark);
    p.drawText(QRectF(282, y, 156, 18), Qt::AlignLeft | Qt::AlignVCenter, found[i]);
    y += 19;
  }
  return drawing.finish();
}

}  // namespace decision::inveval_ui
