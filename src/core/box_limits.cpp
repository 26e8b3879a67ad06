#include "core/box_limits.h"

#include <cmath>
#include <cstdio>

namespace core {
namespace {

constexpr std::string_view kUnfilled = "未填写";

// A limit as a student reads it: whole numbers in full, powers of ten as "1E15".
std::string LimitText(double v) {
  if (v == std::floor(v) && std::fabs(v) < 1e12) {
    return std::to_string(static_cast<long long>(v));
  }
  char text[32];
  std::snprintf(text, sizeof text, "%G", v);
  std::string s(text);
  // "1E+15" -> "1E15", as numbers are typed in the boxes.
  if (const size_t plus = s.find("E+"); plus != std::string::npos) s.erase(plus + 1, 1);
  return s;
}

std::string MemberName(const std::string& pattern, int member) {
  std::string name = pattern;
  if (const size_t at = name.find("{k}"); at != std::string::npos) {
    name.replace(at, 3, std::to_string(member));
  }
  return name;
}

// What the row asks for, said as one phrase.
std::string Wanted(const BoxLimit& row) {
  const bool bounded = row.lo > -kBoxMagnitude || row.hi < kBoxMagnitude;
  if (row.holds == BoxHolds::kWhole) {
    if (row.aboveLo && row.hi >= kBoxMagnitude) return "必须是大于 " + LimitText(row.lo) + " 的整数";
    return "必须是 " + LimitText(row.lo) + " 到 " + LimitText(row.hi) + " 的整数";
  }
  if (row.aboveLo && row.hi >= kBoxMagnitude) return "必须是大于 " + LimitText(row.lo) + " 的数";
  if (bounded) return "必须是 " + LimitText(row.lo) + " 到 " + LimitText(row.hi) + " 之间的数";
  return "必须是数";
}

std::optional<std::string> FaultOf(const BoxLimit& row, std::string_view text) {
  if (IsBlankBox(text) && row.blank == BlankBox::kRefused) return std::string(kUnfilled);
  const std::optional<double> v = BoxNumber(text, row.blank);
  if (!v) {
    if (IsBeyondDouble(text)) return "超出范围：绝对值不能超过 " + LimitText(kBoxMagnitude);
    return Wanted(row);
  }
  if (std::fabs(*v) > kBoxMagnitude) return "超出范围：绝对值不能超过 " + LimitText(kBoxMagnitude);
  double value = *v;
  if (row.holds == BoxHolds::kWhole) {
    const std::optional<int32_t> whole = WholeNumber(*v, row.width);
    if (!whole) return Wanted(row);
    value = *whole;
  }
  const bool belowLo = row.aboveLo ? !(value > row.lo) : value < row.lo;
  if (belowLo || value > row.hi) return Wanted(row);
  return std::nullopt;
}

int RunLength(const BoxLimit& row, const std::vector<BoxLimit>& limits,
              const std::vector<std::string>& cells) {
  if (row.runCountBox == 0) return 1;
  for (const BoxLimit& counter : limits) {
    if (counter.box == row.runCountBox && counter.runCountBox == 0) {
      return static_cast<int>(BoxValue(counter, cells));
    }
  }
  return 0;
}

}  // namespace

std::optional<BoxFault> CheckBoxes(const std::vector<BoxLimit>& limits,
                                   const std::vector<std::string>& cells) {
  for (const BoxLimit& row : limits) {
    const int members = RunLength(row, limits, cells);
    for (int k = 1; k <= members; ++k) {
      const int box = row.box + k - 1;
      const std::string& text = BoxText(cells, box);
      if (std::optional<std::string> what = FaultOf(row, text)) {
        return BoxFault{box, MemberName(row.name, k), text, std::move(*what)};
      }
    }
  }
  return std::nullopt;
}

double BoxValue(const BoxLimit& limit, const std::vector<std::string>& cells, int member) {
  const std::string& text = BoxText(cells, limit.box + member - 1);
  const double v = BoxNumber(text, limit.blank).value_or(0);
  if (limit.holds == BoxHolds::kWhole) return WholeNumber(v, limit.width).value_or(0);
  return v;
}

std::string BoxFaultMessage(const BoxFault& fault) {
  // "数据个数 N 必须是…": a name that ends in a letter or digit is set off by a blank.
  const char last = fault.where.empty() ? ' ' : fault.where.back();
  const bool ascii = (last >= '0' && last <= '9') || (last >= 'A' && last <= 'Z') ||
                     (last >= 'a' && last <= 'z') || last == ')';
  const std::string said = fault.where + (ascii ? " " : "") + fault.what;
  if (fault.what == kUnfilled) return said;
  return said + "（输入的是“" + fault.typed + "”）";
}

}  // namespace core
