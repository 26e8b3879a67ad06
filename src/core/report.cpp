// The Report recorder: every call appends one op; nothing is drawn here.
#include "core/report.h"

#include "core/number_text.h"

namespace core {

Report& Report::put(std::string_view text) {
  ops_.push_back(op::Text{std::string(text)});
  lineOpen_ = true;
  return *this;
}

Report& Report::num(double value) { return put(NumberText(value) + " "); }
Report& Report::numSingle(float value) { return put(NumberTextSingle(value) + " "); }
Report& Report::numInt(long long value) { return put(NumberTextInteger(value) + " "); }

Report& Report::zone() {
  ops_.push_back(op::Zone{});
  lineOpen_ = true;
  return *this;
}

Report& Report::endl() {
  ops_.push_back(op::EndLine{});
  lineOpen_ = false;
  return *this;
}

Report& Report::setX(double twips) {
  ops_.push_back(op::SetX{twips});
  return *this;
}

Report& Report::setY(double twips) {
  ops_.push_back(op::SetY{twips});
  return *this;
}

Report& Report::color(Rgb rgb) {
  ops_.push_back(op::Color{rgb});
  return *this;
}

Report& Report::fontSize(double points) {
  ops_.push_back(op::FontSize{points});
  return *this;
}

Report& Report::bold(bool on) {
  ops_.push_back(op::Bold{on});
  return *this;
}

Report& Report::fontName(std::string_view name) {
  ops_.push_back(op::FontName{std::string(name)});
  return *this;
}

Report& Report::clear() {
  ops_.push_back(op::Clear{});
  lineOpen_ = false;
  return *this;
}

Report& Report::drawLine(double x1, double y1, double x2, double y2, Rgb rgb) {
  ops_.push_back(op::Line{x1, y1, x2, y2, rgb});
  return *this;
}

Report& Report::drawCircle(double x, double y, double radius, Rgb rgb) {
  ops_.push_back(op::Circle{x, y, radius, rgb});
  return *this;
}

Report& Report::endDoc() {
  ops_.push_back(op::EndDoc{});
  return *this;
}

Report& Report::error(std::string_view message) {
  if (lineOpen_) endl();  // the message stands on a line of its own
  return color(kRed).put(message).endl().color(kBlack);
}

}  // namespace core
