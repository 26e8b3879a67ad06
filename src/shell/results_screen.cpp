#include "shell/results_screen.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <variant>

#include "platform/fonts.h"
#include "platform/twips.h"
#include "shell/control_names.h"
#include "shell/shell_program.h"

namespace shell {

ResultsScreen::ResultsScreen(ShellProgram& program, const QString& name,
                             const ResultsScreenSpec& spec)
    : ShellScreen(program, name, spec), spec_(spec) {}

void ResultsScreen::buildOwn() {
  view_ = new platform::ReportView(this);
  view_->setGeometry(platform::TwipsRect(spec_.canvasLeft, spec_.canvasTop, spec_.canvasWidth,
                                         spec_.canvasHeight));
  view_->canvas()->setBaseFont(platform::FontFor(spec_.fontName, spec_.points));
  printStatus_ = addLabel(kPrintStatusLabel, QString(), 240,
                          spec_.canvasTop + spec_.canvasHeight + 120, 9000, 600, {"宋体", 9});
}

void ResultsScreen::showAndCompute() {
  showForm();
  // The window is on the screen before the method runs, so the report is printed onto a
  // visible form.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

  core::ResultsOutput output;
  const core::SlotFile* file = shell().slotFile();
  if (!file) {
    output.screen.error("数据文件没有打开，无法计算。请退出后重新运行本程序。");
  } else if (spec_.compute) {
    output = spec_.compute(*file);
  }
  paint(std::move(output));
}

void ResultsScreen::showReport(core::ResultsOutput output) {
  showForm();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  paint(std::move(output));
}

void ResultsScreen::paint(core::ResultsOutput output) {
  view_->setReport(std::move(output.screen));
  showBoxes(output.boxes);
  // A failed check's warning is spoken where speech is installed; nothing waits for it.
  if (output.speech) program().speech().say(QString::fromStdString(*output.speech));
  view_->horizontalScrollBar()->setValue(0);
  view_->verticalScrollBar()->setValue(0);

  printStatus_->clear();
  if (output.printer) {
    core::Report& copy = *output.printer;
    // Every printer copy ends as a document at the end of its report.
    if (copy.ops().empty() || !std::holds_alternative<core::op::EndDoc>(copy.ops().back())) {
      copy.endDoc();
    }
    const platform::PrintResult result = program().printer().print(copy);
    printStatus_->setText(platform::PrintResultText(result));
    if (!result.ok) program().messages().warn(this, platform::PrintResultText(result));
  }
}

}  // namespace shell
