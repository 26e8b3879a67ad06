#include "shell/refusal_note.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "platform/colors.h"
#include "platform/form_scale.h"
#include "platform/seen_controls.h"
#include "platform/text_label.h"

namespace shell {
namespace {

using platform::HasShownChild;
using platform::InsideControl;
using platform::IsWholeControl;
using platform::SeenPart;

constexpr int kGap = 4;  // between the note and its box
// Between the note and anything else: more across, where words side by side would read as one
// text, than down, where lines keep their usual spacing.
constexpr int kClearAcross = 6;
constexpr int kClearDown = 4;
constexpr int kFrame = 2;  // the red frame's width

// The room a label's words (or its picture, or its filled background) take, in its own
// coordinates; empty for a label that shows nothing.
QRect WordsPlace(const QLabel* label) {
  if (!label->pixmap().isNull() || label->autoFillBackground() ||
      label->frameShape() != QFrame::NoFrame) {
    return label->rect();
  }
  if (label->text().trimmed().isEmpty()) return {};
  if (const auto* own = qobject_cast<const platform::TextLabel*>(label); own && own->paintsText()) {
    QRectF words;
    for (const platform::TextLabel::Line& line : own->lines()) {
      if (!line.text.trimmed().isEmpty()) words |= line.ink;
    }
    return words.toAlignedRect() & label->rect();
  }
  const int m = label->margin();
  const QRect area = label->contentsRect().adjusted(m, m, -m, -m);
  const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
  return label->fontMetrics().boundingRect(area, flags, label->text()) & label->rect();
}

// The note's one-line width: its text's advance with its frame and margins.
int OneLineWidth(const QLabel* note) {
  const QMargins frame = note->contentsMargins();
  return note->fontMetrics().horizontalAdvance(note->text()) + 2 * note->margin() + frame.left() +
         frame.right() + 2;
}

// Sizes `note` to its text, wrapped to no wider than `widest` pixels.
void FitNote(QLabel* note, int widest) {
  note->setMinimumSize(0, 0);
  note->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const int width = std::min(OneLineWidth(note), std::max(1, widest));
  note->setFixedSize(width,
                     std::max(note->heightForWidth(width), note->minimumSizeHint().height()));
}

// The sizes the note may take, widest first: one line (or as wide as `widest`), then wrapped
// into more lines, down to about eight characters across.
std::vector<QSize> NoteSizes(QLabel* note, int widest) {
  const int oneLine = OneLineWidth(note);
  const QMargins frame = note->contentsMargins();
  const int narrowest = note->fontMetrics().horizontalAdvance(QString(8, QChar(0x5B57))) +
                        2 * note->margin() + frame.left() + frame.right();
  std::vector<QSize> sizes;
  for (int lines = 1; lines <= 8; ++lines) {
    const int width = std::min(widest, oneLine / lines + (lines > 1 ? narrowest / 8 : 0));
    if (lines > 1 && width < narrowest) break;
    FitNote(note, width);
    if (sizes.empty() || note->size() != sizes.back()) sizes.push_back(note->size());
  }
  return sizes;
}

// How far apart `a` and `b` stand, squared (0 where they touch or overlap).
long long Apart(const QRect& a, const QRect& b) {
  const long long across = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
  const long long down = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
  return across * across + down * down;
}

// Sorted and without repeats, only those from `low` to `high`.
std::vector<int> Within(std::vector<int> values, int low, int high) {
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  values.erase(std::remove_if(values.begin(), values.end(),
                              [low, high](int v) { return v < low || v > high; }),
               values.end());
  return values;
}

// The red frame over a refused box's edge; it follows the box's size and goes at its first
// edit.
class RefusedFrame : public QWidget {
 public:
  explicit RefusedFrame(QLineEdit* box) : QWidget(box) {
    setObjectName(QStringLiteral("RefusedFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    platform::FormScale::KeepAsDrawn(this);
    setGeometry(box->rect());
    box->installEventFilter(this);
    connect(box, &QLineEdit::textEdited, this, [this] {
      hide();
      deleteLater();
    });
    show();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QColor red = platform::ReadableRed();
    const int w = width(), h = height();
    painter.fillRect(0, 0, w, kFrame, red);
    painter.fillRect(0, h - kFrame, w, kFrame, red);
    painter.fillRect(0, 0, kFrame, h, red);
    painter.fillRect(w - kFrame, 0, kFrame, h, red);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && event->type() == QEvent::Resize) {
      setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
  }
};

}  // namespace

std::vector<QRect> TakenPlaces(const QWidget* content,
                               std::initializer_list<const QWidget*> except) {
  std::vector<QRect> taken;
  const auto add = [&](const QWidget* w, const QRect& r) {
    const QRect place = SeenPart(w, r, content);
    if (!place.isEmpty()) taken.push_back(place);
  };
  const auto excepted = [&except](const QWidget* w) {
    return std::any_of(except.begin(), except.end(),
                       [w](const QWidget* e) { return e && (w == e || e->isAncestorOf(w)); });
  };
  for (const QWidget* w : content->findChildren<QWidget*>()) {
    if (!w->isVisible() || w->isWindow() || InsideControl(w, content) || excepted(w)) continue;
    if (const auto report = platform::ReportPlaces(w, content)) {
      taken.insert(taken.end(), report->begin(), report->end());
    } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
      add(label, WordsPlace(label));
    } else if (IsWholeControl(w) || !HasShownChild(w)) {
      add(w, w->rect());  // a control, or a picture
    }
  }
  return taken;
}

std::optional<QPoint> FreePlaceNear(QLabel* note, const QRect& box, const QRect& shown,
                                    const std::vector<QRect>& taken) {
  const auto free = [&](const QRect& place) {
    if (!shown.contains(place)) return false;
    if (place.adjusted(1 - kGap, 1 - kGap, kGap - 1, kGap - 1).intersects(box)) return false;
    const QRect around = place.adjusted(-kClearAcross, -kClearDown, kClearAcross, kClearDown);
    return std::none_of(taken.begin(), taken.end(),
                        [&around](const QRect& t) { return t.intersects(around); });
  };
  const std::vector<QSize> sizes = NoteSizes(note, shown.width());
  const auto take = [note](const QSize& size) { note->setFixedSize(size); };
  // Beside the box: under it, over it, to its right, to its left; one line first.
  for (const QSize& size : sizes) {
    const int x = std::clamp(box.left(), shown.left(),
                             std::max(shown.left(), shown.right() + 1 - size.width()));
    const int y = std::clamp(box.top(), shown.top(),
                             std::max(shown.top(), shown.bottom() + 1 - size.height()));
    for (const QPoint at :
         {QPoint(x, box.bottom() + 1 + kGap), QPoint(x, box.top() - kGap - size.height()),
          QPoint(box.right() + 1 + kGap, y), QPoint(box.left() - kGap - size.width(), y)}) {
      if (free(QRect(at, size))) {
        take(size);
        return at;
      }
    }
  }
  // Elsewhere in view, nearest the box: a free place can slide until it meets a control or the
  // edge of the view, so those edges are where to look.
  struct Candidate {
    long long apart;
    size_t size;
    QRect place;
  };
  std::vector<Candidate> candidates;
  for (size_t s = 0; s < sizes.size(); ++s) {
    const int w = sizes[s].width(), h = sizes[s].height();
    std::vector<int> xs = {shown.left(), shown.right() + 1 - w, box.left(), box.right() + 1 - w};
    std::vector<int> ys = {shown.top(), shown.bottom() + 1 - h, box.bottom() + 1 + kGap,
                           box.top() - kGap - h};
    for (const QRect& t : taken) {
      xs.push_back(t.right() + 1 + kClearAcross);
      xs.push_back(t.left() - kClearAcross - w);
      ys.push_back(t.bottom() + 1 + kClearDown);
      ys.push_back(t.top() - kClearDown - h);
    }
    for (int x : Within(xs, shown.left(), shown.right() + 1 - w)) {
      for (int y : Within(ys, shown.top(), shown.bottom() + 1 - h)) {
        const QRect place(x, y, w, h);
        candidates.push_back({Apart(place, box), s, place});
      }
    }
  }
  // Nearest first; of those as near, the widest note, then the one most in line with the box.
  const auto offset = [&box](const QRect& place) { return std::abs(place.left() - box.left()); };
  std::sort(candidates.begin(), candidates.end(), [&](const Candidate& a, const Candidate& b) {
    const int ao = offset(a.place), bo = offset(b.place), ay = a.place.y(), by = b.place.y();
    return std::tie(a.apart, a.size, ao, ay) < std::tie(b.apart, b.size, bo, by);
  });
  for (const Candidate& c : candidates) {
    if (free(c.place)) {
      take(sizes[c.size]);
      return c.place.topLeft();
    }
  }
  return std::nullopt;
}

QWidget* MarkRefused(QLineEdit* box) { return new RefusedFrame(box); }

}  // namespace shell
