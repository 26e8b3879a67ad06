#include "shell/results_screen.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <algorithm>
#include <optional>
#include <variant>

#include "core/stored_data_scope.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "shell/control_names.h"
#include "shell/shell_program.h"

namespace shell {

namespace {
// The printer line: its gap to the report and the screen's foot, and its height (the 9-point
// line, and room for a long folder name to wrap onto a second and third line).
constexpr double kPrintStatusGap = 120;
constexpr double kPrintStatusHeight = 600;
}  // namespace

ResultsScreen::ResultsScreen(ShellProgram& program, const QString& name,
                             const ResultsScreenSpec& spec)
    : ShellScreen(program, name, spec), spec_(spec) {}

void ResultsScreen::buildOwn() {
  view_ = new platform::ReportView(this);
  // The report is read, not pressed: on a form drawn smaller it keeps its text size and scrolls.
  view_->setKeepsTextSize(true);
  view_->setGeometry(platform::TwipsRect(spec_.canvasLeft, spec_.canvasTop, spec_.canvasWidth,
                                         spec_.canvasHeight));
  view_->canvas()->setBaseFont(platform::FontFor(spec_.fontName, spec_.points));
  printStatus_ = addLabel(kPrintStatusLabel, QString(), 240, printStatusTop(), 9000,
                          kPrintStatusHeight, {"宋体", 9});
  printStatus_->hide();
}

double ResultsScreen::printStatusTop() const {
  return std::min(spec_.canvasTop + spec_.canvasHeight + kPrintStatusGap,
                  spec_.height - kPrintStatusHeight - kPrintStatusGap);
}

void ResultsScreen::sayPrintStatus(const QString& status) {
  printStatus_->setText(status);
  printStatus_->setVisible(!status.isEmpty());
  // A report that reaches down to the line stops above it while it is said.
  const double room = printStatusTop() - kPrintStatusGap - spec_.canvasTop;
  const bool shorten = !status.isEmpty() && room < spec_.canvasHeight;
  if (shorten == statusRoom_) return;
  statusRoom_ = shorten;
  // Only the size changes: a form drawn smaller takes a new size as the design's (form_scale.h).
  view_->resize(platform::TwipsSize(spec_.canvasWidth, shorten ? room : spec_.canvasHeight));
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
    // Data mode 2 computes from the file whatever the entry screen shows: a value the page
    // refuses is said to be the file's, and edits to be unsaved in this mode.
    std::optional<core::StoredDataScope> stored;
    if (shell().dataMode() == kModeLoad) stored.emplace(spec_.typedBoxes);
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

  if (!output.printer) {
    sayPrintStatus(QString());
    return;
  }
  core::Report& copy = *output.printer;
  // Every printer copy ends as a document at the end of its report.
  if (copy.ops().empty() || !std::holds_alternative<core::op::EndDoc>(copy.ops().back())) {
    copy.endDoc();
  }
  const platform::PrintResult result = program().printer().print(copy);
  sayPrintStatus(platform::PrintResultText(result));
  if (!result.ok) program().messages().warn(this, platform::PrintResultText(result));
}

}  // namespace shell
