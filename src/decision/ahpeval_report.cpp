/*
 * Turns an AhpResult into the text of a results screen. A refused result gets only its fault
 * message. A solved one is written in bold in the model's ink, in the standard or mixed layout,
 * and then always gets the reciprocity test. The two layouts share the row, table,
 * consistency-flag, matrix and composite writers. They differ in indent, number pattern ("0.##0"
 * against "0.####") and labels.
 */
#include "decision/ahpeval_report.h"

#include "core/box_limits.h"
#include "core/number_box.h"
#include "core/number_text.h"

namespace decision {
namespace {

using core::Report;

std::string Digits(int value) { return core::PlainNumberText(value); }

// Form4 prints in dark red, Form16 in the default colour; a red line is followed by this again.
core::Rgb Ink(const AhpResult& r) {
  return r.model == AhpModel::kStandard ? 0x800000 : core::kBlack;
}

std::string MatrixName(int matrix) {
  return matrix == 0 ? "A矩阵" : "第" + Digits(matrix) + "个B矩阵";
}

// One row of weights (or of λmax or CR) formatted by `pattern`, each followed by ", ", then "|".
void WriteRow(const std::string& label, const std::vector<float>& values, int first, int last,
              const char* pattern, Report& out) {
  out.put(label);
  for (int k = first; k <= last; ++k)
    out.put(core::FormatNumber(values[static_cast<size_t>(k)], pattern) + ", ");
  out.put("|").endl();
}

// The table P: per criterion k the weights of the alternatives in Bk, then λmax, then CR.
void WriteTable(const AhpResult& r, const std::string& indent, bool numbered, const char* pattern,
                Report& out) {
  std::vector<float> row(static_cast<size_t>(r.nc) + 1, 0.0F);
  // The table is transposed: one line per alternative, then λmax, then CR, each across the nc
  // criteria. With na = 3 that is 5 lines.
  for (int l = 1; l <= r.na + 2; ++l) {
    for (int k = 1; k <= r.nc; ++k) {
      const MatrixWeightsResult& b = r.alternatives[k];
      // row[0] stays unused; WriteRow prints from index 1.
      row[k] = l <= r.na ? b.weights[l] : l == r.na + 1 ? b.lambdaMax : b.cr;
    }
    std::string label;
    if (l <= r.na) {
      // The mixed layout numbers the weight lines B1, B2, ...; the standard one labels every line
      // "BI".
      label = indent + (numbered ? "B" + Digits(l) : std::string("BI")) + "矩阵竖单排列：";
    } else if (l == r.na + 1) {
      label = indent + "特征值  λmax＝ ";
    } else {
      label = indent + "一致性比率  CR＝";
    }
    WriteRow(label, row, 1, r.nc, pattern, out);
  }
}

void WriteConsistencyFlag(const AhpResult& r, int matrix, float cr, const std::string& indent,
                          Report& out) {
  // Written as a negation, so a NaN CR also returns here unflagged.
  if (!(cr >= kConsistencyLimit)) return;
  out.error(indent + MatrixName(matrix) + "的一致性比率CR=" + core::FormatNumber(cr, "0.00") +
            "，不小于0.1，一致性不能接受，请调整该判断矩阵。");
  out.color(Ink(r));
}

void WriteAlternativeMatrices(const AhpResult& r, const std::string& indent, Report& out) {
  for (int k = 1; k <= r.nc; ++k) {
    out.put(indent);
    for (int i = 1; i <= r.na; ++i) {
      // Prints the stored box texts, not parsed values, so a fraction appears as typed or as the
      // fill wrote it.
      for (int j = 1; j <= r.na; ++j)
        out.put(core::BoxText(r.input.boxes, AlternativesBox(k, i, j)) + "; ");
    }
    out.endl();
  }
}

void WriteComposite(const AhpResult& r, const std::string& indent, Report& out) {
  for (int l = 1; l <= r.na; ++l) {
    out.put(indent + "第").numInt(l).put("方案对应的权重为:").numSingle(r.composite[l]).endl();
  }
  out.line(indent + "结论: 比较各方案的权重,选择权重比较大的方案,即应选择第" +
           core::NumberTextInteger(r.best) + "个方案。");
}

// The reciprocity test: every asymmetric pair, in red, or the line that all is well.
void WriteReciprocity(const AhpResult& r, Report& out) {
  out.endl();
  out.line("  数据对称性检验报告:");
  // Only the standard model has a result for A; in the mixed model A's lines are skipped.
  if (r.model == AhpModel::kStandard) {
    if (r.criteria.asymmetric.empty()) out.line("       A矩阵对称性检查完毕!");
    for (const auto& [i, j] : r.criteria.asymmetric)
      out.error("  " + AsymmetryWarning(0, i, j)).color(Ink(r));
  }
  bool any = false;
  for (int k = 1; k <= r.nc; ++k) {
    for (const auto& [i, j] : r.alternatives[k].asymmetric) {
      out.error("  " + AsymmetryWarning(k, i, j)).color(Ink(r));
      any = true;
    }
  }
  // The B all-clear line prints only when no Bk had any pair.
  if (!any) out.line("       B矩阵对称性检查完毕! ");
}

void WriteStandard(const AhpResult& r, Report& out) {
  out.endl().endl().endl();
  out.put("  标题：" + r.input.title + "；  准则层")
      .numInt(r.nc)
      .put("项； 方案层")
      .numInt(r.na)
      .put("项")
      .endl();
  for (int i = 1; i <= r.nc; ++i) {
    out.put("  ");
    for (int j = 1; j <= r.nc; ++j) out.num(r.criteriaMatrix[i][j]);
    out.endl();
  }
  WriteAlternativeMatrices(r, "  ", out);
  out.line(std::string(59, '-') + "数据一致性检验、计算单排列权重 ");
  WriteRow("  A 矩阵横单排列：", r.criteriaWeights, 1, r.nc, "0.##0", out);
  out.line(std::string(57, ' ') + "A矩阵λmax＝" + core::FormatNumber(r.criteria.lambdaMax, "0.00") +
           "  比率CR=" + core::FormatNumber(r.criteria.cr, "0.00"));
  WriteConsistencyFlag(r, 0, r.criteria.cr, "  ", out);
  WriteTable(r, "  ", false, "0.##0", out);
  // The Bk flags follow the whole table, in criterion order.
  for (int k = 1; k <= r.nc; ++k) WriteConsistencyFlag(r, k, r.alternatives[k].cr, "  ", out);
  out.line(std::string(59, '-') + "排列综合(方案层对目标层的权重) ");
  WriteComposite(r, "  ", out);
}

void WriteMixed(const AhpResult& r, Report& out) {
  out.endl().endl();
  out.put("  标题：" + r.input.title + " N=").numInt(r.nc).put("  M=").numInt(r.na).endl();
  for (int m = 1; m <= r.nc; ++m) out.put("   ").num(r.criteriaMatrix[1][m]);
  out.endl();
  WriteAlternativeMatrices(r, "    ", out);
  WriteRow("   A 矩阵横单排列：", r.criteriaWeights, 1, r.nc, "0.####", out);
  WriteTable(r, "   ", true, "0.####", out);
  for (int k = 1; k <= r.nc; ++k) WriteConsistencyFlag(r, k, r.alternatives[k].cr, "   ", out);
  out.endl();
  out.line(std::string(14, '-') + " 排列综合(方案层对目标层的权重) " + std::string(35, '-'));
  WriteComposite(r, "   ", out);
}

}  // namespace

std::string AsymmetryWarning(int matrix, int i, int j) {
  const std::string where =
      "! i=" + core::NumberTextInteger(i) + ",j=" + core::NumberTextInteger(j);
  if (matrix == 0) return "警告:A矩阵中的Aij与1/Aji不对称" + where;
  return "警告:第" + core::NumberTextInteger(matrix) + "个B矩阵中的Bij与1/Bji不对称" + where;
}

void WriteAhpReport(const AhpResult& r, Report& out) {
  if (r.outcome == AhpOutcome::kRefused) {
    // The fallback text is for a refused result that carries no fault.
    out.error(r.fault ? core::BoxFaultMessage(*r.fault) : "数据超出程序的范围，无法求解。");
    return;
  }
  out.bold(true).color(Ink(r));
  if (r.model == AhpModel::kStandard) {
    WriteStandard(r, out);
  } else {
    WriteMixed(r, out);
  }
  WriteReciprocity(r, out);
}

}  // namespace decision
