// LINPROG0's notes screen Form2 ("补充说明", back to the main screen with "返回") and its
// about screen Form6 (two pictures and "退出", which ends the program).
#pragma once

#include <QString>
#include <QStringList>

#include "shell/shell.h"

namespace lp::linprog0_ui {

// Form2: the heading, paragraph k = 1.. of NotesParagraphs and "返回".
inline const QString kNotesHeading = QStringLiteral("Label1");
inline QString NotesParagraphName(int k) { return QStringLiteral("Label%1").arg(k + 1); }
inline const QString kNotesBackButton = QStringLiteral("Command1");
// Form6: the worked example, the program card and "退出".
inline const QString kWorkedExamplePicture = QStringLiteral("Image1");
inline const QString kProgramCardPicture = QStringLiteral("Image2");
inline const QString kAboutExitButton = QStringLiteral("Command1");

// The notes of Form2 in order: the numbered points (1) to (3) and two paragraphs.
QStringList NotesParagraphs();

shell::ScreenSpec NotesScreen(const QString& backTo);
shell::ScreenSpec AboutScreen();

}  // namespace lp::linprog0_ui
