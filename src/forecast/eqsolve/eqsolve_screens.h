// EQSOLVE's screens on the shell: Form1 main screen "解方程组和优选法演示程序" with "解方程组"
// (data mode and slot, then Form3), "解一元二次方程" (Form5) and "优选法演示" (Form2);
// Form3 the entry screen (count Text3, title Text4, equation i in boxes 15(i-1)+1..;
// Eqsolve<n>.dat); Form4 the system with "直接分解法" and "高斯消去法" appending their blocks;
// Form5 the quadratic equation; Form2 the golden-section demonstration.
#pragma once

#include <QString>

#include "forecast/eqsolve_demo_results.h"
#include "shell/shell.h"

namespace forecast::eqsolve_ui {

inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kGoldenScreen = QStringLiteral("Form2");
inline const QString kEntryScreen = QStringLiteral("Form3");
inline const QString kResultsScreen = QStringLiteral("Form4");
inline const QString kQuadraticScreen = QStringLiteral("Form5");
// Main screen.
inline const QString kQuadraticButton = QStringLiteral("Command3");
inline const QString kGoldenButton = QStringLiteral("Command5");
// Entry screen.
inline const QString kCountBox = QStringLiteral("Text3");
inline const QString kTitleBox = QStringLiteral("Text4");
// Results screen.
inline const QString kDirectButton = QStringLiteral("Command1");
inline const QString kGaussButton = QStringLiteral("Command3");
// Quadratic screen: the coefficients, the roots, D and √D, the note; "计算" and "返回".
inline const QString kABox = QStringLiteral("Text1");
inline const QString kBBox = QStringLiteral("Text2");
inline const QString kCBox = QStringLiteral("Text3");
inline const QString kX1Box = QString::fromLatin1(kX1BoxName);
inline const QString kX2Box = QString::fromLatin1(kX2BoxName);
inline const QString kDBox = QString::fromLatin1(kDBoxName);
inline const QString kRootBox = QString::fromLatin1(kRootBoxName);
inline const QString kQuadraticNote = QString::fromLatin1(kNoteName);
inline const QString kComputeButton = QStringLiteral("Command2");
inline const QString kQuadraticBackButton = QStringLiteral("Command1");
// Golden-section screen: the interval, f1, f2, t1, t2, the note, the drawing; the buttons.
inline const QString kStartBox = QStringLiteral("Text1");
inline const QString kEndBox = QStringLiteral("Text2");
inline const QString kF1Box = QString::fromLatin1(kF1BoxName);
inline const QString kF2Box = QString::fromLatin1(kF2BoxName);
inline const QString kT1Box = QString::fromLatin1(kT1BoxName);
inline const QString kT2Box = QString::fromLatin1(kT2BoxName);
inline const QString kGoldenNote = QString::fromLatin1(kNoteName);
inline const QString kGoldenDrawing = QStringLiteral("Picture1");
inline const QString kStartButton = QStringLiteral("Command2");
inline const QString kDropLeftButton = QStringLiteral("Command3");
inline const QString kDropRightButton = QStringLiteral("Command4");
inline const QString kGoldenBackButton = QStringLiteral("Command1");

// Adds the five screens to `program` (named "EQSOLVE").
void AddEqsolveScreens(shell::ShellProgram& program);

// The quadratic and golden-section screens (eqsolve_demo_screens.cpp).
shell::ScreenSpec QuadraticScreen();
shell::ScreenSpec GoldenScreen();

}  // namespace forecast::eqsolve_ui
