// The results screen template (Form4): shown from a solve button, it shows itself first,
// then reads the open slot file through the program's results function, paints the report
// on a scrolled canvas, and sends the printer copy when the data ask for one (ended as a
// document). It computes afresh every time it is shown from a solve button, so a report
// never belongs to older data. In data mode 2 the report is the file's whatever the entry
// screen shows, and a refused value says so (core::StoredDataScope). A line at the foot says
// where the printer copy went: below the report, and always inside the screen (a report that
// fills the screen to its foot gives up the room for it while the line is said, and scrolls).
#pragma once

#include <QLabel>

#include "platform/report_canvas.h"
#include "shell/shell_screen.h"

namespace shell {

class ResultsScreen : public ShellScreen {
  Q_OBJECT
 public:
  ResultsScreen(ShellProgram& program, const QString& name, const ResultsScreenSpec& spec);

  // Shows the screen, then computes and paints the report.
  void showAndCompute();

  // Shows the screen and paints a report computed elsewhere (a spreadsheet edition computes
  // from a workbook, not from a slot file), sending its printer copy as showAndCompute does.
  void showReport(core::ResultsOutput output);

  platform::ReportCanvas* canvas() const { return view_->canvas(); }
  // The report's text form (what tests read).
  QString reportText() const { return canvas()->text(); }
  // The foot line about the printer copy; empty when none was asked for.
  QString printStatus() const { return printStatus_->text(); }

 protected:
  void buildOwn() override;

 private:
  void paint(core::ResultsOutput output);
  // Shows or hides the printer line, and gives the report the room that is left.
  void sayPrintStatus(const QString& status);
  // Where the printer line stands (twips from the screen's top).
  double printStatusTop() const;

  const ResultsScreenSpec& spec_;
  platform::ReportView* view_ = nullptr;
  QLabel* printStatus_ = nullptr;
  bool statusRoom_ = false;  // the report is shortened to make room for the printer line
};

}  // namespace shell
