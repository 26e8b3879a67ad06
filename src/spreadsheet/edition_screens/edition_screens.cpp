#include "spreadsheet/edition_screens/edition_screens.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

#include "platform/colors.h"
#include "platform/first_paint.h"
#include "platform/fonts.h"
#include "spreadsheet/workbook/description_workbook.h"
#include "spreadsheet/workbook/workbook_name.h"
#ifdef ORC_HAVE_CALC
#include "spreadsheet/workbook_uno/calc_workbook.h"
#endif

namespace spreadsheet::ui {

namespace {

constexpr long long kLightGreen = 0x0080FF80;
constexpr long long kRed = 0x000000FF;
constexpr long long kCyan = 0x00FFFF00;
constexpr long long kDarkRed = 0x000000C0;
constexpr long long kYellow = 0x0080FFFF;
constexpr long long kDarkBar = 0x00008080;
constexpr double kWidth = shell::kScreenWidth;

shell::LabelSpec Label(const QString& name, const QString& text, double left, double top,
                       double width, double height, platform::TextStyle style) {
  return {name, text, left, top, width, height, style};
}

// The report that the results screen's press buttons add to: set by each solve.
struct PressedState {
  PressedReport report;
  std::vector<int> presses;
};

void Say(shell::ShellScreen& screen, const QString& message) {
  if (auto* label = screen.findChild<QLabel*>(kMessageLabel)) label->setText(message);
}

// The workbook number typed into the start screen's box.
std::string NumberOf(shell::ShellScreen& screen) {
  return screen.findChild<QLineEdit*>(kNumberBox)->text().toStdString();
}

// The workbook named by the number box, opened as asked; a red line on failure. A visible
// workbook is one for the user to fill in and save: it is opened where the user can save it.
std::unique_ptr<sheet::Workbook> OpenNumbered(shell::ShellScreen& screen, sheet::WorkbookApp& app,
                                              std::string_view stem, sheet::Visibility visibility) {
  return OpenEditionWorkbook(screen, app, stem, NumberOf(screen), visibility);
}

}  // namespace

std::unique_ptr<sheet::Workbook> OpenEditionWorkbook(shell::ShellScreen& screen,
                                                     sheet::WorkbookApp& app, std::string_view stem,
                                                     const std::string& number,
                                                     sheet::Visibility visibility) {
  Say(screen, {});
  if (const auto fault = sheet::WorkbookNumberFault(number)) {
    Say(screen, QString::fromStdString(*fault));
    return nullptr;
  }
  const sheet::WorkbookFolders folders =
      sheet::ChooseWorkbookFolders(screen.shell().folder().toStdString(),
                                   UserWorkbookFolder(screen.shell().name()).toStdString());
  std::string path;
  if (visibility == sheet::Visibility::kVisible) {
    const sheet::EditableWorkbook editable =
        sheet::WorkbookForEditing(folders, std::string(stem), number);
    if (!editable.fault.empty()) {
      Say(screen, QString::fromStdString(editable.fault));
      return nullptr;
    }
    path = editable.path;
  } else {
    path = sheet::FindWorkbook(folders, std::string(stem), number);
  }
  sheet::OpenedWorkbook opened = app.open(path, visibility);
  if (!opened.workbook) Say(screen, QString::fromStdString(opened.message));
  return std::move(opened.workbook);
}

void SolveIntoResults(shell::ShellScreen& screen, sheet::WorkbookApp& app, std::string_view stem,
                      const std::string& number,
                      const std::function<core::ResultsOutput(sheet::Workbook&)>& compute,
                      const QString& results) {
  auto workbook = OpenEditionWorkbook(screen, app, stem, number, sheet::Visibility::kHidden);
  if (!workbook) return;
  core::ResultsOutput output = compute(*workbook);
  workbook->close();  // only read: never saved
  screen.hideForm();
  screen.shell().resultsScreen(results)->showReport(std::move(output));
}

QString UserWorkbookFolder(const QString& program) {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
         QStringLiteral("/orcourse/") + program;
}

EditionScreens EditionFor(std::string_view program) {
  EditionScreens e;
  for (const WorkbookResultsPage& page : EditionPages()) {
    if (page.program == program) {
      e.page = page;
      break;  // an edition's first page is its results screen's load
    }
  }
  return e;
}

std::shared_ptr<sheet::WorkbookApp> ProgramWorkbookApp() {
#ifdef ORC_HAVE_CALC
  // Our own soffice on the suite's own profile, never the user's.
  const QString profile = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                          QStringLiteral("/orcourse/calc-profile");
  return std::make_shared<sheet::CalcWorkbookApp>(sheet::CalcOptions{profile.toStdString(), false});
#else
  return std::make_shared<sheet::DescriptionWorkbookApp>(
      QCoreApplication::applicationDirPath().toStdString());
#endif
}

void PrepareOnceDrawn(QWidget& screen, std::shared_ptr<sheet::WorkbookApp> app) {
  // The spreadsheet application starts while the user reads the screen.
  platform::AfterFirstPaint(&screen, [app = std::move(app)] { app->prepare(); });
}

void AddEditionScreens(shell::ShellProgram& program, const EditionScreens& e,
                       std::shared_ptr<sheet::WorkbookApp> app) {
  const QString results =
      QString::fromUtf8(e.page.screen.data(), static_cast<int>(e.page.screen.size()));
  shell::ScreenSpec start;
  start.caption = e.caption;
  const platform::TextStyle kai{"楷体_GB2312", 10.5, true, kDarkRed};
  const double steps = e.modelLine.isEmpty() ? 0 : e.modelLineHeight;  // its room
  start.labels = {
      Label("Label2", e.title, 0, 0, kWidth, 960, {"楷体_GB2312", 36, true, kRed, kCyan}),
      Label("Label3", e.subtitle, 0, 960, kWidth, 420, {"楷体_GB2312", 12, true, kDarkRed, kCyan}),
      Label("Line1", QString(), 0, 1440, kWidth, 15, {"宋体", 9, false, -1, 0x00000000}),
      Label("Label1", QStringLiteral("EXCEL工作表编号"), 600, 1800, 3000, 480,
            {"楷体_GB2312", 15, true, kDarkRed}),
      Label("Label9", QStringLiteral("文件位置"), 7200, 1800, 1400, 480, kai),
      Label(kMessageLabel, QString(), 600, 3360, kWidth - 1200, 480, {"宋体", 10.5, true, kRed}),
      Label("Label5_0", QString(), 0, 3960, kWidth, 120, {"宋体", 9, false, -1, kDarkBar}),
      Label("Label4", QStringLiteral("操作提示"), 600, 4200, 2400, 420,
            {"楷体_GB2312", 12, true, kDarkRed}),
      Label("Label6_4", e.stepsHeading, 600, 4680 + steps, kWidth - 1200, 420, kai),
      Label("Label6_5", e.stepOne, 600, 5160 + steps, kWidth - 1200, 720, kai),
      Label("Label6_6", e.stepTwo, 600, 5940 + steps, kWidth - 1200, 960, kai),
      Label("Label6_2", e.stepThree, 600, 6960 + steps, kWidth - 1200, 720, kai),
  };
  if (!e.modelLine.isEmpty())
    start.labels.push_back(
        Label("Label6_1", e.modelLine, 600, 4680, kWidth - 1200, e.modelLineHeight, kai));
  for (const shell::LabelSpec& extra : e.extraLabels) start.labels.push_back(extra);
  const std::string stem(e.page.stem);
  const WorkbookResultsFn compute = e.page.compute;
  const WorkbookWriteBackFn writeBack = e.page.writeBack;
  const auto pressable = e.readPressable;
  auto pressed = std::make_shared<PressedState>();
  start.buttons = {
      shell::CustomButton(
          kInputButton, e.inputCaption,
          [app, stem](shell::ShellScreen& screen) {
            // Left open in the visible application, for the user to fill in.
            OpenNumbered(screen, *app, stem, sheet::Visibility::kVisible);
            return true;
          },
          600, 2520, 3000, 600),
      shell::CustomButton(
          kSolveButton, e.solveCaption,
          [app, stem, compute, writeBack, results, pressable, pressed](shell::ShellScreen& screen) {
            if (writeBack) {
              // The results go into the visible workbook, where the user reads them; the
              // workbook stays open and unsaved, and the start screen stays shown.
              auto workbook = OpenNumbered(screen, *app, stem, sheet::Visibility::kVisible);
              if (workbook) Say(screen, QString::fromStdString(writeBack(*workbook)));
              return true;
            }
            // Every solve reports the data just read, also a second one.
            SolveIntoResults(
                screen, *app, stem, NumberOf(screen),
                [&](sheet::Workbook& workbook) {
                  if (!pressable) return compute(workbook);
                  pressed->report = pressable(workbook);
                  pressed->presses.clear();
                  return pressed->report(pressed->presses);
                },
                results);
            return true;
          },
          4200, 2520, 4200, 600),
      shell::ExitButton(kExitButton, 12000, 2520, 1800, 600),
  };
  start.build = [app](shell::ShellScreen& screen) {
    PrepareOnceDrawn(screen, app);
    platform::Form::SetBackBgr(&screen, kLightGreen);
    QLineEdit* number = screen.addTextBox(kNumberBox, QStringLiteral("0"), 3840, 1800, 1200, 480);
    platform::Form::SetBackBgr(number, kYellow);
    QFont font = number->font();
    font.setPointSizeF(12);
    font.setBold(true);
    number->setFont(font);
    screen.addTextBox(kPlaceBox, QStringLiteral("D:"), 8700, 1800, 1800, 480);
  };
  program.addScreen(kStartScreen, start);
  if (writeBack) return;  // no results screen: the results stand in the worksheet

  shell::ResultsScreenSpec screen;
  screen.caption = e.caption;
  screen.fontName = e.resultsFont;
  screen.points = e.resultsPoints;
  screen.canvasTop = e.resultsCanvasTop;
  screen.canvasHeight = e.resultsCanvasHeight;
  // "返回" to the start screen, or the plain exit under the edition's caption.
  const auto [left, top, width, height] = e.resultsButtonPlace;
  shell::ButtonSpec button = shell::ExitButton(e.resultsButtonName, left, top, width, height);
  if (e.resultsReturns) {
    button = shell::ChangeButton(e.resultsButtonName, e.resultsButtonCaption, kStartScreen, left,
                                 top, width, height);
  }
  button.caption = e.resultsButtonCaption;
  screen.buttons = {button};
  for (const ResultsPressButton& b : e.resultsPresses) {
    const int press = b.press;
    screen.buttons.push_back(shell::CustomButton(
        b.name, b.caption,
        [pressed, press](shell::ShellScreen& s) {
          if (!pressed->report) return true;
          pressed->presses.push_back(press);
          static_cast<shell::ResultsScreen&>(s).showReport(pressed->report(pressed->presses));
          return true;
        },
        b.left, b.top, b.width, b.height));
  }
  const long long back = e.resultsBackBgr;
  const std::optional<platform::TextStyle> buttonStyle = e.resultsButtonStyle;
  screen.build = [back, buttonStyle](shell::ShellScreen& s) {
    platform::Form::SetBackBgr(&s, static_cast<uint32_t>(back));
    if (!buttonStyle) return;
    for (QPushButton* b : s.findChildren<QPushButton*>()) {
      b->setFont(platform::FontFor(buttonStyle->font, buttonStyle->points, buttonStyle->bold));
    }
  };
  program.addResultsScreen(results, screen);
}

}  // namespace spreadsheet::ui
