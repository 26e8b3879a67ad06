/*
 * Builds listing labels inside ListingFrame scroll areas, and shows or hides controls by their
 * names. Each frame is named after its label with "Frame" added, so SetControlShown looks for the
 * frame first and falls back to the control itself. A ListingFrame chooses its listing's font
 * once, on its first show, by trying sizes until the text fits across.
 */
#include "lp/linprog0/listing_view.h"

#include <QFontDatabase>
#include <QStyle>

#include "platform/fonts.h"
#include "platform/twips.h"

namespace lp::linprog0_ui {
namespace {

QString FrameName(const QString& name) { return name + QStringLiteral("Frame"); }

}  // namespace

QFont ListingFont(double points) {
  // Worked out once per process: the first installed face from the candidates, or empty if neither
  // is installed, in which case Song is used at the same size.
  static const QString mono = [] {
    const QString candidates[] = {QStringLiteral("WenQuanYi Micro Hei Mono"),
                                  QStringLiteral("Noto Sans Mono CJK SC")};
    for (const QString& family : candidates) {
      if (QFontDatabase::families().contains(family)) return family;
    }
    return QString();
  }();
  if (mono.isEmpty()) return platform::FontFor(platform::kSong, points);
  QFont font(mono);
  font.setPointSizeF(points);
  return font;
}

QLabel* AddListing(QWidget* parent, const QString& name, const QString& text, double left,
                   double top, double width, double height) {
  auto* frame = new ListingFrame(parent);
  frame->setObjectName(FrameName(name));
  frame->setGeometry(platform::TwipsRect(left, top, width, height));
  frame->setFrameShape(QFrame::StyledPanel);
  frame->setBackgroundRole(QPalette::Base);
  // Not resizable: the label keeps its own size and the frame scrolls over it.
  frame->setWidgetResizable(false);
  auto* label = new QLabel;
  label->setObjectName(name);
  // Program text holds "<" and ">": never read it as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setMargin(4);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  frame->setWidget(label);
  return label;
}

void ListingFrame::showEvent(QShowEvent* event) {
  // Fitting happens on the first show only; later shows keep the font chosen then.
  if (!fitted_) {
    fitted_ = true;
    fitListing();
  }
  QScrollArea::showEvent(event);
}

void ListingFrame::fitListing() {
  auto* label = qobject_cast<QLabel*>(widget());
  if (!label) return;
  // The largest of the usual sizes at which every line fits across the frame; a longer line
  // scrolls sideways.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const int across = width() - 2 * frameWidth();
  // Sizes are tried from 9 down to 7.5, stopping at the first that fits. If none fits, 7.5 stays
  // and the listing scrolls sideways.
  for (double points : {9.0, 8.5, 8.0, 7.5}) {
    label->setFont(ListingFont(points));
    const QSize need = label->sizeHint();
    // Text taller than the inner height will bring a vertical bar, which takes `bar` pixels of the
    // width. Example: an inner width of 396 with a 16-pixel bar leaves 380 pixels.
    const int room = need.height() > height() - 2 * frameWidth() ? across - bar : across;
    if (need.width() <= room) break;
  }
  // Not adjustSize(): a widget without a parent yet would be kept to part of the screen.
  label->resize(label->sizeHint());
  const int room = label->height() > height() - 2 * frameWidth() ? across - bar : across;
  // The horizontal bar is turned off only when the text really fits; otherwise the area keeps its
  // default policy.
  if (label->width() <= room) setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

bool SetControlShown(QWidget* form, const QString& name, bool shown) {
  QWidget* control = form->findChild<QWidget*>(FrameName(name));
  // A control without a listing frame is looked up by its own name.
  if (!control) control = form->findChild<QWidget*>(name);
  if (!control) return false;
  control->setVisible(shown);
  return true;
}

bool IsControlShown(QWidget* form, const QString& name) {
  // Looks up the name itself, not its frame. isVisible is false while any ancestor is hidden, so a
  // label inside a hidden frame counts as hidden.
  auto* control = form->findChild<QWidget*>(name);
  return control && control->isVisible();
}

}  // namespace lp::linprog0_ui
