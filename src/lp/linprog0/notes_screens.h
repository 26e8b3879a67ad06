// LINPROG0's notes screen Form2 ("补充说明", back to the main screen with "返回") and its
// about screen Form6 (two pictures and "退出", which ends the program).
#pragma once

#include <QString>
#include <QStringList>

#include "shell/shell.h"

namespace lp::linprog0_ui {

// The notes of Form2 in order: the numbered points (1) to (3) and two paragraphs.
QStringList NotesParagraphs();

shell::ScreenSpec NotesScreen(const QString& backTo);
shell::ScreenSpec AboutScreen();

}  // namespace lp::linprog0_ui
