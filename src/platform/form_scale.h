// One factor for a whole form: a form laid out for a larger screen than the one it is shown on
// is drawn smaller (every control's place and size, its font, its picture, the reports and
// figures drawn on it), so that all of it, every button above all, is in view without
// scrolling. At factor 1, the usual case, nothing is touched.
//
// The controls keep their designed geometry and font (as the screens declare them, at 15
// twips to a pixel); the factor is applied to those, so shrinking and growing back lose
// nothing. A screen that moves, resizes or re-fonts a control later (a press that places an
// output label) does so in designed pixels as always: the change is taken as the control's
// new design and shrunk by the factor. Controls made later are taken in the same way.
//
// A report shown to be read (ReportView::keepsTextSize, a results screen's) is the exception:
// its view is drawn smaller with the form, its report keeps its designed size and scrolls.
#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>

class QWidget;

namespace platform {

class FormScale : public QObject {
  Q_OBJECT
 public:
  // `content` is the form's content widget: the controls are its descendants.
  explicit FormScale(QWidget* content);

  double factor() const { return factor_; }
  // Applies `factor` (0 < factor <= 1) to every control; the content widget's own designed
  // size is `designedContent`.
  void setFactor(double factor, QSize designedContent);

  // The factor of the form that `widget` stands on (1 when none is set).
  static double FactorOf(const QWidget* widget);

  // Marks `widget` as placed and sized by its owner in pixels as the form is drawn now (a
  // note beside a control, placed from where that control is drawn): the factor leaves its
  // place, size and font alone. Its owner draws it smaller itself, with DrawnFont.
  static void KeepAsDrawn(QWidget* widget);
  // `designed` as it is drawn on the form that `widget` stands on.
  static QFont DrawnFont(const QFont& designed, const QWidget* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Designed {
    QRect geometry;
    QFont font;
    QPixmap picture;  // a label's picture, drawn scaled
  };
  // The controls that take the factor: not the insides of scroll areas, spin or combo boxes
  // (their owners place them), not the children of widgets with a layout.
  bool takesFactor(const QWidget* widget) const;
  void manage(QWidget* widget);
  void apply(QWidget* widget);
  void applyAll();
  void takeNewControls();

  QWidget* content_;
  double factor_ = 1;
  QHash<QWidget*, Designed> designed_;
  bool applying_ = false;
  bool pending_ = false;
};

}  // namespace platform
