// The report model: what a results screen prints, as data.
//
// A method writes print statements into a Report; the platform paints the same Report on
// the results screen and on the printer, and ReportToText renders it for tests. A print
// statement is a run of items each followed by ";" (put: continue on the line), "," (zone:
// next 14-column print zone) or nothing (endl: end of line). Positions are twips from the
// top-left of the target (1440 to the inch). Colours are 0xRRGGBB. No Qt here.
//
// Drawings: a line, a circle and a dotted trace are drawn in their own colour, or in the
// report's current colour (the screen's foreground colour, set by color()) when drawn
// without one. A line leaves the current position at its end point, a circle at its
// centre, a dotted trace at its last dot: text printed next starts there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include <vector>
#include "core/block_store.h"
#include "core/text_wrap.h"

namespace core {

using Rgb = uint32_t;  // 0xRRGGBB
inline constexpr Rgb kBlack = 0x000000;
inline constexpr Rgb kRed = 0xFF0000;
inline constexpr Rgb kBlue = 0x0000FF;
// Not a colour: a drawing in the report's current colour (the foreground colour).
inline constexpr Rgb kForeground = 0xFF000000;

// Colours are written as &HBBGGRR literals (blue in the high byte); this turns one into 0xRRGGBB.
constexpr Rgb RgbFromBgr(uint32_t bgr) {
  return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

// clang-format off
namespace op {
struct Text { std::string_view text; };     // drawn at the current position; position moves on
struct Zone {};                              // "," separator
struct EndLine {};                           // end of a print statement without a separator
struct SetX { double twips; };
struct SetY { double twips; };
struct Color { Rgb rgb; };
struct FontSize { double points; };
struct Bold { bool on; };
struct FontName { std::string_view name; };  // e.g. "宋体", "黑体", "楷体_GB2312"
struct Clear {};
struct Line { double x1, y1, x2, y2; Rgb rgb; };
struct Circle { double x, y, radius; Rgb rgb; };
// A dotted trace from (x1, y1) to (x2, y2): `steps` circles of `radius`, circle k
// (k = 1..steps) centred at (1-t)(x1, y1) + t(x2, y2), t = k / steps. One op however many
// dots: a trace of 25 000 dots is as cheap to keep, lay out and paint as one line.
struct Dots { double x1, y1, x2, y2; int32_t steps; double radius; Rgb rgb; };
struct EndDoc {};                            // printer only: the document is released here
// clang-format on
}  // namespace op

// One op as read back from a Report. Texts and font names are views into the report: they
// stay valid while the report lives (appending does not move them).
using ReportOp =
    std::variant<op::Text, op::Zone, op::EndLine, op::SetX, op::SetY, op::Color, op::FontSize,
                 op::Bold, op::FontName, op::Clear, op::Line, op::Circle, op::Dots, op::EndDoc>;

class Report;

// The ops of a report in order, read on demand from its compact store (a long report has a
// million items; each is kept in 4 bytes plus its text, not as a variant of its own).
class ReportOps {
 public:
  class Iterator {
   public:
    using value_type = ReportOp;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    Iterator(const Report* report, size_t index) : report_(report), index_(index) {}
    ReportOp operator*() const;
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++index_;
      return before;
    }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    const Report* report_ = nullptr;
    size_t index_ = 0;
  };

  explicit ReportOps(const Report& report) : report_(&report) {}
  size_t size() const;
  bool empty() const { return size() == 0; }
  ReportOp operator[](size_t index) const;
  ReportOp back() const { return (*this)[size() - 1]; }
  Iterator begin() const { return Iterator(report_, 0); }
  Iterator end() const { return Iterator(report_, size()); }

 private:
  const Report* report_;
};

class Report {
 public:
  // Items of a print statement.
  Report& put(std::string_view text);  // text item followed by ";"
  Report& num(double value);           // NumberText(value) and one blank, followed by ";"
  Report& numSingle(float value);
  Report& numInt(long long value);
  Report& zone();  // ","
  Report& endl();  // the statement ends (an empty statement: empty line)
  Report& line(std::string_view text) { return put(text).endl(); }  // Print "text"

  // Position and style.
  Report& setX(double twips);
  Report& setY(double twips);
  Report& color(Rgb rgb);
  Report& fontSize(double points);
  Report& bold(bool on);
  Report& fontName(std::string_view name);
  Report& clear();
  Report& drawLine(double x1, double y1, double x2, double y2, Rgb rgb);
  Report& drawCircle(double x, double y, double radius, Rgb rgb);
  // In the current colour (kForeground).
  Report& drawLine(double x1, double y1, double x2, double y2);
  Report& drawCircle(double x, double y, double radius);
  // A dotted trace (op::Dots); `steps` below 1 draws nothing but is kept as written.
  Report& drawDots(double x1, double y1, double x2, double y2, int32_t steps, double radius,
                   Rgb rgb);
  Report& endDoc();

  // A red message line (a refused input, a damaged file), then black again. A line left
  // open by ";" or "," is ended first, so the message always stands on a line of its own.
  Report& error(std::string_view message);
  // The same, wrapped to stand whole within `room` on its screen (text_wrap.h): each line
  // after the first starts at room.left again. The line it starts on begins at room.left.
  Report& error(std::string_view message, const TextRoom& room);

  ReportOps ops() const { return ReportOps(*this); }
  size_t opCount() const { return ops_.size(); }
  ReportOp op(size_t index) const;
  bool empty() const { return ops_.empty(); }

  // Calls visit(op) for every op in order, each as its own type (op::Text, op::Zone, ...),
  // without building a ReportOp for it.
  template <class Visitor>
  void forEachOp(Visitor&& visit) const {
    forEachOp(0, opCount(), visit);
  }
  // The same for the ops [first, last).
  template <class Visitor>
  void forEachOp(size_t first, size_t last, Visitor&& visit) const {
    for (size_t i = first; i < last; ++i) visitOp(i, visit);
  }
  // Calls visit with op `index` as its own type; returns what visit returns.
  template <class Visitor>
  decltype(auto) visitOp(size_t index, Visitor&& visit) const;

 private:
  enum class Kind : uint8_t {
    kText,
    kZone,
    kEndLine,
    kSetX,
    kSetY,
    kColor,
    kFontSize,
    kBold,
    kFontName,
    kClear,
    kLine,
    kCircle,
    kDots,
    kEndDoc,
    kWide,  // the op's kind and operand are in wide_ at the operand
  };
  // One op in 4 bytes: its kind in the low 4 bits, a 28-bit operand above them: the key of
  // its text in texts_ (a text, a font name), its value (a colour, a bold flag), or where its
  // figures start in figures_ (a move, a font size; a drawing's figures and then its colour).
  // An operand too large for 28 bits is kept in wide_, the op pointing there as kWide.
  using Word = uint32_t;
  static constexpr int kKindBits = 4;
  static constexpr uint64_t kOperandLimit = uint64_t{1} << (32 - kKindBits);
  struct Wide {
    Kind kind;
    uint64_t operand;
  };
  Report& push(Kind kind, uint64_t operand);
  Report& pushFigures(Kind kind, std::initializer_list<double> figures);
  Report& pushText(Kind kind, std::string_view text);
  // A number item: the key of its text (the number and one blank), stored by `store` the
  // first time the value is printed; the same value printed again shares it (a long report
  // prints the same numbers a hundred thousand times).
  enum class NumberKind : uint8_t { kDouble, kSingle, kInteger };
  template <class Store>
  Report& pushNumber(NumberKind kind, uint64_t bits, Store&& store);

  BlockVector<Word> ops_;
  TextStore texts_;              // every text and font name
  std::vector<double> figures_;  // moves, font sizes, line ends, circle and dotted-trace figures
  std::vector<Wide> wide_;
  struct RecentNumber {
    uint64_t bits = 0;
    uint32_t key = 0;  // of its text in texts_, plus one (0: none)
    NumberKind kind = NumberKind::kDouble;
  };
  static constexpr size_t kRecentNumbers = 4096;
  ShortcutTable<RecentNumber, kRecentNumbers> recentNumbers_;
  bool lineOpen_ = false;  // a statement ended by ";" or "," left the line open
};

template <class Visitor>
decltype(auto) Report::visitOp(size_t index, Visitor&& visit) const {
  const Word word = ops_[index];
  auto kind = static_cast<Kind>(word & ((1u << kKindBits) - 1));
  uint64_t operand = word >> kKindBits;
  if (kind == Kind::kWide) {
    kind = wide_[operand].kind;
    operand = wide_[operand].operand;
  }
  switch (kind) {
    case Kind::kText:
      return visit(op::Text{texts_.get(operand)});
    case Kind::kZone:
      return visit(op::Zone{});
    case Kind::kEndLine:
      return visit(op::EndLine{});
    case Kind::kSetX:
      return visit(op::SetX{figures_[operand]});
    case Kind::kSetY:
      return visit(op::SetY{figures_[operand]});
    case Kind::kColor:
      return visit(op::Color{static_cast<Rgb>(operand)});
    case Kind::kFontSize:
      return visit(op::FontSize{figures_[operand]});
    case Kind::kBold:
      return visit(op::Bold{operand != 0});
    case Kind::kFontName:
      return visit(op::FontName{texts_.get(operand)});
    case Kind::kClear:
      return visit(op::Clear{});
    case Kind::kLine: {
      const double* f = figures_.data() + operand;
      return visit(op::Line{f[0], f[1], f[2], f[3], static_cast<Rgb>(f[4])});
    }
    case Kind::kCircle: {
      const double* f = figures_.data() + operand;
      return visit(op::Circle{f[0], f[1], f[2], static_cast<Rgb>(f[3])});
    }
    case Kind::kDots: {
      const double* f = figures_.data() + operand;
      return visit(op::Dots{f[0], f[1], f[2], f[3], static_cast<int32_t>(f[4]), f[5],
                            static_cast<Rgb>(f[6])});
    }
    case Kind::kEndDoc:
    case Kind::kWide:
      break;
  }
  return visit(op::EndDoc{});
}

inline ReportOp Report::op(size_t index) const {
  return visitOp(index, [](const auto& o) -> ReportOp { return o; });
}

// Plain-text form for tests and report-dump: one text line per report line, each ended by
// "\n", print zones expanded with blanks on a character-cell model (ASCII one column, CJK and
// full-width two; "," goes to the next multiple of 14 columns), trailing blanks of a line
// removed. The colour of text, font and bold are not shown; an explicit move, a line, a
// circle, a dotted trace, a clear and an end of document each appear as a marker line
// starting with "@":
//   "@x 1200", "@y 300", "@line 0 0 100 100", "@circle 500 500 200", "@clear", "@enddoc",
//   "@dots 150 5800 2400 2500 19000 6" (ends, steps, radius).
// A drawing that is not black carries its colour last, as "#RRGGBB" ("@circle 150 5800 70
// #0000FF"); a drawing in the current colour shows the colour it is drawn in.
// A partly printed line is written out before a marker, and the text after the marker starts
// a new text line at column 0 (the cell model does not know the font's width in twips).
std::string ReportToText(const Report& report);
// The same text handed to `write` in pieces of whole lines (about 64 KB each), so a long
// report's text is never held whole (report-dump writes each piece as it comes).
void WriteReportText(const Report& report, const std::function<void(std::string_view)>& write);
// The first `maxLines` lines of the text form of the ops from `firstOp` on, stopping there
// (a long report's opening lines without rendering the rest).
std::string ReportToText(const Report& report, size_t firstOp, size_t maxLines);

// Every text item printed in `rgb`, in order (tests use it to find the red lines).
std::vector<std::string> TextsInColor(const Report& report, Rgb rgb);

// Display width of UTF-8 text in character cells (ASCII 1, CJK and full-width 2).
int CellWidth(std::string_view utf8);

}  // namespace core
