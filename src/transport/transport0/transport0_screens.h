// TRANSPORT0's screens on the shell: Form1 the main screen "运输规划" with its typed file
// number and the overview of the transportation problem, Form3 the entry table "运输表数据
// 录入与修改" (690 boxes on the panel that the scroll bar moves) with "运输问题求解",
// "指派问题求解" and "文本框标色", and the results screen Form4 with "退出" and "返回" (back to the
// table as typed).
//
// Entry table Text2 (boxes 1..690 on the scrolled panel Picture2, box 0 the print flag on the
// screen itself): box 30(i-1)+j is row i, column j (transport_types.h). Record 1 of the Ty file
// holds Text1 (M), Text3 (N), Text4 (title), Text2(0) (print flag) and Text4 again; records
// 2..139 boxes 1..690. The problem kind is not stored: the solve button that was pressed
// hands it to the results screen.
#pragma once

#include <QString>

#include "shell/shell.h"

namespace transport::transport0_ui {

inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kEntryScreen = QStringLiteral("Form3");
inline const QString kResultsScreen = QStringLiteral("Form4");

// Main screen.
inline const QString kOkButton = QStringLiteral("Command1");
inline const QString kMainExitButton = QStringLiteral("Command2");
inline const QString kTypedNumberBox = QStringLiteral("Text4");
// The overview's picture: a balanced transportation table with its supplies and demands.
inline const QString kOverviewPicture = QStringLiteral("Image1");

// Entry screen.
inline const QString kRowsBox = QStringLiteral("Text1");
inline const QString kColumnsBox = QStringLiteral("Text3");
inline const QString kTitleBox = QStringLiteral("Text4");
inline const QString kTransportButton = QStringLiteral("Command1");   // "运输问题求解"
inline const QString kExitButton = QStringLiteral("Command2");        // "退出"
inline const QString kColourButton = QStringLiteral("Command3");      // "文本框标色"
inline const QString kAssignmentButton = QStringLiteral("Command4");  // "指派问题求解"
inline constexpr int kPrintFlagBox = 0;

// The solve buttons refuse a box beyond its declared limits beside it, and "文本框标色" a count
// outside the table, in the same words; "指派问题求解" refuses counts that differ (as numbers)
// in the red note kAssignmentNote beside the count boxes. Refused boxes keep what was typed.
inline const QString kAssignmentNote = QStringLiteral("LabelAssignment");
// The colouring's light red for the supply column and the demand row (&HBBGGRR).
inline constexpr uint32_t kAmountBgr = 0xC0C0FF;

void AddTransport0Screens(shell::ShellProgram& program);

// "文本框标色": M in 1..22 and N in 1..29 colour the supply column and the demand row (no
// colour is taken back); otherwise the first count outside the table is refused beside it, as
// the solve buttons refuse it, both counts keep what was typed and nothing is coloured.
bool ColourTable(shell::EntryScreen& entry);

}  // namespace transport::transport0_ui
