// Ready-made pieces for the common screens: labels and entry boxes by place, buttons by
// action, the plain main screen, a hint screen with the two standard lines, a plain results
// screen. A program takes these and changes what differs.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "shell/control_names.h"
#include "shell/screen_spec.h"

namespace shell {

// The style most labels of the method programs' screens use.
inline constexpr platform::TextStyle kLabelStyle = {"宋体", 10.5};

// A label at a place in twips; `onPanel` puts it on the entry screen's scrolled panel.
LabelSpec Label(const QString& name, const QString& text, double left, double top, double width,
                double height, platform::TextStyle style = kLabelStyle, bool onPanel = false);

// Entry box Text2(index) at a place in twips with its start text; `backBgr` an &HBBGGRR
// background, negative for white.
BoxSpec Box(int index, double left, double top, double width, double height, const QString& text,
            long long backBgr = -1);

// A box Text2(index) that only carries the file's data: black, holding a blank, taking no
// cursor (BoxSpec::carriesOnly).
BoxSpec CarrierBox(int index, double left, double top, double width, double height);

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
                                  const QString& entryScreen = kDefaultEntryScreen);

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
