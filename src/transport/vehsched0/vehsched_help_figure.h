// The help screen's figure of the distance grid, drawn by our own code: node numbers on
// the heads, the cells below the diagonal in green (to be typed), the diagonal and the
// cells above it in magenta (left alone).
#pragma once

#include <QWidget>

namespace transport::vehsched0_ui {

class DistanceGridFigure : public QWidget {
  Q_OBJECT
 public:
  explicit DistanceGridFigure(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace transport::vehsched0_ui
