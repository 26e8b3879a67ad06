// STOCKAN's screens on the shell. Form1 main screen "库存分析程序" with three analysis
// buttons, each reading the data mode and slot: "安全存量测算" to Form3 (safety-stock entry,
// STOCKAN<slot>.dat, quick economic order in boxes 4 and 5) and its report Form4;
// "确定型模型" to Form5 (STOCKANX<slot>.dat, general model into boxes 26..30) with "模型1" to
// Form7 and "模型2、模型3" to Form6; "随机型模型" to Form8 (STOCKANY<slot>.dat, the
// single-period model computed into its own boxes). "操作提示" shows the help screen Form2.
#pragma once

#include <QString>

#include "core/results_page.h"
#include "shell/shell.h"

namespace stochastic::stockan_ui {

inline const QString kMainScreen = QStringLiteral("Form1");
inline const QString kHelpScreen = QStringLiteral("Form2");
inline const QString kSafetyEntry = QStringLiteral("Form3");
inline const QString kSafetyReport = QStringLiteral("Form4");
inline const QString kModelEntry = QStringLiteral("Form5");
inline const QString kModels23 = QStringLiteral("Form6");
inline const QString kModel1 = QStringLiteral("Form7");
inline const QString kSinglePeriod = QStringLiteral("Form8");

// Main-screen buttons.
inline const QString kSafetyButton = QStringLiteral("Command1");
inline const QString kModelButton = QStringLiteral("Command3");
inline const QString kSingleButton = QStringLiteral("Command4");
inline const QString kHelpButton = QStringLiteral("Command5");

// Form3: the quick economic order; Form5: model 1, models 2 and 3, the general model.
inline const QString kQuickOrderButton = QStringLiteral("Command3");
inline const QString kModel1Button = QStringLiteral("Command4");
inline const QString kModels23Button = QStringLiteral("Command1");
inline const QString kGeneralButton = QStringLiteral("Command3");
// Form6: the left "计算" (model 2) and the right (model 3); Form7: "计算" and "返回".
inline const QString kModel2Compute = QStringLiteral("Command3");
inline const QString kModel3Compute = QStringLiteral("Command4");
inline const QString kModel1Compute = QStringLiteral("Command1");
inline const QString kModel1Back = QStringLiteral("Command2");
// Form6's "返回": back to Form5, with the cursor in the box a standing refusal names.
inline const QString kModels23Back = QStringLiteral("Command1");
// The formula pictures beside the output boxes: the general model's on Form5, model 2's and
// model 3's on Form6, model 1's on Form7; on Form8 the cumulative probability and the rule for
// the quantity to stock.
inline const QString kGeneralFormulas = QStringLiteral("Image1");
inline const QString kModel2Formulas = QStringLiteral("Image1");
inline const QString kModel3Formulas = QStringLiteral("Image2");
inline const QString kModel1Formulas = QStringLiteral("Image1");
inline const QString kCumulativePicture = QStringLiteral("Image1");
inline const QString kStockRulePicture = QStringLiteral("Image2");
// Form8: the cumulative column Text3(1..12), the ratio Text3(0), the recommendation Text4.
inline const QString kCumulativeArray = QStringLiteral("Text3");
inline const QString kRecommendationBox = QStringLiteral("Text4");

// A calculation's outcome on its screen: the refusal label `refusal` (red, beside the
// boxes) is emptied, then the outcome's boxes are shown, a refusal's text among them.
void ShowCalculation(shell::ShellScreen& screen, const core::ResultsOutput& output,
                     const char* refusal);
// The refusal label `name` at its place: red, wrapping, empty until a calculation refuses.
shell::LabelSpec RefusalLabel(const char* name, double left, double top, double width,
                              double height = 720);
// On an entry screen being built: a refusal said in the label `refusal` goes as soon as one of
// the boxes 1..lastBox, which the calculation reads, is edited.
void ClearRefusalOnEdit(shell::ShellScreen& screen, const char* refusal, int lastBox);

// Adds the eight screens to `program` (named "STOCKAN").
void AddStockanScreens(shell::ShellProgram& program);

// The deterministic branch (Form5, Form6, Form7) and the single-period screen (Form8).
void AddModelScreens(shell::ShellProgram& program);
void AddSinglePeriodScreen(shell::ShellProgram& program);

}  // namespace stochastic::stockan_ui
