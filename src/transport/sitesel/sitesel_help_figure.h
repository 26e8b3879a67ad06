// The help page's figures of the centre-of-gravity method, drawn by our own code: nodes
// around the centre D(X,Y) joined to it, and the flow chart of the method.
#pragma once

#include <QWidget>

namespace transport::sitesel_ui {

class GravityHelpFigure : public QWidget {
  Q_OBJECT
 public:
  explicit GravityHelpFigure(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace transport::sitesel_ui
