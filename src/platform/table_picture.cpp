/*
 * Draws a TablePicture at any pixel size by scaling its twip layout. Scale gives pixels per twip
 * along each axis, and Edges turns widths and heights into running pixel edges from the origin.
 * DrawTablePicture paints the grid, the cell texts, the corner diagonal and its texts, then the
 * title and caption bands. TableCellRect uses the same edges, so a cell it reports lies where the
 * drawing put it.
 */
#include "platform/table_picture.h"

#include <QPainter>
#include <algorithm>

#include "platform/fonts.h"
#include "platform/twips.h"

namespace platform {
namespace {

// Pixels per twip of the design, across and down, at `size`.
QPointF Scale(const TablePicture& t, QSize size) {
  // A 3000×1500-twip design shown at 200×100 pixels gives 1/15 pixel per twip both ways.
  return QPointF(size.width() / t.design.width(), size.height() / t.design.height());
}

// The grid lines' places in pixels: `count` + 1 edges from `start`.
std::vector<double> Edges(double start, const std::vector<double>& sizes, double scale) {
  std::vector<double> edges{start * scale};
  // Columns of 600 and 900 twips starting at 300, at 1/15 pixel per twip, give edges 20, 60 and
  // 120, one more edge than sizes.
  for (double s : sizes) edges.push_back(edges.back() + s * scale);
  return edges;
}

}  // namespace

QRectF TableCellRect(const TablePicture& t, QSize size, int row, int column) {
  const QPointF s = Scale(t, size);
  const std::vector<double> xs = Edges(t.origin.x(), t.columns, s.x());
  const std::vector<double> ys = Edges(t.origin.y(), t.rows, s.y());
  // `row` and `column` must be below the numbers of rows and columns, since the edges hold one
  // entry more than the sizes.
  return QRectF(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1]));
}

QPixmap DrawTablePicture(const TablePicture& t, QSize size) {
  QPixmap picture(size);
  picture.fill(t.paper);
  QPainter p(&picture);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QPointF s = Scale(t, size);
  // The smaller axis scale keeps text inside its cells when the picture is stretched unevenly, and
  // multiplying by 15 makes the factor 1 at the design's own pixel size.
  const double fontScale = std::min(s.x(), s.y()) * kTwipsPerPixel;
  const std::vector<double> xs = Edges(t.origin.x(), t.columns, s.x());
  const std::vector<double> ys = Edges(t.origin.y(), t.rows, s.y());
  const QFont font = FontFor(t.face, t.points * fontScale);

  // The grid: every edge but, where the screen draws them, the corner cell's inner two.
  p.setPen(QPen(Qt::black, 1));
  for (size_t r = 0; r < ys.size(); ++r) {
    // Row edge 1 is the corner cell's bottom, so without corner edges it starts at the second
    // column edge and skips the corner.
    const double from = r == 1 && !t.cornerEdges ? xs[1] : xs.front();
    p.drawLine(QPointF(from, ys[r]), QPointF(xs.back(), ys[r]));
  }
  for (size_t c = 0; c < xs.size(); ++c) {
    const double from = c == 1 && !t.cornerEdges ? ys[1] : ys.front();
    p.drawLine(QPointF(xs[c], from), QPointF(xs[c], ys.back()));
  }

  p.setFont(font);
  const double inset = 2;
  const bool splitCorner = !t.aboveDiagonal.isEmpty() || !t.belowDiagonal.isEmpty();
  // Cells past the grid's rows or columns are never drawn, and rows shorter than the grid leave
  // their remaining cells blank.
  for (size_t r = 0; r < t.cells.size() && r + 1 < ys.size(); ++r) {
    for (size_t c = 0; c < t.cells[r].size() && c + 1 < xs.size(); ++c) {
      // With a text on either side of the diagonal, the corner cell's own text gives way to them.
      if (r == 0 && c == 0 && splitCorner) continue;
      const TableCell& cell = t.cells[r][c];
      p.setPen(cell.ink);
      const QRectF box(QPointF(xs[c], ys[r]), QPointF(xs[c + 1], ys[r + 1]));
      p.drawText(box.adjusted(inset, 1, -inset, -1), static_cast<int>(cell.align), cell.text);
    }
  }
  const QRectF corner(QPointF(xs[0], ys[0]), QPointF(xs[1], ys[1]));
  if (t.cornerDiagonal) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(corner.topLeft(), corner.bottomRight());
  }
  if (splitCorner) {
    p.setPen(Qt::black);
    const QRectF inner = corner.adjusted(inset, 1, -inset, -1);
    p.drawText(inner, Qt::AlignRight | Qt::AlignTop, t.aboveDiagonal);
    p.drawText(inner, Qt::AlignLeft | Qt::AlignBottom, t.belowDiagonal);
  }

  p.setPen(Qt::black);
  // The title band runs from the picture's top to the first row edge, and the caption band runs
  // from the last row edge to the bottom.
  if (!t.title.isEmpty()) {
    QFont bold = FontFor(t.face, (t.points + 1.5) * fontScale, true);
    p.setFont(bold);
    p.drawText(QRectF(0, 0, size.width(), ys.front()), Qt::AlignCenter, t.title);
  }
  if (!t.caption.isEmpty()) {
    p.setFont(font);
    p.drawText(QRectF(0, ys.back(), size.width(), size.height() - ys.back()),
               Qt::AlignCenter | Qt::TextWordWrap, t.caption);
  }
  return picture;
}

std::vector<std::vector<TableCell>> NumberedTableCells(
    const std::vector<std::vector<TableCell>>& body, const QString& rowAmountsHeading,
    const std::vector<TableCell>& rowAmounts, const QString& columnAmountsHeading,
    const std::vector<TableCell>& columnAmounts, const TableCell& total) {
  std::vector<std::vector<TableCell>> cells;
  std::vector<TableCell> header(1);
  // Column numbers come from the count of column amounts, not from the width of the body rows.
  for (size_t j = 1; j <= columnAmounts.size(); ++j) header.push_back({QString::number(j)});
  header.push_back({rowAmountsHeading});
  cells.push_back(std::move(header));
  // A 2×3 body with 2 row amounts and 3 column amounts gives rows of 5 cells each: corner, 1, 2, 3
  // and the heading on top; number, three cells and amount in the body; heading, three amounts and
  // total last.
  for (size_t i = 0; i < body.size(); ++i) {
    std::vector<TableCell> row{{QString::number(i + 1)}};
    row.insert(row.end(), body[i].begin(), body[i].end());
    if (i < rowAmounts.size()) row.push_back(rowAmounts[i]);
    cells.push_back(std::move(row));
  }
  std::vector<TableCell> last{{columnAmountsHeading}};
  last.insert(last.end(), columnAmounts.begin(), columnAmounts.end());
  last.push_back(total);
  cells.push_back(std::move(last));
  return cells;
}

std::function<QPixmap(QSize)> TablePictureDrawing(TablePicture table) {
  // The table is moved into the lambda, so the drawing keeps its own copy after the caller's table
  // is gone.
  return [table = std::move(table)](QSize size) { return DrawTablePicture(table, size); };
}

}  // namespace platform
