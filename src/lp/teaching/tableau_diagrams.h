// Two diagrams for the first listing page: how the tableau a(i,j) is laid out (rows, the
// column groups, where the costs, the basis costs, the right-hand sides and the check row
// stand), and how the data-entry boxes Text2(k) hold the programme (k = 30r + c), coloured
// as the entry screen colours them.
#pragma once

#include <QPixmap>
#include <QSize>

namespace lp::teaching {

QPixmap TableauLayoutPicture(QSize size);
QPixmap EntryLayoutPicture(QSize size);

}  // namespace lp::teaching
