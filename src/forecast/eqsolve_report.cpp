#include "forecast/eqsolve_report.h"

#include <algorithm>
#include <vector>

#include "core/box_limits.h"
#include "core/number_text.h"
#include "core/report_reach.h"
#include "forecast/label_row.h"

namespace forecast {

namespace {

constexpr int kGaussPerLine = 3;
const std::string kHyphens(96, '-');
const std::string kEquals(96, '=');

// Where a row's values stand: the ends at X - 50 (the first row's left end at 50), the trial
// points at X - 180, as the demonstration has always placed them; where the interval has grown
// too short for its four values, they move apart around those places, in order, the digits of
// each clear of the next by one character, so "2.7" and "2.8" never run together as "2.72.8".
// Widths are the drawing's Song face on the cell model; values stay left of the example's
// boxes at the screen's lower right.
std::vector<double> ValuePlaces(const double (&wanted)[4], const std::string (&texts)[4]) {
  const core::CellModel cells = core::SongCells(kGoldenPoints);
  std::vector<LineLabel> inks;
  std::vector<double> leads;
  for (int i = 0; i < 4; ++i) {
    const std::string& text = texts[i];
    const size_t first = std::min(text.find_first_not_of(' '), text.size());
    const size_t last = text.find_last_not_of(' ');
    const std::string digits =
        last == std::string::npos ? std::string() : text.substr(first, last + 1 - first);
    leads.push_back(cells.cellTwips * core::CellWidth(text.substr(0, first)));
    inks.push_back({wanted[i] + leads.back(), cells.cellTwips * core::CellWidth(digits)});
  }
  std::vector<double> places = PlaceLabels(inks, cells.cellTwips, 0, kGoldenValuesRight);
  for (int i = 0; i < 4; ++i) places[i] -= leads[i];
  return places;
}

// One row of the demonstration: the interval's line, the four values, the circles.
void WriteRow(const GoldenState& s, bool first, core::Report& out) {
  const double y = GoldenRowY(s.k);
  const double xa = first ? 100 : GoldenX(s, s.a);
  out.drawLine(xa, y, GoldenX(s, s.b), y, core::kBlack);
  out.setY(y);  // the line leaves the print position on its row
  const float values[] = {s.a, s.t1, s.t2, s.b};
  std::string texts[4];
  for (int i = 0; i < 4; ++i) {
    texts[i] = first ? core::NumberTextSingle(values[i]) : core::FormatNumber(values[i], "####.#");
  }
  const double wanted[] = {first ? 50 : xa - 50, GoldenX(s, s.t1) - 180, GoldenX(s, s.t2) - 180,
                           GoldenX(s, s.b) - 50};
  const std::vector<double> places = ValuePlaces(wanted, texts);
  for (int i = 0; i < 4; ++i) {
    out.setX(places[i]);
    if (first) {
      out.numSingle(values[i]);
    } else {
      out.put(texts[i]);
    }
  }
  out.endl();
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
