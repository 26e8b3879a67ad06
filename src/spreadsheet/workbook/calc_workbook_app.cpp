/*
 * Wraps the Calc office layer that lives in a loadable module. office() makes the module's
 * application once, on the first call that needs it, and records why when it cannot, so every
 * later call gets the same application or the same problem text. Calls that start or query the
 * office (prepare, open, create, setting, pathSetting) go through office(). The calls that only
 * report on open workbooks or on the running process check app_ directly, so they never load the
 * module and answer empty, 0 or nothing until it has been loaded.
 */
#include "spreadsheet/workbook/calc_workbook_app.h"

namespace sheet {

CalcWorkbookApp::CalcWorkbookApp(CalcOptions options, std::vector<std::string> moduleFolders)
    : options_(std::move(options)), module_(kCalcModule, std::move(moduleFolders)) {}

// The module's application ends its office here; the module itself stays loaded.
CalcWorkbookApp::~CalcWorkbookApp() = default;

CalcApp* CalcWorkbookApp::office() {
  if (!tried_) {
    // Set before the attempt, so a failed load is never retried: later calls return nullptr and
    // the same problem_.
    tried_ = true;
    if (const auto make = module_.function<CalcFactory>(kCalcFactory)) app_.reset(make(options_));
    // app_ stays empty both when the module yields no factory and when the factory yields no
    // application.
    if (!app_) {
      // Told as an office that cannot be started is: no spreadsheet application, and why.
      problem_ =
          NoSpreadsheetMessage() + (module_.problem().empty() ? "" : "：" + module_.problem());
    }
  }
  return app_.get();
}

void CalcWorkbookApp::prepare() {
  if (CalcApp* app = office()) app->prepare();
}

OpenedWorkbook CalcWorkbookApp::open(const std::string& path, Visibility visibility) {
  if (CalcApp* app = office()) return app->open(path, visibility);
  OpenedWorkbook none;
  none.message = problem_;
  return none;
}

std::string CalcWorkbookApp::create(const std::string& path, const std::vector<CellValue>& cells) {
  CalcApp* app = office();
  return app ? app->create(path, cells) : problem_;
}

std::vector<std::string> CalcWorkbookApp::unsavedWorkbooks() {
  return app_ ? app_->unsavedWorkbooks() : std::vector<std::string>{};
}

std::string CalcWorkbookApp::saveOpenWorkbooks() { return app_ ? app_->saveOpenWorkbooks() : ""; }

void CalcWorkbookApp::closeOpenWorkbooks() {
  if (app_) app_->closeOpenWorkbooks();
}

WorkbookView CalcWorkbookApp::shownView(const std::string& path) {
  return app_ ? app_->shownView(path) : WorkbookView{};
}

int CalcWorkbookApp::processId() const { return app_ ? app_->processId() : 0; }

void CalcWorkbookApp::quitOffice() {
  if (app_) app_->quitOffice();
}

std::string CalcWorkbookApp::setting(const std::string& node, const std::string& name) {
  CalcApp* app = office();
  return app ? app->setting(node, name) : "";
}

std::string CalcWorkbookApp::pathSetting(const std::string& name) {
  CalcApp* app = office();
  return app ? app->pathSetting(name) : "";
}

}  // namespace sheet
