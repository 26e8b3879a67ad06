#include "transport/vehsched0/vehsched_help_figure.h"

#include <QPainter>

#include "transport/vehsched0/vehsched0_screens.h"

namespace transport::vehsched0_ui {

DistanceGridFigure::DistanceGridFigure(QWidget* parent) : QWidget(parent) {
  setObjectName(kHelpFigure);
}

void DistanceGridFigure::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Rows 1, 2, 3, N and columns 0, 1, 2, 3, N; "." marks the rows and columns left out.
  const QString heads[] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                           QStringLiteral("3"), QStringLiteral("N")};
  const QString rows[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                          QStringLiteral("N")};
  const double cw = width() / 6.5, ch = height() / 5.5;
  p.setPen(Qt::black);
  for (int c = 0; c < 5; ++c) {
    p.drawText(QRectF(cw * (1 + c), 0, cw, ch), Qt::AlignCenter, heads[c]);
  }
  for (int r = 0; r < 4; ++r) {
    p.drawText(QRectF(0, ch * (1 + r), cw, ch), Qt::AlignCenter, rows[r]);
    for (int c = 0; c < 5; ++c) {
      // Row r's customer is r+1 (N for the last row), column c's node is c (N for the last).
      const int customer = r == 3 ? 4 : r + 1;
      const int node = c;
      const bool below = node < customer;
      const QRectF cell(cw * (1 + c) + 2, ch * (1 + r) + 2, cw - 4, ch - 4);
      p.fillRect(cell, below ? QColor(0xC0, 0xFF, 0xC0) : QColor(0xFF, 0x80, 0xFF));
      p.drawRect(cell);
      // The red diagonal runs through the cells where a customer meets itself, corner to
      // corner: their names stand in the upper right, clear of it.
      const bool diagonal = node == customer;
      p.drawText(diagonal ? cell.adjusted(cell.width() / 2, 2, -3, -cell.height() / 2) : cell,
                 diagonal ? Qt::AlignRight | Qt::AlignTop : Qt::AlignCenter, rows[r] + heads[c]);
    }
  }
  // The diagonal, where a customer meets itself.
  p.setPen(QPen(Qt::red, 2));
  p.drawLine(QPointF(cw * 2, ch), QPointF(cw * 6, ch * 5));
}

}  // namespace transport::vehsched0_ui
