// The data-entry screen (Form3): the indexed boxes Text2(k) bound to the slot file.
//
// Load (first showing): opens the slot file named by the stem and the main screen's choice.
// Data mode 1 clears the data boxes to empty text and sets the header boxes to two blanks;
// any other mode reads record 1 into the header boxes (the print flag too, so a save keeps
// a stored "1") and records 2..R into boxes 1..5(R-1). A solve button saves record 1 and
// records 2..R unless data mode 2, then shows its results screen, which computes afresh.
// Enter in a box moves the focus to the box with the next index that the student can type
// into, or, where there is none, to the next such box in Tab's order when that stands further
// on (lower down, or to the right on the same row: never back up the screen), and selects its
// text as Tab does, so typing replaces it; it stays where there is none. On a scrolled grid the box
// that takes the focus is scrolled into view. The screen's own boxes above the grid (counts,
// title) come before the grid in Tab's order, in reading order, so Tab and Enter go from them
// into the grid. A save refuses a box whose text its record has no
// room for (a long title) as a declared limit is refused: in red beside the box, framed, saying
// how many characters it may hold. A file that cannot be opened or is damaged is said in a
// message; nothing typed is lost and nothing is half written. Each
// entry screen keeps the slot file it opened: its saves and its results screens use that file,
// whatever file another entry screen of the program opened in between.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QWidget>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/control_array.h"
#include "shell/shell_screen.h"

namespace shell {

class EntryScreen : public ShellScreen {
  Q_OBJECT
 public:
  EntryScreen(ShellProgram& program, const QString& name, const EntryScreenSpec& spec);

  // Text2(k); nullptr when the array has no box k.
  QLineEdit* box(int k) const { return boxes_.at(k); }
  const platform::ControlArray<QLineEdit>& boxes() const { return boxes_; }
  // The box's text, empty for a missing box.
  std::string boxText(int k) const;
  void setBoxText(int k, const QString& text);
  // Background of box k from an &HBBGGRR literal (colour buttons).
  void setBoxBackBgr(int k, uint32_t bgr);

  // Writes record 1 and records 2..R from the boxes unless data mode 2; false when the file
  // cannot be opened or written (said in a message) or a box's text does not fit its record
  // (said beside the box, as checkLimits says a fault).
  bool save();

  // Record 1 as a save would write it.
  core::Record recordOne();
  // The box of the problem's title; nullptr when the screen has none.
  QLineEdit* titleBox() const;
  // The title's label as the student reads it ("标题", "题目").
  const QString& titleSaid() const { return spec_.title.said; }
  // How many bytes of code page 936 the text of `box` may take beside the other texts of its
  // record as a save would write them (in each field it fills); 0 for a box no record holds.
  int roomOf(QLineEdit* box);
  int titleRoom();
  // A solve button's whole action: save, then the results screen.
  void solve(const QString& resultsScreen);

  // The slot file this screen opened; nullptr when none.
  const core::SlotFile* file() const { return file_ ? &*file_ : nullptr; }
  // Opens the file of the program's present data mode and slot again and fills the boxes as
  // the first showing does (a screen reached anew from the main screen with a new choice).
  void reload() { load(); }

  // Every box the student is not typing in shows the start of its text: a box narrower than
  // its text (a long title, a number of many digits) shows its first characters, never only
  // its last ones. The load does this once the boxes are filled.
  void showLeadingText();

  QWidget* panel() override { return panel_ ? panel_ : this; }
  QScrollBar* scrollBar() const { return scrollBar_; }
  // Moves the grid so that `control`, a control on the scrolled panel, is in view.
  void scrollIntoView(QWidget* control);

  void runButton(const ButtonSpec& button) override;

  // Checks the boxes against `limits`; on a fault refuses the box (ShellScreen::refuse: framed
  // in red, the cursor in it, the note beside it, the grid scrolled to it) and returns false.
  // In data mode 2, which saves no edit, the note says so, and says that a box as loaded holds
  // what the data file holds.
  bool checkLimits(const std::vector<core::BoxLimit>& limits);
  // The texts the limits read, by box number: the grid's boxes and the program's own named ones.
  std::vector<std::string> limitCells() const;
  // The boxes the limits read, by number, in the order limitCells() takes them.
  std::vector<std::pair<int, QLineEdit*>> limitControls() const;
  // The box a limit numbers `k`: the program's own named one, or the grid's.
  QLineEdit* limitBox(int k) const override;

 protected:
  void buildOwn() override;
  void load() override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // From a grid box, the next numbered box a student can type into before Tab's order.
  QLineEdit* nextTypingBox(QLineEdit* from) override;
  bool takesTyping(const QLineEdit* box) const override;
  void bringIntoView(QWidget* control) override;

 private:
  bool openFile();
  // Clears or fills the boxes from the slot file, as the data mode asks.
  void fill();
  QLineEdit* headerBox(int field) const;
  // Puts the screen's own boxes above the grid (counts, title) before the grid in Tab's order,
  // in reading order.
  void putHeaderBeforeGrid();
  // One record as a save writes it, with the box each field comes from (nullptr: none, or a
  // header field the program sets itself).
  struct SavedRecord {
    int number = 0;
    core::Record texts;
    std::array<QLineEdit*, 5> boxes = {};
    // The fields that `box` fills, bit f for field f.
    unsigned fieldsOf(const QLineEdit* box) const;
  };
  std::vector<SavedRecord> recordsToSave();
  // Refuses, beside its box, the first record's text that does not fit; false when it does.
  bool refuseTooLong(const std::vector<SavedRecord>& records);
  // A box as a refusal names it: the title's label, the name the limits checked last give it,
  // or, beside the framed box, "这个文本框".
  QString boxName(QLineEdit* box) const;
  // How the refused text came to its box, as the note says it: typed, or in data mode 2 as
  // the file holds it or typed over it.
  core::FaultText textOf(const core::BoxFault& fault) const;
  // Takes what the limits read as what the file holds (after a load or a save).
  void rememberStored();

  const EntryScreenSpec& spec_;
  std::optional<core::SlotFile> file_;
  platform::ControlArray<QLineEdit> boxes_;
  QWidget* frame_ = nullptr;                   // Picture1
  QWidget* panel_ = nullptr;                   // Picture2
  QScrollBar* scrollBar_ = nullptr;            // HScroll1
  std::vector<core::BoxLimit> checkedLimits_;  // the limits checkLimits read last
  // What the file holds as the limits read it, by box number, as the last load or save left
  // the boxes; nothing for a box the file did not fill (a damaged record).
  std::vector<std::optional<std::string>> stored_;
  QSet<const QLineEdit*> unread_;  // the boxes the last load could not fill from the file
  bool headerOrdered_ = false;
};

// A refusal said in `message` (a red label beside the grid) stays only until the user edits
// one of `boxes`, the boxes it was about.
void ClearMessageOnEdit(QLabel* message, const std::vector<QLineEdit*>& boxes);

}  // namespace shell
