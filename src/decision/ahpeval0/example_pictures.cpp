/*
 * Draws the pictures of the main screen's worked example: the hierarchy, the criteria matrix with
 * its weights, the suppliers' composite weights as bars, and one table picture per criterion for
 * the appendix. Each function looks up the supplier example anew, and the two weight pictures each
 * solve it again with the standard model. Drawing goes through ScaledDrawing, so coordinates are
 * in design units (466×96 for the hierarchy, for example) scaled to the size asked for.
 * AppendixMatrixCount gives the criteria count, and AppendixMatrix takes k from 1 up to it.
 */
#include "decision/ahpeval0/example_pictures.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "decision/ahpeval_examples.h"
#include "decision/ahpeval_method.h"
#include "decision/ahpeval_types.h"
#include "platform/drawn_picture.h"
#include "platform/fonts.h"
#include "platform/scaled_drawing.h"
#include "platform/twips.h"

namespace decision::ahpeval_ui {
namespace {

// The criterion and supplier colours match the entry screen's boxes: light yellow (kCriteriaBgr
// 0x80FFFF read as BGR) and light cyan (kAlternativesBgr 0xFFFF80).
const QColor kGoal(0xFC, 0xE1, 0xCC), kCriterion(0xFF, 0xFF, 0x80), kSupplier(0x80, 0xFF, 0xFF);

// The six criteria of the example, in the order of B1..B6.
const QStringList kCriteria = {QStringLiteral("产品质量"), QStringLiteral("服务能力"),
                               QStringLiteral("交货速度"), QStringLiteral("产品价格"),
                               QStringLiteral("市场信誉"), QStringLiteral("员工素质")};

QFont Song(double points, bool bold = false) {
  return platform::FontFor(platform::kSong, points, bold);
}

// The supplier example as typed, with the upper triangles the solve fills in.
const AhpExample& Supplier() {
  // The example is found by name; if no example has that name, the first one in the list is drawn.
  const auto& all = AhpExamples();
  const auto found = std::find_if(all.begin(), all.end(), [](const AhpExample& e) {
    return e.name == "ahpeval_worked_example";
  });
  return found != all.end() ? *found : all.front();
}

// Recomputed on each call, so every picture that needs weights solves the example itself.
AhpResult Solved() { return SolveAhp(AhpExampleInput(Supplier()), AhpModel::kStandard); }

QString Weight(double w) { return QString::number(w, 'f', 3); }

// The reciprocal of a judgement as an expert writes it: "4" and "1/4" for each other, "1"
// for itself.
QString Reciprocal(const QString& judgement) {
  // "1" is its own reciprocal, "1/4" becomes "4", and any other text such as "4" becomes "1/4".
  if (judgement == QStringLiteral("1")) return judgement;
  if (judgement.startsWith(QStringLiteral("1/"))) return judgement.mid(2);
  return QStringLiteral("1/") + judgement;
}

}  // namespace

QPixmap HierarchyPicture(QSize size) {
  const AhpExample& x = Supplier();
  platform::ScaledDrawing drawing(size, QSizeF(466, 96));
  QPainter& p = drawing.painter();
  const double levelLeft = 4, left = 52, right = 462;
  const QRectF goal(183, 4, 130, 20);
  std::vector<QRectF> criteria, suppliers;
  // The criteria share the 410 units between left and right equally. With six criteria each share
  // is about 68.3, and each box is inset 3 on either side.
  const double cw = (right - left) / x.nc;
  for (int k = 0; k < x.nc; ++k) criteria.emplace_back(left + cw * k + 3, 38, cw - 6, 20);
  // The suppliers are 76 wide, with equal gaps on both outer sides and between boxes. With three
  // suppliers: gap = (410 − 228) / 4 = 45.5, so the boxes start at 97.5, 219 and 340.5, and the
  // last ends 45.5 short of 462.
  const double sw = 76, gap = (right - left - sw * x.na) / (x.na + 1);
  for (int i = 0; i < x.na; ++i) suppliers.emplace_back(left + gap + (sw + gap) * i, 72, sw, 20);
  // Every criterion serves the goal, and every supplier is weighed under every criterion.
  p.setPen(QPen(QColor(0x8A, 0x96, 0xAA), 0.8));
  // The lines are drawn before the boxes so that the boxes cover the lines' ends.
  for (const QRectF& c : criteria) {
    p.drawLine(QPointF(goal.center().x(), goal.bottom()), QPointF(c.center().x(), c.top()));
    for (const QRectF& s : suppliers) {
      p.drawLine(QPointF(c.center().x(), c.bottom()), QPointF(s.center().x(), s.top()));
    }
  }
  drawing.labelledBox(goal, QString::fromStdString(x.title), kGoal, 9);
  for (int k = 0; k < x.nc; ++k) {
    // kCriteria.value gives an empty name past the sixth criterion, leaving only "Bk".
    drawing.labelledBox(criteria[static_cast<size_t>(k)],
                        QStringLiteral("B%1 %2").arg(k + 1).arg(kCriteria.value(k)), kCriterion,
                        7.5);
  }
  for (int i = 0; i < x.na; ++i) {
    drawing.labelledBox(suppliers[static_cast<size_t>(i)], QStringLiteral("供应商 C%1").arg(i + 1),
                        kSupplier, 8);
  }
  p.setPen(platform::kPictureInk);
  p.setFont(Song(8, true));
  const QString levels[] = {QStringLiteral("目标层"), QStringLiteral("准则层"),
                            QStringLiteral("方案层")};
  const double tops[] = {4, 38, 72};
  // The level names sit in the left margin, level with the box rows at tops 4, 38 and 72.
  for (int l = 0; l < 3; ++l) {
    p.drawText(QRectF(levelLeft, tops[l], left - levelLeft, 20), Qt::AlignLeft | Qt::AlignVCenter,
               levels[l]);
  }
  return drawing.finish();
}

QPixmap CriteriaMatrixPicture(QSize size) {
  const AhpExample& x = Supplier();
  const AhpResult solved = Solved();
  const AhpInput input = AhpExampleInput(x);
  platform::ScaledDrawing drawing(size, QSizeF(260, 124));
  QPainter& p = drawing.painter();
  drawing.title(QStringLiteral("准则层判断矩阵 A 与权重"));
  // Six criteria need 4 + 24 + 31 × 7 = 245 units across, which fits the 260-unit design width.
  const double left = 4, top = 18, head = 24, cell = 31, row = 14.5;
  const int n = x.nc;
  // Heads: B1..Bn over the columns and beside the rows, the weights in the last column.
  p.setFont(Song(7.5));
  // The loop runs one column past n, for the weights column headed "W".
  for (int j = 1; j <= n + 1; ++j) {
    const QRectF r(left + head + cell * (j - 1), top, cell, row);
    p.setPen(platform::kPictureInk);
    p.drawText(r, Qt::AlignCenter, j <= n ? QStringLiteral("B%1").arg(j) : QStringLiteral("W"));
  }
  for (int i = 1; i <= n; ++i) {
    const double y = top + row * i;
    p.setPen(platform::kPictureInk);
    p.drawText(QRectF(left, y, head, row), Qt::AlignCenter, QStringLiteral("B%1").arg(i));
    for (int j = 1; j <= n; ++j) {
      const QRectF r(left + head + cell * (j - 1), y, cell, row);
      // What the student types (the lower triangle and the diagonal) on the entry screen's
      // yellow; the upper triangle as the solve fills it.
      p.setPen(Qt::NoPen);
      // Cells with j ≤ i are the lower triangle and the diagonal.
      p.setBrush(j <= i ? kCriterion : QColor(0xFF, 0xFF, 0xE0));
      p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
      p.setPen(Qt::black);
      const QString text = QString::fromStdString(input.boxes[CriteriaBox(i, j)]);
      // Only five characters are shown, so "0.3333" appears as "0.333".
      p.drawText(r, Qt::AlignCenter, text.left(5));
    }
    const QRectF w(left + head + cell * n, y, cell, row);
    p.setPen(platform::kPictureMark);
    // The criteria weights are indexed from 1. A row past the vector's end shows no weight.
    const auto weight = static_cast<size_t>(i);
    p.drawText(w, Qt::AlignCenter,
               weight < solved.criteriaWeights.size() ? Weight(solved.criteriaWeights[weight])
                                                      : QString());
  }
  return drawing.finish();
}

QPixmap CompositeWeightsPicture(QSize size) {
  const AhpResult solved = Solved();
  platform::ScaledDrawing drawing(size, QSizeF(198, 124));
  QPainter& p = drawing.painter();
  drawing.title(QStringLiteral("各供应商的综合权重"));
  double largest = 0;
  // Composite weights are indexed from 1, so index 0 is skipped and na = size − 1.
  for (size_t i = 1; i < solved.composite.size(); ++i) {
    largest = std::max(largest, double(solved.composite[i]));
  }
  const int na = static_cast<int>(solved.composite.size()) - 1;
  const double left = 46, right = 150, top = 24, row = 26;
  for (int i = 1; i <= na; ++i) {
    const double w = solved.composite[static_cast<size_t>(i)];
    const double y = top + row * (i - 1);
    p.setFont(Song(8));
    p.setPen(Qt::black);
    p.drawText(QRectF(4, y, left - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("C%1").arg(i));
    // Bars are scaled to the largest weight, which spans the full 104 units; a weight half as
    // large spans 52. If every weight is 0, no bar has length.
    const double length = largest > 0 ? (right - left) * w / largest : 0;
    p.setPen(Qt::NoPen);
    // The best supplier's bar is orange and its label uses the mark colour; the others are blue
    // with black labels.
    p.setBrush(i == solved.best ? QColor(0xE8, 0x8B, 0x3C) : QColor(0x5B, 0x8F, 0xD6));
    p.drawRect(QRectF(left, y + 2, length, 12));
    p.setPen(i == solved.best ? platform::kPictureMark : Qt::black);
    p.drawText(QRectF(left + length + 3, y, 40, 16), Qt::AlignLeft | Qt::AlignVCenter, Weight(w));
  }
  // The closing line appears only when the solve names a best supplier (best > 0).
  if (solved.best > 0) {
    p.setPen(platform::kPictureMark);
    p.setFont(Song(8, true));
    p.drawText(QRectF(4, top + row * na + 2, 190, 16), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("最佳供应商：C%1").arg(solved.best));
  }
  return drawing.finish();
}

int AppendixMatrixCount() { return Supplier().nc; }

platform::TablePicture AppendixMatrix(int k, QSizeF design) {
  const AhpExample& x = Supplier();
  const AhpInput input = AhpExampleInput(x);
  const int n = x.na;
  // The judgements of Bk: the lower triangle and the diagonal as typed, the reciprocals above.
  const auto judgement = [&](int i, int j) {
    // At and below the diagonal the typed box of Bk is shown. Above it, the reciprocal of the
    // mirrored box is shown, so that box is never read.
    return i >= j ? QString::fromStdString(input.boxes[AlternativesBox(k, i, j)])
                  : Reciprocal(QString::fromStdString(input.boxes[AlternativesBox(k, j, i)]));
  };
  platform::TablePicture t;
  t.design = design;
  t.paper = platform::kPicturePaper;
  t.face = "宋体";
  t.points = 9;
  t.title = QStringLiteral("B%1 %2").arg(k).arg(kCriteria.value(k - 1));
  // The title's band above, the grid filling the rest; its last lines inside the picture.
  const double band = design.height() * 0.2;
  const double width = design.width() - platform::kTwipsPerPixel;
  const double height = design.height() - band - platform::kTwipsPerPixel;
  t.origin = QPointF(0, band);
  // There are n + 1 equal columns and rows: the label column or row plus one for each supplier.
  t.columns.assign(n + 1, width / (n + 1));
  t.rows.assign(n + 1, height / (n + 1));
  // The header row starts with an empty corner cell.
  std::vector<platform::TableCell> head(1);
  for (int j = 1; j <= n; ++j)
    head.push_back({QStringLiteral("C%1").arg(j), platform::kPictureInk});
  t.cells.push_back(head);
  for (int i = 0; i < n; ++i) {
    // Each row starts with its supplier's label, then the judgements against C1..Cn.
    std::vector<platform::TableCell> row{{QStringLiteral("C%1").arg(i + 1), platform::kPictureInk}};
    for (int j = 1; j <= n; ++j) row.push_back({judgement(i + 1, j)});
    t.cells.push_back(row);
  }
  return t;
}

}  // namespace decision::ahpeval_ui
