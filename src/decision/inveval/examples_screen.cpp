// The worked-examples screen (Form6): the investment example's flows discounted at its rate
// of return, and the operating example's figures with their ratios, both as computed by the
// methods, with the meaning of the internal rate of return.
#include "core/report.h"
#include "decision/inveval/inveval_screens.h"
#include "decision/inveval_examples.h"
#include "decision/inveval_method.h"
#include "decision/inveval_report.h"
#include "platform/fonts.h"
#include "platform/report_canvas.h"
#include "platform/twips.h"

namespace decision::inveval_ui {
namespace {

using shell::Label;

// Places a report view across the screen at the given top and height in twips, with a 10.5-point
// Song base font, and moves the finished report into it.
void AddTable(shell::ShellScreen& screen, const QString& name, core::Report report, double top,
              double height) {
  // The screen is the view's Qt parent, so it owns the view.
  auto* view = new platform::ReportView(&screen);
  view->setObjectName(name);
  view->setGeometry(platform::TwipsRect(240, top, 14700, height));
  view->canvas()->setBaseFont(platform::FontFor("宋体", 10.5));
  view->setReport(std::move(report));
}

}  // namespace

shell::ScreenSpec ExamplesScreen() {
  shell::ScreenSpec spec;
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("投资效益分析例题"), 240, 120, 4000, 420,
            {"黑体", 14, true}),
      Label(QStringLiteral("Label2"), QStringLiteral("运营效益分析例题"), 240, 5520, 4000, 420,
            {"黑体", 14, true}),
      Label(QStringLiteral("Label3"), QStringLiteral("内含报酬率（IRR）"), 240, 8400, 3600, 360,
            {"宋体", 12, true}),
      Label(
          QStringLiteral("Label4"),
          QStringLiteral(
              "含义：又称内部报酬率、内含收益率，是指能够使未来现金流入量现值等于未来现金流出量现值的贴现率，\n"
              "或者说是使投资方案净现值为零时的贴现率。"),
          240, 8820, 14700, 660, {"宋体", 10.5}),
  };
  // Each button goes straight back to one of the two entry screens.
  spec.buttons = {shell::ChangeButton(kBackToInvestButton, QStringLiteral("返回投资效益分析"),
                                      kInvestScreen, 6000, 9900, 2700),
                  shell::ChangeButton(kBackToRatioButton, QStringLiteral("返回运营效益分析"),
                                      kRatioScreen, 9000, 9900, 2700)};
  // Both tables are computed afresh each time the screen is built, from the built-in examples and
  // not from any saved file.
  spec.build = [](shell::ShellScreen& screen) {
    // Only the first investment example is solved, and its table discounts the flows at the last
    // rate the search reached.
    const InvestResult invest = SolveInvestment(InvestExampleInput(InvestExamples().front()));
    core::Report investTable;
    WriteInvestExampleTable(invest, invest.last.rate, investTable);
    AddTable(screen, kInvestExampleTable, std::move(investTable), 600, 4800);
    // The same example cells feed both the table's figures and ComputeRatios, so the typed figures
    // and the ratios always agree.
    const std::vector<std::string> cells = RatioExampleCells();
    core::Report ratioTable;
    WriteRatioExampleTable(cells, ComputeRatios(cells), ratioTable);
    // The investment table ends at 5400, below it comes Label2 at 5520, and this table runs from
    // 6000 to 8280, just above Label3 at 8400.
    AddTable(screen, kRatioExampleTable, std::move(ratioTable), 6000, 2280);
  };
  return spec;
}

}  // namespace decision::inveval_ui
