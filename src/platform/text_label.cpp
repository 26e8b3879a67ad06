/*
 * Paints plain-text labels line by line, spacing them by the font's measured ink instead of Qt's
 * line spacing. LineMetricsFor measures a sample to get the ink top, the ink bottom and a step.
 * layOut splits the text at newlines, wraps each paragraph with BreakParagraph, and places every
 * line as an ink-high box moved by the alignment. paintEvent draws those boxes, and the size hints
 * count lines with the same metrics. When paintsText is false, each override hands the work to
 * QLabel.
 */
#include "platform/text_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Characters that reach as high and as low as the text of the screens does.
const QString kInkSample = QStringLiteral("国图返回是有（）gjÁ|");

// Lines broken where a line has no more room (after a word, or anywhere in Chinese text).
std::vector<QString> BreakParagraph(const QString& text, const QFont& font, qreal width,
                                    bool wrap) {
  std::vector<QString> lines;
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // Without wrap, the line is made wide enough that the paragraph stays on one line; with wrap,
    // a width below 1 is raised to 1.
    line.setLineWidth(wrap ? std::max<qreal>(width, 1) : 1e6);
    // Blanks at a line's end take no room: the next line starts after them.
    QString part = text.mid(line.textStart(), line.textLength());
    while (!part.isEmpty() && part.back().isSpace()) part.chop(1);
    lines.push_back(part);
  }
  layout.endLayout();
  // When the layout makes no line, one empty line is kept, so every paragraph counts as at least
  // one line.
  if (lines.empty()) lines.emplace_back();
  return lines;
}

}  // namespace

LineMetrics LineMetricsFor(const QFont& font) {
  const QFontMetricsF metrics(font);
  const QRectF ink = metrics.tightBoundingRect(kInkSample);
  LineMetrics m;
  // Taking the further of the sample's ink and the font's ascent and descent keeps glyphs that
  // reach past the stated metrics inside the box.
  m.inkTop = static_cast<int>(std::floor(std::min(ink.top(), -metrics.ascent())));
  m.inkBottom = static_cast<int>(std::ceil(std::max(ink.bottom(), metrics.descent())));
  const int inkHeight = m.inkBottom - m.inkTop;
  // A gap of about a sixth of the line, never less than two pixels.
  const int gap = std::max(2, inkHeight / 6);
  // With ink from −14 to 4 the ink is 18 high and the gap is 3, so the step is the larger of the
  // rounded-up line spacing and 21.
  m.step = std::max(static_cast<int>(std::ceil(metrics.lineSpacing())), inkHeight + gap);
  return m;
}

bool TextLabel::paintsText() const {
  if (!pixmap().isNull() || movie() || !styleSheet().isEmpty()) return false;
  if (textFormat() == Qt::RichText || textFormat() == Qt::MarkdownText) return false;
  return !(textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
}

QRectF TextLabel::textArea() const {
  const int m = margin();
  return QRectF(contentsRect().adjusted(m, m, -m, -m));
}

std::vector<TextLabel::Line> TextLabel::layOut(const QRectF& area) const {
  std::vector<QString> texts;
  for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
    for (QString& line : BreakParagraph(paragraph, font(), area.width(), wordWrap())) {
      texts.push_back(std::move(line));
    }
  }
  const LineMetrics m = LineMetricsFor(font());
  const QFontMetricsF metrics(font());
  // The gap comes between lines: the first line's ink starts at the top of the text.
  const int inkHeight = m.inkBottom - m.inkTop;
  // Steps fall only between lines: three lines with step 21 and ink 18 make 2·21 + 18 = 60.
  const qreal blockHeight = qreal(texts.size() - 1) * m.step + inkHeight;
  qreal top = area.top();
  if (alignment() & Qt::AlignBottom) top = area.bottom() + 1 - blockHeight;
  if (alignment() & Qt::AlignVCenter) top = area.top() + (area.height() - blockHeight) / 2;
  std::vector<Line> lines;
  for (const QString& t : texts) {
    const qreal width = metrics.horizontalAdvance(t);
    qreal left = area.left();
    // visualAlignment resolves leading and trailing alignment for the label's layout direction
    // before the left edge is chosen.
    const Qt::Alignment h = QStyle::visualAlignment(layoutDirection(), alignment());
    if (h & Qt::AlignRight) left = area.right() + 1 - width;
    if (h & Qt::AlignHCenter) left = area.left() + (area.width() - width) / 2;
    lines.push_back({t, QRectF(left, top, width, inkHeight)});
    top += m.step;
  }
  return lines;
}

std::vector<TextLabel::Line> TextLabel::lines() const {
  if (!paintsText()) return {};
  return layOut(textArea());
}

void TextLabel::paintEvent(QPaintEvent* event) {
  if (!paintsText()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  painter.setFont(font());
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  const int inkTop = LineMetricsFor(font()).inkTop;
  for (const Line& line : lines()) {
    // Each line box starts at the ink's top and the baseline lies −inkTop below it, so with inkTop
    // −14 a box at 5 draws at baseline 19.
    painter.drawText(QPointF(line.ink.left(), line.ink.top() - inkTop), line.text);
  }
}

QSize TextLabel::sizeHint() const {
  if (!paintsText()) return QLabel::sizeHint();
  const int extra = 2 * margin() + frameWidth() * 2;
  if (wordWrap()) {
    // With wrap on, the width comes from QLabel's hint and the height from this label's own line
    // count at that width.
    const int width = QLabel::sizeHint().width();
    return {width, heightForWidth(width)};
  }
  const std::vector<Line> laid = layOut(QRectF(0, 0, 1e6, 1e6));
  qreal widest = 0;
  for (const Line& line : laid) widest = std::max(widest, line.ink.width());
  const LineMetrics m = LineMetricsFor(font());
  const int height = int(laid.size() - 1) * m.step + m.inkBottom - m.inkTop;
  return QSize(int(std::ceil(widest)), height) + QSize(extra, extra);
}

QSize TextLabel::minimumSizeHint() const {
  // With wrap off, the label cannot shrink below its whole text; with wrap on, QLabel's minimum
  // applies.
  return paintsText() && !wordWrap() ? sizeHint() : QLabel::minimumSizeHint();
}

int TextLabel::heightForWidth(int width) const {
  if (!paintsText()) return QLabel::heightForWidth(width);
  const int extra = 2 * margin() + frameWidth() * 2;
  // Margins and frame are taken off the width before layout and added back to the height.
  const auto laid = layOut(QRectF(0, 0, width - extra, 1e6));
  const LineMetrics m = LineMetricsFor(font());
  return int(laid.size() - 1) * m.step + m.inkBottom - m.inkTop + extra;
}

}  // namespace platform
