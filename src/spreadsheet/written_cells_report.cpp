/*
 * Runs a workbook write-back through a recording wrapper so that the cells it filled can be listed
 * and shown afterwards. RecordingWorkbook forwards each call to the wrapped workbook and, on a
 * write, also keeps each non-empty text at a positive row and column, in the order written.
 * RunWriteBack pairs that list with the write-back's message. ShowWrittenCells scrolls the written
 * cells into view, and WrittenCellsReport turns them into screen lines, with the message as an
 * error.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "spreadsheet/edition_pages.h"

namespace spreadsheet {

namespace {

// Passes everything to the workbook underneath and keeps the non-empty texts written, in order.
class RecordingWorkbook : public sheet::Workbook {
 public:
  explicit RecordingWorkbook(sheet::Workbook& inner) : inner_(inner) {}
  sheet::CellBlock read(int row, int column, int rows, int columns) override {
    return inner_.read(row, column, rows, columns);
  }
  void write(int row, int column, const std::string& text) override {
    inner_.write(row, column, text);
    // Clearing writes pass empty text and are not recorded, so a write-back that only clears
    // leaves an empty list.
    if (!text.empty() && row >= 1 && column >= 1) written_.push_back({row, column, text});
  }
  std::string save() override { return inner_.save(); }
  void close() override { inner_.close(); }
  void showCells(int row, int column, int lastRow) override {
    inner_.showCells(row, column, lastRow);
  }
  // The list is moved out, so this is called once, after the write-back has returned.
  std::vector<SheetText> takeWritten() { return std::move(written_); }

 private:
  sheet::Workbook& inner_;
  std::vector<SheetText> written_;
};

}  // namespace

WriteBackRun RunWriteBack(WorkbookWriteBackFn writeBack, sheet::Workbook& workbook) {
  RecordingWorkbook recording(workbook);
  WriteBackRun run;
  run.message = writeBack(recording);
  run.written = recording.takeWritten();
  return run;
}

void ShowWrittenCells(const WriteBackRun& run, sheet::Workbook& workbook) {
  if (run.written.empty()) return;
  int lastRow = 0;
  for (const SheetText& t : run.written) lastRow = std::max(lastRow, t.row);
  // The view starts at the first cell written and reaches down to the lowest row of any write,
  // which may lie in another column.
  workbook.showCells(run.written.front().row, run.written.front().column, lastRow);
}

core::ResultsOutput WrittenCellsReport(WorkbookWriteBackFn writeBack, sheet::Workbook& workbook) {
  const WriteBackRun run = RunWriteBack(writeBack, workbook);
  core::ResultsOutput out;
  for (const SheetText& t : run.written)
    out.screen.line(sheet::CellName(t.row, t.column) + "  " + t.text);
  if (!run.message.empty()) out.screen.error(run.message);
  return out;
}

}  // namespace spreadsheet
