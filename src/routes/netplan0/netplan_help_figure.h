// The help pages' figures, drawn by our own code from the help example (six nodes on the
// drawing places of the results screen): the network with its arc lengths, the numbering of
// the 30 places, the labels of the two ways of solving, and the two paths.
#pragma once

#include <QWidget>

namespace routes::netplan0_ui {

class NetHelpFigure : public QWidget {
  Q_OBJECT
 public:
  enum class Kind {
    kNetwork,    // the example network (figure 5-2)
    kPlaces,     // the 30 drawing places, numbered (figure 5-4)
    kFromEnd,    // shortest lengths to the end node, labelled from the end backward
    kFromStart,  // shortest lengths from the start node, labelled from the start forward
    kPaths,      // the shortest path in blue and the critical path in red
  };
  NetHelpFigure(Kind kind, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind kind_;
};

}  // namespace routes::netplan0_ui
