// The report model: what a results screen prints, as data.
//
// A method writes print statements into a Report; the platform paints the same Report on
// the results screen and on the printer, and ReportToText renders it for tests. A print
// statement is a run of items each followed by ";" (put: continue on the line), "," (zone:
// next 14-column print zone) or nothing (endl: end of line). Positions are twips from the
// top-left of the target (1440 to the inch). Colours are 0xRRGGBB. No Qt here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace core {

using Rgb = uint32_t;  // 0xRRGGBB
inline constexpr Rgb kBlack = 0x000000;
inline constexpr Rgb kRed = 0xFF0000;
inline constexpr Rgb kBlue = 0x0000FF;

// Colours are written as &HBBGGRR literals (blue in the high byte); this turns one into 0xRRGGBB.
constexpr Rgb RgbFromBgr(uint32_t bgr) {
  return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

namespace op {
struct Text { std::string text; };          // drawn at the current position; position moves on
struct Zone {};                              // "," separator
struct EndLine {};                           // end of a print statement without a separator
struct SetX { double twips; };
struct SetY { double twips; };
struct Color { Rgb rgb; };
struct FontSize { double points; };
struct Bold { bool on; };
struct FontName { std::string name; };      // e.g. "宋体", "黑体", "楷体_GB2312"
struct Clear {};
struct Line { double x1, y1, x2, y2; Rgb rgb; };
struct Circle { double x, y, radius; Rgb rgb; };
struct EndDoc {};                            // printer only: the document is released here
}  // namespace op

using ReportOp = std::variant<op::Text, op::Zone, op::EndLine, op::SetX, op::SetY, op::Color,
                              op::FontSize, op::Bold, op::FontName, op::Clear, op::Line,
                              op::Circle, op::EndDoc>;

class Report {
 public:
  // Items of a print statement.
  Report& put(std::string_view text);       // text item followed by ";"
  Report& num(double value);                // NumberText(value) and one blank, followed by ";"
  Report& numSingle(float value);
  Report& numInt(long long value);
  Report& zone();                            // ","
  Report& endl();                            // the statement ends (an empty statement: empty line)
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
  Report& endDoc();

  // A red message line (a refused input, a damaged file), then black again. A line left
  // open by ";" or "," is ended first, so the message always stands on a line of its own.
  Report& error(std::string_view message);

  const std::vector<ReportOp>& ops() const { return ops_; }
  bool empty() const { return ops_.empty(); }

 private:
  std::vector<ReportOp> ops_;
  bool lineOpen_ = false;  // a statement ended by ";" or "," left the line open
};

// Plain-text form for tests and report-dump: one text line per report line, each ended by
// "\n", print zones expanded with blanks on a character-cell model (ASCII one column, CJK and
// full-width two; "," goes to the next multiple of 14 columns), trailing blanks of a line
// removed. Colour, font and bold are not shown; an explicit move, a line, a circle, a clear
// and an end of document each appear as a marker line starting with "@":
//   "@x 1200", "@y 300", "@line 0 0 100 100", "@circle 500 500 200", "@clear", "@enddoc".
// A partly printed line is written out before a marker, and the text after the marker starts
// a new text line at column 0 (the cell model does not know the font's width in twips).
std::string ReportToText(const Report& report);

// Every text item printed in `rgb`, in order (tests use it to find the red lines).
std::vector<std::string> TextsInColor(const Report& report, Rgb rgb);

// Display width of UTF-8 text in character cells (ASCII 1, CJK and full-width 2).
int CellWidth(std::string_view utf8);

}  // namespace core
