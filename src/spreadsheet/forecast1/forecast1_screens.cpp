/*
 * Builds FORECAST1's screen description from the edition's results pages, overriding the start
 * screen's captions and step hints and the results screen's font size, background, button and
 * return behaviour, then registers it with the shell program through the shared edition-screen
 * builder.
 */
#include "spreadsheet/forecast1/forecast1_screens.h"

#include "spreadsheet/edition_screens/edition_screens.h"
#include "spreadsheet/forecast1_edition.h"

namespace spreadsheet::forecast1_ui {

namespace {

ui::EditionScreens Forecast1() {
  // EditionFor fills the defaults from the pages, and each assignment below replaces one of them.
  ui::EditionScreens e = ui::EditionFor(Forecast1Pages());
  e.caption = QStringLiteral("投资分配");
  e.title = QStringLiteral("           定量预测计算程序");
  e.inputCaption = QStringLiteral("数据输入EXCEL表");
  e.solveCaption = QStringLiteral("定量预测计算按钮");
  e.stepTwo = QStringLiteral(
      "   第二步是把原始数据输入到EXCEL表格中去。点击“数据输入”按钮进入EXCEL表，然后按要求填写。"
      "数据输入结束后,另存于\"FORECAST??\"，这里\"??\"表示工作表文件编号,为1-2个数字或符号,退出。");
  e.stepThree = QStringLiteral(
      "   第三步是计算。把新工作表编号\"??\"填入黄色文本框,再点击“计算按钮”，程序进行计算,"
      "在屏幕上显示四种模型参数和预测值,绘出对应的曲线图。");
  e.resultsPoints = 12;
  e.resultsBackBgr = 0x00C0FFFF;
  e.resultsButtonName = kReturnButton;
  e.resultsReturns = false;  // "返回" ends the program
  return e;
}

}  // namespace

void AddForecast1Screens(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app) {
  // The static builds the description on the first call only, so later calls reuse that same
  // object.
  static const ui::EditionScreens edition = Forecast1();
  ui::AddEditionScreens(program, edition, std::move(app));
}

}  // namespace spreadsheet::forecast1_ui
