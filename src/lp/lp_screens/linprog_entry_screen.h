// LINPROG0's entry grid Form3 "  LP数据录入" and the names of LINPROG0's screens, shared by
// LINPROG0 and INTPROG0 (whose Form8 takes the grid over on its own Zgh file): the lp family's
// screen library (orc_lp_screens), with the toolbox guide (toolbox_guide.h).
//
// Entry grid Text2 (boxes 0..690, on the scrolled panel Picture2): box 30r + c is grid row r
// (0 the objective, 1..22 the constraints) and column c (1..30); in row r >= 1 the relation
// stands in box 30r+n+1 and the right-hand side in box 30r+n+2. Record 1 of the gh file holds
// Text1 (n), Text3 (m), Text4 (title), Text5 (big-M flag) and the sense ("-1" when Check2
// "求极大" is ticked, else "1"); records 2..139 boxes 1..690. Check3 asks for a printer copy;
// it is not stored in the gh file: a solve button hands it to the results screen.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "shell/shell.h"

namespace lp::linprog0_ui {

inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kNotesScreen = QStringLiteral("Form2");
inline const QString kEntryScreen = QStringLiteral("Form3");
inline const QString kBigMScreen = QStringLiteral("Form4");
inline const QString kCorrectedScreen = QStringLiteral("Form5");
inline const QString kAboutScreen = QStringLiteral("Form6");
inline const QString kTableauScreen = QStringLiteral("Form9");
inline const QString kToolboxScreen = QStringLiteral("Form10");
inline const QString kDisplayScreen = QStringLiteral("Form12");
inline const QString kListingScreen = QStringLiteral("Form13");

// Entry screen.
inline const QString kVariablesBox = QStringLiteral("Text1");
inline const QString kConstraintsBox = QStringLiteral("Text3");
inline const QString kTitleBox = QStringLiteral("Text4");
inline const QString kBigMBox = QStringLiteral("Text5");
inline const QString kMaximiseCheck = QStringLiteral("Check2");
inline const QString kMinimiseCheck = QStringLiteral("Check1");
inline const QString kPrintCheck = QStringLiteral("Check3");
inline const QString kBigMSolveButton = QStringLiteral("Command1");  // "线性规划求解"
inline const QString kExitButton = QStringLiteral("Command2");
inline const QString kColourButton = QStringLiteral("Command3");        // "文本框标色"
inline const QString kTableauSolveButton = QStringLiteral("Command4");  // "LP程序2"
inline const QString kDisplaySolveButton = QStringLiteral("Command5");  // "过程显示"
inline const QString kPrintLabel = QStringLiteral("LabelPrint");        // "打印" beside Check3
inline const QString kBigMLabel = QStringLiteral("Label7");  // "大Ｍ标志" beside Text5

// Results screens: "返回" (Form9, Form12, Form5), "修正求解" (Form4), "退出"; Form4's own
// "返回" beside "修正求解", back to the data when the page refuses them.
inline const QString kBackButton = QStringLiteral("Command1");
inline const QString kCorrectButton = QStringLiteral("Command1");
inline const QString kBigMBackButton = QStringLiteral("Command3");

// Colours of the grid (&HBBGGRR): coefficient and right-hand-side boxes, relation boxes.
inline constexpr uint32_t kValueBgr = 0xC0E0FF;
inline constexpr uint32_t kRelationBgr = 0xFFFFC0;

// sA(1998): the print flag that a solve button sets from Check3 for the results screen.
struct ProgramState {
  bool printCopy = false;
};

// The entry screen Form3, whose solve buttons hand the print flag to `state` (which the
// results screens read).
shell::EntryScreenSpec LinprogEntryScreen(std::shared_ptr<ProgramState> state);

// The entry screen Form3 as a spec of its own, for a program that shows this grid on its own
// file (INTPROG0's Form8 takes it over and changes the stem, texts and solve buttons). Its
// solve buttons hand the print flag to a state of their own.
shell::EntryScreenSpec LinprogEntryScreenSpec();

// "文本框标色": colours rows 0..m, columns 1..n and each row's relation and right-hand side.
// False when n or m breaks the solve buttons' limits (LinprogCountLimits: n 1..28, m 1..22),
// said as they say it, beside the count; nothing is coloured then.
bool ColourGrid(shell::EntryScreen& entry);

}  // namespace lp::linprog0_ui
