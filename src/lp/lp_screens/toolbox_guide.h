// The guide to the outside operations-research toolbox program (LINPROG0's Form10, and
// INTPROG0's Form7 "as LINPROG0's"): the texts of the guide on the left, the seven steps,
// the button "工具箱" that starts the toolbox, and sketches of the toolbox's screens with
// their small labels and the arrows that lead from one to the next.
//
// The toolbox is "or.EXE" in the program folder (here the executable "or", see
// platform::ExecutableName). It is started with an empty argument list through the
// program's starter; when it is not in the folder, or cannot be started, a message says
// so and the guide stays. Nothing of the toolbox is built or shipped with the suite.
//
// Reuse (INTPROG0's Form7):
//   lp::guide::ToolboxGuideTexts texts = lp::guide::IntegerProgrammingGuide();
//   shell::ButtonSpec back = shell::ChangeButton("Command1", "返回", "Form1", 9000, 10080);
//   program.addScreen("Form7", lp::guide::ToolboxGuideScreen(texts, back, starter));
// and link the library orc_lp_screens.
#pragma once

#include <QString>
#include <memory>

#include "platform/program_starter.h"
#include "shell/shell.h"

namespace lp::guide {

inline const QString kToolboxFile = QStringLiteral("or.EXE");
inline const QString kStartButton = QStringLiteral("Command2");  // "工具箱"
inline const QString kBackButton = QStringLiteral("Command1");   // "返回"
// Line k = 1..10 of GuideLines, and small label k = 1.. of SketchLabels (numbered on from 11).
inline QString GuideLineName(int k) { return QStringLiteral("Label%1").arg(k); }
inline QString SketchLabelName(int k) { return QStringLiteral("Label%1").arg(10 + k); }

struct ToolboxGuideTexts {
  QString caption;           // the window's title
  QString modelName;         // "线性规划": the label on the sketch of the problem's features
  QString modelEnglishName;  // "Linear Programming": the model as the sketched toolbox names it
  QString programLine;  // "运筹学工具箱包含线性规划求解程序，可供大家参考使用。"
  QString step2;  // choosing the model in the toolbox
  QString step4;  // "4.输入线性规划    问题的参数"
};

// LINPROG0's guide and INTPROG0's.
ToolboxGuideTexts LinearProgrammingGuide();
ToolboxGuideTexts IntegerProgrammingGuide();

// The texts of the guide's labels Label1..Label10 in order (first lines, then the steps).
QStringList GuideLines(const ToolboxGuideTexts& texts);
// The small labels on the sketches, in order.
QStringList SketchLabels(const ToolboxGuideTexts& texts);

// The guide screen: `back` is its "返回" (LINPROG0's ends the program, INTPROG0's goes back
// to the main screen); "工具箱" starts the toolbox through `starter` (empty: the platform's
// process starter).
shell::ScreenSpec ToolboxGuideScreen(const ToolboxGuideTexts& texts, shell::ButtonSpec back,
                                     std::shared_ptr<platform::ProgramStarter> starter);

// "工具箱": starts `folder`/or with no arguments, or says in a message on `screen` why not.
// True when started.
bool StartToolbox(platform::Program& program, platform::ProgramStarter& starter, QWidget* screen);

}  // namespace lp::guide
