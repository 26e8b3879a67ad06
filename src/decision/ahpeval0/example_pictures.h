// The pictures of AHPEVAL0's worked example on its main screen (choosing the best of three
// suppliers C1..C3 against six criteria B1..B6), drawn from the example's data and the
// program's own solution of it, at the size they are shown:
// - the header picture (Image1): the problem's three levels, the goal, the criteria and the
//   suppliers, joined as the hierarchy is;
// - the criteria judgement matrix A as the solve fills it, with each criterion's weight
//   (Image2);
// - the suppliers' composite weights, the best one marked (Image3);
// - the appendix: each of the example's alternatives judgement matrices B1..B6 as a table
//   (Image4..Image9), the suppliers C1..C3 across and down, each row of the matrix a row of
//   the table, the criterion above it.
#pragma once

#include <QPixmap>
#include <QSize>

#include "platform/table_picture.h"

namespace decision::ahpeval_ui {

QPixmap HierarchyPicture(QSize size);
QPixmap CriteriaMatrixPicture(QSize size);
QPixmap CompositeWeightsPicture(QSize size);

// The appendix's matrices: how many, and matrix Bk (k = 1..count) as its picture draws it, in
// twips of a picture of `design`; the upper triangle as an expert writes it, the reciprocal
// of the lower one ("4" above "1/4").
int AppendixMatrixCount();
platform::TablePicture AppendixMatrix(int k, QSizeF design);

}  // namespace decision::ahpeval_ui
