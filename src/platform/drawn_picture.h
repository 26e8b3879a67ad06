// A picture control whose picture is drawn in code at the control's size when it is first
// shown: a chart or formula hidden until a button shows it costs nothing while its screen
// starts, and a form drawn smaller (form_scale.h) draws its pictures at the size it shows,
// also when its size changes after the first showing (the window moved to a smaller screen).
#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>

namespace platform {

// The colours that pictures drawn in code share: their paper, the ink of their lines, frames and
// captions, the red of what they mark (an arrow's label, a value found, the best choice), and
// the thin frame round their edge.
inline const QColor kPicturePaper(0xFB, 0xFB, 0xF6);
inline const QColor kPictureInk(0x2B, 0x3A, 0x55);
inline const QColor kPictureMark(0xB0, 0x1E, 0x1E);
inline const QColor kPictureFrame(0xA8, 0xB4, 0xC8);

class DrawnPicture : public QLabel {
 public:
  DrawnPicture(QWidget* parent, std::function<QPixmap(QSize)> draw)
      : QLabel(parent), draw_(std::move(draw)) {}

  // Whether the picture has been drawn (the control was shown once).
  bool drawn() const { return drawn_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::function<QPixmap(QSize)> draw_;
  bool drawn_ = false;
};

// A picture control named `name` at a place in twips on `parent`; the picture is drawn at the
// control's size by `draw` when the control is first shown.
DrawnPicture* AddPicture(QWidget* parent, const QString& name, double left, double top,
                         double width, double height, const std::function<QPixmap(QSize)>& draw);

}  // namespace platform
