/*
 * Turns formula trees into pictures. The `formula` builders make the tree, and `Text` turns "_"
 * and "^" markers into `kScripts` pieces. `Measurer` walks the tree recursively into a parallel
 * tree of `Box`es, with each script level drawn in a smaller font. `DrawFormulaRows` lowers the
 * point size in half-point steps until every row fits its band, then `Painter` walks the formula
 * and its boxes together: it draws text, fraction lines and root signs, and records each piece in
 * a `FormulaLayout` when one is given. `FormulaText` flattens a tree to one line, and
 * `AddFormulaPicture` wraps the drawing in a picture control that shrinks with its form.
 */
#include "platform/formula_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/twips.h"

namespace platform {

using Kind = Formula::Kind;

namespace formula {
namespace {

// The piece a script marker ("_" or "^") at `i` applies to: one character, or the text in
// braces; `i` is left on the last character taken.
QString ScriptText(const QString& text, qsizetype& i) {
  // A marker at the very end has nothing to apply to: it gives an empty script and leaves `i`
  // where it is.
  if (i + 1 >= text.size()) return {};
  // One character: `i` moves onto it, so for "C_1" with `i` on "_" the script is "1" and `i` ends
  // on it.
  if (text[i + 1] != QLatin1Char('{')) return QString(text[++i]);
  // An unclosed brace takes the rest of the text. For "x_{12}" with `i` at 1, `close` is 5, the
  // inside is "12" and `i` becomes 5.
  const qsizetype close = text.indexOf(QLatin1Char('}'), i + 2);
  const qsizetype end = close < 0 ? text.size() : close;
  const QString inside = text.mid(i + 2, end - i - 2);
  i = end;
  return inside;
}

Formula Plain(const QString& text) { return {Kind::kText, text, {}}; }

}  // namespace

Formula Text(const QString& text) {
  std::vector<Formula> parts;
  QString plain;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != QLatin1Char('_') && c != QLatin1Char('^')) {
      plain += c;
      continue;
    }
    const bool sub = c == QLatin1Char('_');
    // Script text is always plain, so markers inside braces are not read again.
    const Formula script = Plain(ScriptText(text, i));
    // A second marker on the same base ("x_1^2") fills the other place.
    if (plain.isEmpty() && !parts.empty() && parts.back().kind == Kind::kScripts) {
      parts.back().parts[sub ? 1 : 2] = script;
      continue;
    }
    // Only the last character before the marker is the base: "ab_1" gives a plain "a" and then "b"
    // with subscript "1". A marker at the start has an empty base.
    const Formula base = Plain(plain.isEmpty() ? QString() : QString(plain.back()));
    plain.chop(plain.isEmpty() ? 0 : 1);
    if (!plain.isEmpty()) parts.push_back(Plain(plain));
    plain.clear();
    parts.push_back(sub ? Scripts(base, script) : Scripts(base, {}, script));
  }
  // Empty text still gives one empty plain piece, so the result is never an empty Row.
  if (!plain.isEmpty() || parts.empty()) parts.push_back(Plain(plain));
  // A single piece is returned as it is rather than wrapped in a Row.
  return parts.size() == 1 ? parts.front() : Row(std::move(parts));
}

Formula Row(std::vector<Formula> parts) { return {Kind::kRow, {}, std::move(parts)}; }

Formula Column(std::vector<Formula> lines) { return {Kind::kColumn, {}, std::move(lines)}; }

Formula Fraction(Formula numerator, Formula denominator) {
  return {Kind::kFraction, {}, {std::move(numerator), std::move(denominator)}};
}

Formula Root(Formula radicand) { return {Kind::kRoot, {}, {std::move(radicand)}}; }

Formula Scripts(Formula base, Formula sub, Formula sup) {
  return {Kind::kScripts, {}, {std::move(base), std::move(sub), std::move(sup)}};
}

Formula Operator(const QString& symbol, Formula below, Formula above) {
  return {Kind::kOperator, symbol, {std::move(below), std::move(above)}};
}

}  // namespace formula

namespace {

// Each script level multiplies the size by 0.72; operator symbols are drawn at 1.6 times the
// line's size.
constexpr double kScriptShare = 0.72;   // a script's size against its base's
constexpr double kOperatorShare = 1.6;  // a large operator's size against the line's
// Fitting never goes below 6 points, and each row keeps 2 pixels of margin on every side of its
// band.
constexpr double kSmallestPoints = 6;
constexpr double kMargin = 2;

// A measured piece: its extent around its baseline, and its parts' offsets from its own
// left end and baseline.
struct Box {
  double width = 0, ascent = 0, descent = 0;
  std::vector<QPointF> offsets;  // per part
  std::vector<Box> parts;
  // Taken from the font's line width, and never under one pixel.
  double rule = 0;  // the thickness of a fraction's line or a root's bar
  // A large operator's symbol: where it is drawn from the piece's left end and baseline.
  QPointF symbol;
  double height() const { return ascent + descent; }
};

// A piece with no text anywhere in its tree, such as an unused script or limit, takes no room
// beside or above its base.
bool IsEmpty(const Formula& f) {
  return f.text.isEmpty() && std::all_of(f.parts.begin(), f.parts.end(), IsEmpty);
}

class Measurer {
 public:
  Measurer(const FormulaStyle& style, double points) : style_(style), points_(points) {}

  // For example, 10.5 points gives 7.56 at level 1 and about 5.44 at level 2; no level goes below
  // 4 points.
  QFont font(int level, double share = 1) const {
    return FontFor(style_.font, std::max(points_ * std::pow(kScriptShare, level) * share, 4.0),
                   style_.bold);
  }

  // Each `Box`'s parts and offsets run in the same order as `f.parts`, which `Painter::draw`
  // relies on; y offsets grow downward.
  Box measure(const Formula& f, int level) const {
    const QFontMetricsF fm(font(level));
    Box b;
    b.rule = std::max(1.0, fm.lineWidth());
    switch (f.kind) {
      case Kind::kText:
        b.width = fm.horizontalAdvance(f.text);
        b.ascent = fm.ascent();
        b.descent = fm.descent();
        break;
      case Kind::kRow:
        for (const Formula& part : f.parts) {
          Box p = measure(part, level);
          b.offsets.emplace_back(b.width, 0);
          b.width += p.width;
          b.ascent = std::max(b.ascent, p.ascent);
          b.descent = std::max(b.descent, p.descent);
          b.parts.push_back(std::move(p));
        }
        break;
      case Kind::kColumn: {
        // Lines are spaced by 0.35 of the font's line height, on top of their own ascent and
        // descent.
        const double gap = fm.height() * 0.35;
        double y = 0;  // the baseline of each line below the first's
        for (size_t i = 0; i < f.parts.size(); ++i) {
          Box p = measure(f.parts[i], level);
          if (i == 0) {
            b.ascent = p.ascent;
          } else {
            // Each line's baseline is the previous line's descent, the gap and its own ascent
            // below the last one.
            y += b.parts.back().descent + gap + p.ascent;
          }
          b.offsets.emplace_back(0, y);
          b.width = std::max(b.width, p.width);
          // The column's descent reaches from the first baseline to the last line's bottom, and
          // its ascent is the first line's.
          b.descent = y + p.descent;
          b.parts.push_back(std::move(p));
        }
        break;
      }
      case Kind::kFraction: {
        Box top = measure(f.parts[0], level);
        Box bottom = measure(f.parts[1], level);
        const double pad = fm.height() * 0.15;
        const double gap = std::max(1.5, fm.height() * 0.1);
        // `strikeOutPos` is above the baseline, so the line sits at y = -axis; the numerator's
        // baseline is above that by half the rule, the gap and its descent.
        const double axis = fm.strikeOutPos();  // the line stands where a minus sign does
        // The wider of numerator and denominator, plus `pad` on each side; both are centred in
        // that width.
        b.width = std::max(top.width, bottom.width) + 2 * pad;
        b.ascent = axis + b.rule / 2 + gap + top.height();
        b.descent = bottom.height() + gap + b.rule / 2 - axis;
        b.offsets.emplace_back((b.width - top.width) / 2, -(axis + b.rule / 2 + gap + top.descent));
        b.offsets.emplace_back((b.width - bottom.width) / 2,
                               -axis + b.rule / 2 + gap + bottom.ascent);
        b.parts.push_back(std::move(top));
        b.parts.push_back(std::move(bottom));
        break;
      }
      case Kind::kRoot: {
        Box inner = measure(f.parts[0], level);
        // The radical sign takes 0.55 of the line height in width; the radicand starts right after
        // it.
        const double sign = fm.height() * 0.55;
        const double gap = std::max(1.5, fm.height() * 0.12);
        b.width = sign + inner.width + fm.height() * 0.12;
        // Room above the radicand for the gap and the bar's thickness.
        b.ascent = inner.ascent + gap + b.rule;
        b.descent = inner.descent + fm.height() * 0.05;
        b.offsets.emplace_back(sign, 0);
        b.parts.push_back(std::move(inner));
        break;
      }
      case Kind::kOperator: {
        // The symbol's ink centred on the line where a minus sign stands, the limits centred
        // under and over it.
        const QFontMetricsF big(font(level, kOperatorShare));
        const QRectF ink = big.tightBoundingRect(f.text);
        // This shift moves the ink's centre to -strikeOutPos. For example, an ink centre at -5
        // with strikeOutPos 3 gives a shift of 2, drawing the symbol 2 pixels lower.
        const double shift = -fm.strikeOutPos() - ink.center().y();
        const double top = ink.top() + shift, bottom = ink.bottom() + shift;
        const double gap = fm.height() * 0.08;
        // Limits are one script level smaller, matching the level `Painter::draw` gives them.
        Box below = measure(f.parts[0], level + 1);
        Box above = measure(f.parts[1], level + 1);
        const double symbolWidth = big.horizontalAdvance(f.text);
        b.width = std::max({symbolWidth, below.width, above.width});
        const double belowLine = bottom + gap + below.ascent;
        const double aboveLine = top - gap - above.descent;
        // The symbol's ink alone sets the extent unless a limit has text.
        b.ascent = std::max(-top, IsEmpty(f.parts[1]) ? 0.0 : above.ascent - aboveLine);
        b.descent = std::max(bottom, IsEmpty(f.parts[0]) ? 0.0 : belowLine + below.descent);
        b.symbol = QPointF((b.width - symbolWidth) / 2, shift);
        b.offsets = {QPointF((b.width - below.width) / 2, belowLine),
                     QPointF((b.width - above.width) / 2, aboveLine)};
        b.parts = {std::move(below), std::move(above)};
        break;
      }
      case Kind::kScripts: {
        Box base = measure(f.parts[0], level);
        Box sub = measure(f.parts[1], level + 1);
        Box sup = measure(f.parts[2], level + 1);
        const bool hasSub = !IsEmpty(f.parts[1]), hasSup = !IsEmpty(f.parts[2]);
        // A subscript drops 0.22 of the line height and a superscript rises 0.42; an absent one
        // moves nothing.
        const double down = hasSub ? fm.height() * 0.22 : 0;
        const double up = hasSup ? fm.height() * 0.42 : 0;
        // Both scripts start at the base's right edge, so the wider one sets the width.
        b.width = base.width + std::max(hasSub ? sub.width : 0.0, hasSup ? sup.width : 0.0);
        b.ascent = std::max(base.ascent, hasSup ? up + sup.ascent : 0.0);
        b.descent = std::max(base.descent, hasSub ? down + sub.descent : 0.0);
        b.offsets = {QPointF(0, 0), QPointF(base.width, down), QPointF(base.width, -up)};
        b.parts = {std::move(base), std::move(sub), std::move(sup)};
        break;
      }
    }
    return b;
  }

 private:
  const FormulaStyle& style_;
  double points_;
};

class Painter {
 public:
  Painter(QPainter& p, const Measurer& m, const FormulaStyle& style, FormulaLayout* layout)
      : p_(p), m_(m), style_(style), layout_(layout) {}

  // Draws `f`, measured as `b`, with its left end and baseline at `at`.
  void draw(const Formula& f, const Box& b, QPointF at, int level) {
    const QRectF extent(at.x(), at.y() - b.ascent, b.width, b.height());
    QLineF rule;
    size_t index = 0;
    if (layout_) {
      // The index is taken before the parts are drawn, so each piece comes before its parts, depth
      // first.
      index = layout_->pieces.size();
      layout_->pieces.push_back({f.kind, extent, {}});
    }
    switch (f.kind) {
      case Kind::kText:
        p_.setFont(m_.font(level));
        p_.drawText(at, f.text);
        break;
      case Kind::kOperator:
        p_.setFont(m_.font(level, kOperatorShare));
        p_.drawText(at + b.symbol, f.text);
        break;
      case Kind::kFraction: {
        const QPointF top = at + b.offsets[0];
        const QPointF bottom = at + b.offsets[1];
        // The line runs midway between the numerator's bottom and the denominator's top, and is
        // inset one pixel at each end.
        const double y = top.y() + b.parts[0].descent +
                         (bottom.y() - b.parts[1].ascent - top.y() - b.parts[0].descent) / 2;
        rule = QLineF(at.x() + 1, y, at.x() + b.width - 1, y);
        fill(QRectF(rule.x1(), y - b.rule / 2, rule.dx(), b.rule));
        break;
      }
      case Kind::kRoot: {
        // The sign's points are set as shares of its width and of the piece's height; the bar
        // continues to the right edge.
        const double sign = b.offsets[0].x();
        const double topY = extent.top() + b.rule / 2;
        const double bottomY = extent.bottom();
        const double h = bottomY - topY;
        QPainterPath path;
        path.moveTo(at.x() + sign * 0.05, bottomY - h * 0.42);
        path.lineTo(at.x() + sign * 0.28, bottomY - h * 0.52);
        path.lineTo(at.x() + sign * 0.55, bottomY);
        path.lineTo(at.x() + sign * 0.95, topY);
        path.lineTo(extent.right(), topY);
        p_.save();
        p_.setBrush(Qt::NoBrush);
        p_.setPen(QPen(style_.ink, b.rule, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p_.drawPath(path);
        p_.restore();
        rule = QLineF(at.x() + sign * 0.95, topY, extent.right(), topY);
        break;
      }
      default:
        break;
    }
    // The rule is set after the switch; kinds without one keep a null line.
    if (layout_) layout_->pieces[index].rule = rule;
    for (size_t i = 0; i < b.parts.size(); ++i) {
      // Scripts and operator limits are one level smaller, as measured; the operator's symbol was
      // drawn above at its own size.
      const bool script = (f.kind == Kind::kScripts && i > 0) || f.kind == Kind::kOperator;
      const int partLevel = script ? level + 1 : level;
      draw(f.parts[i], b.parts[i], at + b.offsets[i], partLevel);
    }
  }

 private:
  // The fraction line is a filled rectangle `b.rule` thick rather than a stroked pen.
  void fill(const QRectF& r) {
    p_.save();
    p_.setPen(Qt::NoPen);
    p_.setBrush(style_.ink);
    p_.drawRect(r);
    p_.restore();
  }

  QPainter& p_;
  const Measurer& m_;
  const FormulaStyle& style_;
  FormulaLayout* layout_;
};

}  // namespace

QPixmap DrawFormula(const Formula& formula, QSize size, const FormulaStyle& style,
                    FormulaLayout* layout) {
  return DrawFormulaRows({formula}, size, style, layout);
}

QPixmap DrawFormulaRows(const std::vector<Formula>& rows, QSize size, const FormulaStyle& style,
                        FormulaLayout* layout) {
  // Rows share the height equally; with no rows the loop below draws nothing and only the paper
  // fill is seen.
  const double band = rows.empty() ? size.height() : double(size.height()) / rows.size();
  const QSizeF room(size.width() - 2 * kMargin, band - 2 * kMargin);
  const auto fitsAt = [&](double points) {
    const Measurer m(style, points);
    return std::all_of(rows.begin(), rows.end(), [&](const Formula& f) {
      const Box b = m.measure(f, 0);
      return b.width <= room.width() && b.height() <= room.height();
    });
  };
  // The largest size, in half points, at which every row fits inside the margins.
  double points = style.points;
  while (points > kSmallestPoints && !fitsAt(points)) points -= 0.5;
  points = std::max(points, kSmallestPoints);
  // At the smallest size the rows may still overflow; they are drawn anyway and `fits` reports it.
  const bool fits = fitsAt(points);

  QPixmap picture(size);
  picture.fill(style.paper);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(style.ink);
  if (layout) {
    layout->pieces.clear();
    layout->points = points;
    layout->fits = fits;
  }
  const Measurer measurer(style, points);
  Painter painter(p, measurer, style, layout);
  for (size_t i = 0; i < rows.size(); ++i) {
    const Box b = measurer.measure(rows[i], 0);
    const double bandTop = band * static_cast<double>(i);
    double left = kMargin;
    // Centring ignores the margin; right alignment keeps it.
    if (style.align & Qt::AlignHCenter) left = (size.width() - b.width) / 2;
    if (style.align & Qt::AlignRight) left = size.width() - kMargin - b.width;
    // Without a top or bottom flag the row is centred in its band.
    double top = bandTop + (band - b.height()) / 2;
    if (style.align & Qt::AlignTop) top = bandTop + kMargin;
    if (style.align & Qt::AlignBottom) top = bandTop + band - kMargin - b.height();
    // `draw` takes the baseline, so the box's top plus its ascent.
    painter.draw(rows[i], b, QPointF(left, top + b.ascent), 0);
  }
  return picture;
}

QString FormulaText(const Formula& formula) {
  switch (formula.kind) {
    case Kind::kText:
      return formula.text;
    case Kind::kFraction:
      return QStringLiteral("(%1)/(%2)")
          .arg(FormulaText(formula.parts[0]), FormulaText(formula.parts[1]));
    case Kind::kRoot:
      return QStringLiteral("√(%1)").arg(FormulaText(formula.parts[0]));
    case Kind::kOperator:
      // Operator limits follow the symbol with no marker, below first, then a space.
      return formula.text + FormulaText(formula.parts[0]) + FormulaText(formula.parts[1]) +
             QLatin1Char(' ');
    case Kind::kScripts: {
      // A subscript is joined straight to its base; only a superscript gets "^".
      QString text = FormulaText(formula.parts[0]) + FormulaText(formula.parts[1]);
      const QString sup = FormulaText(formula.parts[2]);
      return sup.isEmpty() ? text : text + QLatin1Char('^') + sup;
    }
    case Kind::kRow:
    case Kind::kColumn: {
      QStringList parts;
      for (const Formula& part : formula.parts) parts << FormulaText(part);
      // Row parts are joined with nothing, column lines with newlines.
      return parts.join(formula.kind == Kind::kRow ? QString() : QStringLiteral("\n"));
    }
  }
  return {};
}

DrawnPicture* AddFormulaPicture(QWidget* parent, const QString& name, double left, double top,
                                double width, double height, std::vector<Formula> rows,
                                const FormulaStyle& style) {
  // The designed size in pixels, from the twips given, against which the drawn width is compared.
  const QSize designed = TwipsSize(width, height);
  QStringList texts;
  for (const Formula& row : rows) texts << FormulaText(row);
  DrawnPicture* picture = AddPicture(
      parent, name, left, top, width, height,
      [rows = std::move(rows), style, designed](QSize size) {
        // A form drawn smaller draws its texts smaller by the same factor.
        FormulaStyle scaled = style;
        // For example, designed 300 pixels wide and drawn at 240 gives 0.8, so 10.5 points becomes
        // 8.4. Drawn wider, the size never grows, and a zero designed width is treated as 1.
        scaled.points *= std::min(1.0, double(size.width()) / std::max(1, designed.width()));
        return DrawFormulaRows(rows, size, scaled);
      });
  // The rows' one-line texts, one per line, are what a screen reader hears for the picture.
  picture->setAccessibleName(texts.join(QLatin1Char('\n')));
  return picture;
}

}  // namespace platform
