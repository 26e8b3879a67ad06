// Lays a core::Report out on a paint device: the report's print statements, with a
// current position in twips, print zones of 14 average character widths of the current
// font, line ends by the font's line height. The screen canvas and the printer both paint
// through this, so the two copies of a report agree.
//
// A report can hold a hundred thousand lines, so the layout keeps no item of its own: it
// keeps, for every run of about a line's worth of ops, where the run starts (position,
// colour, face) and what it covers. Where a line goes down the page never depends on the
// widths of its texts, so making the layout places every run in height at once without
// measuring a text; a run's texts are measured (each face caches the widths of the texts it
// has measured) the first time the run is painted or walked, or by measureSome. So a long
// report's first screenful is painted after measuring what it shows. Painting replays only
// the runs that meet the area to paint. Faces (font and measures) are shared by every item
// in them.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/report.h"

namespace platform {

// A font the report uses on the target, with its measures there.
class ReportFace {
 public:
  ReportFace(const QFont& font, QPaintDevice* device);
  const QFont& font() const { return font_; }
  double ascent() const { return ascent_; }
  double height() const { return height_; }
  double lineHeight() const { return lineHeight_; }
  double columnWidth() const { return columnWidth_; }
  // Large text (IsLargeText), which reads at a lower contrast.
  bool large() const { return large_; }
  // Advance width of UTF-8 text, in device pixels (measured once per text).
  double width(std::string_view utf8) const;
  // Where the ink of UTF-8 text starts above its baseline (negative: above), device pixels.
  double inkTop(std::string_view utf8) const;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };
  QFont font_;
  QFontMetricsF metrics_;
  double ascent_ = 0;
  double height_ = 0;
  double lineHeight_ = 0;
  double columnWidth_ = 0;
  bool large_ = false;
  mutable std::unordered_map<std::string, double, Hash, std::equal_to<>> widths_;
};

// One item as it is drawn; texts and faces are views into the report and its layout.
struct ReportDrawItem {
  enum class Kind { kText, kLine, kCircle, kDots };
  Kind kind = Kind::kText;
  QPointF topLeft;                   // text: top-left of the text, device pixels
  std::string_view text;             // text: UTF-8
  const ReportFace* face = nullptr;  // text
  QColor color;
  QLineF line;  // line; dots: from the first dot's centre to the last's
  QPointF center;
  double radius = 0;  // circle, dots
  int dots = 0;       // dots: how many
  QRectF bounds;      // what the item covers, device pixels
  size_t op = 0;      // the index of the op that drew it in the report
};

struct LayoutTarget {
  QPaintDevice* device = nullptr;   // whose font metrics are used; nullptr: the screen
  double pixelsPerTwip = 1.0 / 15;  // device pixels per twip
  QFont baseFont;                   // the target's font before the report sets one
  double fontScale = 1;             // the report's font sizes are drawn this much larger
  // What the report is drawn on. Where it is known, every text is drawn in a shade of its
  // colour that stands out from it (ReadableInk: plain red is drawn B00000 on white), for a
  // student to read; drawings keep their colours.
  std::optional<QColor> background;
};

class ReportLayout {
 public:
  ReportLayout() = default;
  // Places `report`; the report must outlive the layout and stay unchanged.
  ReportLayout(const core::Report& report, const LayoutTarget& target);

  // Union of every item's bounds, from (0, 0) (measures every run not measured yet).
  QRectF extent() const;
  // The extent as far as it is known without measuring more: its height is the whole
  // report's; its width covers the runs measured so far.
  QRectF extentSoFar() const;

  // Measures runs not measured yet, in report order, until about `ops` ops have been
  // measured; true when every run is measured.
  bool measureSome(size_t ops) const;
  bool measured() const { return unmeasuredFrom_ >= runs_.size(); }

  // How far ink reaches above y = 0, in device pixels (0 when none does). Some faces draw
  // their Chinese characters a pixel or two above the ascent they state, so a first line at
  // the very top would lose its tops on a surface that starts at y = 0.
  double inkAboveTop() const;

  // Every item in drawing order. A Clear drops everything drawn before it since the last
  // end of document.
  void forEachItem(const std::function<void(const ReportDrawItem&)>& visit) const;
  // The items that meet `area`, in drawing order.
  void forEachItemIn(const QRectF& area,
                     const std::function<void(const ReportDrawItem&)>& visit) const;
  // Paints the items that meet `area`.
  void paint(QPainter& painter, const QRectF& area) const;

  // The items as a list (tests, small reports).
  std::vector<ReportDrawItem> items() const;

 private:
  struct Cursor {
    double x = 0;  // twips
    double y = 0;
    core::Rgb rgb = core::kBlack;
    size_t face = 0;
  };
  struct Run {
    size_t firstOp = 0;
    size_t endOp = 0;
    Cursor start;
    // Measured: what its items cover. Not yet: only its top and bottom are right (its texts
    // count as no wider than nothing).
    QRectF bounds;
    bool measured = false;
    bool dropped = false;
  };
  class Stepper;
  // Replays `run` from its start, measuring it if it is not measured yet; calls
  // visit(item) for each item that meets `area` (every item for an invalid area).
  template <class Visit>
  void replay(Run& run, const QRectF& area, Visit&& visit) const;
  // Moves unmeasuredFrom_ past the runs that need no measuring.
  void skipMeasured() const;
  // The colour texts of `rgb` are drawn in, large or not: readable on the target's background
  // where it is known. Worked out once per colour (a report has few, often alternating).
  QColor textColor(core::Rgb rgb, bool large) const;

  const core::Report* report_ = nullptr;
  LayoutTarget target_;
  // Faces are added while runs are placed, so measuring and painting only look them up.
  std::vector<std::unique_ptr<ReportFace>> faces_;  // faces_[0] is the base font
  mutable std::vector<Run> runs_;
  mutable size_t unmeasuredFrom_ = 0;          // every run before this one is measured
  mutable std::optional<QRectF> extentSoFar_;  // kept until another run is measured
  struct TextColor {
    core::Rgb rgb;
    bool large;
    QColor drawn;
  };
  mutable std::vector<TextColor> textColors_;
};

// Width of one print-zone column of `font` on `device`: the average character width, or,
// for faces that state a full-width average, the width of a half-width digit.
double ColumnWidth(const QFont& font, QPaintDevice* device);

// Height of one report line of `font` on `device`, in device pixels.
double LineHeight(const QFont& font, QPaintDevice* device);

// Centre of dot k (1..steps) of a dotted trace, in twips.
QPointF DotCentre(const core::op::Dots& dots, int k);

// The first `count` dots of a dotted trace item (count 1..item.dots), as an item of its own.
ReportDrawItem FirstDots(const ReportDrawItem& item, int count);

// Paints a dotted trace item (every dot, or one band where the dots merge).
void PaintDots(QPainter& painter, const ReportDrawItem& item, double yOffset = 0);

// Paints one item, shifted up by `yOffset` device pixels (for pages after the first).
void PaintItem(QPainter& painter, const ReportDrawItem& item, double yOffset = 0);

}  // namespace platform
