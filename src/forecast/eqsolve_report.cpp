#include "forecast/eqsolve_report.h"

#include "core/box_limits.h"
#include "core/number_text.h"

namespace forecast {

namespace {

constexpr int kGaussPerLine = 3;
const std::string kHyphens(96, '-');
const std::string kEquals(96, '=');

// One row of the demonstration: the interval's line, the four values, the circles.
void WriteRow(const GoldenState& s, bool first, core::Report& out) {
  const double y = GoldenRowY(s.k);
  const double xa = first ? 100 : GoldenX(s, s.a);
  out.drawLine(xa, y, GoldenX(s, s.b), y, core::kBlack);
  out.setY(y);  // the line leaves the print position on its row
  const auto value = [&](double x, float v, bool last) {
    out.setX(x);
    if (first) {
      out.numSingle(v);
    } else {
      out.put(core::FormatNumber(v, "####.#"));
    }
    if (last) out.endl();
  };
  value(first ? 50 : xa - 50, s.a, false);
  value(GoldenX(s, s.t1) - 180, s.t1, false);
  value(GoldenX(s, s.t2) - 180, s.t2, false);
  value(GoldenX(s, s.b) - 50, s.b, true);
  const double xs[] = {xa, GoldenX(s, s.t1), GoldenX(s, s.t2), GoldenX(s, s.b)};
  for (const double x : xs) out.drawCircle(x, y, 60, core::kRed);
  for (const double x : xs) out.drawCircle(x, y, 30, core::kBlue);
}

}  // namespace

void WriteGoldenStart(const GoldenState& s, core::Report& out) {
  for (int i = 0; i < 6; ++i) out.endl();
  out.line(std::string(38, '-') + "操作提示" + std::string(29, '-'));
  out.line("中间两个分点是试验点.");
  out.line("如果左边的试点结果优于右边的试点结果,则去掉右边的端点(点击[去掉右端]按钮).");
  out.line("反之,则去掉左边的端点(点击[去掉左端]按钮).");
  out.line("如果左边试点与右边试点非常接近时,则停止试验.");
  out.line(std::string(75, '-'));
  WriteRow(s, true, out);
}

void WriteGoldenRow(const GoldenState& s, core::Report& out) { WriteRow(s, false, out); }

GoldenTexts GoldenBoxTexts(const GoldenState& s) {
  return {core::NumberTextSingle(s.f1), core::NumberTextSingle(s.f2), core::NumberTextSingle(s.t1),
          core::NumberTextSingle(s.t2)};
}

std::string GoldenDropRefusal(const GoldenState& s) {
  if (!s.started) return "请先输入区间，点击“开始”。";
  return "已画到第" + std::to_string(kGoldenVisibleRows) +
         "行，屏幕上没有地方了；请点击“开始”重新演示。";
}

std::string GoldenPressesFaultMessage(int box, const std::string& text) {
  return core::BoxFaultMessage({box, "按键", text, "只能是 S(开始)、L(去掉左端点)、R(去掉右端点)"});
}

void WriteEqEcho(const EqSystem& s, core::Report& out) {
  if (s.fault) {
    out.error(core::BoxFaultMessage(*s.fault));
    return;
  }
  out.endl();
  out.line("  线性方程组系数矩阵:");
  for (const std::vector<float>& row : s.a) {
    out.put("  ");
    for (const float v : row) out.numSingle(v).put("  ");
    out.endl();
  }
  out.line(kHyphens);
}

void WriteDirectBlock(const EqSystem& s, const DirectSolution& d, core::Report& out) {
  out.line("  ");
  out.line("  直接分解法计算结果:");
  if (d.zeroPivot) {
    out.error("    第" + std::to_string(*d.zeroPivot) +
              "步的主元为 0，直接分解法无法继续，请用高斯消去法。");
  } else if (d.overflow) {
    out.error("    计算结果超出单精度数的范围，请用高斯消去法。");
  } else {
    for (int j = 1; j <= s.n; ++j) {
      out.put("    X(")
          .numInt(j)
          .put(")=")
          .put(core::FormatNumber(d.values[j - 1], "#####.000"))
          .endl();
    }
  }
  out.line(kEquals);
}

void WriteGaussBlock(const GaussSolution& g, core::Report& out) {
  if (g.singular) {
    out.line("无有界解");
    out.line(kEquals);
    return;
  }
  out.line("  高斯消去法计算结果:");
  for (size_t l = 0; l < g.order.size(); ++l) {
    out.put("    X(")
        .numInt(g.order[l])
        .put(")=")
        .put(core::FormatNumber(g.values[l], "####.000"))
        .zone();
    if ((l + 1) % kGaussPerLine == 0) out.endl();
  }
  out.endl();
  out.line(kEquals);
}

}  // namespace forecast
