// Ready-made pieces for the common screens: buttons by action, the plain main screen, a
// hint screen with the two standard lines, a plain results screen. A program takes these
// and changes what differs.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "shell/screen_spec.h"

namespace shell {

ButtonSpec ChooseButton(const QString& name, const QString& caption, const QString& entryScreen,
                        double left, double top, double width = 1800, double height = 600);
ButtonSpec SolveButton(const QString& name, const QString& caption, const QString& resultsScreen,
                       double left, double top, double width = 1800, double height = 600);
ButtonSpec ChangeButton(const QString& name, const QString& caption, const QString& screen,
                        double left, double top, double width = 1800, double height = 600);
ButtonSpec ExitButton(const QString& name, double left, double top, double width = 1800,
                      double height = 600);
ButtonSpec CustomButton(const QString& name, const QString& caption,
                        std::function<bool(ShellScreen&)> action, double left, double top,
                        double width = 1800, double height = 600);

// The plain main screen: caption, the program's title lines (labels), Command1 "确定"
// (read mode and slot, show `entryScreen`) and Command2 "退出".
MainScreenSpec StandardMainScreen(const QString& caption, std::vector<LabelSpec> titleLines,
                                  const QString& entryScreen = QStringLiteral("Form3"));

// The two standard hint lines; with a typed file number the second names its box too.
QStringList StandardHintLines(bool typedFileNumber = false);

// A hint screen: the heading ("提示:" or "提示"), the standard lines, the program's own
// notes, and Command1 "返回" back to `backTo`.
ScreenSpec HintScreen(const QString& caption, const QString& heading, const QStringList& notes,
                      const QString& backTo, bool typedFileNumber = false);

// A results screen: caption, report font, the results function, Command2 "退出" and,
// when `backTo` is given, Command1 "返回" to that entry screen.
ResultsScreenSpec StandardResultsScreen(const QString& caption, ResultsFunction compute,
                                        std::optional<QString> backTo = std::nullopt,
                                        std::string fontName = "宋体", double points = 12);

}  // namespace shell
