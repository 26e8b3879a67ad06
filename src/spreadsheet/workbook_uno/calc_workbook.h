// The workbook layer on LibreOffice Calc through UNO (calc_app.h says how our office behaves):
// the application that the Calc module makes (calc_module.cpp). Internal to the module: the
// programs reach it only through the module's entry point, loaded at the first use.
#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "spreadsheet/workbook/calc_app.h"

namespace sheet {

namespace calc {
struct Office;
}  // namespace calc

class UnoCalcApp : public CalcApp {
 public:
  explicit UnoCalcApp(CalcOptions options);
  ~UnoCalcApp() override;
  UnoCalcApp(const UnoCalcApp&) = delete;
  UnoCalcApp& operator=(const UnoCalcApp&) = delete;

  void prepare() override;
  OpenedWorkbook open(const std::string& path, Visibility visibility) override;
  std::string create(const std::string& path, const std::vector<CellValue>& cells) override;

  // These never start the office: with none running there is nothing open.
  std::vector<std::string> unsavedWorkbooks() override;
  std::string saveOpenWorkbooks() override;
  void closeOpenWorkbooks() override;
  WorkbookView shownView(const std::string& path) override;

  int processId() const override;
  std::string setting(const std::string& node, const std::string& name) override;
  std::string pathSetting(const std::string& name) override;
  void quitOffice() override;

 private:
  calc::Office& ready();          // the started office, waiting for its start when needed
  calc::Office* runningOffice();  // the office when it is up, without starting or waiting

  CalcOptions options_;
  int reads_ = 0;  // numbers the copies that hidden reads work on
  // What the program itself last left on the first sheet of each visible workbook (by URL):
  // edits of the user are what differs from it.
  std::shared_ptr<std::map<std::string, std::string>> written_;
  std::thread worker_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::unique_ptr<calc::Office> office_;  // set by the worker once soffice is up (or failed)
  bool restart_ = false;                  // asked of the worker: end the office, start anew
  bool stopping_ = false;
};

}  // namespace sheet
