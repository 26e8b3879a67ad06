/*
 * Paints the title and link pictures at the size requested. TitlePicture lays down slanting peach
 * stripes, then writes kName one character per line as text paths, each filled with a horizontal
 * sheen and outlined in a darker shade of the chosen colour, and finally draws a rule to the right
 * of the column. LinkPicture draws a shaded globe at the left and two caption lines to its right.
 */
#include "launcher/coursemenu/title_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "platform/fonts.h"

namespace coursemenu {
namespace {

const QColor kPeach(0xFF, 0xE0, 0xC0);
const QColor kSilver(0xC8, 0xC8, 0xD0);
const QColor kPink(0xFF, 0x50, 0xA0);

// The suite's name, one character under another.
const QString kName = QStringLiteral("运筹学计算软件");

}  // namespace

QPixmap TitlePicture(TitleLetters letters, QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Slanting peach stripes on white.
  p.setPen(Qt::NoPen);
  p.setBrush(kPeach);
  const int stripe = 28;
  // Starting at -height lets the first band, which leans one full height to the right at the top,
  // cover the bottom-left corner; 28-pixel bands alternate with 28-pixel gaps.
  for (int x = -size.height(); x < size.width(); x += 2 * stripe) {
    QPolygon band;
    band << QPoint(x, size.height()) << QPoint(x + stripe, size.height())
         << QPoint(x + stripe + size.height(), 0) << QPoint(x + size.height(), 0);
    p.drawPolygon(band);
  }
  // The letters: filled in silver or pink with a darker edge of their own colour, so they
  // read on both stripes.
  QFont font = platform::FontFor(platform::kKai, 44, true);
  // The pixel size overrides the point size so the characters scale with the picture: a picture
  // 710 pixels high gets 71-pixel characters.
  font.setPixelSize(size.height() / 10);
  const QFontMetrics metrics(font);
  const int step = metrics.height() + 4;
  const int left = 36;
  // Centres the column vertically: the seven steps of metrics.height() + 4 are taken from the
  // height, and half of what is left goes above.
  int top = (size.height() - step * int(kName.size())) / 2;
  const QColor fill = letters == TitleLetters::kSilver ? kSilver : kPink;
  // The sheen spans one line height from left, so every character is shaded the same way from
  // light to dark.
  QLinearGradient sheen(left, 0, left + metrics.height(), 0);
  sheen.setColorAt(0, fill.lighter(125));
  sheen.setColorAt(0.5, fill);
  sheen.setColorAt(1, fill.darker(125));
  for (const QChar ch : kName) {
    QPainterPath path;
    // addText places text by its baseline, so ascent is added to bring the character's top to top.
    path.addText(left, top + metrics.ascent(), font, QString(ch));
    p.setPen(QPen(fill.darker(260), 1.5));
    p.setBrush(sheen);
    p.drawPath(path);
    top += step;
  }
  // A thin rule beside the name.
  p.setPen(QPen(fill.darker(140), 3));
  // The rule stands 24 pixels right of the column and stops 40 pixels short of the top and bottom.
  p.drawLine(left + metrics.height() + 24, 40, left + metrics.height() + 24, size.height() - 40);
  return pixmap;
}

QPixmap LinkPicture(QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(QColor(0xF0, 0xF8, 0xFF));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The globe is a circle as tall as the picture less 3 pixels on each side; the captions take the
  // width to its right.
  const int d = size.height() - 6;
  const QRectF globe(3, 3, d, d);
  QRadialGradient sea(globe.center(), d / 2.0, globe.topLeft() + QPointF(d / 3.0, d / 3.0));
  sea.setColorAt(0, QColor(0x90, 0xD0, 0xFF));
  sea.setColorAt(1, QColor(0x20, 0x60, 0xC0));
  p.setBrush(sea);
  p.setPen(QPen(QColor(0x10, 0x40, 0x90), 1));
  p.drawEllipse(globe);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 170), 1));
  p.drawEllipse(globe.adjusted(d * 0.3, 0, -d * 0.3, 0));
  p.drawLine(QPointF(globe.left(), globe.center().y()), QPointF(globe.right(), globe.center().y()));
  p.setPen(QColor(0x10, 0x30, 0x80));
  QFont font = platform::FontFor(platform::kSong, 9, true);
  // The font is a third of the picture's height but never under 8 pixels, so the bold and plain
  // lines share the text rectangle top and bottom.
  font.setPixelSize(qMax(8, size.height() / 3));
  p.setFont(font);
  const QRectF text(d + 8, 1, size.width() - d - 10, size.height() - 2);
  p.drawText(text, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("运筹学软件"));
  font.setBold(false);
  p.setFont(font);
  p.drawText(text, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("suite.html"));
  return pixmap;
}

}  // namespace coursemenu
