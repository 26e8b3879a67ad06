// The Report recorder: every call appends one op; nothing is drawn here. Ops are packed in
// 4 bytes and kept, like their texts, in blocks that never move, so a report of a hundred
// thousand lines costs little more than its distinct texts and is never copied while it grows.
#include "core/report.h"

#include <bit>
#include <cstdint>
#include <stdexcept>

#include "core/number_text.h"

namespace core {

Report& Report::push(Kind kind, uint64_t operand) {
  if (operand >= kOperandLimit) {
    if (wide_.size() >= kOperandLimit) throw std::length_error("report too large");
    wide_.push_back({kind, operand});
    kind = Kind::kWide;
    operand = wide_.size() - 1;
  }
  ops_.push_back(static_cast<Word>(kind) | static_cast<Word>(operand << kKindBits));
  return *this;
}

Report& Report::pushFigures(Kind kind, std::initializer_list<double> figures) {
  const uint64_t at = figures_.size();
  figures_.insert(figures_.end(), figures);
  return push(kind, at);
}

Report& Report::pushText(Kind kind, std::string_view text) { return push(kind, texts_.add(text)); }

Report& Report::put(std::string_view text) {
  lineOpen_ = true;
  return pushText(Kind::kText, text);
}

template <class Store>
Report& Report::pushNumber(NumberKind kind, uint64_t bits, Store&& store) {
  lineOpen_ = true;
  // Whole numbers fill the first half of the table, each at a place of its own (a table's
  // counts and indices run up and down without pushing each other out); other values are
  // spread over the second half.
  constexpr uint64_t kMix = 0x9E3779B97F4A7C15ULL;
  constexpr size_t kHalf = kRecentNumbers / 2;
  const size_t place = kind == NumberKind::kInteger
                           ? bits % kHalf
                           : kHalf + ((bits ^ static_cast<uint64_t>(kind)) * kMix >> 32) % kHalf;
  RecentNumber& recent = recentNumbers_[place];
  if (recent.key != 0 && recent.bits == bits && recent.kind == kind) {
    return push(Kind::kText, recent.key - 1);
  }
  const uint64_t key = store();
  recent = {bits, key < UINT32_MAX ? static_cast<uint32_t>(key + 1) : 0, kind};
  return push(Kind::kText, key);
}

namespace {
// The text of a number item: the number and one blank.
template <class Chars>
std::string_view WithBlank(Chars&& chars) {
  chars.append(' ');
  return chars.view();
}
}  // namespace

Report& Report::num(double value) {
  return pushNumber(NumberKind::kDouble, std::bit_cast<uint64_t>(value),
                    [&] { return texts_.add(WithBlank(NumberChars::Of(value))); });
}
Report& Report::numSingle(float value) {
  return pushNumber(NumberKind::kSingle, std::bit_cast<uint32_t>(value),
                    [&] { return texts_.add(WithBlank(NumberChars::Single(value))); });
}
Report& Report::numInt(long long value) {
  return pushNumber(NumberKind::kInteger, static_cast<uint64_t>(value),
                    [&] { return texts_.add(WithBlank(NumberChars::Integer(value))); });
}

Report& Report::zone() {
  lineOpen_ = true;
  return push(Kind::kZone, 0);
}

Report& Report::endl() {
  lineOpen_ = false;
  return push(Kind::kEndLine, 0);
}

Report& Report::setX(double twips) { return pushFigures(Kind::kSetX, {twips}); }
Report& Report::setY(double twips) { return pushFigures(Kind::kSetY, {twips}); }
Report& Report::color(Rgb rgb) { return push(Kind::kColor, rgb); }
Report& Report::fontSize(double points) { return pushFigures(Kind::kFontSize, {points}); }
Report& Report::bold(bool on) { return push(Kind::kBold, on ? 1 : 0); }
Report& Report::fontName(std::string_view name) { return pushText(Kind::kFontName, name); }

Report& Report::clear() {
  lineOpen_ = false;
  return push(Kind::kClear, 0);
}

Report& Report::drawLine(double x1, double y1, double x2, double y2, Rgb rgb) {
  return pushFigures(Kind::kLine, {x1, y1, x2, y2, static_cast<double>(rgb)});
}

Report& Report::drawCircle(double x, double y, double radius, Rgb rgb) {
  return pushFigures(Kind::kCircle, {x, y, radius, static_cast<double>(rgb)});
}

Report& Report::drawLine(double x1, double y1, double x2, double y2) {
  return drawLine(x1, y1, x2, y2, kForeground);
}

Report& Report::drawCircle(double x, double y, double radius) {
  return drawCircle(x, y, radius, kForeground);
}

Report& Report::drawDots(double x1, double y1, double x2, double y2, int32_t steps, double radius,
                         Rgb rgb) {
  return pushFigures(
      Kind::kDots, {x1, y1, x2, y2, static_cast<double>(steps), radius, static_cast<double>(rgb)});
}

Report& Report::endDoc() { return push(Kind::kEndDoc, 0); }

// An empty room wraps nothing: the message stays one line.
Report& Report::error(std::string_view message) { return error(message, TextRoom{}); }

Report& Report::error(std::string_view message, const TextRoom& room) {
  if (lineOpen_) endl();  // the message stands on a line of its own
  color(kRed);
  const std::vector<std::string> lines = WrapCells(message, room.cells());
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) setX(room.left);
    put(lines[i]).endl();
  }
  return color(kBlack);
}

size_t ReportOps::size() const { return report_->opCount(); }
ReportOp ReportOps::operator[](size_t index) const { return report_->op(index); }
ReportOp ReportOps::Iterator::operator*() const { return report_->op(index_); }

}  // namespace core
