// AHPEVAL0's screens on the shell: Form1 the main screen "层次分析" (data mode, slot and the
// spare file number "文件序号(备用)", which names the file whenever it reads above 0: one or
// two letters or digits), Form3 the data entry with the colouring button and the two solve
// buttons, Form4 the standard model's results and Form16 the mixed model's, each with "返回"
// back to the data it refuses.
#pragma once

#include <QString>

#include "shell/shell.h"

namespace decision::ahpeval_ui {

inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kEntryScreen = QStringLiteral("Form3");
inline const QString kStandardScreen = QStringLiteral("Form4");
inline const QString kMixedScreen = QStringLiteral("Form16");

// Form1.
inline const QString kOkButton = QStringLiteral("Command1");
inline const QString kExitButton = QStringLiteral("Command2");
inline const QString kAppendixButton = QStringLiteral("Command3");  // "显示附表"
inline const QString kFileNumberBox = QStringLiteral("Text4");
// The example's appendix, hidden until "显示附表": its heading and the six alternatives
// matrices B1..B6, each a table picture (Image4..Image9, AppendixMatrixName(1..6)); a click on
// the last matrix shows the appendix and the header picture again, over the others.
inline const QString kAppendixLabel = QStringLiteral("LabelAppendix");
QString AppendixMatrixName(int k);
// The example's pictures: the header picture (the hierarchy), the criteria matrix with its
// weights, the suppliers' composite weights.
inline const QString kHeaderPicture = QStringLiteral("Image1");
inline const QString kCriteriaPicture = QStringLiteral("Image2");
inline const QString kWeightsPicture = QStringLiteral("Image3");

// Form4 and Form16: "返回" to Form3.
inline const QString kBackButton = QStringLiteral("Command1");

// Form3.
inline const QString kStandardButton = QStringLiteral("Command1");  // "标准型求解"
inline const QString kMixedButton = QStringLiteral("Command5");     // "混合型求解"
inline const QString kColourButton = QStringLiteral("Command4");    // "文本框标色"
inline const QString kCriteriaCountBox = QStringLiteral("Text1");
inline const QString kAlternativesCountBox = QStringLiteral("Text3");

// What the standard model's check says when it fails.
inline const QString kSpokenWarning = QStringLiteral("error message ");

// Colours (&HBBGGRR): criteria boxes light yellow, alternatives boxes light cyan.
inline constexpr uint32_t kCriteriaBgr = 0x80FFFF;
inline constexpr uint32_t kAlternativesBgr = 0xFFFF80;

void AddAhpevalScreens(shell::ShellProgram& program);

// The entry screen's spec (ahpeval0_entry_screen.cpp).
shell::EntryScreenSpec AhpEntryScreen();

}  // namespace decision::ahpeval_ui
