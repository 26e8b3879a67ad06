// The launcher's table of launch buttons: which button of the main screen starts which
// program file, where the button stands and how it looks. Static data built into the
// launcher; nothing is read from a file or the command line.
//
// Conventions: texts are UTF-8; rows and columns count from 1 within a block's grid;
// places are in twips from the main screen's client-area top left corner; colours are
// &HBBGGRR values (blue in the high byte, red in the low byte).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace launcher {

enum class Block { kLeft, kMiddle, kRight };

struct LaunchButton {
  Block block;
  int row;
  int column;
  std::string_view control;  // object name on the main screen, e.g. "Command16"
  std::string_view caption;  // exactly as shown, blanks included
  std::string_view file;     // program file name exactly as listed; empty: no handler
};

// The 48 launch buttons, block by block and row by row; a button that starts a program of
// this suite names the file its row in programs.manifest gives.
std::span<const LaunchButton> LaunchTable();

// The program of this suite the button starts (its manifest row's name), or "" for another
// edition's. It is the file's own name, or, for a file of another edition of the same subject
// ("QUALCTL1.EXE"), the program started while that file is not in the program folder.
std::string_view SuiteProgramOf(const LaunchButton& button);

// "目标规划": stands in the middle block like a launch button but has no handler.
const LaunchButton& GoalProgrammingButton();

// The entry whose control name is `control`, or nullptr.
const LaunchButton* FindLaunchButton(std::string_view control);

// The control name of the button that starts `file` (as the table names the file), or "".
std::string_view LaunchControlFor(std::string_view file);

struct TwipsRect {
  int left;
  int top;
  int width;
  int height;
};

// The button's place on the main screen.
TwipsRect ButtonPlace(const LaunchButton& button);

// Background colour as &HBBGGRR: left block light green, middle block light red but its
// last row light green, right block light cyan.
uint32_t ButtonColor(const LaunchButton& button);

struct ButtonFont {
  std::string_view face;  // the face name: "楷体_GB2312", "黑体" or "宋体"
  double points;
  bool bold;
};

ButtonFont ButtonFontOf(const LaunchButton& button);

}  // namespace launcher
