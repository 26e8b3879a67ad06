/*
 * Builds NLPROG1's start screen and results screen. It takes the shared edition screen description
 * made from NLPROG1's results pages, sets this edition's captions and hints, and passes it to
 * ui::AddEditionScreens.
 */
#include "spreadsheet/nlprog1/nlprog1_screens.h"

#include "spreadsheet/edition_screens/edition_screens.h"
#include "spreadsheet/nlprog1_edition.h"

namespace spreadsheet::nlprog1_ui {

namespace {

ui::EditionScreens Nlprog1() {
  ui::EditionScreens e = ui::EditionFor(Nlprog1Pages());
  e.caption = QStringLiteral("动态规划");
  e.title = QStringLiteral("           非线性规划求解程序");
  e.inputCaption = QStringLiteral("数据输入");
  e.solveCaption = QStringLiteral("非线性规划求解按钮");
  // The first hint is replaced so that it names NLPROG0 as the workbook behind sheet number 0, the
  // number already in the yellow box.
  e.stepOne = QStringLiteral(
      "   第一步是把EXCEL工作表编号填入黄色文本框内。原黄色文本框中的\"0\"表示原始EXCEL工作表编号为0,"
      "对应的文件名称为：“NLPROG0”");
  e.stepTwo = QStringLiteral(
      "   第二步是把原始数据输入到EXCEL表格中去。点击“数据输入”进入EXCEL表，然后按要求填写。"
      "数据输入结束后,另存于\"NLPROG??\"，这里\"??\"表示工作表文件编号,为1-2个数字或符号,退出。");
  e.stepThree = QStringLiteral(
      "   第三步是计算。把新工作表编号\"??\"填入黄色文本框,再点击“求解按钮”，程序显示计算结果。");
  e.resultsPoints = 12;
  e.resultsButtonName = QStringLiteral("Command2");
  e.resultsButtonCaption = QStringLiteral("退出");
  // With resultsReturns false, "退出" on Form4 ends the program instead of going back to the start
  // screen.
  e.resultsReturns = false;
  return e;
}

}  // namespace

void AddNlprog1Screens(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app) {
  // The description is built once, on the first call; any later call reuses it.
  static const ui::EditionScreens edition = Nlprog1();
  ui::AddEditionScreens(program, edition, std::move(app));
}

}  // namespace spreadsheet::nlprog1_ui
