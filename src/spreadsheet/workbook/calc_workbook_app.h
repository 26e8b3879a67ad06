// LibreOffice Calc as the programs use it (calc_app.h): the office layer is loaded from its
// module at the first use that needs the office (prepare, open, create, a setting), so a
// program or report-dump that never opens a workbook through Calc never maps the office's
// libraries, and starts as fast as one without them. Where the module cannot be found or
// loaded, every open or create says so, as when the office itself cannot be started.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/shared_module.h"
#include "spreadsheet/workbook/calc_app.h"

namespace sheet {

class CalcWorkbookApp : public CalcApp {
 public:
  // The module is looked for in `moduleFolders` (the program's own folder).
  explicit CalcWorkbookApp(CalcOptions options, std::vector<std::string> moduleFolders =
                                                    core::SharedModule::DefaultFolders());
  ~CalcWorkbookApp() override;
  CalcWorkbookApp(const CalcWorkbookApp&) = delete;
  CalcWorkbookApp& operator=(const CalcWorkbookApp&) = delete;

  void prepare() override;
  OpenedWorkbook open(const std::string& path, Visibility visibility) override;
  std::string create(const std::string& path, const std::vector<CellValue>& cells) override;
  // These never load the module: before it is loaded no office runs and nothing is open.
  std::vector<std::string> unsavedWorkbooks() override;
  std::string saveOpenWorkbooks() override;
  void closeOpenWorkbooks() override;
  WorkbookView shownView(const std::string& path) override;
  int processId() const override;
  void quitOffice() override;
  // These start the office, as in the module.
  std::string setting(const std::string& node, const std::string& name) override;
  std::string pathSetting(const std::string& name) override;

  bool moduleLoaded() const { return module_.loaded(); }
  // Why there is no office layer (for the user), or "".
  const std::string& problem() const { return problem_; }

 private:
  CalcApp* office();  // the module's application, made at the first call; nullptr: problem()

  CalcOptions options_;
  core::SharedModule module_;
  std::unique_ptr<CalcApp> app_;
  bool tried_ = false;
  std::string problem_;
};

}  // namespace sheet
