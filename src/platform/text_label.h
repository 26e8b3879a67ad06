// The labels of every form: plain text laid out line by line with a gap between lines.
// Qt spaces lines by the font's stated line spacing, which for the Song face (AR PL UMing)
// is smaller than its glyphs, so wrapped lines would touch; here each line takes the height
// of the font's ink and a gap (LineStep). Rich text, pictures and style-sheet labels are
// left to QLabel.
#pragma once

#include <QLabel>
#include <QRectF>
#include <vector>

namespace platform {

// The distance from one line's baseline to the next in `font`, and the part of it that the
// glyphs fill: from `inkTop` (negative, above the baseline) to `inkBottom`.
struct LineMetrics {
  int step = 0;
  int inkTop = 0;
  int inkBottom = 0;
};
LineMetrics LineMetricsFor(const QFont& font);

class TextLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

  // One line as it is painted, in the label's coordinates: its text and the box its
  // glyphs fill (the line's advance wide, the font's ink high).
  struct Line {
    QString text;
    QRectF ink;
  };
  // The lines of the text at the label's present size; empty when QLabel paints it.
  std::vector<Line> lines() const;
  // Whether this label lays out and paints its text itself.
  bool paintsText() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The lines within `area` (the label's contents less its margin).
  std::vector<Line> layOut(const QRectF& area) const;
  QRectF textArea() const;
};

}  // namespace platform
