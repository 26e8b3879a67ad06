// Checks of the trend chart and the table of the screen report that FORECAST0 and FORECAST1
// write, read back from the report's drawn items and its text form alone:
// - ChartProblems: the chart has a Y axis and a t axis, each named once where no curve, leader
//   or observation runs into its name; every observation is drawn, and every
//   observation and every curve's line stands inside the frame the axes span (left and top and
//   foot of the Y axis, right end of the t axis); the t axis stands at the height of 0 where
//   that lies in the frame, else at the foot; every line is a part of a fitted model's
//   curve (the screen's scale is read from the circles) or a leader from a curve's end;
// - NameProblems: each curve's name stands beside its own curve (or the grey leader line that
//   joins it to its curve's end), no other curve or leader nearer to it, clear of every line,
//   of the observations and of the chart's other texts, and every curve drawn has its name;
// - ColumnProblems: in the table of parameters and deviations and in the table of forecasts,
//   the column of a model without a fit (its word, such as "不可用", on every line) stands at
//   one place on every line, whatever the widths of the numbers before it.
// Each returns readable problems, empty when all is well; Said joins them for a failure's
// message. Series, Wiggle, Typed and SolvedSeries make the series the chart tests of both
// programs feed them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "core/report.h"
#include "forecast/forecast_chart.h"
#include "forecast/forecast_examples.h"
#include "forecast/forecast_method.h"
#include "forecast/forecast_report.h"
#include "forecast/forecast_types.h"

namespace forecast_check {

using forecast::ChartFrame;
using forecast::ChartPoint;

// The problems one to a line.
inline std::string Said(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& p : problems) text += p + "\n";
  return text;
}

inline const char* const kCurveNames[forecast::kTrendModels] = {"一次曲线", "二次曲线", "三次曲线",
                                                                "指数曲线"};

// The edge tests' long series: y_i = f(i) for i = 1..n; a small irregular wiggle (0 to 2)
// that keeps a series off any of the four curves; values as typed into a box or a cell (ten
// significant digits).
template <typename F>
std::vector<double> Series(int n, F f) {
  std::vector<double> values;
  for (int i = 1; i <= n; ++i) values.push_back(f(i));
  return values;
}
inline double Wiggle(int i) { return ((i * 37) % 11) / 5.0; }
inline std::string Typed(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}
inline std::vector<std::string> Typed(const std::vector<double>& values) {
  std::vector<std::string> texts;
  for (const double v : values) texts.push_back(Typed(v));
  return texts;
}

// FORECAST0's fits of `values` typed as observations at equal intervals (no printer copy).
inline forecast::ForecastResult SolvedSeries(const std::vector<std::string>& values) {
  const forecast::ForecastExample typed{"",     "", std::to_string(values.size()), " 1", "0",
                                        values, {}};
  return forecast::SolveForecast(forecast::ForecastExampleInput(typed));
}

// A text of the report with the box it covers on the screen's 12-point cell model: top left
// where the report last moved to, one line high, kChartColumnWidth a column (CJK characters
// two columns).
struct PlacedText {
  std::string text;
  ChartFrame box;
  bool placed = false;  // an explicit move stands right before it (a name, an axis's name)
};

inline std::vector<PlacedText> PlacedTexts(const core::Report& report) {
  std::vector<PlacedText> texts;
  double x = 0, y = 0;
  bool moved = false;
  for (const core::ReportOp& op : report.ops()) {
    if (const auto* m = std::get_if<core::op::SetX>(&op)) {
      x = m->twips;
      moved = true;
    } else if (const auto* m = std::get_if<core::op::SetY>(&op)) {
      y = m->twips;
      moved = true;
    } else if (const auto* t = std::get_if<core::op::Text>(&op)) {
      const double width = core::CellWidth(t->text) * forecast::kChartColumnWidth;
      texts.push_back(
          {std::string(t->text), {x, y, x + width, y + forecast::kChartLabelHeight}, moved});
      moved = false;
    } else if (std::holds_alternative<core::op::EndLine>(op)) {
      moved = false;
    }
  }
  return texts;
}

struct DrawnChart {
  std::optional<core::op::Line> yAxis, tAxis;
  ChartFrame frame;                       // spanned by the two axes
  std::vector<core::op::Line> curves;     // every line but the axes, marks and leaders
  std::vector<core::op::Line> leaders;    // the grey lines from curves' ends to names
  std::vector<core::op::Line> allLines;   // the axes and marks too
  std::vector<core::op::Circle> circles;  // the observations, in order
  std::vector<PlacedText> texts;          // every text printed right after a move
};

inline std::string Where(double x, double y) {
  std::ostringstream s;
  s << "(" << x << ", " << y << ")";
  return s.str();
}

inline std::string Where(const core::op::Line& l) {
  return Where(l.x1, l.y1) + "-" + Where(l.x2, l.y2);
}

// One of the layout's fixed marks, moved right as a whole (the report moves its upright rule).
inline bool IsMark(const core::op::Line& l, const forecast::ForecastReportLayout& layout) {
  for (const forecast::ChartLine& m : layout.marks) {
    if (l.y1 == m.y1 && l.y2 == m.y2 && l.x1 - m.x1 == l.x2 - m.x2) return true;
  }
  return false;
}

inline DrawnChart ReadChart(const core::Report& report,
                            const forecast::ForecastReportLayout& layout) {
  DrawnChart c;
  std::vector<core::op::Line> lines;
  for (const core::ReportOp& op : report.ops()) {
    if (const auto* l = std::get_if<core::op::Line>(&op)) {
      lines.push_back(*l);
    } else if (const auto* k = std::get_if<core::op::Circle>(&op)) {
      c.circles.push_back(*k);
    }
  }
  for (const PlacedText& t : PlacedTexts(report)) {
    if (t.placed) c.texts.push_back(t);
  }
  c.allLines = lines;
  // The Y axis: the upright line farthest left; the t axis: the level line starting on it.
  for (const core::op::Line& l : lines) {
    if (l.x1 == l.x2 && !IsMark(l, layout) && (!c.yAxis || l.x1 < c.yAxis->x1)) c.yAxis = l;
  }
  if (c.yAxis) {
    for (const core::op::Line& l : lines) {
      if (l.y1 == l.y2 && std::min(l.x1, l.x2) == c.yAxis->x1) c.tAxis = l;
    }
  }
  if (c.yAxis && c.tAxis) {
    c.frame = {c.yAxis->x1, std::min(c.yAxis->y1, c.yAxis->y2), std::max(c.tAxis->x1, c.tAxis->x2),
               std::max(c.yAxis->y1, c.yAxis->y2)};
  }
  for (const core::op::Line& l : lines) {
    const bool axis = (c.yAxis && l.x1 == c.yAxis->x1 && l.x2 == c.yAxis->x2 &&
                       l.y1 == c.yAxis->y1 && l.y2 == c.yAxis->y2) ||
                      (c.tAxis && l.x1 == c.tAxis->x1 && l.x2 == c.tAxis->x2 &&
                       l.y1 == c.tAxis->y1 && l.y2 == c.tAxis->y2);
    if (axis || IsMark(l, layout)) continue;
    (l.rgb == forecast::kNameLeaderInk ? c.leaders : c.curves).push_back(l);
  }
  return c;
}

// The screen's scale as the circles show it: x of point t, height of value v.
struct Scale {
  double x0 = 0, sx = 0, y0 = 0, sy = 0;
  ChartPoint at(double t, double v) const { return {x0 + sx * t, y0 + sy * v}; }
};

// Read from the first and last circle (x) and from the lowest and highest observation (y);
// none when the observations do not tell it (fewer than two, or all equal).
inline std::optional<Scale> ScaleOf(const DrawnChart& c, const forecast::ForecastProblem& p) {
  if (p.n < 2 || static_cast<int>(c.circles.size()) != p.n) return std::nullopt;
  int low = 1, high = 1;
  for (int i = 1; i <= p.n; ++i) {
    if (p.y[i] < p.y[low]) low = i;
    if (p.y[i] > p.y[high]) high = i;
  }
  if (p.y[high] == p.y[low]) return std::nullopt;
  Scale s;
  s.sx = (c.circles.back().x - c.circles.front().x) / (p.n - 1);
  s.x0 = c.circles.front().x - s.sx;
  const core::op::Circle &lo = c.circles[low - 1], &hi = c.circles[high - 1];
  s.sy = (hi.y - lo.y) / (p.y[high] - p.y[low]);
  s.y0 = lo.y - s.sy * p.y[low];
  return s;
}

inline double LineDistance(const ChartFrame& box, const core::op::Line& l) {
  return forecast::DistanceToBox(box, {l.x1, l.y1}, {l.x2, l.y2});
}

// Whether `leader` starts at an end of the line `l` (a leader starts at its curve's end).
inline bool StartsAtAnEndOf(const core::op::Line& leader, const core::op::Line& l) {
  return (l.x1 == leader.x1 && l.y1 == leader.y1) || (l.x2 == leader.x1 && l.y2 == leader.y1);
}

// Whether the drawn line lies on model `fit`'s curve through t = 1..n+4 (within `tolerance`
// twips of the curve's polyline at both ends).
inline bool OnCurve(const core::op::Line& l, const forecast::TrendFit& fit, int n, const Scale& s,
                    double tolerance = 3) {
  const auto near = [&](ChartPoint p) {
    for (int t = 1; t < n + 4; ++t) {
      const ChartPoint a = s.at(t, forecast::TrendValue(fit, t));
      const ChartPoint b = s.at(t + 1, forecast::TrendValue(fit, t + 1));
      const ChartFrame dot = {p.x, p.y, p.x, p.y};
      if (forecast::DistanceToBox(dot, a, b) <= tolerance) return true;
    }
    return false;
  };
  return near({l.x1, l.y1}) && near({l.x2, l.y2});
}

// How near a name stands to its own curve (or leader) at most, and how far every line keeps
// from it (and from an axis's name).
inline constexpr double kBesideReach = 150;
inline constexpr double kLineClearance = 30;

inline ChartFrame CircleBox(const core::op::Circle& c) {
  return {c.x - c.radius, c.y - c.radius, c.x + c.radius, c.y + c.radius};
}

inline std::vector<std::string> ChartProblems(const core::Report& report,
                                              const forecast::ForecastResult& r,
                                              const forecast::ForecastReportLayout& layout) {
  std::vector<std::string> problems;
  const DrawnChart c = ReadChart(report, layout);
  if (!c.yAxis || !c.tAxis) return {"no Y axis with a t axis starting on it"};
  const ChartFrame& f = c.frame;
  const auto inside = [&](double x, double y) {
    return x >= f.left - 0.5 && x <= f.right + 0.5 && y >= f.top - 0.5 && y <= f.bottom + 0.5;
  };
  const std::string frame =
      " outside the frame " + Where(f.left, f.top) + "-" + Where(f.right, f.bottom);
  const forecast::ForecastProblem& p = r.problem;
  if (static_cast<int>(c.circles.size()) != p.n) {
    problems.push_back(std::to_string(c.circles.size()) + " of " + std::to_string(p.n) +
                       " observations drawn");
  }
  for (size_t i = 0; i < c.circles.size(); ++i) {
    if (!inside(c.circles[i].x, c.circles[i].y)) {
      problems.push_back("observation " + std::to_string(i + 1) + " at " +
                         Where(c.circles[i].x, c.circles[i].y) + frame);
    }
  }
  for (const auto* lines : {&c.curves, &c.leaders}) {
    for (const core::op::Line& l : *lines) {
      if (!inside(l.x1, l.y1) || !inside(l.x2, l.y2)) {
        problems.push_back("line " + Where(l) + frame);
      }
    }
  }
  for (const core::op::Line& leader : c.leaders) {
    const bool fromAnEnd = std::any_of(c.curves.begin(), c.curves.end(),
                                       [&](const auto& l) { return StartsAtAnEndOf(leader, l); });
    if (!fromAnEnd) problems.push_back("leader " + Where(leader) + " starts on no curve");
  }
  // The axes' names, each once, clear of the curves, the leaders and the observations.
  for (const char* axisName : {" Y(t)", "t"}) {
    std::vector<ChartFrame> boxes;
    for (const PlacedText& t : c.texts) {
      if (t.text == axisName) boxes.push_back(t.box);
    }
    if (boxes.size() != 1) {
      problems.push_back(std::string("\"") + axisName + "\" printed " +
                         std::to_string(boxes.size()) + " times");
      continue;
    }
    for (const auto* lines : {&c.curves, &c.leaders}) {
      for (const core::op::Line& l : *lines) {
        if (LineDistance(boxes[0], l) < kLineClearance) {
          problems.push_back("line " + Where(l) + " runs into \"" + axisName + "\"");
        }
      }
    }
    for (const core::op::Circle& k : c.circles) {
      if (forecast::Overlap(CircleBox(k), boxes[0])) {
        problems.push_back("observation at " + Where(k.x, k.y) + " covers \"" + axisName + "\"");
      }
    }
  }
  const std::optional<Scale> s = ScaleOf(c, p);
  if (!s) return problems;
  const double zero = s->at(0, 0).y;
  const double axisAt = zero >= f.top - 2 && zero <= f.bottom + 2 ? zero : f.bottom;
  if (std::abs(c.tAxis->y1 - axisAt) > 2) {
    problems.push_back("the t axis at height " + std::to_string(c.tAxis->y1) + ", not at " +
                       std::to_string(axisAt));
  }
  for (const core::op::Line& l : c.curves) {
    const bool onAny = std::any_of(r.fits.begin(), r.fits.end(), [&](const auto& fit) {
      return fit.fitted() && OnCurve(l, fit, p.n, *s);
    });
    if (!onAny) problems.push_back("line " + Where(l) + " is on no model's curve");
  }
  return problems;
}

inline std::vector<std::string> NameProblems(const core::Report& report,
                                             const forecast::ForecastResult& r,
                                             const forecast::ForecastReportLayout& layout) {
  std::vector<std::string> problems;
  const DrawnChart c = ReadChart(report, layout);
  const std::optional<Scale> s = ScaleOf(c, r.problem);
  if (!s) return {"the chart's scale cannot be read from its circles"};
  // The lines of each model's curve (a line may lie on two curves that run together).
  std::vector<std::vector<core::op::Line>> own(forecast::kTrendModels);
  for (int m = 0; m < forecast::kTrendModels; ++m) {
    if (!r.fits[m].fitted()) continue;
    for (const core::op::Line& l : c.curves) {
      if (OnCurve(l, r.fits[m], r.problem.n, *s)) own[m].push_back(l);
    }
  }
  // A leader belongs to the curves it starts on.
  for (const core::op::Line& leader : c.leaders) {
    for (int m = 0; m < forecast::kTrendModels; ++m) {
      const bool starts = std::any_of(own[m].begin(), own[m].end(),
                                      [&](const auto& l) { return StartsAtAnEndOf(leader, l); });
      if (starts) own[m].push_back(leader);
    }
  }
  const auto distance = [](const ChartFrame& box, const std::vector<core::op::Line>& lines) {
    double d = INFINITY;
    for (const core::op::Line& l : lines) d = std::min(d, LineDistance(box, l));
    return d;
  };
  for (int m = 0; m < forecast::kTrendModels; ++m) {
    const std::string name = kCurveNames[m];
    std::vector<ChartFrame> boxes;
    for (const PlacedText& t : c.texts) {
      if (t.text == name) boxes.push_back(t.box);
    }
    if (boxes.size() != (own[m].empty() ? 0u : 1u)) {
      problems.push_back(name + " printed " + std::to_string(boxes.size()) + " times, its curve " +
                         (own[m].empty() ? "not drawn" : "drawn"));
      continue;
    }
    if (boxes.empty()) continue;
    const ChartFrame& box = boxes.front();
    const std::string at = name + " at " + Where(box.left, box.top);
    const double mine = distance(box, own[m]);
    if (mine > kBesideReach) {
      problems.push_back(at + " stands " + std::to_string(mine) + " twips from its curve");
    }
    for (int other = 0; other < forecast::kTrendModels; ++other) {
      if (other == m || own[other].empty()) continue;
      const double theirs = distance(box, own[other]);
      if (theirs < mine - 1) {
        problems.push_back(at + " stands nearer the curve of " + kCurveNames[other] + " (" +
                           std::to_string(theirs) + " twips) than its own (" +
                           std::to_string(mine) + ")");
      }
    }
    for (const core::op::Line& l : c.allLines) {
      if (LineDistance(box, l) < kLineClearance) {
        problems.push_back("line " + Where(l) + " runs into " + at);
      }
    }
    for (const core::op::Circle& k : c.circles) {
      if (forecast::Overlap(CircleBox(k), box)) {
        problems.push_back(at + " covers the observation at " + Where(k.x, k.y));
      }
    }
    for (const PlacedText& t : c.texts) {
      if (t.box.left == box.left && t.box.top == box.top) continue;  // itself
      const ChartFrame apart = {box.left - kLineClearance, box.top - kLineClearance,
                                box.right + kLineClearance, box.bottom + kLineClearance};
      if (forecast::Overlap(apart, t.box)) problems.push_back(at + " runs into \"" + t.text + "\"");
    }
  }
  return problems;
}

// An item of a table's line: its text and the cell column (ASCII one, CJK two) it starts at.
struct Item {
  std::string text;
  int column = 0;
  bool word() const { return text.find_first_of("0123456789") == std::string::npos; }
};

// The items of `line`: runs of characters other than blanks and "/".
inline std::vector<Item> ItemsOf(const std::string& line) {
  std::vector<Item> items;
  int column = 0;
  bool inItem = false;
  for (size_t i = 0; i < line.size();) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    const size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    const bool gap = c == ' ' || c == '/';
    if (!gap && !inItem) items.push_back({"", column});
    if (!gap) items.back().text += line.substr(i, length);
    inItem = !gap;
    column += core::CellWidth(line.substr(i, length));
    i += length;
  }
  return items;
}

inline std::vector<std::string> ColumnProblems(const std::string& screenText) {
  std::vector<std::string> lines;
  std::istringstream in(screenText);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The parameters' table: "模型参数:" to "拟合偏差:"; the forecasts' table: the ten lines
  // after "10个预测值:".
  std::vector<std::vector<std::string>> tables(2);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("模型参数:", 0) == 0) {
      for (size_t k = i; k < lines.size() && k <= i + 4; ++k) tables[0].push_back(lines[k]);
    }
    if (lines[i].rfind("10个预测值:", 0) == 0) {
      for (size_t k = i + 1; k < lines.size() && k <= i + 10; ++k) tables[1].push_back(lines[k]);
    }
  }
  std::vector<std::string> problems;
  for (const auto& table : tables) {
    if (table.empty()) problems.push_back("a table of the report is missing");
    std::vector<Item> first;
    for (const std::string& line : table) {
      std::vector<Item> items = ItemsOf(line);
      if (items.size() < forecast::kTrendModels) {
        problems.push_back("\"" + line + "\" has fewer than four columns");
        continue;
      }
      items.erase(items.begin(), items.end() - forecast::kTrendModels);  // the models' columns
      if (first.empty()) first = items;
      for (int m = 0; m < forecast::kTrendModels; ++m) {
        if (items[m].word() != first[m].word()) {
          problems.push_back("\"" + line + "\" mixes numbers and words in column " +
                             std::to_string(m + 1));
        } else if (items[m].word() && items[m].column != first[m].column) {
          problems.push_back("\"" + items[m].text + "\" of \"" + line + "\" starts at column " +
                             std::to_string(items[m].column) + ", not at " +
                             std::to_string(first[m].column) + " as on \"" + table.front() + "\"");
        }
      }
    }
  }
  return problems;
}

}  // namespace forecast_check
