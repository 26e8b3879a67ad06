// INVEVAL's pictures, drawn at the size they are shown: the flow chart of the search for the
// internal rate of return ("计算框图", investment screen), the ratio screen's formulas and the
// chain that joins its six ratios, and the main screen's picture of each program's subject: the
// operating example's ratios year by year, and the investment example's yearly cash flows.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <vector>

#include "platform/flow_chart.h"
#include "platform/formula_picture.h"

namespace decision::inveval_ui {

// The investment screen's flow chart of the rate search, as SolveInvestment searches.
platform::FlowChart RateSearchChart();

// The ratio screen's panel "计算公式摘录": equity, then the six ratios as fractions.
std::vector<platform::Formula> RatioFormulas();

// How the six ratios join: return on equity from return on assets and the equity multiplier,
// return on assets from the profit margin and the asset turnover, the multiplier from the debt
// ratio.
QPixmap RatioChainPicture(QSize size);

// The operating example's six ratios for each of its years, as bars side by side, each with its
// figure (the ratio to two places) just above it.
QPixmap RatioProgramPicture(QSize size);

// The ratio picture's bars in its designed pixels (kRatioPictureSize; the picture is drawn
// smaller or larger by one factor): each year's bar of each ratio, and the box its figure
// stands in, centred just above it and no wider than the bar and half the gap beside it.
struct RatioBar {
  QRectF bar;
  QRectF figure;
  QString text;
  size_t year;  // which of the example's years (its colour)
};
inline constexpr QSizeF kRatioPictureSize(440, 116);
inline constexpr double kRatioFigurePoints = 9;  // in designed pixels at 96 dots an inch
inline const QColor kRatioFigureInk(Qt::black);
std::vector<RatioBar> RatioBars();

// The investment example's net cash flow of each year, with its rate of return and payback.
QPixmap InvestProgramPicture(QSize size);

}  // namespace decision::inveval_ui
