#include "spreadsheet/tourplan1_edition.h"

#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"
#include "transport/vehsched_method.h"
#include "transport/vehsched_report.h"

namespace spreadsheet {

namespace {

constexpr int kFirstRow = 3;  // node 1's distances

std::optional<int> NodeCount(const std::string& text) {
  return core::BoxWholeNumber(text, kTourMinNodes, kTourMaxNodes);
}

TourLimitFault Fault(TourFault kind, int row, int column, const std::string& text) {
  TourLimitFault fault;
  fault.fault = kind;
  fault.row = row;
  fault.column = column;
  fault.text = text;
  return fault;
}

}  // namespace

const std::string& TourInput::at(int row, int column) const {
  static const std::string kEmpty;
  const int i = row - 2;
  if (i < 1 || column < 1 || column > kTourColumns) return kEmpty;
  const size_t position = static_cast<size_t>(kTourColumns * (i - 1) + column);
  return position < cells.size() ? cells[position] : kEmpty;
}

TourInput ReadTourSheet(sheet::Workbook& workbook) {
  TourInput input;
  const sheet::CellBlock head = workbook.read(2, 1, 1, 4);
  input.title = head.text(2, 4);
  input.count = head.text(2, 1);
  const std::optional<int> n = NodeCount(input.count);
  if (!n) return input;
  const sheet::CellBlock rows = workbook.read(kFirstRow, 1, *n, kTourColumns);
  input.cells.assign(static_cast<size_t>(kTourColumns * *n + 1), "");
  for (int i = 1; i <= *n; ++i) {
    for (int j = 1; j <= kTourColumns; ++j) {
      input.cells[static_cast<size_t>(kTourColumns * (i - 1) + j)] =
          rows.text(kFirstRow + i - 1, j);
    }
  }
  return input;
}

TourResult SolveTour(const TourInput& input) {
  TourResult r;
  r.input = input;
  const std::optional<int> n = NodeCount(input.count);
  if (!n) {
    r.fault = Fault(TourFault::kNodes, 2, 1, input.count);
    return r;
  }
  r.n = *n;
  r.distance.assign(static_cast<size_t>(*n), std::vector<float>(static_cast<size_t>(*n), 0.0f));
  for (int i = 1; i < *n; ++i) {
    for (int j = 0; j < i; ++j) {
      const std::string& text = input.at(2 + i, j + 1);
      const std::optional<double> v = core::BoxNumber(text);
      if (!v || std::fabs(*v) > kTourMaxDistance) {
        r.fault = Fault(TourFault::kDistance, 2 + i, j + 1, text);
        return r;
      }
      r.distance[i][j] = static_cast<float>(*v);
    }
  }
  transport::MirrorDistances(r.distance, *n);
  r.savings = transport::Savings(r.distance, *n);
  r.route = transport::SingleSavingsRoute(r.savings, *n);
  if (r.route.empty()) {
    r.fault = Fault(TourFault::kNoPositiveSaving, 0, 0, "");
    return r;
  }
  r.length = transport::VehMileage(r.distance, r.route);
  return r;
}

std::string TourFaultMessage(const TourLimitFault& f) {
  const std::string where = sheet::CellNote(f.row, f.column, f.text);
  switch (f.fault) {
    case TourFault::kNodes:
      return "结点个数 N 必须是 " + std::to_string(kTourMinNodes) + " 到 " +
             std::to_string(kTourMaxNodes) + " 的整数" + where;
    case TourFault::kDistance:
      return "结点" + std::to_string(f.row - 2) + "到结点" + std::to_string(f.column - 1) +
             "的距离必须是数" + where;
    case TourFault::kNoPositiveSaving:
      return "没有大于0的节约值，节约法选不出起始的两个结点，不能给出运行路线";
  }
  return "数据超出程序的范围";
}

void WriteTourReport(const TourResult& r, core::Report& out) {
  out.fontName("宋体").fontSize(14.25).bold(false);
  if (r.fault && r.fault->fault != TourFault::kNoPositiveSaving) {
    out.endl();
    out.put("      标题:").put(r.input.title).endl();
    out.error(TourFaultMessage(*r.fault));
    return;
  }
  const int n = r.n;
  out.endl();
  out.line("   结点之间的距离数据:");
  out.line("┌---┰------------------------------------------------------");
  out.put("｜").put("   ｜").put(" 0  ");
  for (int k = 1; k < n; ++k) out.put(" ").numInt(k).put("  ");
  out.endl();
  out.put("├")
      .put("---")
      .put("┼")
      .put("------------------------------------------------------")
      .endl();
  for (int l = 1; l < n; ++l) {
    out.put("｜").numInt(l).put("｜");
    for (int m = 0; m < n; ++m) out.numSingle(r.distance[l][m]).put("  ");
    out.endl();
  }
  out.line("└---┴------------------------------------------------------");
  if (n < kTourSavingsTableBelow) {
    out.line("节约值=======================================================");
    transport::WriteSavingsRows(r.savings, n, out);
    out.endl();
  }
  out.line("  =====================  计算结果  ===========================");
  out.endl();
  out.put("      标题:").put(r.input.title).endl();
  if (r.fault) {
    out.error(TourFaultMessage(*r.fault));
    return;
  }
  out.put("      运行路线: 0 →");
  for (const int node : r.route) out.numInt(node).put("→");
  out.put("0").endl();
  out.put("      路线里程:").numSingle(r.length).endl();
}

core::ResultsOutput TourResults(sheet::Workbook& workbook) {
  core::ResultsOutput out;
  WriteTourReport(SolveTour(ReadTourSheet(workbook)), out.screen);
  return out;
}

}  // namespace spreadsheet
