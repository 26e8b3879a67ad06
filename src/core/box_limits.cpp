#include "core/box_limits.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <utility>

#include "core/full_width.h"

namespace core {
namespace {

// A limit as a student reads it: whole numbers in full, powers of ten as "1E15".
std::string LimitText(double v) {
  if (v == std::floor(v) && std::fabs(v) < 1e12) {
    return std::to_string(static_cast<long long>(v));
  }
  char text[32];
  if (v != 0 && std::fabs(v) < 1e-4) {
    // "0.00001", as typed, where %G would write "1E-05".
    std::snprintf(text, sizeof text, "%.12f", v);
    std::string s(text);
    s.erase(s.find_last_not_of('0') + 1);
    return s;
  }
  std::snprintf(text, sizeof text, "%G", v);
  std::string s(text);
  // "1E+15" -> "1E15", as numbers are typed in the boxes.
  if (const size_t plus = s.find("E+"); plus != std::string::npos) s.erase(plus + 1, 1);
  return s;
}

void Fill(std::string& name, std::string_view mark, int value) {
  if (const size_t at = name.find(mark); at != std::string::npos) {
    name.replace(at, mark.size(), std::to_string(value));
  }
}

std::string MemberName(const std::string& pattern, int member, int column) {
  std::string name = pattern;
  Fill(name, "{k}", member);
  Fill(name, "{r}", member);
  Fill(name, "{c}", column);
  return name;
}

std::optional<int32_t> Whole(const BoxLimit& row, double v) {
  if (row.wholeFromSingle && std::isfinite(v)) v = static_cast<float>(v);
  switch (row.rounding) {
    case WholeRounding::kHalfEven:
      return WholeNumber(v, row.width);
    case WholeRounding::kFloor:
      return WholeNumber(std::floor(v), row.width);
    case WholeRounding::kExact:
      if (v != std::floor(v)) return std::nullopt;
      return WholeNumber(v, row.width);
  }
  return std::nullopt;
}

// The range a row can hold at all: its own, within what every box holds (|x| <= kBoxMagnitude)
// and, for a whole row, within its width.
std::pair<double, double> HeldRange(const BoxLimit& row) {
  const double widest = row.holds != BoxHolds::kWhole  ? kBoxMagnitude
                        : row.width == WholeWidth::k16 ? 32767.0
                                                       : 2147483647.0;
  const double lowest = row.holds != BoxHolds::kWhole ? -kBoxMagnitude : -widest - 1;
  return {std::max(row.lo, lowest), std::min(row.hi, widest)};
}

// What the row asks for, said as one phrase that states its whole range, so that every fault
// of one box (letters, a blank it refuses, a number beyond the range or beyond any box) reads
// the same: "0 到 10 之间的数" where both ends are allowed, else each end with its bound
// ("大于 0 且不大于 100 的数", "不小于 -1E15 且小于 99999 的数").
std::string Wanted(const BoxLimit& row) {
  const auto [lo, hi] = HeldRange(row);
  const bool whole = row.holds == BoxHolds::kWhole;
  if (!row.aboveLo && !row.belowHi) {
    return "必须是 " + LimitText(lo) + " 到 " + LimitText(hi) + (whole ? " 的整数" : " 之间的数");
  }
  return std::string("必须是") + (row.aboveLo ? "大于 " : "不小于 ") + LimitText(lo) + " 且" +
         (row.belowHi ? "小于 " : "不大于 ") + LimitText(hi) + (whole ? " 的整数" : " 的数");
}

// The number a row reads from a box: the box's number, or for a fraction row "a/b" as a / b.
std::optional<double> RowNumber(const BoxLimit& row, std::string_view text) {
  const size_t slash = row.fraction ? text.find('/') : std::string_view::npos;
  if (slash == std::string_view::npos) return BoxNumber(text, row.blank);
  const std::optional<double> top = BoxNumber(text.substr(0, slash));
  const std::optional<double> bottom = BoxNumber(text.substr(slash + 1));
  if (!top || !bottom || *bottom == 0) return std::nullopt;
  const double v = *top / *bottom;
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

// Whether `text` spells a value that is no number: "NaN", "Inf", "Infinity" (any case, a sign
// and blanks around allowed) or a runtime's "1.#INF", "-1.#IND", "1.#QNAN".
bool SpellsNoNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  if (text.find(".#") != std::string_view::npos) return true;
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "nan" || lower == "inf" || lower == "infinity";
}

std::optional<std::string> FaultOf(const BoxLimit& row, std::string_view text) {
  if (IsBlankBox(text) && row.blank == BlankBox::kRefused) return std::string(kUnfilled);
  if (row.holds == BoxHolds::kLabel) {
    if (SpellsNoNumber(text)) return std::string("不能是表示非数或无穷大的文字");
    return std::nullopt;
  }
  // Letters, a number beyond any box and one beyond the row's range are all told the range;
  // full-width characters, which make a number the student sees no number at all, their cause.
  const std::optional<double> v = RowNumber(row, text);
  if (!v && HoldsFullWidth(text)) return std::string(kFullWidthSaid);
  if (!v || std::fabs(*v) > kBoxMagnitude) return Wanted(row);
  double value = *v;
  if (row.holds == BoxHolds::kWhole) {
    const std::optional<int32_t> whole = Whole(row, *v);
    if (!whole) return Wanted(row);
    value = *whole;
  }
  const bool belowLo = row.aboveLo ? !(value > row.lo) : value < row.lo;
  const bool aboveHi = row.belowHi ? !(value < row.hi) : value > row.hi;
  if (belowLo || aboveHi) return Wanted(row);
  return std::nullopt;
}

int CountIn(int countBox, const std::vector<BoxLimit>& limits,
            const std::vector<std::string>& cells) {
  for (const BoxLimit& counter : limits) {
    if (counter.box == countBox && counter.runCountBox == 0 && counter.runLength == 0) {
      return static_cast<int>(BoxValue(counter, cells));
    }
  }
  return 0;
}

int RunLength(const BoxLimit& row, const std::vector<BoxLimit>& limits,
              const std::vector<std::string>& cells) {
  if (row.runCountBox != 0 && row.runTimesBox != 0) {
    return CountIn(row.runCountBox, limits, cells) * CountIn(row.runTimesBox, limits, cells);
  }
  if (row.runCountBox != 0) return CountIn(row.runCountBox, limits, cells) - row.runCountLess;
  return row.runLength > 0 ? row.runLength : 1;
}

int Columns(const BoxLimit& row, const std::vector<BoxLimit>& limits,
            const std::vector<std::string>& cells) {
  if (row.columnCountBox != 0) {
    return CountIn(row.columnCountBox, limits, cells) + row.columnsBeyondCount;
  }
  return row.columns > 0 ? row.columns : 1;
}

}  // namespace

int MemberBox(const BoxLimit& limit, int member, int column) {
  if (limit.rowStride > 0) return limit.box + (member - 1) * limit.rowStride + (column - 1);
  return limit.box + member - 1;
}

const BoxLimit& RowAt(const std::vector<BoxLimit>& limits, int box) {
  for (const BoxLimit& row : limits) {
    if (row.box == box) return row;
  }
  return limits.front();
}

std::vector<RowMember> RowMembers(const BoxLimit& declared, const std::vector<BoxLimit>& limits,
                                  const std::vector<std::string>& cells) {
  BoxLimit row = declared;
  if (row.inUseCountBox != 0 && CountIn(row.inUseCountBox, limits, cells) < row.inUseFrom) {
    return {};
  }
  if (row.afterCountBox != 0) row.box += CountIn(row.afterCountBox, limits, cells);
  const int members = RunLength(row, limits, cells);
  const int columns = Columns(row, limits, cells);
  if (row.packedRows) row.rowStride = columns;
  const int before = row.rowsAfterCountBox != 0 ? CountIn(row.rowsAfterCountBox, limits, cells) : 0;
  std::vector<RowMember> boxes;
  for (int k = before + 1; k <= before + members; ++k) {
    const int last = row.lowerTriangle ? k - (row.belowDiagonal ? 1 : 0) : columns;
    for (int c = 1; c <= last; ++c) {
      const int box = MemberBox(row, k, c);
      if (row.lastBox != 0 && box > row.lastBox) return boxes;
      boxes.push_back({box, MemberName(row.name, k, c)});
    }
  }
  return boxes;
}

namespace {

// The upper end another box's count leaves: hiShare / count, less hiShareLess. None without
// a share, or for a count of 0 (no rows take any room).
std::optional<double> ShareHi(const BoxLimit& row, const std::vector<BoxLimit>& limits,
                              const std::vector<std::string>& cells) {
  if (row.hiShareBox == 0) return std::nullopt;
  const int count = CountIn(row.hiShareBox, limits, cells);
  if (count <= 0) return std::nullopt;
  return std::floor(static_cast<double>(row.hiShare) / count) - row.hiShareLess;
}

// The row's own upper end: hi, or the count in box hiCountBox where that is less.
double OwnHi(const BoxLimit& row, const std::vector<BoxLimit>& limits,
             const std::vector<std::string>& cells) {
  if (row.hiCountBox == 0) return row.hi;
  return std::min<double>(row.hi, CountIn(row.hiCountBox, limits, cells));
}

double RowHi(const BoxLimit& row, const std::vector<BoxLimit>& limits,
             const std::vector<std::string>& cells) {
  const double own = OwnHi(row, limits, cells);
  const std::optional<double> share = ShareHi(row, limits, cells);
  return share ? std::min(own, *share) : own;
}

// Why the row's range ends where it does, when a shared table ends it below the row's own end:
// "，项目个数为 21 时利润表最多 100 个数". Empty otherwise.
std::string ShareSaid(const BoxLimit& row, const std::vector<BoxLimit>& limits,
                      const std::vector<std::string>& cells) {
  const std::optional<double> share = ShareHi(row, limits, cells);
  BoxLimit own = row;
  own.hi = OwnHi(row, limits, cells);
  if (!share || *share >= HeldRange(own).second) return {};
  std::string said = row.hiShareSaid;
  Fill(said, "{n}", row.hiShare);
  return "，" + RowAt(limits, row.hiShareBox).name + "为 " +
         std::to_string(CountIn(row.hiShareBox, limits, cells)) + " 时" + said;
}

// A value the row holds but for the room the count leaves, where that room is less than the
// row's least useful value (hiShareLeast): the count is what is wrong, so the fault names the
// count's box and the count that leaves room for that least value. None for a text that is
// wrong whatever the count (letters, a blank, a fraction, a number beyond the row's own
// range), which stays the row's own fault.
std::optional<BoxFault> CountFault(const BoxLimit& row, const std::vector<BoxLimit>& limits,
                                   const std::vector<std::string>& cells, std::string_view text) {
  if (row.hiShareLeast <= 0) return std::nullopt;
  const std::optional<double> share = ShareHi(row, limits, cells);
  if (!share || *share >= row.hiShareLeast) return std::nullopt;
  BoxLimit own = row;
  own.hi = OwnHi(row, limits, cells);
  if (FaultOf(own, text)) return std::nullopt;
  const BoxLimit& count = RowAt(limits, row.hiShareBox);
  BoxLimit room = count;
  room.hi = std::min(count.hi, std::floor(static_cast<double>(row.hiShare) /
                                          (row.hiShareLeast + row.hiShareLess)));
  std::string said = row.hiShareSaid;
  Fill(said, "{n}", row.hiShare);
  return BoxFault{
      count.box, count.name, BoxText(cells, count.box),
      Wanted(room) + "，" + row.name + "至少为 " + std::to_string(row.hiShareLeast) + " 时" + said};
}

}  // namespace

std::pair<double, double> RowRange(const BoxLimit& row, const std::vector<BoxLimit>& limits,
                                   const std::vector<std::string>& cells) {
  BoxLimit held = row;
  held.hi = RowHi(row, limits, cells);
  return HeldRange(held);
}

std::vector<std::string> BoxCells(std::vector<std::string> boxes,
                                  const std::vector<std::pair<int, std::string>>& apart) {
  for (const auto& [box, text] : apart) {
    if (box < 0) continue;
    if (static_cast<size_t>(box) >= boxes.size()) boxes.resize(static_cast<size_t>(box) + 1);
    boxes[static_cast<size_t>(box)] = text;
  }
  return boxes;
}

std::optional<BoxFault> CheckBoxes(const std::vector<BoxLimit>& limits,
                                   const std::vector<std::string>& cells) {
  for (const BoxLimit& declared : limits) {
    BoxLimit row = declared;
    row.hi = RowHi(declared, limits, cells);
    for (const RowMember& member : RowMembers(declared, limits, cells)) {
      const std::string& text = BoxText(cells, member.box);
      if (std::optional<std::string> what = FaultOf(row, text)) {
        if (std::optional<BoxFault> count = CountFault(declared, limits, cells, text)) {
          return count;
        }
        // Why the range ends where it does, and what it means, where the fault tells the range.
        if (*what != kUnfilled && *what != kFullWidthSaid) {
          *what += ShareSaid(declared, limits, cells);
          if (!declared.rangeSaid.empty()) *what += "，" + declared.rangeSaid;
        }
        return BoxFault{member.box, member.name, text, std::move(*what)};
      }
    }
  }
  return std::nullopt;
}

double BoxValue(const BoxLimit& limit, const std::vector<std::string>& cells, int member,
                int column) {
  if (limit.holds == BoxHolds::kLabel) return 0;
  const std::string& text = BoxText(cells, MemberBox(limit, member, column));
  const double v = RowNumber(limit, text).value_or(0);
  if (limit.holds == BoxHolds::kWhole) return Whole(limit, v).value_or(0);
  if (limit.single) return static_cast<float>(v);
  return v;
}

std::string BoxFaultSaid(const BoxFault& fault) {
  // "数据个数 N 必须是…": a name that ends in a letter or digit is set off by a blank.
  const char last = fault.where.empty() ? ' ' : fault.where.back();
  const bool ascii = (last >= '0' && last <= '9') || (last >= 'A' && last <= 'Z') ||
                     (last >= 'a' && last <= 'z') || last == ')';
  return fault.where + (ascii ? " " : "") + fault.what;
}

std::string BoxFaultMessage(const BoxFault& fault, FaultText text) {
  const std::string said = BoxFaultSaid(fault);
  const bool blank = fault.what == kUnfilled;  // "未填写" says what the box holds
  const std::string typed = blank ? "" : "输入的是“" + fault.typed + "”";
  constexpr std::string_view kUnsaved = "“调用磁盘数据”方式不保存修改";
  switch (text) {
    case FaultText::kTyped:
      return blank ? said : said + "（" + typed + "）";
    case FaultText::kStoredUnsaved:
      return said + "（" +
             (blank ? std::string("数据文件中这一项是空的")
                    : "数据文件中存的是“" + fault.typed + "”") +
             "；" + std::string(kUnsaved) + "）";
    case FaultText::kTypedUnsaved:
      return said + "（" + (blank ? "" : typed + "；") + std::string(kUnsaved) + "）";
  }
  return said;
}

std::string BoxFaultMessage(const BoxFault& fault) {
  return BoxFaultMessage(fault, StoredDataScope::TextOf(fault.box));
}

}  // namespace core
