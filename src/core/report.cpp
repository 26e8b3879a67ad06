// The Report recorder: every call appends one op; nothing is drawn here. Ops are packed in
// 16 bytes and kept, like their texts, in blocks that never move, so a report of a hundred
// thousand lines costs little more than its text and is never copied while it grows.
#include "core/report.h"

#include <algorithm>
#include <limits>

#include "core/number_text.h"

namespace core {

Report& Report::push(Kind kind, uint32_t size, uint64_t offset) {
  Packed packed{kind, size, {}};
  packed.offset = offset;
  ops_.push_back(packed);
  return *this;
}

Report& Report::pushValue(Kind kind, double value) {
  Packed packed{kind, 0, {}};
  packed.value = value;
  ops_.push_back(packed);
  return *this;
}

Report& Report::pushText(Kind kind, std::string_view text) {
  // A text read back from this same report is copied before it is stored again.
  if (texts_.holds(text)) return pushText(kind, std::string(text));
  const size_t size = std::min<size_t>(text.size(), std::numeric_limits<uint32_t>::max());
  return push(kind, static_cast<uint32_t>(size), texts_.add(text.substr(0, size)));
}

Report& Report::put(std::string_view text) {
  lineOpen_ = true;
  return pushText(Kind::kText, text);
}

Report& Report::num(double value) { return put(NumberText(value) + " "); }
Report& Report::numSingle(float value) { return put(NumberTextSingle(value) + " "); }
Report& Report::numInt(long long value) { return put(NumberTextInteger(value) + " "); }

Report& Report::zone() {
  lineOpen_ = true;
  return push(Kind::kZone, 0, 0);
}

Report& Report::endl() {
  lineOpen_ = false;
  return push(Kind::kEndLine, 0, 0);
}

Report& Report::setX(double twips) { return pushValue(Kind::kSetX, twips); }
Report& Report::setY(double twips) { return pushValue(Kind::kSetY, twips); }
Report& Report::color(Rgb rgb) { return push(Kind::kColor, rgb, 0); }
Report& Report::fontSize(double points) { return pushValue(Kind::kFontSize, points); }
Report& Report::bold(bool on) { return push(Kind::kBold, on ? 1 : 0, 0); }
Report& Report::fontName(std::string_view name) { return pushText(Kind::kFontName, name); }

Report& Report::clear() {
  lineOpen_ = false;
  return push(Kind::kClear, 0, 0);
}

Report& Report::drawLine(double x1, double y1, double x2, double y2, Rgb rgb) {
  const uint64_t offset = shapes_.size();
  shapes_.insert(shapes_.end(), {x1, y1, x2, y2});
  return push(Kind::kLine, rgb, offset);
}

Report& Report::drawCircle(double x, double y, double radius, Rgb rgb) {
  const uint64_t offset = shapes_.size();
  shapes_.insert(shapes_.end(), {x, y, radius});
  return push(Kind::kCircle, rgb, offset);
}

Report& Report::drawLine(double x1, double y1, double x2, double y2) {
  return drawLine(x1, y1, x2, y2, kForeground);
}

Report& Report::drawCircle(double x, double y, double radius) {
  return drawCircle(x, y, radius, kForeground);
}

Report& Report::drawDots(double x1, double y1, double x2, double y2, int32_t steps, double radius,
                         Rgb rgb) {
  const uint64_t offset = shapes_.size();
  shapes_.insert(shapes_.end(), {x1, y1, x2, y2, static_cast<double>(steps), radius});
  return push(Kind::kDots, rgb, offset);
}

Report& Report::endDoc() { return push(Kind::kEndDoc, 0, 0); }

Report& Report::error(std::string_view message) {
  if (lineOpen_) endl();  // the message stands on a line of its own
  return color(kRed).put(message).endl().color(kBlack);
}

ReportOp Report::op(size_t index) const {
  const Packed& p = ops_[index];
  switch (p.kind) {
    case Kind::kText:
      return op::Text{texts_.get(p.offset, p.size)};
    case Kind::kZone:
      return op::Zone{};
    case Kind::kEndLine:
      return op::EndLine{};
    case Kind::kSetX:
      return op::SetX{p.value};
    case Kind::kSetY:
      return op::SetY{p.value};
    case Kind::kColor:
      return op::Color{p.size};
    case Kind::kFontSize:
      return op::FontSize{p.value};
    case Kind::kBold:
      return op::Bold{p.size != 0};
    case Kind::kFontName:
      return op::FontName{texts_.get(p.offset, p.size)};
    case Kind::kClear:
      return op::Clear{};
    case Kind::kLine: {
      const double* f = shapes_.data() + p.offset;
      return op::Line{f[0], f[1], f[2], f[3], p.size};
    }
    case Kind::kCircle: {
      const double* f = shapes_.data() + p.offset;
      return op::Circle{f[0], f[1], f[2], p.size};
    }
    case Kind::kDots: {
      const double* f = shapes_.data() + p.offset;
      return op::Dots{f[0], f[1], f[2], f[3], static_cast<int32_t>(f[4]), f[5], p.size};
    }
    case Kind::kEndDoc:
      break;
  }
  return op::EndDoc{};
}

size_t ReportOps::size() const { return report_->opCount(); }
ReportOp ReportOps::operator[](size_t index) const { return report_->op(index); }
ReportOp ReportOps::Iterator::operator*() const { return report_->op(index_); }

}  // namespace core
