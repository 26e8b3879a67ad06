#include "platform/form_scale.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QWidget>
#include <cmath>

#include "platform/report_canvas.h"

namespace platform {
namespace {

constexpr char kFactorProperty[] = "orcFormScale";
constexpr char kAsDrawnProperty[] = "orcKeepAsDrawn";

int Scaled(int pixels, double factor) { return static_cast<int>(std::lround(pixels * factor)); }

QRect ScaledRect(const QRect& r, double factor) {
  // Both edges are scaled, so neighbours that touch in the design still touch.
  const int left = Scaled(r.left(), factor);
  const int top = Scaled(r.top(), factor);
  const int right = Scaled(r.left() + r.width(), factor);
  const int bottom = Scaled(r.top() + r.height(), factor);
  return QRect(left, top, std::max(1, right - left), std::max(1, bottom - top));
}

QFont ScaledFont(QFont font, double factor) {
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * factor);
  } else if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, Scaled(font.pixelSize(), factor)));
  }
  return font;
}

}  // namespace

FormScale::FormScale(QWidget* content) : QObject(content), content_(content) {
  content_->setProperty(kFactorProperty, 1.0);
}

double FormScale::FactorOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    const QVariant f = w->property(kFactorProperty);
    if (f.isValid()) return f.toDouble();
  }
  return 1;
}

void FormScale::KeepAsDrawn(QWidget* widget) { widget->setProperty(kAsDrawnProperty, true); }

QFont FormScale::DrawnFont(const QFont& designed, const QWidget* widget) {
  const double factor = FactorOf(widget);
  return factor == 1 ? designed : ScaledFont(designed, factor);
}

bool FormScale::takesFactor(const QWidget* widget) const {
  if (widget == content_ || widget->isWindow() || widget->property(kAsDrawnProperty).toBool())
    return false;
  for (const QWidget* p = widget->parentWidget(); p && p != content_; p = p->parentWidget()) {
    if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
        qobject_cast<const QComboBox*>(p)) {
      return false;
    }
  }
  const QWidget* parent = widget->parentWidget();
  return parent && !parent->layout();
}

void FormScale::manage(QWidget* widget) {
  if (designed_.contains(widget)) return;
  Designed d;
  d.geometry = widget->geometry();
  // A control without a font of its own has its parent's: the parent's design, not the
  // parent's font as already drawn smaller.
  d.font = widget->font();
  if (!widget->testAttribute(Qt::WA_SetFont)) {
    for (QWidget* p = widget->parentWidget(); p && p != content_; p = p->parentWidget()) {
      if (auto it = designed_.constFind(p); it != designed_.constEnd()) {
        d.font = it->font;
        break;
      }
    }
  }
  if (auto* label = qobject_cast<QLabel*>(widget); label && !label->pixmap().isNull()) {
    d.picture = label->pixmap();
  }
  designed_.insert(widget, d);
  widget->installEventFilter(this);
  connect(widget, &QObject::destroyed, this,
          [this, widget] { designed_.remove(static_cast<QWidget*>(widget)); });
}

void FormScale::apply(QWidget* widget) {
  const Designed& d = designed_[widget];
  applying_ = true;
  widget->setGeometry(factor_ == 1 ? d.geometry : ScaledRect(d.geometry, factor_));
  widget->setFont(factor_ == 1 ? d.font : ScaledFont(d.font, factor_));
  if (auto* label = qobject_cast<QLabel*>(widget); label && !d.picture.isNull()) {
    label->setScaledContents(factor_ != 1);
  }
  if (auto* view = qobject_cast<ReportView*>(widget)) {
    view->canvas()->setScale(view->keepsTextSize() ? 1 : factor_);
  }
  applying_ = false;
}

void FormScale::takeNewControls() {
  // Every new control's design is taken before any is drawn smaller: a control drawn smaller
  // first would hand its smaller font down to the controls on it.
  QList<QWidget*> added;
  for (QWidget* widget : content_->findChildren<QWidget*>()) {
    if (!designed_.contains(widget) && takesFactor(widget)) added << widget;
  }
  for (QWidget* widget : added) manage(widget);
  for (QWidget* widget : added) apply(widget);
}

void FormScale::applyAll() {
  pending_ = false;
  takeNewControls();
  for (QWidget* widget : designed_.keys()) apply(widget);
}

void FormScale::setFactor(double factor, QSize designedContent) {
  const bool wasScaled = factor_ != 1;
  factor_ = factor;
  content_->setProperty(kFactorProperty, factor_);
  content_->resize(factor_ == 1 ? designedContent
                                : QSize(Scaled(designedContent.width(), factor_),
                                        Scaled(designedContent.height(), factor_)));
  if (factor_ == 1 && !wasScaled) return;  // the usual case: the design as it is
  content_->removeEventFilter(this);
  content_->installEventFilter(this);
  applyAll();
}

bool FormScale::eventFilter(QObject* watched, QEvent* event) {
  if (applying_ || factor_ == 1) return false;
  const QEvent::Type type = event->type();
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget && designed_.contains(widget) &&
      (type == QEvent::Move || type == QEvent::Resize || type == QEvent::FontChange)) {
    // The screen placed or re-fonted the control itself, in designed terms: that is its new
    // design. What this class set is told apart by `applying_`.
    Designed& d = designed_[widget];
    const QRect scaled = ScaledRect(d.geometry, factor_);
    if (type == QEvent::Move && widget->pos() != scaled.topLeft()) {
      d.geometry.moveTopLeft(widget->pos());
    } else if (type == QEvent::Resize && widget->size() != scaled.size()) {
      d.geometry.setSize(widget->size());
    } else if (type == QEvent::FontChange && widget->font() != ScaledFont(d.font, factor_)) {
      d.font = widget->font();
    } else {
      return false;
    }
    applying_ = true;
    apply(widget);
    applying_ = false;
    return false;
  }
  if (type == QEvent::ChildAdded && !pending_) {
    // A control being made is not finished yet: it is taken once the event loop comes round.
    pending_ = true;
    QMetaObject::invokeMethod(this, &FormScale::applyAll, Qt::QueuedConnection);
  }
  return false;
}

}  // namespace platform
