// LINPROG0's teaching screens: the flow charts and the start of the listing on the main
// screen (hidden until "显示框图"), and the two listing pages Form13 and Form14 with their
// reveal buttons.
//
// Form13 (page 1): Label9 title, Label10 "仅供参考！！！", Label5 "主程序", Label7 head and
// declarations, Label3_0 the remark on building the tableau, Label2 the pivot loop (hidden
// at first; the picture Image3 stands in its place), Label6 "单纯形法子程序", Label11 DCXF's
// head, Label4 DCXF's body (hidden; Image4 in its place), Label1 the data layout, Image1 and
// Image2 at the left. "阅读全部程序代码" hides Image3 and Image4 and shows Label2 and Label4.
// Form14 (page 2): Label7 the note, Label1 the remark, Label2 reading and echo, Label3 the
// big-M constants and the constraint rows, Label4 the "<" and ">" rows (hidden until
// "显示全部内容"), Label6 "显示单纯形表子程序", Label5 dcxb.
// What a reveal shows stays shown: the pages are hidden and shown, never built again.
#pragma once

#include <QString>

#include "shell/shell.h"

namespace lp::linprog0_ui {

inline const QString kListingPage1 = QStringLiteral("Form13");
inline const QString kListingPage2 = QStringLiteral("Form14");

// Main screen: the controls that "显示框图" makes visible.
inline const QString kChart1 = QStringLiteral("Image2");
inline const QString kChart2 = QStringLiteral("Image3");
inline const QString kMainListing = QStringLiteral("Label6");
inline const QString kMainBackLabel = QStringLiteral("Label7");

// Listing pages.
inline const QString kRevealButton =
    QStringLiteral("Command3");  // "阅读全部程序代码" / "显示全部内容"
inline const QString kPageButton = QStringLiteral("Command2");  // "（见下页）" / "返前页"
inline const QString kPageExitButton = QStringLiteral("Command1");
inline const QString kPage1Title = QStringLiteral("Label9");
inline const QString kPage1Caution = QStringLiteral("Label10");
inline const QString kMainProgramHeading = QStringLiteral("Label5");
inline const QString kSubroutineHeading = QStringLiteral("Label6");
inline const QString kPage1HeadLabel = QStringLiteral("Label7");
inline const QString kBuildRemarkLabel = QStringLiteral("Label3_0");
inline const QString kPivotLoopLabel = QStringLiteral("Label2");
inline const QString kDcxfHeadLabel = QStringLiteral("Label11");
inline const QString kDcxfBodyLabel = QStringLiteral("Label4");
inline const QString kDataLayoutLabel = QStringLiteral("Label1");
inline const QString kTableauLayoutPicture = QStringLiteral("Image1");
inline const QString kEntryLayoutPicture = QStringLiteral("Image2");
inline const QString kLoopPicture = QStringLiteral("Image3");
inline const QString kStepPicture = QStringLiteral("Image4");
// Page 2.
inline const QString kPage2Note = QStringLiteral("Label7");
inline const QString kPage2Remark = QStringLiteral("Label1");
inline const QString kReadEchoLabel = QStringLiteral("Label2");
inline const QString kBigMRowsLabel = QStringLiteral("Label3");
inline const QString kInequalityLabel = QStringLiteral("Label4");
inline const QString kDcxbHeading = QStringLiteral("Label6");
inline const QString kDcxbLabel = QStringLiteral("Label5");

// Main screen size: wide enough for the second chart at 12000 twips. The listing pages are
// as wide, so that a line of the listing fits across its frame.
inline constexpr double kMainScreenWidth = 16320;
inline constexpr double kPageWidth = 16320;

// Adds the flow charts, the listing label and the label "返回" to the main screen, hidden.
void AddMainScreenTeaching(shell::ShellScreen& screen);
// "显示框图": shows them and the buttons `toolbox` and `listing`.
void ShowCharts(shell::ShellScreen& screen, const QString& toolbox, const QString& listing);
// The names of every control that "显示框图" shows (before it, they are hidden).
QStringList ChartControls(const QString& toolbox, const QString& listing);

shell::ScreenSpec ListingPage1Screen();
shell::ScreenSpec ListingPage2Screen();

}  // namespace lp::linprog0_ui
