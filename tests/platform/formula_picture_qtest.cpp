// The formula drawer's layout, under the offscreen platform: a fraction's line spans its
// numerator and denominator and lies between them, a root's bar covers what is under it,
// scripts stand below and above their base, every piece lies inside the picture, the size
// shrinks until the formula fits and rows share one size, and the text builder's "_" and "^".
#include <QtTest>

#include "platform/formula_picture.h"
#include "support/picture_check.h"
#include "support/qtest_registry.h"

namespace {

using platform::Formula;
using platform::FormulaLayout;
using Kind = platform::Formula::Kind;
namespace f = platform::formula;

// The pieces of `layout` of one kind, in drawing order.
std::vector<FormulaLayout::Piece> PiecesOf(const FormulaLayout& layout, Kind kind) {
  std::vector<FormulaLayout::Piece> found;
  for (const auto& piece : layout.pieces) {
    if (piece.kind == kind) found.push_back(piece);
  }
  return found;
}

// The piece drawn right after `piece` (its first part) and the one after that part's own
// parts: for a fraction of two texts, its numerator and denominator.
size_t IndexOf(const FormulaLayout& layout, const FormulaLayout::Piece& piece) {
  for (size_t i = 0; i < layout.pieces.size(); ++i) {
    if (layout.pieces[i].box == piece.box && layout.pieces[i].kind == piece.kind) return i;
  }
  return layout.pieces.size();
}

}  // namespace

class FormulaPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void aFractionsLineSpansBothLinesAndLiesBetweenThem_data() {
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    QTest::newRow("wider below") << QStringLiteral("1") << QStringLiteral("1-资产负债率");
    QTest::newRow("wider above") << QStringLiteral("2C_3P(C_1+C_2)") << QStringLiteral("P");
    QTest::newRow("even") << QStringLiteral("负债总额") << QStringLiteral("资产总额");
  }
  void aFractionsLineSpansBothLinesAndLiesBetweenThem() {
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    FormulaLayout layout;
    const QPixmap picture =
        platform::DrawFormula(f::Row({f::Text(QStringLiteral("x = ")),
                                      f::Fraction(f::Text(numerator), f::Text(denominator))}),
                              QSize(300, 60), {}, &layout);
    QVERIFY(picturetest::HasDrawing(picture.toImage()));
    const auto fractions = PiecesOf(layout, Kind::kFraction);
    QCOMPARE(fractions.size(), size_t(1));
    const size_t at = IndexOf(layout, fractions[0]);
    // The numerator is drawn first, then its parts, then the denominator: find both as the
    // first two pieces after the fraction that lie wholly above and below its line.
    const QLineF line = fractions[0].rule;
    QVERIFY(!line.isNull());
    QCOMPARE(line.y1(), line.y2());
    QRectF above, below;
    for (size_t i = at + 1; i < layout.pieces.size(); ++i) {
      const QRectF box = layout.pieces[i].box;
      if (box.bottom() <= line.y1()) above = above.united(box);
      if (box.top() >= line.y1()) below = below.united(box);
    }
    QVERIFY(!above.isEmpty() && !below.isEmpty());
    QVERIFY2(line.x1() <= above.left() && line.x2() >= above.right(), "numerator wider");
    QVERIFY2(line.x1() <= below.left() && line.x2() >= below.right(), "denominator wider");
    // Each line is centred over the other.
    QVERIFY(qAbs(above.center().x() - below.center().x()) < 1.0);
  }

  void aRootsBarCoversWhatIsUnderIt() {
    FormulaLayout layout;
    platform::DrawFormula(
        f::Root(f::Fraction(f::Text(QStringLiteral("2C_3")), f::Text(QStringLiteral("C_1R")))),
        QSize(200, 70), {}, &layout);
    const auto roots = PiecesOf(layout, Kind::kRoot);
    QCOMPARE(roots.size(), size_t(1));
    const auto fraction = PiecesOf(layout, Kind::kFraction).at(0);
    const QLineF bar = roots[0].rule;
    QVERIFY(bar.x1() <= fraction.box.left() && bar.x2() >= fraction.box.right());
    QVERIFY(bar.y1() < fraction.box.top());
    // The sign stands left of what is under it, inside the root's own box.
    QVERIFY(roots[0].box.left() < fraction.box.left());
    QVERIFY(roots[0].box.contains(fraction.box));
  }

  void scriptsStandBelowAndAboveTheirBase() {
    FormulaLayout layout;
    platform::DrawFormula(f::Text(QStringLiteral("x_1^2")), QSize(100, 50), {}, &layout);
    const auto scripts = PiecesOf(layout, Kind::kScripts);
    QCOMPARE(scripts.size(), size_t(1));
    const auto texts = PiecesOf(layout, Kind::kText);  // base, sub, sup
    QCOMPARE(texts.size(), size_t(3));
    const QRectF base = texts[0].box, sub = texts[1].box, sup = texts[2].box;
    QVERIFY(sub.height() < base.height() && sup.height() < base.height());
    QVERIFY(sub.left() >= base.right() - 0.5 && sup.left() >= base.right() - 0.5);
    QVERIFY(sub.bottom() > base.bottom());
    QVERIFY(sup.top() < base.top());
  }

  // A sum's sign is larger than the line's text, with its limits centred under and over it.
  void anOperatorsLimitsStandUnderAndOverIt() {
    FormulaLayout layout;
    platform::DrawFormula(f::Row({f::Text(QStringLiteral("F = ")),
                                  f::Operator(QStringLiteral("∑"), f::Text(QStringLiteral("r≤Q")),
                                              f::Text(QStringLiteral("n"))),
                                  f::Text(QStringLiteral("P(r)"))}),
                          QSize(300, 80), {}, &layout);
    QVERIFY(layout.fits);
    const auto ops = PiecesOf(layout, Kind::kOperator);
    QCOMPARE(ops.size(), size_t(1));
    const auto texts = PiecesOf(layout, Kind::kText);  // "F = ", below, above, "P(r)"
    QCOMPARE(texts.size(), size_t(4));
    const QRectF line = texts[0].box, below = texts[1].box, above = texts[2].box;
    QVERIFY(ops[0].box.height() > line.height() * 1.5);
    QVERIFY(below.top() > line.bottom() - 1 && above.bottom() < line.top() + 1);
    QVERIFY(qAbs(below.center().x() - ops[0].box.center().x()) < 1);
    QVERIFY(qAbs(above.center().x() - ops[0].box.center().x()) < 1);
    QVERIFY(ops[0].box.left() >= line.right() - 0.5 &&
            texts[3].box.left() >= ops[0].box.right() - 0.5);
  }

  void theTextBuilderMakesScriptsOfTheCharacterBefore_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("pieces");  // kinds and texts, depth first
    QTest::newRow("plain") << QStringLiteral("P-R") << QStringList{"text P-R"};
    QTest::newRow("one sub") << QStringLiteral("2C_3P")
                             << QStringList{"row",    "text 2", "scripts", "text C",
                                            "text 3", "text ",  "text P"};
    QTest::newRow("braces") << QStringLiteral("x_{12}")
                            << QStringList{"scripts", "text x", "text 12", "text "};
    QTest::newRow("sub and sup") << QStringLiteral("x_1^2")
                                 << QStringList{"scripts", "text x", "text 1", "text 2"};
  }
  void theTextBuilderMakesScriptsOfTheCharacterBefore() {
    QFETCH(QString, text);
    QFETCH(QStringList, pieces);
    QStringList seen;
    std::function<void(const Formula&)> walk = [&](const Formula& p) {
      switch (p.kind) {
        case Kind::kText:
          seen << QStringLiteral("text ") + p.text;
          break;
        case Kind::kRow:
          seen << QStringLiteral("row");
          break;
        case Kind::kScripts:
          seen << QStringLiteral("scripts");
          break;
        default:
          seen << QStringLiteral("other");
      }
      for (const Formula& part : p.parts) walk(part);
    };
    walk(f::Text(text));
    QCOMPARE(seen, pieces);
  }

  // Every piece inside the picture, and the size the largest that fits.
  void piecesFitThePicture_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("shrinks");
    QTest::newRow("roomy") << QSize(600, 80) << false;
    QTest::newRow("narrow") << QSize(170, 80) << true;
    QTest::newRow("low") << QSize(600, 34) << true;
    QTest::newRow("0.8 of a model row") << QSize(240, 38) << true;
  }
  void piecesFitThePicture() {
    QFETCH(QSize, size);
    QFETCH(bool, shrinks);
    const Formula formula = f::Row({f::Text(QStringLiteral("最小费用(每天) C = ")),
                                    f::Root(f::Fraction(f::Text(QStringLiteral("2C_1C_2C_3R(P−R)")),
                                                        f::Text(QStringLiteral("P(C_1+C_2)"))))});
    FormulaLayout layout;
    platform::DrawFormula(formula, size, {}, &layout);
    QVERIFY(layout.fits);
    QCOMPARE(layout.points < 10.5, shrinks);
    const QRectF picture(0, 0, size.width(), size.height());
    for (const auto& piece : layout.pieces) {
      if (piece.box.isEmpty()) continue;  // an unused script place: nothing drawn
      QVERIFY2(picture.contains(piece.box), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                           .arg(piece.box.left())
                                                           .arg(piece.box.top())
                                                           .arg(piece.box.width())
                                                           .arg(piece.box.height())));
    }
    // Half a point larger would not have fitted.
    if (shrinks) {
      FormulaLayout larger;
      platform::DrawFormula(formula, size, {.points = layout.points + 0.5}, &larger);
      QVERIFY(!larger.fits || larger.points < layout.points + 0.5);
    }
  }

  void aFormulaTooLargeForItsPictureSaysSo() {
    FormulaLayout layout;
    platform::DrawFormula(f::Text(QStringLiteral("资产周转率 = 营业收入")), QSize(30, 8), {},
                          &layout);
    QVERIFY(!layout.fits);
  }

  // Rows share one size and each stands in its own band: beside a column of boxes.
  void rowsShareOneSizeAndKeepToTheirBands() {
    const std::vector<Formula> rows = {
        f::Text(QStringLiteral("短")),
        f::Row({f::Text(QStringLiteral("资产净利率 = ")),
                f::Fraction(f::Text(QStringLiteral("净利润")),
                            f::Text(QStringLiteral("平均资产总额")))}),
        f::Text(QStringLiteral("一个很长很长很长很长很长很长的公式"))};
    const QSize size(220, 150);
    FormulaLayout layout;
    platform::DrawFormulaRows(rows, size, {}, &layout);
    QVERIFY(layout.fits);
    QVERIFY(layout.points < 10.5);  // the long row sets the size of all three
    // The whole rows, in order: the first piece of each row is the row itself.
    std::vector<QRectF> wholes;
    for (size_t i = 0; i < layout.pieces.size(); ++i) {
      const auto& piece = layout.pieces[i];
      if (piece.box.isEmpty()) continue;
      const bool insideLast =
          !wholes.empty() && wholes.back().adjusted(-0.01, -0.01, 0.01, 0.01).contains(piece.box);
      if (!insideLast) wholes.push_back(piece.box);
    }
    QCOMPARE(wholes.size(), rows.size());
    const double band = size.height() / 3.0;
    for (size_t i = 0; i < wholes.size(); ++i) {
      QVERIFY(wholes[i].top() >= band * i - 0.01);
      QVERIFY(wholes[i].bottom() <= band * (i + 1) + 0.01);
    }
    // One size: the single-character row's text is as high as the long row's.
    QCOMPARE(wholes[0].height(), wholes[2].height());
  }
};

ORC_QTEST_REGISTER(FormulaPictureTest)
#include "formula_picture_qtest.moc"
