#include "shell/entry_screen.h"

#include <algorithm>
#include <cmath>

#include "core/slot_file.h"
#include "core/text_room.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/typing_boxes.h"
#include "shell/control_names.h"
#include "shell/shell_program.h"

namespace shell {
namespace {

QString FromUtf8(const std::string& s) { return QString::fromStdString(s); }

// What a refusal calls a box that neither the title nor a declared limit names: the note
// stands beside the box, which is framed in red.
constexpr char kThisBox[] = "这个文本框";

}  // namespace

EntryScreen::EntryScreen(ShellProgram& program, const QString& name, const EntryScreenSpec& spec)
    : ShellScreen(program, name, spec), spec_(spec), boxes_(spec.arrayName) {}

void EntryScreen::buildOwn() {
  if (spec_.panel) {
    const GridPanelSpec& p = *spec_.panel;
    frame_ = new QWidget(this);
    frame_->setObjectName(kGridFrame);
    frame_->setGeometry(platform::TwipsRect(p.left, p.top, p.width, p.height));
    panel_ = new QWidget(frame_);
    panel_->setObjectName(kGridPanel);
    panel_->setGeometry(0, 0, platform::Px(p.panelWidth), platform::Px(p.panelHeight));
    scrollBar_ = new QScrollBar(Qt::Horizontal, this);
    scrollBar_->setObjectName(kGridScrollBar);
    scrollBar_->setGeometry(platform::TwipsRect(p.barLeft, p.barTop, p.barWidth, p.barHeight));
    // The bar's value is in twips; the panel moves left as the bar moves right.
    scrollBar_->setRange(0, static_cast<int>(std::max(0.0, p.panelWidth - p.width)));
    scrollBar_->setSingleStep(static_cast<int>(p.step));
    scrollBar_->setPageStep(static_cast<int>(p.width / 2));
    connect(scrollBar_, &QScrollBar::valueChanged, this,
            [this](int value) { panel_->move(-platform::Px(value), 0); });
  }
  for (const BoxSpec& b : spec_.boxes) {
    QLineEdit* box =
        addTextBox(QString(), b.text, b.left, b.top, b.width, b.height, b.onPanel ? panel() : this);
    boxes_.add(b.index, box);
    if (b.backBgr >= 0) SetBackBgr(box, static_cast<uint32_t>(b.backBgr));
    if (b.foreBgr >= 0) SetForeBgr(box, static_cast<uint32_t>(b.foreBgr));
    if (b.points > 0) box->setFont(platform::FontFor(platform::kSong, b.points));
    if (b.carriesOnly) box->setFocusPolicy(Qt::NoFocus);
  }
}

std::string EntryScreen::boxText(int k) const {
  const QLineEdit* b = box(k);
  return b ? b->text().toStdString() : std::string();
}

void EntryScreen::setBoxText(int k, const QString& text) {
  if (QLineEdit* b = box(k)) b->setText(text);
}

void EntryScreen::setBoxBackBgr(int k, uint32_t bgr) {
  if (QLineEdit* b = box(k)) SetBackBgr(b, bgr);
}

QLineEdit* EntryScreen::headerBox(int field) const {
  const QString& name = spec_.header[static_cast<size_t>(field)].control;
  return name.isEmpty() ? nullptr : findChild<QLineEdit*>(name);
}

bool EntryScreen::openFile() {
  const ShellProgram& p = shell();
  const std::string slotText = spec_.fixedSlotText ? *spec_.fixedSlotText : p.choice().slotText;
  const std::filesystem::path path =
      core::SlotFilePath(p.folder().toStdString(), spec_.stem.toStdString(), slotText);
  core::SlotError error;
  file_ = core::SlotFile::Open(path, &error);
  shell().setSlotFile(file_);
  if (!file_) {
    program().messages().warn(this, FromUtf8(error.message));
    return false;
  }
  return true;
}

QLineEdit* EntryScreen::titleBox() const {
  return spec_.title.control.isEmpty() ? nullptr : findChild<QLineEdit*>(spec_.title.control);
}

int EntryScreen::titleRoom() { return roomOf(titleBox()); }

int EntryScreen::roomOf(QLineEdit* box) {
  for (const SavedRecord& record : recordsToSave()) {
    const unsigned fields = record.fieldsOf(box);
    if (fields != 0) return static_cast<int>(core::FieldRoom(record.texts, fields));
  }
  return 0;
}

void EntryScreen::load() {
  fill();
  showLeadingText();
  rememberStored();
}

void EntryScreen::showLeadingText() {
  for (QLineEdit* box : findChildren<QLineEdit*>()) {
    if (!box->hasFocus()) box->setCursorPosition(0);
  }
}

void EntryScreen::fill() {
  const bool opened = openFile();
  unread_.clear();
  if (shell().dataMode() == kModeNew) {
    for (const auto& [first, last] : spec_.clearRanges) {
      for (int k = first; k <= last; ++k) setBoxText(k, QString());
    }
    for (int k : spec_.blankBoxes) setBoxText(k, QStringLiteral("  "));
    if (spec_.afterClear) spec_.afterClear(*this);
    return;
  }
  if (!opened) {
    for (const auto& [k, box] : limitControls()) unread_.insert(box);
    return;
  }
  const core::SlotFile& file = *file_;
  QStringList problems;
  core::SlotError error;
  std::optional<core::Record> header = file.Read(1, &error);
  if (header) {
    for (int f = 0; f < 5; ++f) {
      if (!spec_.header[static_cast<size_t>(f)].reload) continue;
      if (QLineEdit* b = headerBox(f)) b->setText(FromUtf8((*header)[static_cast<size_t>(f)]));
    }
  } else {
    problems << FromUtf8(error.message);
    for (int f = 0; f < 5; ++f) unread_.insert(headerBox(f));
  }
  for (int n = 2; n <= spec_.lastRecord; ++n) {
    std::optional<core::Record> record = file.Read(n, &error);
    if (!record) {
      problems << FromUtf8(error.message);
      // A damaged record leaves its boxes as they were.
      for (int f = 0; f < 5; ++f) unread_.insert(box(5 * n - 9 + f));
      continue;
    }
    for (int f = 0; f < 5; ++f)
      setBoxText(5 * n - 9 + f, FromUtf8((*record)[static_cast<size_t>(f)]));
  }
  if (!problems.isEmpty()) {
    problems.removeDuplicates();  // several damaged parts of one file are said once
    program().messages().warn(this,
                              problems.join(QLatin1Char('\n')) +
                                  QStringLiteral("\n损坏的部分没有读入，相应的文本框保持原样。"));
  }
  if (spec_.afterLoad) spec_.afterLoad(*this, header.value_or(core::Record{}));
}

core::Record EntryScreen::recordOne() {
  core::Record header;
  for (int f = 0; f < 5; ++f) {
    if (QLineEdit* b = headerBox(f)) header[static_cast<size_t>(f)] = b->text().toStdString();
  }
  if (spec_.beforeSave) spec_.beforeSave(*this, header);
  return header;
}

unsigned EntryScreen::SavedRecord::fieldsOf(const QLineEdit* box) const {
  unsigned fields = 0;
  for (int f = 0; f < 5; ++f) {
    if (box && boxes[static_cast<size_t>(f)] == box) fields |= 1u << f;
  }
  return fields;
}

std::vector<EntryScreen::SavedRecord> EntryScreen::recordsToSave() {
  std::vector<SavedRecord> records;
  SavedRecord header{1, recordOne(), {}};
  for (int f = 0; f < 5; ++f) {
    // A field the program sets itself before saving comes from no box.
    QLineEdit* b = headerBox(f);
    const auto i = static_cast<size_t>(f);
    if (b && b->text().toStdString() == header.texts[i]) header.boxes[i] = b;
  }
  records.push_back(std::move(header));
  for (int n = 2; n <= spec_.lastRecord; ++n) {
    SavedRecord record{n, {}, {}};
    for (int f = 0; f < 5; ++f) {
      const auto i = static_cast<size_t>(f);
      record.texts[i] = boxText(5 * n - 9 + f);
      record.boxes[i] = box(5 * n - 9 + f);
    }
    records.push_back(std::move(record));
  }
  return records;
}

bool EntryScreen::refuseTooLong(const std::vector<SavedRecord>& records) {
  std::array<uint8_t, core::kRecordBytes> bytes{};
  for (const SavedRecord& record : records) {
    if (!core::EncodeRecord(record.texts, bytes)) continue;
    // The box to shorten: of the boxes the student types into, the longest one that alone
    // could make the record fit; where none could, the longest.
    QLineEdit* refused = nullptr;
    size_t refusedRoom = 0;
    size_t refusedSize = 0;
    bool refusedHelps = false;
    for (QLineEdit* candidate : record.boxes) {
      if (!candidate || !takesTyping(candidate)) continue;
      const size_t size = core::Cp936Size(candidate->text().toStdString());
      const size_t room = core::FieldRoom(record.texts, record.fieldsOf(candidate));
      const bool helps = room > 0 && size > room;
      if (size == 0 || (refusedHelps && !helps)) continue;
      if (refused && helps == refusedHelps && size <= refusedSize) continue;
      refused = candidate;
      refusedRoom = room;
      refusedSize = size;
      refusedHelps = helps;
    }
    // A record too long with no box to say it in is left to the file's own refusal.
    if (!refused) continue;
    refuse(refused, FromUtf8(core::TextRoomSaid(boxName(refused).toStdString(), refusedRoom,
                                                refused->text().toStdString())));
    return false;
  }
  return true;
}

QString EntryScreen::boxName(QLineEdit* b) const {
  if (b && b == titleBox()) return spec_.title.said;
  // A box of the limits checked last, by the name its row gives it.
  const std::vector<std::string> cells = limitCells();
  for (const core::BoxLimit& row : checkedLimits_) {
    for (const core::RowMember& member : core::RowMembers(row, checkedLimits_, cells)) {
      if (limitBox(member.box) == b) return FromUtf8(member.name);
    }
  }
  return QString::fromUtf8(kThisBox);
}

bool EntryScreen::save() {
  if (shell().dataMode() == kModeLoad) return true;  // loading never writes
  if (!file_ && !openFile()) return false;
  const std::vector<SavedRecord> saved = recordsToSave();
  if (!refuseTooLong(saved)) return false;
  std::vector<std::pair<int, core::Record>> records;
  records.reserve(saved.size());
  for (const SavedRecord& record : saved) records.emplace_back(record.number, record.texts);
  if (std::optional<core::SlotError> error = file_->Write(records)) {
    program().messages().warn(this, FromUtf8(error->message));
    return false;
  }
  unread_.clear();
  rememberStored();
  return true;
}

void EntryScreen::solve(const QString& resultsScreen) {
  if (!save()) return;         // the screen stays, with everything typed
  shell().setSlotFile(file_);  // the results are this screen's data
  shell().solve(this, resultsScreen);
}

void EntryScreen::runButton(const ButtonSpec& button) {
  if (button.action == ButtonSpec::Action::kSolve) {
    if (!button.limits.empty() && !checkLimits(button.limits)) return;
    if (button.custom && !button.custom(*this)) return;
    solve(button.target);
    return;
  }
  ShellScreen::runButton(button);
}

std::vector<std::pair<int, QLineEdit*>> EntryScreen::limitControls() const {
  std::vector<std::pair<int, QLineEdit*>> controls(boxes_.items().begin(), boxes_.items().end());
  for (const auto& [k, name] : spec_.limitBoxes) {
    if (auto* own = findChild<QLineEdit*>(name)) controls.emplace_back(k, own);
  }
  return controls;
}

std::vector<std::string> EntryScreen::limitCells() const {
  std::vector<std::pair<int, std::string>> texts;
  for (const auto& [k, control] : limitControls())
    texts.emplace_back(k, control->text().toStdString());
  return core::BoxCells({}, texts);
}

void EntryScreen::rememberStored() {
  stored_.clear();
  for (const auto& [k, control] : limitControls()) {
    if (k < 0) continue;
    if (static_cast<size_t>(k) >= stored_.size()) stored_.resize(static_cast<size_t>(k) + 1);
    if (unread_.contains(control)) {
      stored_[static_cast<size_t>(k)].reset();
    } else {
      stored_[static_cast<size_t>(k)] = control->text().toStdString();
    }
  }
}

QLineEdit* EntryScreen::limitBox(int k) const {
  if (QLineEdit* own = ShellScreen::limitBox(k)) return own;
  return box(k);
}

bool EntryScreen::checkLimits(const std::vector<core::BoxLimit>& limits) {
  checkedLimits_ = limits;
  clearRefusal();
  const std::optional<core::BoxFault> fault = core::CheckBoxes(limits, limitCells());
  if (!fault) return true;
  refuse(limitBox(fault->box),
         QString::fromStdString(core::BoxFaultMessage(*fault, textOf(*fault))));
  return false;
}

core::FaultText EntryScreen::textOf(const core::BoxFault& fault) const {
  if (shell().dataMode() != kModeLoad) return core::FaultText::kTyped;
  // Data mode 2 saves no edit: a box as the file fills it holds what the file holds; an
  // edited one (or one the file could not fill) will not reach the file.
  const auto k = static_cast<size_t>(std::max(fault.box, 0));
  const bool asStored = k < stored_.size() && stored_[k] == fault.typed;
  return asStored ? core::FaultText::kStoredUnsaved : core::FaultText::kTypedUnsaved;
}

bool EntryScreen::takesTyping(const QLineEdit* box) const {
  // A box on the scrolled grid counts where the grid shows it once scrolled.
  const QWidget* area = panel_ && panel_->isAncestorOf(box) ? panel_ : content();
  return platform::TakesTyping(box, area);
}

QLineEdit* EntryScreen::nextTypingBox(QLineEdit* from) {
  // From a grid box: the boxes that follow without a gap in their numbers, the first a
  // student can use.
  if (const std::optional<int> index = boxes_.indexOf(from)) {
    for (int k = *index + 1; QLineEdit* next = box(k); ++k) {
      if (takesTyping(next)) return next;
    }
  }
  // None (or a box of the screen's own): the next box as Tab goes, never back up the screen.
  return ShellScreen::nextTypingBox(from);
}

void EntryScreen::bringIntoView(QWidget* control) {
  scrollIntoView(control);
  ShellScreen::bringIntoView(control);
}

void EntryScreen::showEvent(QShowEvent* event) {
  // Once its controls are shown, where takesTyping sees them.
  if (!headerOrdered_) {
    headerOrdered_ = true;
    putHeaderBeforeGrid();
  }
  ShellScreen::showEvent(event);
}

void EntryScreen::putHeaderBeforeGrid() {
  // The grid's first box a student types into, in Tab's order as the screen was made.
  QLineEdit* first = nullptr;
  for (QWidget* w = nextInFocusChain(); w && w != this && !first; w = w->nextInFocusChain()) {
    auto* b = qobject_cast<QLineEdit*>(w);
    if (b && boxes_.indexOf(b) && takesTyping(b)) first = b;
  }
  if (!first) return;
  // The screen's own boxes above the grid (its counts and title), in reading order.
  std::vector<QWidget*> header;
  const int gridTop = first->mapTo(content(), QPoint(0, 0)).y();
  for (QLineEdit* own : findChildren<QLineEdit*>()) {
    if (!boxes_.indexOf(own) && (own->focusPolicy() & Qt::TabFocus) &&
        own->mapTo(content(), QPoint(0, 0)).y() < gridTop) {
      header.push_back(own);
    }
  }
  if (header.empty()) return;
  platform::SortInReadingOrder(header, content());
  // Tab's order goes round: the header, then the grid and all else from it on, back to the
  // header.
  std::vector<QWidget*> order = header;
  QWidget* w = first;
  do {
    if ((w->focusPolicy() & Qt::TabFocus) &&
        std::find(header.begin(), header.end(), w) == header.end())
      order.push_back(w);
    w = w->nextInFocusChain();
  } while (w && w != first);
  for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void EntryScreen::scrollIntoView(QWidget* control) {
  if (!panel_ || !control || !panel_->isAncestorOf(control)) return;
  // In twips, as the bar's value: the part of the panel the frame shows is value .. value+width.
  const QRect place(control->mapTo(panel_, QPoint(0, 0)), control->size());
  // Twips as designed: a form drawn smaller (Form::scale) has fewer pixels to the twip.
  const double twipsPerPixel = platform::kTwipsPerPixel / scale();
  const int left = static_cast<int>(std::lround(place.left() * twipsPerPixel));
  const int right = static_cast<int>(std::lround((place.right() + 1) * twipsPerPixel));
  const int shown = static_cast<int>(std::lround(frame_->width() * twipsPerPixel));
  const int margin = static_cast<int>(spec_.panel->step);  // the neighbour column shows too
  int value = scrollBar_->value();
  if (left < value) {
    value = left - margin;
  } else if (right > value + shown) {
    value = right - shown + margin;
  }
  scrollBar_->setValue(std::clamp(value, scrollBar_->minimum(), scrollBar_->maximum()));
}

bool EntryScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) scrollIntoView(qobject_cast<QWidget*>(watched));
  return ShellScreen::eventFilter(watched, event);
}

void ClearMessageOnEdit(QLabel* message, const std::vector<QLineEdit*>& boxes) {
  if (!message) return;
  for (QLineEdit* box : boxes) {
    if (box)
      QObject::connect(box, &QLineEdit::textEdited, message, [message] { message->clear(); });
  }
}

}  // namespace shell
