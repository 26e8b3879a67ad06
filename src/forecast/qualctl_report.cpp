#include "forecast/qualctl_report.h"

#include "core/number_text.h"
#include "forecast/qualctl_method.h"

namespace forecast {

namespace {

constexpr core::Rgb kGreen = 0x00FF00;
constexpr double kRadiusOuter = 30;
constexpr double kRadiusInner = 20;

// A line's name and value stand past its right end, where no data point is drawn (the points
// stay between the chart's left and right edges), so the data line never runs through them.
constexpr double kQualLabelLeft = kQualRight + 120;

void Label(double y, const std::string& text, double value, core::Report& out) {
  out.setX(kQualLabelLeft).setY(y).put(text).put(core::FormatNumber(value, "####.##")).endl();
}

void Rule(double y, core::Rgb rgb, core::Report& out) {
  out.drawLine(kQualLeft, y, kQualRight, y, rgb);
}

// A limit line `sigmas` standard deviations from the centre, with its label `labelOffset`
// twips below (negative: above) the line, as the chart has always placed them.
void LimitLine(double sigmas, core::Rgb rgb, bool doubled, double labelOffset,
               const std::string& text, const QualResult& r, core::Report& out) {
  const double y = QualLineY(sigmas);
  Rule(y, rgb, out);
  if (doubled) Rule(y + (sigmas < 0 ? 20 : 10), rgb, out);
  Label(y + labelOffset, text, r.mean + sigmas * r.sd, out);
}

}  // namespace

void WriteQualReport(const QualResult& r, core::Report& out) {
  if (r.fault) {
    out.error(core::BoxFaultMessage(*r.fault));
    return;
  }
  out.endl();
  out.line("一:计算统计数据的特征值");
  out.endl();
  out.put("    样本均值:").numSingle(r.mean).endl();
  out.put("    样本标准差:").num(r.sd).endl();
  out.setX(20).setY(2100).line("二:制定质量控制图");

  Rule(kQualCentreY, core::kBlue, out);
  Rule(kQualCentreY + 10, core::kBlue, out);
  Label(kQualCentreY - 300, "中心线:X0=", r.mean, out);
  if (r.sd > 0) {
    LimitLine(3, core::kRed, true, 10, "上控制限:X=", r, out);
    LimitLine(-3, core::kRed, true, -200, "下控制限:X=", r, out);
    LimitLine(2, kGreen, false, 10, "上预警限:X=", r, out);
    LimitLine(-2, kGreen, false, -300, "下预警限:X=", r, out);
  } else {
    // Every limit would lie on the centre line.
    out.setX(kQualLeft).setY(2400);
    out.error("    所有数据相等,样本标准差为 0:控制限和预警限都与中心线重合,只画中心线。");
  }

  for (size_t k = 0; k < r.points.size(); ++k) {
    const QualPoint& p = r.points[k];
    out.drawCircle(p.x, p.y, kRadiusOuter, core::kBlue);
    out.drawCircle(p.x, p.y, kRadiusInner, core::kRed);
    if (k > 0) out.drawLine(r.points[k - 1].x, r.points[k - 1].y, p.x, p.y, core::kBlack);
  }
  if (r.spread) {
    out.setX(kQualLeft).setY(9000);
    out.line("    " + std::to_string(r.n) + " 个数据点均匀分布在图的宽度内。");
  }
  out.line("  ");
}

}  // namespace forecast
