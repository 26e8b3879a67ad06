#include "spreadsheet/edition_screens/edition_screens.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "platform/colors.h"
#include "platform/first_paint.h"
#include "platform/fonts.h"
#include "spreadsheet/workbook/description_workbook.h"
#include "spreadsheet/workbook/lock_file.h"
#include "spreadsheet/workbook/workbook_name.h"
#ifdef ORC_HAVE_CALC
#include "spreadsheet/workbook/calc_workbook_app.h"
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

LeaveQuestion& Question() {
  static LeaveQuestion question;
  return question;
}

LeaveAnswer AskInABox(QWidget& parent, const std::vector<std::string>& workbooks) {
  QString list;
  for (const std::string& w : workbooks) list += QStringLiteral("\n  ") + QString::fromStdString(w);
  QMessageBox box(QMessageBox::Question, parent.windowTitle(),
                  QStringLiteral("以下EXCEL工作表有未保存的修改：") + list +
                      QStringLiteral("\n\n退出前保存这些修改吗？"),
                  QMessageBox::NoButton, &parent);
  QPushButton* save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QStringLiteral("不保存"), QMessageBox::DestructiveRole);
  QPushButton* stay = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(stay);
  box.exec();
  if (box.clickedButton() == save) return LeaveAnswer::kSave;
  if (box.clickedButton() == discard) return LeaveAnswer::kDiscard;
  return LeaveAnswer::kStay;
}

// Closing a screen's window leaves as "退出" does; a close while the program ends passes.
class LeaveOnCloseFilter : public QObject {
 public:
  LeaveOnCloseFilter(shell::ShellScreen& screen, std::shared_ptr<sheet::WorkbookApp> app)
      : QObject(&screen), screen_(screen), app_(std::move(app)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &screen_ || event->type() != QEvent::Close || screen_.program().isEnding()) {
      return false;
    }
    event->ignore();
    Leave(screen_, *app_);
    return true;
  }

 private:
  shell::ShellScreen& screen_;
  std::shared_ptr<sheet::WorkbookApp> app_;
};

// The workbook number typed into the start screen's box.
std::string NumberOf(shell::ShellScreen& screen) {
  return screen.findChild<QLineEdit*>(kNumberBox)->text().toStdString();
}

// The workbook named by the number box opened visibly, for the user to fill in and save (where
// the user can save it), and left open in the application; a red line on failure.
void OpenForInput(shell::ShellScreen& screen, sheet::WorkbookApp& app, std::string_view stem) {
  OpenEditionWorkbook(screen, app, stem, NumberOf(screen), sheet::Visibility::kVisible);
}

}  // namespace

void Tell(shell::ShellScreen& screen, const QString& message) {
  Say(screen, message);
  if (message.isEmpty()) return;
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) screen.raise();
  screen.activateWindow();
}

EditionWorkbook OpenEditionWorkbook(shell::ShellScreen& screen, sheet::WorkbookApp& app,
                                    std::string_view stem, const std::string& number,
                                    sheet::Visibility visibility) {
  EditionWorkbook result;
  Say(screen, {});
  if (const auto fault = sheet::WorkbookNumberFault(number)) {
    Tell(screen, QString::fromStdString(*fault));
    return result;
  }
  const sheet::WorkbookFolders folders =
      sheet::ChooseWorkbookFolders(screen.shell().folder().toStdString(),
                                   UserWorkbookFolder(screen.shell().name()).toStdString());
  if (visibility == sheet::Visibility::kVisible) {
    const sheet::EditableWorkbook editable =
        sheet::WorkbookForEditing(folders, std::string(stem), number);
    if (!editable.fault.empty()) {
      Tell(screen, QString::fromStdString(editable.fault));
      return result;
    }
    result.path = editable.path;
  } else {
    result.path = sheet::FindWorkbook(folders, std::string(stem), number);
  }
  sheet::OpenedWorkbook opened = app.open(result.path, visibility);
  if (!opened.workbook) {
    Tell(screen, QString::fromStdString(opened.message));
    return result;
  }
  Say(screen, QString::fromStdString(opened.note));
  result.workbook = std::move(opened.workbook);
  result.unsavedEdits = opened.unsavedEdits;
  result.readOnly = opened.readOnly;
  result.lockUnusable = opened.lockUnusable;
  result.lockText = std::move(opened.lockText);
  return result;
}

// The workbook as stored, for a solve; none, with the red line, while the application shows it
// with edits the user has not saved (the solve would silently read the file without them).
std::unique_ptr<sheet::Workbook> OpenStored(shell::ShellScreen& screen, sheet::WorkbookApp& app,
                                            std::string_view stem, const std::string& number) {
  EditionWorkbook stored =
      OpenEditionWorkbook(screen, app, stem, number, sheet::Visibility::kHidden);
  if (stored.workbook && stored.unsavedEdits) {
    stored.workbook->close();
    Tell(screen, QString::fromStdString(sheet::SaveFirstMessage(stored.path)));
    return nullptr;
  }
  return std::move(stored.workbook);
}

void SolveIntoResults(shell::ShellScreen& screen, sheet::WorkbookApp& app, std::string_view stem,
                      const std::string& number,
                      const std::function<core::ResultsOutput(sheet::Workbook&)>& compute,
                      const QString& results) {
  auto workbook = OpenStored(screen, app, stem, number);
  if (!workbook) return;
  core::ResultsOutput output = compute(*workbook);
  workbook->close();  // only read: never saved
  screen.hideForm();
  screen.shell().resultsScreen(results)->showReport(std::move(output));
}

void WriteBackPress(shell::ShellScreen& screen, sheet::WorkbookApp& app, std::string_view stem,
                    const std::string& number, WorkbookWriteBackFn writeBack,
                    WorkbookWriteBackFn refusal) {
  // The data as stored are checked before the spreadsheet comes forward: a refusal stands on
  // the start screen, in front.
  auto stored = OpenStored(screen, app, stem, number);
  if (!stored) return;
  const std::string refused = refusal ? refusal(*stored) : "";
  stored->close();
  if (!refused.empty()) {
    Tell(screen, QString::fromStdString(refused));
    return;
  }
  // The results go into the workbook the application shows, where the user reads them; it
  // stays open and unsaved, and the start screen stays shown.
  EditionWorkbook shown =
      OpenEditionWorkbook(screen, app, stem, number, sheet::Visibility::kVisible);
  if (!shown.workbook) return;
  if (shown.readOnly) {
    // Results written there could never be saved, and the window would drop them once the user
    // edits it: nothing is written, and the read-only window goes (the next open, once the lock
    // has gone, gives the workbook for editing).
    shown.workbook->close();
    Tell(screen,
         QString::fromStdString(
             shown.lockUnusable ? sheet::UnusableLockWriteBackMessage(shown.path)
                                : sheet::ForeignLockWriteBackMessage(shown.path, shown.lockText)));
    return;
  }
  const WriteBackRun run = RunWriteBack(writeBack, *shown.workbook);
  ShowWrittenCells(run, *shown.workbook);
  Say(screen, QString::fromStdString(run.message));
}

void SetLeaveQuestion(LeaveQuestion question) { Question() = std::move(question); }

bool Leave(shell::ShellScreen& screen, sheet::WorkbookApp& app) {
  const std::vector<std::string> unsaved = app.unsavedWorkbooks();
  if (!unsaved.empty()) {
    const LeaveAnswer answer =
        Question() ? Question()(screen, unsaved) : AskInABox(screen, unsaved);
    if (answer == LeaveAnswer::kStay) return false;
    if (answer == LeaveAnswer::kSave) {
      const std::string failed = app.saveOpenWorkbooks();
      if (!failed.empty()) {
        // Nothing is lost: the program and the workbooks stay.
        if (screen.findChild<QLabel*>(kMessageLabel)) {
          Tell(screen, QString::fromStdString(failed));
        } else {
          screen.shell().messages().warn(&screen, QString::fromStdString(failed));
        }
        return false;
      }
    }
  }
  app.closeOpenWorkbooks();
  screen.program().exit();
  return true;
}

shell::ButtonSpec LeaveButton(const QString& name, double left, double top, double width,
                              double height, std::shared_ptr<sheet::WorkbookApp> app) {
  return shell::CustomButton(
      name, QStringLiteral("退出"),
      [app](shell::ShellScreen& screen) {
        Leave(screen, *app);
        return true;
      },
      left, top, width, height);
}

void LeaveOnClose(shell::ShellScreen& screen, std::shared_ptr<sheet::WorkbookApp> app) {
  screen.installEventFilter(new LeaveOnCloseFilter(screen, std::move(app)));
}

QString UserWorkbookFolder(const QString& program) {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
         QStringLiteral("/orcourse/") + program;
}

EditionScreens EditionFor(const std::vector<WorkbookResultsPage>& pages) {
  EditionScreens e;
  if (!pages.empty())
    e.page = pages.front();  // an edition's first page is its results screen's load
  return e;
}

std::shared_ptr<sheet::WorkbookApp> ProgramWorkbookApp() {
#ifdef ORC_HAVE_CALC
  // Our own soffice on the suite's own profile, never the user's, in Chinese, working in the
  // folder of the user's workbooks (its Open and Save As start there).
  const QString profile = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                          QStringLiteral("/orcourse/calc-profile");
  sheet::CalcOptions options;
  options.profileFolder = profile.toStdString();
  options.workFolder = sheet::ChooseWorkbookFolders(
                           QCoreApplication::applicationDirPath().toStdString(),
                           UserWorkbookFolder(QCoreApplication::applicationName()).toStdString())
                           .user;
  return std::make_shared<sheet::CalcWorkbookApp>(options);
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
      // Two lines of room: a message that names a workbook in the student's own folder and what
      // its lock says takes both.
      Label(kMessageLabel, QString(), 600, 3300, kWidth - 1200, 600,
            {"宋体", 10.5, true, platform::kReadableRedBgr}),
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
  const WorkbookWriteBackFn refusal = e.page.refusal;
  const auto pressable = e.readPressable;
  auto pressed = std::make_shared<PressedState>();
  start.buttons = {
      shell::CustomButton(
          kInputButton, e.inputCaption,
          [app, stem](shell::ShellScreen& screen) {
            // Left open in the visible application, for the user to fill in.
            OpenForInput(screen, *app, stem);
            return true;
          },
          600, 2520, 3000, 600),
      shell::CustomButton(
          kSolveButton, e.solveCaption,
          [app, stem, compute, writeBack, refusal, results, pressable,
           pressed](shell::ShellScreen& screen) {
            if (writeBack) {
              WriteBackPress(screen, *app, stem, NumberOf(screen), writeBack, refusal);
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
      LeaveButton(kExitButton, 12000, 2520, 1800, 600, app),
  };
  start.build = [app, addToStart = e.addToStart](shell::ShellScreen& screen) {
    PrepareOnceDrawn(screen, app);
    LeaveOnClose(screen, app);
    platform::Form::SetBackBgr(&screen, kLightGreen);
    QLineEdit* number = screen.addTextBox(kNumberBox, QStringLiteral("0"), 3840, 1800, 1200, 480);
    platform::Form::SetBackBgr(number, kYellow);
    QFont font = number->font();
    font.setPointSizeF(12);
    font.setBold(true);
    number->setFont(font);
    QLineEdit* place = screen.addTextBox(kPlaceBox, QStringLiteral("D:"), 8700, 1800, 1800, 480);
    // The keyboard follows the hints: the number first (Enter there opens the numbered workbook,
    // as "数据输入" does), then the place box and the buttons as they stand.
    auto* input = screen.findChild<QPushButton*>(kInputButton);
    screen.pressOnReturn(number, input);
    QWidget* order[] = {number, place, input, screen.findChild<QPushButton*>(kSolveButton),
                        screen.findChild<QPushButton*>(kExitButton)};
    for (size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    number->setFocus();
    if (addToStart) addToStart(screen);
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
  shell::ButtonSpec button = LeaveButton(e.resultsButtonName, left, top, width, height, app);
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
  screen.build = [back, buttonStyle, app](shell::ShellScreen& s) {
    LeaveOnClose(s, app);
    platform::Form::SetBackBgr(&s, static_cast<uint32_t>(back));
    if (!buttonStyle) return;
    for (QPushButton* b : s.findChildren<QPushButton*>()) {
      b->setFont(platform::FontFor(buttonStyle->font, buttonStyle->points, buttonStyle->bold));
    }
  };
  program.addResultsScreen(results, screen);
}

}  // namespace spreadsheet::ui
