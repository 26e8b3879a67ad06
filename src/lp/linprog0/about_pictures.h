// The about screen's two pictures, drawn by the program: the worked example solved on a
// graph (its feasible region, the objective lines and the optimum), and a card naming the
// program and what it offers.
#pragma once

#include <QPixmap>
#include <QSize>

namespace lp::linprog0_ui {

QPixmap WorkedExamplePicture(QSize size);
QPixmap ProgramCardPicture(QSize size);

}  // namespace lp::linprog0_ui
