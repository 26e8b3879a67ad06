// A table drawn as a picture: a grid of cells with their texts, a title above the grid and a
// caption under it, and, where asked, a diagonal across the corner cell with a text on each
// side ("人员" below, "任务" above). Everything is placed in twips of the picture's design and
// drawn scaled to the size the picture is shown at, fonts with it, so a screen's own controls
// laid over the table (header boxes, lines) stay on their cells on any screen.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <functional>
#include <string_view>
#include <vector>

namespace platform {

struct TableCell {
  QString text;
  QColor ink = Qt::black;
  Qt::Alignment align = Qt::AlignCenter;
};

struct TablePicture {
  QSizeF design;  // the picture's designed size, twips
  QColor paper = Qt::white;
  QPointF origin;                             // the grid's top left corner, twips
  std::vector<double> columns;                // widths, twips
  std::vector<double> rows;                   // heights, twips
  std::vector<std::vector<TableCell>> cells;  // by row, then by column; missing cells are empty
  QString title;                              // centred in the band above the grid; empty: none
  QString caption;                            // centred in the band under the grid; empty: none
  std::string_view face = "宋体";
  double points = 9;  // at the designed size
  // The corner cell (row 0, column 0) split by its diagonal from the top left to the bottom
  // right (drawn here, or by the screen as a line of its own), with a text at its top right
  // and one at its bottom left; with either text the cell's own text is not drawn.
  bool cornerDiagonal = false;
  QString aboveDiagonal, belowDiagonal;
  // Whether the picture draws the corner cell's right and bottom edges (a screen may lay lines
  // of its own there instead).
  bool cornerEdges = true;
};

// The cells of a table between points numbered from 1 down and across, with an amount at the
// end of each row and a row of amounts under it (a transportation table's supplies and
// demands): the header row (an empty corner, the column numbers, `rowAmountsHeading`); each
// row of `body` led by its number and ended by its amount of `rowAmounts`; the last row led by
// `columnAmountsHeading`, each column's amount of `columnAmounts`, and `total` in the corner.
std::vector<std::vector<TableCell>> NumberedTableCells(
    const std::vector<std::vector<TableCell>>& body, const QString& rowAmountsHeading,
    const std::vector<TableCell>& rowAmounts, const QString& columnAmountsHeading,
    const std::vector<TableCell>& columnAmounts, const TableCell& total);

// `table` drawn on a picture of `size` pixels.
QPixmap DrawTablePicture(const TablePicture& table, QSize size);

// The drawing of `table`, for a picture drawn at its size (AddPicture).
std::function<QPixmap(QSize)> TablePictureDrawing(TablePicture table);

// Where cell (row, column) is drawn on a picture of `size`, in its pixels.
QRectF TableCellRect(const TablePicture& table, QSize size, int row, int column);

}  // namespace platform
