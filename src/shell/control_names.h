// The object names of the controls that the shell's own screens and standard pieces create:
// declared once here, used by the shell, by programs that extend its screens and by the
// screen tests that find them.
#pragma once

#include <QString>

namespace shell {

// The screen a program opens on.
inline const QString kFirstScreen = QStringLiteral("Form1");
// The entry screen StandardMainScreen's "确定" shows unless told otherwise.
inline const QString kDefaultEntryScreen = QStringLiteral("Form3");

// Main screen: StandardMainScreen's "确定" and "退出", the two group headings and the eight
// ticks (1..3 data mode, 4..8 disk file).
inline const QString kMainOkButton = QStringLiteral("Command1");
inline const QString kMainExitButton = QStringLiteral("Command2");
inline const QString kModeLabel = QStringLiteral("LabelMode");
inline const QString kSlotLabel = QStringLiteral("LabelSlot");
inline QString DataCheckName(int k) { return QStringLiteral("Check%1").arg(k); }

// Entry screen: the frame of a scrolled grid, the panel it scrolls and its bar.
inline const QString kGridFrame = QStringLiteral("Picture1");
inline const QString kGridPanel = QStringLiteral("Picture2");
inline const QString kGridScrollBar = QStringLiteral("HScroll1");

// Hint screen: the heading, line n (n = 2 up, the standard lines first) and "返回".
inline const QString kHintHeading = QStringLiteral("Label1");
inline QString HintLineName(int n) { return QStringLiteral("Label%1").arg(n); }
inline const QString kHintBackButton = QStringLiteral("Command1");

// Results screen: StandardResultsScreen's "退出" and "返回", and the printer's status line.
inline const QString kResultsExitButton = QStringLiteral("Command2");
inline const QString kResultsBackButton = QStringLiteral("Command1");
inline const QString kPrintStatusLabel = QStringLiteral("LabelPrint");

}  // namespace shell
