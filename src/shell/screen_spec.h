// What a program tells the shell about its screens: captions, places in twips, labels,
// buttons and, for an entry screen, its grid and header layout. The shell supplies the
// behaviour (see shell.h for how a program puts these together).
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "core/box_limits.h"
#include "core/results_page.h"
#include "platform/form.h"
#include "shell/data_choice.h"

namespace shell {

class EntryScreen;
class ShellScreen;

inline constexpr double kScreenWidth = 15240;   // twips, the size of every screen of the
inline constexpr double kScreenHeight = 11010;  // method programs unless a program says

// A label (or any fixed text) on a screen.
struct LabelSpec {
  QString name;  // "Label1"
  QString text;
  double left = 0, top = 0, width = 0, height = 0;  // twips
  platform::TextStyle style = {};
  bool onPanel = false;  // entry screens: on the scrolled grid panel (Picture2)
};

// A button and what it does.
struct ButtonSpec {
  enum class Action {
    kChange,  // hide this screen, show `target`
    kExit,    // end the program ("退出")
    kChoose,  // main screen: read data mode and slot, then show `target` (an entry screen)
    kSolve,   // entry screen: save unless data mode 2, then show and compute `target`
    kCustom,  // run `custom`
  };
  QString name;     // "Command1"
  QString caption;  // "确定"
  double left = 0, top = 0, width = 0, height = 0;
  Action action = Action::kChange;
  QString target;  // a screen's name ("Form3") for kChange, kChoose and kSolve
  // kCustom: the whole action. kSolve: an optional check before saving; false stays.
  std::function<bool(ShellScreen&)> custom = {};
  // kSolve: the boxes' declared limits, checked before anything is saved; a fault is said in
  // red beside its box, the box takes the cursor, and nothing is saved.
  std::vector<core::BoxLimit> limits = {};
  bool onPanel = false;
};

// Every screen: caption, size, labels, buttons, and a hook for anything else the program
// puts on it (pictures, extra boxes), run once when the screen is created.
struct ScreenSpec {
  QString caption;
  double width = kScreenWidth, height = kScreenHeight;
  std::vector<LabelSpec> labels;
  std::vector<ButtonSpec> buttons;
  std::function<void(ShellScreen&)> build = {};
  // Boxes of the screen's own ("Text1") that a button's limits or a page's refusal name by a
  // number (on an entry screen, one the array does not use): a fault there is said beside the
  // box, which takes the cursor.
  std::vector<std::pair<int, QString>> limitBoxes = {};
};

// Main screen (Form1): the eight tick boxes under "选择数据处理方式" and "选择磁盘文件".
struct MainScreenSpec : ScreenSpec {
  double modeLeft = 1200, modeTop = 3600;  // label "选择数据处理方式" and Check1..Check3
  double slotLeft = 7800, slotTop = 3600;  // label "选择磁盘文件" and Check4..Check8
  // Text beside "修改磁盘数据" and "第5个文件" (some programs show "（默认）").
  QString defaultMark;
  // Typed file number (a text box; its label beside it).
  TypedNumberRule typedNumber = TypedNumberRule::kNone;
  QString typedBoxName = QStringLiteral("Text4");
  QString typedLabelName = QStringLiteral("LabelFileNumber");
  QString typedLabel = QStringLiteral("文件编号");
  double typedLeft = 9600, typedTop = 7800;
  double typedLabelWidth = 1200;  // the box stands right of the label
};

// One entry box of the grid (Text2(index)).
struct BoxSpec {
  int index = 0;
  double left = 0, top = 0, width = 0, height = 0;
  QString text;            // text at start
  long long backBgr = -1;  // &HBBGGRR background; negative: white
  long long foreBgr = -1;
  bool onPanel = false;
  double points = 0;  // font size; 0: the screen's
  // A box that only carries the file's data (black at the screen's foot): the student neither
  // reads nor types it, so it takes no cursor and Tab and Enter pass it over.
  bool carriesOnly = false;
};

// Where record 1's field comes from and goes to: an entry box's object name ("Text2_139",
// or a box of the program's own such as "Text1"); empty: stored as empty text.
struct HeaderField {
  QString control;
  bool reload = true;  // loading puts the stored field back into the box
};

// A box by its object name, with its label as the student reads it.
struct NamedBox {
  QString control;
  QString said;
};

// The scrolled grid panel: the grid stands on a panel (Picture2) inside a frame (Picture1);
// a horizontal scroll bar (HScroll1) moves the panel left as the bar moves right.
// A box that takes the focus (Enter, Tab, a click) is scrolled into view.
struct GridPanelSpec {
  double left = 0, top = 600, width = kScreenWidth, height = 9000;  // the frame
  double panelWidth = 19000, panelHeight = 9000;
  double barLeft = 0, barTop = 9700, barWidth = kScreenWidth - 200, barHeight = 255;
  double step = 600;  // what the bar's arrows move the grid by: one grid column
};

struct EntryScreenSpec : ScreenSpec {
  QString stem;  // the slot file's stem: "DT" gives DT5.dat
  // A file named without the slot ("Zs.dat"): the text that stands for the slot.
  std::optional<std::string> fixedSlotText;
  QString arrayName = QStringLiteral("Text2");
  std::vector<BoxSpec> boxes;
  // Data mode 1: these boxes become empty text, these become two blanks "  ".
  std::vector<std::pair<int, int>> clearRanges;
  std::vector<int> blankBoxes;
  // Record 1, fields sy1..sy5.
  std::array<HeaderField, 5> header;
  // The box of the problem's title: its object name (a header box such as "Text4", or a box of
  // the grid, "Text2_400") and its label as the student reads it ("标题", "题目"). Any box
  // whose text its record has no room for is refused at the save, beside the box; this one
  // is named so. Empty control: the screen has no title.
  NamedBox title = {};
  // Records 2..lastRecord hold boxes 1..5*(lastRecord-1), five a record.
  int lastRecord = 2;
  std::optional<GridPanelSpec> panel;
  // Data mode 1, after the boxes were cleared: boxes of the program's own (not Text2) that a
  // new problem starts empty.
  std::function<void(EntryScreen&)> afterClear = {};
  // After the boxes were filled from the file (not in data mode 1): colouring, a sense box.
  std::function<void(EntryScreen&, const core::Record& header)> afterLoad = {};
  // Before records are written: fields that come from elsewhere than a box.
  std::function<void(EntryScreen&, core::Record& header)> beforeSave = {};
  // limitBoxes (ScreenSpec): the limits read their text beside the array's boxes.
};

// Results screen: computes its report from the open slot file each time it is shown from a
// solve button, and paints it on a scrolled canvas.
using ResultsFunction = std::function<core::ResultsOutput(const core::SlotFile&)>;

struct ResultsScreenSpec : ScreenSpec {
  ResultsFunction compute;
  std::string fontName = "宋体";
  double points = 12;
  // The canvas's place; by default the screen above the button row.
  double canvasLeft = 0, canvasTop = 0, canvasWidth = kScreenWidth, canvasHeight = 9900;
  // The boxes of the screen's own that the page reads beside the file (by the numbers the
  // page's limits give them): in data mode 2 their refusal says what was typed, not what the
  // file holds (core::StoredDataScope).
  std::vector<int> typedBoxes = {};
};

}  // namespace shell
