// The pictures of AHPEVAL0's worked example on its main screen (choosing the best of three
// suppliers C1..C3 against six criteria B1..B6), drawn from the example's data and the
// program's own solution of it, at the size they are shown:
// - the header picture (Image1): the problem's three levels, the goal, the criteria and the
//   suppliers, joined as the hierarchy is;
// - the criteria judgement matrix A as the solve fills it, with each criterion's weight
//   (Image2);
// - the suppliers' composite weights, the best one marked (Image3).
#pragma once

#include <QPixmap>
#include <QSize>

namespace decision::ahpeval_ui {

QPixmap HierarchyPicture(QSize size);
QPixmap CriteriaMatrixPicture(QSize size);
QPixmap CompositeWeightsPicture(QSize size);

}  // namespace decision::ahpeval_ui
