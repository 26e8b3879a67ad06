// Whether a screen shows a picture it draws in code: the screen's tests name each picture they
// expect, and PictureProblem says what is wrong with it, or nothing. A picture is shown when
// the control of that name is visible, holds a picture of its own size that is not one flat
// colour (a hole, an empty grey box or a blank white one), and lies whole inside the form's
// content, where the window shows it (the form scrolls only where a screen is too small).
// LineProblem says the same of a line control (a table's corner diagonal), TableCellOnForm
// where a table picture's cell stands, to check the lines and boxes laid over it, and
// TableTextProblems whether each cell's text is drawn in its own cell.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "platform/form.h"
#include "platform/line_control.h"
#include "platform/program.h"
#include "platform/screen_fit.h"
#include "platform/table_picture.h"
#include "platform/twips.h"

namespace picturetest {

// Whether `image` has at least two colours, and enough of the second one to be a drawing.
inline bool HasDrawing(const QImage& image) {
  if (image.isNull()) return false;
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  const QRgb first = rgb.pixel(0, 0);
  long long other = 0;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) other += row[x] != first;
  }
  // A few stray pixels are no picture: ask for at least one in a thousand.
  return other * 1000 >= static_cast<long long>(rgb.width()) * rgb.height();
}

// What is wrong with picture `name` on `form` (shown), or an empty text.
inline QString PictureProblem(platform::Form* form, const QString& name) {
  auto* label = form->findChild<QLabel*>(name);
  if (!label) return QStringLiteral("%1: no picture %2").arg(form->objectName(), name);
  if (!label->isVisible()) return QStringLiteral("%1: %2 is hidden").arg(form->objectName(), name);
  const QPixmap picture = label->pixmap();
  if (picture.isNull()) {
    return QStringLiteral("%1: %2 holds no picture").arg(form->objectName(), name);
  }
  const QSize drawn = picture.deviceIndependentSize().toSize();
  if (qAbs(drawn.width() - label->width()) > 2 || qAbs(drawn.height() - label->height()) > 2) {
    return QStringLiteral("%1: %2 is drawn at %3 x %4 in a control of %5 x %6")
        .arg(form->objectName(), name)
        .arg(drawn.width())
        .arg(drawn.height())
        .arg(label->width())
        .arg(label->height());
  }
  if (!HasDrawing(picture.toImage())) {
    return QStringLiteral("%1: %2 is one flat colour").arg(form->objectName(), name);
  }
  QWidget* content = form->content();
  const QRect place(label->mapTo(content, QPoint(0, 0)), label->size());
  if (!content->rect().contains(place)) {
    return QStringLiteral("%1: %2 reaches beyond the form").arg(form->objectName(), name);
  }
  return {};
}

// The problems of every picture named in `names` on `form`.
inline QStringList PictureProblems(platform::Form* form, const QStringList& names) {
  QStringList problems;
  for (const QString& name : names) {
    const QString problem = PictureProblem(form, name);
    if (!problem.isEmpty()) problems << problem;
  }
  return problems;
}

// Line `name` on `form` as drawn, in the pixels of the form's content; none without it.
inline std::optional<QLineF> LineOnForm(platform::Form* form, const QString& name) {
  auto* line = form->findChild<platform::LineControl*>(name);
  if (!line) return std::nullopt;
  return line->line().translated(line->parentWidget()->mapTo(form->content(), QPoint(0, 0)));
}

// Whether two lines join the same two points, within a pixel and a half.
inline bool SameLine(const QLineF& a, const QLineF& b) {
  const auto near = [](QPointF p, QPointF q) { return QLineF(p, q).length() <= 1.5; };
  return (near(a.p1(), b.p1()) && near(a.p2(), b.p2())) ||
         (near(a.p1(), b.p2()) && near(a.p2(), b.p1()));
}

// Where cell (row, column) of the table picture `name` on `form` stands, in the pixels of the
// form's content.
inline QRectF TableCellOnForm(platform::Form* form, const QString& name,
                              const platform::TablePicture& table, int row, int column) {
  auto* picture = form->findChild<QLabel*>(name);
  if (!picture) return {};
  return platform::TableCellRect(table, picture->size(), row, column)
      .translated(picture->mapTo(form->content(), QPoint(0, 0)));
}

// What is wrong with the texts of table picture `name` on `form` (shown), drawn from `table`:
// each cell's text is drawn inside that cell, clear of its lines (a text half a column off
// leaves its cell or runs into a line), and a centred text stands in the middle of its cell
// across, within two pixels. The corner cell split by its diagonal is left out.
inline QStringList TableTextProblems(platform::Form* form, const QString& name,
                                     const platform::TablePicture& table) {
  auto* picture = form->findChild<QLabel*>(name);
  if (!picture) return {QStringLiteral("%1: no picture %2").arg(form->objectName(), name)};
  const QImage image = picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  if (image.size() != picture->size()) {
    return {QStringLiteral("%1: %2 is not drawn at its size").arg(form->objectName(), name)};
  }
  QStringList problems;
  for (size_t r = 0; r < table.cells.size() && r < table.rows.size(); ++r) {
    for (size_t c = 0; c < table.cells[r].size() && c < table.columns.size(); ++c) {
      const platform::TableCell& cell = table.cells[r][c];
      if (cell.text.trimmed().isEmpty() || (r == 0 && c == 0 && table.cornerDiagonal)) continue;
      const QRectF place =
          platform::TableCellRect(table, picture->size(), static_cast<int>(r), static_cast<int>(c));
      // The cell inside its lines: ink on the frame of this area touches a line or runs out.
      const QRect inside = place.toAlignedRect().adjusted(2, 2, -2, -2);
      // Each pixel's ink: how far it is from the paper (antialiased strokes count in part).
      const auto ink = [&](int x, int y) {
        const QRgb px = image.pixel(x, y);
        return std::max({std::abs(qRed(px) - table.paper.red()),
                         std::abs(qGreen(px) - table.paper.green()),
                         std::abs(qBlue(px) - table.paper.blue())});
      };
      double sum = 0, weight = 0;
      int count = 0;
      bool atEdge = false;
      for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
          const int w = ink(x, y);
          if (w < 32) continue;
          sum += (x + 0.5) * w;
          weight += w;
          count += w >= 128;
          atEdge = atEdge || (w >= 128 && (x == inside.left() || x == inside.right() ||
                                           y == inside.top() || y == inside.bottom()));
        }
      }
      const QString where =
          QStringLiteral("%1: %2 cell (%3, %4) \"%5\"").arg(form->objectName(), name).arg(r).arg(c);
      if (count == 0) {
        problems << where.arg(cell.text) + QStringLiteral(" is not drawn in its cell");
      } else if (atEdge) {
        problems << where.arg(cell.text) + QStringLiteral(" runs into its cell's lines");
      } else if ((cell.align & Qt::AlignHCenter) &&
                 std::abs(sum / weight - place.center().x()) > 2) {
        problems << where.arg(cell.text) +
                        QStringLiteral(" stands at %1 across, its cell's middle at %2")
                            .arg(sum / weight)
                            .arg(place.center().x());
      }
    }
  }
  return problems;
}

// What is wrong with line `name` on `form` (shown), or an empty text: it is a visible line
// control running from `from` to `to` (twips of the form's design, at the form's scale) within
// a pixel and a half, and the form shows it dark along its length.
inline QString LineProblem(platform::Form* form, const QString& name, QPointF from, QPointF to) {
  const std::optional<QLineF> found = LineOnForm(form, name);
  if (!found) return QStringLiteral("%1: no line %2").arg(form->objectName(), name);
  if (!form->findChild<QWidget*>(name)->isVisible()) {
    return QStringLiteral("%1: %2 is hidden").arg(form->objectName(), name);
  }
  const QLineF drawn = *found;
  const double factor = form->scale() / platform::kTwipsPerPixel;
  const QLineF meant(from * factor, to * factor);
  if (!SameLine(drawn, meant)) {
    return QStringLiteral("%1: %2 runs from (%3, %4) to (%5, %6), not (%7, %8) to (%9, %10)")
        .arg(form->objectName(), name)
        .arg(drawn.x1())
        .arg(drawn.y1())
        .arg(drawn.x2())
        .arg(drawn.y2())
        .arg(meant.x1())
        .arg(meant.y1())
        .arg(meant.x2())
        .arg(meant.y2());
  }
  QWidget* content = form->content();
  const QImage shown = content->grab().toImage();
  for (const double t : {0.2, 0.5, 0.8}) {
    const QPoint at = drawn.pointAt(t).toPoint();
    bool dark = false;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const QPoint p = at + QPoint(dx, dy);
        dark = dark || (shown.rect().contains(p) && qGray(shown.pixel(p)) < 110);
      }
    }
    if (!dark) {
      return QStringLiteral("%1: %2 does not show at %3 of its length")
          .arg(form->objectName(), name)
          .arg(t);
    }
  }
  return {};
}

// The problems `check` finds on form `formName`, shown afresh on a screen of each of the two
// smallest sizes the suite runs on, 1280 x 800 and 1024 x 768 (a form drawn smaller there
// draws its pictures and lines smaller too), each led by the screen's size.
inline QStringList ProblemsOnScreens(platform::Program& program, const QString& formName,
                                     const std::function<QStringList(platform::Form*)>& check) {
  QStringList problems;
  for (const QSize screen : {QSize(1280, 800), QSize(1024, 768)}) {
    platform::SetAvailableScreenSizeForTesting(screen);
    platform::Form* form = program.form(formName);
    form->hide();
    program.show(formName);
    QCoreApplication::processEvents();
    for (const QString& problem : check(form)) {
      if (problem.isEmpty()) continue;
      problems
          << QStringLiteral("%1 x %2: %3").arg(screen.width()).arg(screen.height()).arg(problem);
    }
  }
  platform::SetAvailableScreenSizeForTesting(std::nullopt);
  return problems;
}

// The problems of the pictures `names` on form `formName`, on both small screens.
inline QStringList PictureProblemsOnScreens(platform::Program& program, const QString& formName,
                                            const QStringList& names) {
  return ProblemsOnScreens(program, formName,
                           [&](platform::Form* form) { return PictureProblems(form, names); });
}

// A line a screen draws, and the two points it joins (twips of the form's design).
struct ExpectedLine {
  QString name;
  QPointF from, to;
};

// The problems of the lines `lines` on form `formName`, on both small screens.
inline QStringList LineProblemsOnScreens(platform::Program& program, const QString& formName,
                                         const std::vector<ExpectedLine>& lines) {
  return ProblemsOnScreens(program, formName, [&](platform::Form* form) {
    QStringList problems;
    for (const ExpectedLine& line : lines) {
      problems << LineProblem(form, line.name, line.from, line.to);
    }
    return problems;
  });
}

}  // namespace picturetest
