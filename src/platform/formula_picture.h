// Formulas drawn as pictures: a formula is a small tree of pieces (a text, a row of pieces, a
// column of lines, a fraction with its drawn line, a square root with its sign and bar, a
// piece with a subscript or superscript), laid out with QPainter in a screen's font. The
// picture fits the size it is drawn at: the font shrinks from the screen's size until the whole
// formula fits. Sizes are in pixels of the picture; baselines run through the pieces of a row.
#pragma once

#include <QColor>
#include <QLineF>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <string_view>
#include <vector>

#include "platform/drawn_picture.h"
#include "platform/fonts.h"

namespace platform {

struct Formula {
  enum class Kind {
    kText,      // `text` as it stands
    kRow,       // `parts` side by side on one baseline
    kColumn,    // `parts` as lines from top to bottom, left-aligned
    kFraction,  // parts[0] over parts[1], a line between
    kRoot,      // the square root of parts[0]
    kScripts,   // parts[0] with parts[1] below right and parts[2] above right (either empty)
    kOperator,  // `text` (a sum's "∑") drawn large, parts[0] under it and parts[1] over it
  };
  Kind kind = Kind::kText;
  QString text;
  std::vector<Formula> parts;
};

// Builders. In a Text, "_" makes the next character a subscript and "^" a superscript of the
// character before it ("C_1", "(1+r)^t"); braces take more than one ("x_{12}").
namespace formula {
Formula Text(const QString& text);
Formula Row(std::vector<Formula> parts);
Formula Column(std::vector<Formula> lines);
Formula Fraction(Formula numerator, Formula denominator);
Formula Root(Formula radicand);
Formula Scripts(Formula base, Formula sub, Formula sup = {});
Formula Operator(const QString& symbol, Formula below, Formula above = {});
}  // namespace formula

struct FormulaStyle {
  std::string_view font = kSong;
  double points = 10.5;  // the largest size; smaller until the formula fits
  bool bold = false;
  QColor ink = Qt::black;
  QColor paper = Qt::white;
  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
};

// Where a drawn formula's pieces went, for tests.
struct FormulaLayout {
  struct Piece {
    Formula::Kind kind;
    QRectF box;   // the piece's extent
    QLineF rule;  // a fraction's line or a root's bar; empty for the other pieces
  };
  std::vector<Piece> pieces;  // each formula whole, then its parts depth first; row by row
  double points = 0;          // the font size of the main line
  bool fits = false;          // every formula fitted its place at the size drawn
};

// `formula` on a picture of `size` pixels; `layout`, when given, receives where.
QPixmap DrawFormula(const Formula& formula, QSize size, const FormulaStyle& style = {},
                    FormulaLayout* layout = nullptr);

// `rows` on a picture of `size` pixels, each in a band of equal height from the top, all at the
// largest size at which every one fits: formulas beside a column of boxes of the same pitch.
QPixmap DrawFormulaRows(const std::vector<Formula>& rows, QSize size,
                        const FormulaStyle& style = {}, FormulaLayout* layout = nullptr);

// The formula as one line of text, for what reads a screen aloud and for tests: a fraction
// "(a)/(b)", a root "√(a)", a subscript joined to its base ("C_1" reads "C1"), a superscript
// after "^".
QString FormulaText(const Formula& formula);

// A picture control named `name` at a place in twips on `parent` showing `rows` as
// DrawFormulaRows draws them, drawn when first shown, its rows' texts its accessible name. On a
// form drawn smaller, the largest size shrinks with it, as the screen's texts do.
DrawnPicture* AddFormulaPicture(QWidget* parent, const QString& name, double left, double top,
                                double width, double height, std::vector<Formula> rows,
                                const FormulaStyle& style = {});

}  // namespace platform
