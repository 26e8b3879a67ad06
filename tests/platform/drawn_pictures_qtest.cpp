// The pictures and lines a screen draws in code, under the offscreen platform: a drawn picture
// waits for its showing and is drawn again at a new size (a form drawn smaller for another
// screen); a line control runs between the points it is given, either way across its box, and
// lets clicks through; a table picture places its cells at any size and leaves the corner
// cell's inner edges to the screen when told to; a scaled drawing puts a formula in a box of
// its design at the picture's own pixels.
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <QtTest>

#include "platform/drawn_picture.h"
#include "platform/formula_picture.h"
#include "platform/line_control.h"
#include "platform/scaled_drawing.h"
#include "platform/table_picture.h"
#include "platform/twips.h"
#include "support/event_wait.h"
#include "support/qtest_registry.h"

namespace {

// A 3 by 2 grid, 600 by 300 twips a cell, on a picture of 1800 by 600 twips.
platform::TablePicture SmallTable() {
  platform::TablePicture t;
  t.design = QSizeF(1815, 615);
  t.columns = {600, 600, 600};
  t.rows = {300, 300};
  t.cells = {{{}, {QStringLiteral("1")}, {QStringLiteral("2")}},
             {{QStringLiteral("a")}, {QStringLiteral("3")}, {QStringLiteral("4")}}};
  return t;
}

// Whether the pixel at `at` or one beside it is dark (an antialiased line shares its ink
// between neighbours).
bool Dark(const QImage& image, QPointF at) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (qGray(image.pixel(at.toPoint() + QPoint(dx, dy))) < 128) return true;
    }
  }
  return false;
}

}  // namespace

class DrawnPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void aPictureIsDrawnWhenShownAndAgainAtANewSize() {
    QWidget window;
    window.resize(400, 300);
    QList<QSize> draws;
    auto* picture = platform::AddPicture(&window, QStringLiteral("Image1"), 150, 150, 1500, 1200,
                                         [&](QSize size) {
                                           draws << size;
                                           QPixmap p(size);
                                           p.fill(Qt::red);
                                           return p;
                                         });
    QCOMPARE(picture->geometry(), QRect(10, 10, 100, 80));
    QVERIFY(!picture->drawn());
    QVERIFY(draws.isEmpty());  // not shown yet
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, support::kEventWaitMs));
    QCOMPARE(draws, QList<QSize>{QSize(100, 80)});
    QVERIFY(picture->drawn());
    // Shown: drawn again at once at its new size.
    picture->resize(75, 60);
    QCOMPARE(draws.size(), 2);
    QCOMPARE(picture->pixmap().size(), QSize(75, 60));
    // Hidden: drawn at its new size when it shows again, and only then.
    window.hide();
    picture->resize(50, 40);
    QCOMPARE(draws.size(), 2);
    window.show();
    QCOMPARE(draws.size(), 3);
    QCOMPARE(picture->pixmap().size(), QSize(50, 40));
    // Shown again at the same size: not drawn again.
    window.hide();
    window.show();
    QCOMPARE(draws.size(), 3);
  }

  void aLineRunsBetweenItsPointsAndLetsClicksThrough() {
    QWidget window;
    window.resize(400, 300);
    auto* falling = platform::AddLine(&window, QStringLiteral("Line2"), 150, 300, 1650, 900);
    auto* rising = platform::AddLine(&window, QStringLiteral("Line3"), 150, 900, 1650, 300);
    auto* level = platform::AddLine(&window, QStringLiteral("Line4"), 1650, 900, 150, 900);
    QCOMPARE(falling->line(), QLineF(10.5, 20.5, 110.5, 60.5));
    QCOMPARE(rising->line(), QLineF(10.5, 60.5, 110.5, 20.5));
    QCOMPARE(level->line(), QLineF(10.5, 60.5, 110.5, 60.5));
    QVERIFY(falling->testAttribute(Qt::WA_TransparentForMouseEvents));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, support::kEventWaitMs));
    const QImage shown = window.grab().toImage();
    for (const QPointF& p : {QPointF(60.5, 40.5), QPointF(35.5, 50.5), QPointF(90.5, 60.5)}) {
      QVERIFY2(Dark(shown, p), qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
    }
    QVERIFY(!Dark(shown, QPointF(60.5, 28.5)));
  }

  void aTablePlacesItsCellsAtAnySize() {
    const platform::TablePicture t = SmallTable();
    QCOMPARE(platform::TableCellRect(t, QSize(121, 41), 1, 2), QRectF(80, 20, 40, 20));
    QCOMPARE(platform::TableCellRect(t, QSize(242, 82), 1, 2), QRectF(160, 40, 80, 40));
    const QImage drawn = platform::DrawTablePicture(t, QSize(121, 41)).toImage();
    QCOMPARE(drawn.size(), QSize(121, 41));
    // The grid: the corner cell's right and bottom edges and the outer frame.
    for (const QPointF& p : {QPointF(40, 10), QPointF(20, 20), QPointF(120, 30), QPointF(60, 40)}) {
      QVERIFY2(Dark(drawn, p), qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
    }
    // Without the corner's inner edges (the screen's own lines go there), the rest stays.
    platform::TablePicture open = t;
    open.cornerEdges = false;
    const QImage opened = platform::DrawTablePicture(open, QSize(121, 41)).toImage();
    QVERIFY(!Dark(opened, QPointF(40, 10)));
    QVERIFY(!Dark(opened, QPointF(20, 20)));
    QVERIFY(Dark(opened, QPointF(40, 30)));
    QVERIFY(Dark(opened, QPointF(60, 20)));
    // A diagonal across the corner when asked for.
    QVERIFY(!Dark(drawn, QPointF(20, 10)));
    platform::TablePicture split = t;
    split.cornerDiagonal = true;
    QVERIFY(Dark(platform::DrawTablePicture(split, QSize(121, 41)).toImage(), QPointF(20, 10)));
  }

  // A table of amounts between numbered points: the numbers across the header row and down
  // the first column, each row's amount at its end, the column amounts and the total below.
  void numberedTableCellsFrameTheBodyWithItsAmounts() {
    using Cells = std::vector<platform::TableCell>;
    const std::vector<Cells> body = {{{"3"}, {"1"}, {"4"}}, {{"7"}, {"3"}, {"8"}}};
    const Cells supplies = {{"50", Qt::blue}, {"60", Qt::blue}};
    const Cells demands = {{"40"}, {"45"}, {"25"}};
    const auto cells = platform::NumberedTableCells(body, QStringLiteral("供应量"), supplies,
                                                    QStringLiteral("需求量"), demands,
                                                    {QStringLiteral("110"), Qt::red});
    QStringList rows;
    for (const Cells& row : cells) {
      QStringList texts;
      for (const platform::TableCell& c : row) texts << c.text;
      rows << texts.join(QLatin1Char(' '));
    }
    QCOMPARE(rows,
             QStringList({QStringLiteral(" 1 2 3 供应量"), QStringLiteral("1 3 1 4 50"),
                          QStringLiteral("2 7 3 8 60"), QStringLiteral("需求量 40 45 25 110")}));
    QCOMPARE(cells[1][4].ink, QColor(Qt::blue));  // the amounts keep their ink
    QCOMPARE(cells[3][4].ink, QColor(Qt::red));
    QCOMPARE(cells[1][1].ink, QColor(Qt::black));
  }

  void aScaledDrawingPutsAFormulaAtThePicturesOwnPixels() {
    // Drawn for 100 by 50, shown at 200 by 100: the box (10, 5, 60, 30) is (20, 10, 120, 60).
    platform::ScaledDrawing drawing(QSize(200, 100), QSizeF(100, 50), Qt::white);
    const platform::Formula formula = platform::formula::Text(QStringLiteral("A_{ij}X_j"));
    platform::FormulaStyle style;
    style.points = 6;
    drawing.formula(QRectF(10, 5, 60, 30), formula, style);
    const QImage drawn = drawing.finish().toImage().copy(QRect(20, 10, 120, 60));
    style.points = 12;
    style.paper = Qt::white;
    const QImage alone = platform::DrawFormula(formula, QSize(120, 60), style).toImage();
    QCOMPARE(drawn.convertToFormat(QImage::Format_RGB32),
             alone.convertToFormat(QImage::Format_RGB32));
  }
};

ORC_QTEST_REGISTER(DrawnPicturesTest)
#include "drawn_pictures_qtest.moc"
