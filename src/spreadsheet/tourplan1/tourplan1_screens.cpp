/*
 * Sets up the shared edition screens for TOURPLAN1. It starts from the defaults of its results
 * pages, then replaces the captions and the three step hints, sets the results background and
 * turns off the results screen's return to the start screen. AddTourplan1Screens builds this
 * configuration once and registers it with the shell.
 */
#include "spreadsheet/tourplan1/tourplan1_screens.h"

#include "spreadsheet/edition_screens/edition_screens.h"
#include "spreadsheet/tourplan1_edition.h"

namespace spreadsheet::tourplan1_ui {

namespace {

ui::EditionScreens Tourplan1() {
  ui::EditionScreens e = ui::EditionFor(Tourplan1Pages());
  e.caption = QStringLiteral("投资分配");
  e.title = QStringLiteral("           旅行路线求解程序");
  e.inputCaption = QStringLiteral("输入数据EXCEL表");
  e.solveCaption = QStringLiteral("旅行路线(极小)求解按钮");
  e.stepOne = QStringLiteral(
      "    第一步是把EXCEL工作表编号填入黄色文本框内。原黄色文本框中的\"0\"表示原始EXCEL工作表编号为0。");
  e.stepTwo = QStringLiteral(
      "   第二步是把原始数据输入到EXCEL表格中去。点击“输入数据\"按钮进入EXCEL表，然后按要求填写。"
      "数据输入结束后,另存于\"TOURPLAN??\"，这里\"??\"表示工作表文件编号,为1-2个数字或符号,退出。");
  e.stepThree = QStringLiteral(
      "   第三步是计算。把新工作表编号\"??\"填入黄色文本框,再点击“求解按钮”，程序用节约法求解,"
      "屏幕先显示原始数据，然后显示计算结果。");
  e.resultsBackBgr = 0x00C0FFFF;
  e.resultsReturns = false;
  return e;
}

}  // namespace

void AddTourplan1Screens(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app) {
  // The function-local static is built on the first call, and every later call reuses it.
  static const ui::EditionScreens edition = Tourplan1();
  ui::AddEditionScreens(program, edition, std::move(app));
}

}  // namespace spreadsheet::tourplan1_ui
