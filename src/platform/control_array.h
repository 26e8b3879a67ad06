// Control arrays: controls that share a name and are addressed by index, as the entry boxes
// Text2(k). Each control's object name is the array name, "_" and the index ("Text2_5"), so
// tests find it with findChild. Indexes need not be contiguous (an array may hold 0..126 and
// 139..142 only).
#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <optional>

namespace platform {

inline QString ArrayElementName(const QString& arrayName, int index) {
  return arrayName + QLatin1Char('_') + QString::number(index);
}

// The object name of a control named as the screens' own code names it: an array element
// "Text2(4)" is "Text2_4"; any other name ("Text7", "LabelNote") is its object name already.
inline QString ControlObjectName(const QString& controlName) {
  const qsizetype open = controlName.indexOf(QLatin1Char('('));
  if (open <= 0 || !controlName.endsWith(QLatin1Char(')'))) return controlName;
  bool whole = false;
  const int index = controlName.mid(open + 1, controlName.size() - open - 2).toInt(&whole);
  return whole ? ArrayElementName(controlName.left(open), index) : controlName;
}

template <class Control>
class ControlArray {
 public:
  explicit ControlArray(QString name) : name_(std::move(name)) {}

  const QString& name() const { return name_; }

  // Takes `control` in as element `index` and names it; returns it.
  Control* add(int index, Control* control) {
    control->setObjectName(ArrayElementName(name_, index));
    items_[index] = control;
    return control;
  }

  // Element `index`, or nullptr when the array has no such element.
  Control* at(int index) const {
    auto it = items_.find(index);
    return it == items_.end() ? nullptr : it->second;
  }
  bool contains(int index) const { return items_.count(index) != 0; }

  std::optional<int> indexOf(const QObject* control) const {
    for (const auto& [index, item] : items_) {
      if (item == control) return index;
    }
    return std::nullopt;
  }

  const std::map<int, Control*>& items() const { return items_; }

 private:
  QString name_;
  std::map<int, Control*> items_;
};

}  // namespace platform
