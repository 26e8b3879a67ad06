// Plain-text rendering of a Report on a character-cell model, for tests and report-dump.
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/report.h"
#include "core/utf8_char.h"

namespace core {
namespace {

constexpr int kZoneWidth = 14;

// East Asian Wide and Fullwidth code points take two cells.
bool IsWide(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0x303E) ||
         (cp >= 0x3041 && cp <= 0x33FF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
         (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xA000 && cp <= 0xA4CF) ||
         (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
         (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x2FFFD) ||
         (cp >= 0x30000 && cp <= 0x3FFFD);
}

std::string Twips(double value) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", value);
  return buf;
}

// Renders ops into `out_`, one text line after another. The line being printed is written in
// place (from lineStart_) and its trailing blanks are cut when it ends; with a writer, whole
// lines are handed on in pieces of about kPieceBytes, so a long report's text is never held
// whole.
class TextRenderer {
 public:
  static constexpr size_t kPieceBytes = size_t{64} << 10;

  explicit TextRenderer(const std::function<void(std::string_view)>* write = nullptr)
      : write_(write) {}

  void operator()(const op::Text& t) {
    // Its cells are counted only when a print zone needs the column (most lines have none).
    uncounted_.push_back(out_.size());
    out_ += t.text;
    open_ = true;
  }
  void operator()(const op::Zone&) {
    CountColumns();
    const int next = (column_ / kZoneWidth + 1) * kZoneWidth;
    out_.append(static_cast<size_t>(next - column_), ' ');
    column_ = next;
    open_ = true;
  }
  void operator()(const op::EndLine&) {
    // An empty statement on an empty line gives an empty line; a line already written out
    // before a marker is only ended.
    if (lineStarted() || !open_) EndTextLine();
    StartColumns();
    open_ = false;
  }
  // Markers are rare: kept out of line, so the loop over a long report's text items stays
  // small enough to inline.
  void operator()(const op::SetX& m) { MoveMarker("@x ", m.twips); }
  void operator()(const op::SetY& m) { MoveMarker("@y ", m.twips); }
  void operator()(const op::Line& m) { LineMarker(m); }
  void operator()(const op::Circle& m) { CircleMarker(m); }
  void operator()(const op::Dots& m) { DotsMarker(m); }
  void operator()(const op::Clear&) {
    Marker("@clear");
    open_ = false;
  }
  void operator()(const op::EndDoc&) {
    Marker("@enddoc");
    colour_ = kBlack;  // a new document starts in black, as the printer's layout does
  }
  void operator()(const op::Color& c) { colour_ = c.rgb; }
  void operator()(const op::FontSize&) {}
  void operator()(const op::Bold&) {}
  void operator()(const op::FontName&) {}

  // Ends a last partial line; what is left to hand on (all of it without a writer).
  std::string Finish() {
    if (lineStarted()) EndTextLine();
    return std::move(out_);
  }
  size_t lines() const { return lines_; }

 private:
  bool lineStarted() const { return out_.size() > lineStart_; }

  // The column at the end of out_: column_ plus the cells of each text not yet counted (a
  // text at a time, as a broken UTF-8 sequence at a text's end counts on its own).
  void CountColumns() {
    for (size_t k = 0; k < uncounted_.size(); ++k) {
      const size_t end = k + 1 < uncounted_.size() ? uncounted_[k + 1] : out_.size();
      column_ += CellWidth(std::string_view(out_).substr(uncounted_[k], end - uncounted_[k]));
    }
    uncounted_.clear();
  }
  void StartColumns() {
    column_ = 0;
    uncounted_.clear();
  }

  // Ends the text line from lineStart_: its trailing blanks go, a line feed follows.
  void EndTextLine() {
    ++lines_;
    const size_t end = out_.find_last_not_of(' ');
    out_.resize(end == std::string::npos || end < lineStart_ ? lineStart_ : end + 1);
    out_ += '\n';
    lineStart_ = out_.size();
    if (write_ && out_.size() >= kPieceBytes) {
      (*write_)(out_);
      out_.clear();
      lineStart_ = 0;
    }
  }
  [[gnu::noinline]] void MoveMarker(std::string_view name, double twips) {
    Marker(std::string(name) + Twips(twips));
  }
  [[gnu::noinline]] void LineMarker(const op::Line& m) {
    Marker("@line " + Twips(m.x1) + " " + Twips(m.y1) + " " + Twips(m.x2) + " " + Twips(m.y2) +
           ColourSuffix(m.rgb));
  }
  [[gnu::noinline]] void CircleMarker(const op::Circle& m) {
    Marker("@circle " + Twips(m.x) + " " + Twips(m.y) + " " + Twips(m.radius) +
           ColourSuffix(m.rgb));
  }
  [[gnu::noinline]] void DotsMarker(const op::Dots& m) {
    Marker("@dots " + Twips(m.x1) + " " + Twips(m.y1) + " " + Twips(m.x2) + " " + Twips(m.y2) +
           " " + std::to_string(m.steps) + " " + Twips(m.radius) + ColourSuffix(m.rgb));
  }
  [[gnu::noinline]] void Marker(std::string_view marker) {
    if (lineStarted()) EndTextLine();
    StartColumns();
    out_ += marker;
    EndTextLine();
  }

  // " #RRGGBB" for a drawing that is not black; a drawing in the current colour shows it.
  std::string ColourSuffix(Rgb rgb) const {
    if (rgb == kForeground) rgb = colour_;
    if (rgb == kBlack) return {};
    char buf[16];
    std::snprintf(buf, sizeof buf, " #%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return buf;
  }

  const std::function<void(std::string_view)>* write_;
  std::string out_;
  size_t lineStart_ = 0;           // where the line being printed starts in out_
  Rgb colour_ = kBlack;            // the current colour, for drawings in it
  int column_ = 0;                 // cells before the first uncounted text
  std::vector<size_t> uncounted_;  // where each text not yet counted starts in out_
  bool open_ = false;              // the report line has items that no statement has ended yet
  size_t lines_ = 0;
};

}  // namespace

int CellWidth(std::string_view utf8) {
  int width = 0;
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {  // ASCII, most of every report: one cell each
      ++width;
      ++i;
      continue;
    }
    const size_t length = Utf8CharBytes(lead);  // 1: a byte that starts no character
    char32_t cp = length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    bool whole = length > 1;
    for (size_t k = 1; whole && k < length; ++k) {
      const size_t at = i + k;
      const auto cont = at < utf8.size() ? static_cast<unsigned char>(utf8[at]) : 0;
      whole = (cont & 0xC0) == 0x80;  // else a broken sequence
      cp = (cp << 6) | (cont & 0x3F);
    }
    if (!whole) {  // a stray byte takes one cell and is skipped alone
      width += 1;
      i += 1;
      continue;
    }
    width += IsWide(cp) ? 2 : 1;
    i += length;
  }
  return width;
}

std::string ReportToText(const Report& report) {
  TextRenderer renderer;
  report.forEachOp(renderer);
  return renderer.Finish();
}

void WriteReportText(const Report& report, const std::function<void(std::string_view)>& write) {
  TextRenderer renderer(&write);
  report.forEachOp(renderer);
  const std::string rest = renderer.Finish();
  if (!rest.empty()) write(rest);
}

std::string ReportToText(const Report& report, size_t firstOp, size_t maxLines) {
  TextRenderer renderer;
  for (size_t i = firstOp; i < report.opCount() && renderer.lines() < maxLines; ++i) {
    report.visitOp(i, renderer);
  }
  std::string text = renderer.Finish();
  // Finish may write out a last partial line: keep at most maxLines.
  size_t end = 0;
  for (size_t n = 0; n < maxLines && end < text.size(); ++n) end = text.find('\n', end) + 1;
  text.resize(end);
  return text;
}

std::vector<std::string> TextsInColor(const Report& report, Rgb rgb) {
  std::vector<std::string> texts;
  Rgb current = kBlack;
  for (const ReportOp& item : report.ops()) {
    if (const auto* c = std::get_if<op::Color>(&item)) current = c->rgb;
    if (const auto* t = std::get_if<op::Text>(&item); t && current == rgb) {
      texts.emplace_back(t->text);
    }
  }
  return texts;
}

}  // namespace core
