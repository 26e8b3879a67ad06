// Object names of COURSEMENU's screens and of their controls that code or tests address.
// The launch buttons' names come from the launch table (launcher/launch_table.h).
// Elements of a control array are "Name_index" (Label8(1) is "Label8_1").
#pragma once

namespace coursemenu {

inline constexpr const char* kProgramName = "COURSEMENU";

inline constexpr const char* kForm1 = "Form1";  // main screen
inline constexpr const char* kForm2 = "Form2";  // help screen
inline constexpr const char* kForm6 = "Form6";  // developer screen

// Form1
inline constexpr const char* kExitButton = "Command2";            // "退出"
inline constexpr const char* kHelpButton = "Command3";            // "软件说明"
inline constexpr const char* kOperationHelpButton = "Command56";  // "操作说明"
inline constexpr const char* kDateLine = "Text4";
// Form1 controls whose behaviour belongs to the start-up extras (cursor, music, web pages,
// control install); they stand in their places already.
inline constexpr const char* kWishesButton = "Command33";         // "美好祝福"
inline constexpr const char* kRestoreCursorButton = "Command57";  // "恢复光标"
inline constexpr const char* kMusic1Button = "Command58";
inline constexpr const char* kMusic2Button = "Command59";
inline constexpr const char* kInstallWindowsButton = "Command46";
inline constexpr const char* kInstallWin2000Button = "Command47";
inline constexpr const char* kLinkPicture = "Image6";
inline constexpr const char* kTitlePicture = "Image3";

// Form2
inline constexpr const char* kHelpTitle = "Label3";
inline constexpr const char* kHelpBackButton = "Command2";   // "返回"
inline constexpr const char* kDeveloperButton = "Command1";  // "作者资料"

// Form6
inline constexpr const char* kDeveloperTitle = "Label1";
inline constexpr const char* kBiographyList = "List1";
inline constexpr const char* kDeveloperBackButton = "Command2";  // "返回"

}  // namespace coursemenu
