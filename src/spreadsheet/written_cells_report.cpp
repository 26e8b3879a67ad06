#include <string>
#include <utility>
#include <vector>

#include "spreadsheet/edition_pages.h"

namespace spreadsheet {

namespace {

// Passes everything to the workbook underneath and keeps the texts written, in order.
class RecordingWorkbook : public sheet::Workbook {
 public:
  explicit RecordingWorkbook(sheet::Workbook& inner) : inner_(inner) {}
  sheet::CellBlock read(int row, int column, int rows, int columns) override {
    return inner_.read(row, column, rows, columns);
  }
  void write(int row, int column, const std::string& text) override {
    inner_.write(row, column, text);
    if (!text.empty() && row >= 1 && column >= 1) {
      written_.push_back(sheet::CellName(row, column) + "  " + text);
    }
  }
  std::string save() override { return inner_.save(); }
  void close() override { inner_.close(); }
  const std::vector<std::string>& written() const { return written_; }

 private:
  sheet::Workbook& inner_;
  std::vector<std::string> written_;
};

}  // namespace

core::ResultsOutput WrittenCellsReport(WorkbookWriteBackFn writeBack, sheet::Workbook& workbook) {
  RecordingWorkbook recording(workbook);
  const std::string message = writeBack(recording);
  core::ResultsOutput out;
  for (const std::string& line : recording.written()) out.screen.line(line);
  if (!message.empty()) out.screen.error(message);
  return out;
}

}  // namespace spreadsheet
