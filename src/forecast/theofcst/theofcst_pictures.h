// The three pictures of THEOFCST's main screen, on what the program fits: the logistic growth
// curve X(t) = A / (1 + B·e^(−C·t)) of the cumulative values, rising to its ceiling A with its
// inflection point at t = lnB / C, X = A/2 (Image1); the speed curve, the growth per period,
// which peaks at that inflection period (Image2, as the entry screen's "速度曲线拐点序号"); and
// the model with what its letters mean and how the program uses it (Image3).
#pragma once

#include <QPixmap>
#include <QSize>

namespace forecast::theofcst_ui {

QPixmap GrowthCurvePicture(QSize size);
QPixmap SpeedCurvePicture(QSize size);
QPixmap GrowthModelPicture(QSize size);

}  // namespace forecast::theofcst_ui
