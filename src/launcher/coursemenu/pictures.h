// The launcher's pictures, painted rather than shipped: the title banner with its gradient
// strip, the help screen's two icons and the developer screen's three pictures.
#pragma once

#include <QPixmap>
#include <QSize>

namespace coursemenu {

QPixmap BannerPicture(QSize size);
// The strip that continues the banner to the right; its left edge matches the banner's right.
QPixmap BannerStrip(QSize size);
// The help screen's small icons: 0 a book, 1 a light bulb.
QPixmap HelpIcon(int which, QSize size);
// The developer screen's pictures: 0 a simplex path over a feasible region, 1 a small
// network, 2 a column chart.
QPixmap DeveloperPicture(int which, QSize size);

}  // namespace coursemenu
