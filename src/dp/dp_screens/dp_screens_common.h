// What the screens of DYNPROG, INVESTALLOC, CARGOLOAD and LOTSIZE share: the title labels,
// the entry screen's frame (record 1 from boxes 139..142, "存盘计算" and "退出" at the foot),
// the main screen with a "提示" button, and the results screen in the larger Song face.
// Each program keeps its own captions, grid and places; places are in twips.
#pragma once

#include <QString>
#include <optional>

#include "platform/colors.h"
#include "shell/shell.h"

namespace dp::screens {

inline constexpr long long kBlue = 0xFF0000;  // &HBBGGRR: the main screen's title
// The print-flag box's background, the readable red: white text reads 7:1 on it (4:1 on
// plain red).
inline constexpr long long kRed = platform::kReadableRedBgr;
inline constexpr long long kWhite = 0xFFFFFF;  // and its text

// Record 1 of every entry screen: box 139 (the count), box 140, the title box 141, the
// print-flag box 142, and box 139 again, which loading does not put back.
inline constexpr int kFirstHeaderBox = 139;
inline constexpr int kSecondHeaderBox = 140;
inline constexpr int kTitleBox = 141;
inline constexpr int kPrintFlagBox = 142;

// The print-flag box 142: "0" at start, white text on red, 375 twips wide.
shell::BoxSpec PrintFlagBox(double left, double top, double height = 330);

// The names every program of the family gives its screens, buttons and boxes, used by its
// screens and its screen test alike. A program's namespace takes them in (using namespace
// dp::screens) and declares only what is its own, which then hides the name here.
inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kHintScreen = QStringLiteral("Form2");
inline const QString kEntryScreen = QStringLiteral("Form3");
inline const QString kResultsScreen = QStringLiteral("Form4");

// Buttons: Form1 "确定" and "退出", Form3 "存盘计算" and "退出", Form4 "退出", Form2 "返回".
inline const QString kOkButton = QStringLiteral("Command1");
inline const QString kSolveButton = QStringLiteral("Command1");
inline const QString kBackButton = QStringLiteral("Command1");
inline const QString kExitButton = QStringLiteral("Command2");
// Form1 "提示" to the hints.
inline const QString kHintButton = QStringLiteral("Command5");
// Label1: the main screen's title and the entry screen's heading.
inline const QString kTitleLabel = QStringLiteral("Label1");

inline constexpr int kCountBox = kFirstHeaderBox;
inline constexpr int kLastDataBox = 100;  // the last box the slot file keeps
inline constexpr int kLastRecord = 21;    // the entry screen writes records 1..21

// Label1 of the main screen: the program's name in 黑体 26 bold blue.
shell::LabelSpec MainTitle(const QString& text, double left, double top = 960);

// Label1 of the entry screen: its heading in 黑体 18 bold.
shell::LabelSpec EntryTitle(const QString& text, double left, double width);

// The main screen with Command1 "确定", Command5 "提示" (to `hintScreen`) and Command2
// "退出" in one row.
shell::MainScreenSpec MainScreenWithHints(const QString& caption, const shell::LabelSpec& title,
                                          const QString& entryScreen, const QString& hintScreen);

// Entry screen Form3 on the slot files <stem><slot>.dat: records 2..lastRecord hold boxes
// 1 up; new data clears boxes 1..lastDataBox and puts two blanks in boxes 139, 140 and 141;
// the header as above; Command1 "存盘计算" saves and shows `resultsScreen`, Command2 "退出",
// both 2400 by 600 at `buttonTop`. The program adds its labels and boxes.
shell::EntryScreenSpec EntryScreenFrame(const QString& stem, int lastDataBox, int lastRecord,
                                        const QString& resultsScreen, double solveLeft,
                                        double exitLeft, double buttonTop = 9840);

// Results screen Form4 in 宋体 14.25, `width` wide, the report canvas as wide as the screen;
// with `backTo`, a "返回" to that screen beside "退出".
shell::ResultsScreenSpec WideResultsScreen(shell::ResultsFunction compute, double width,
                                           std::optional<QString> backTo = std::nullopt);

}  // namespace dp::screens
