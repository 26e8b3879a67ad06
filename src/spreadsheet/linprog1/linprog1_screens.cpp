/*
 * Builds LINPROG1's three screens as specs and registers them with the shell program: the main
 * screen with hints, choice boxes and pictures, the workbook screen with two solve buttons, and
 * the results screen. All three specs share one WorkbookApp. On the workbook screen a shared flag
 * ties an event filter to the back button, so the chosen workbook opens visibly only on the first
 * showing after the main screen. Each solve press reads the workbook named by the current choice
 * and sends its report to the results screen.
 */
#include "spreadsheet/linprog1/linprog1_screens.h"

#include <QEvent>

#include "platform/colors.h"
#include "platform/drawn_picture.h"
#include "spreadsheet/edition_screens/edition_screens.h"
#include "spreadsheet/linprog1/linprog1_pictures.h"
#include "spreadsheet/linprog1_edition.h"

namespace spreadsheet::linprog1_ui {

namespace {

constexpr double kMainWidth = 20280;
constexpr double kWorkbookWidth = 19080;
// The hints span x 600 to 11400. The first chart starts at 11520 and the second at 15900, 120 past
// the first's right edge, so the second ends at 20160, inside the main width.
constexpr double kHintWidth = 10800;  // the hints and the model at the left, the charts beside
constexpr long long kRed = 0x000000FF;
constexpr long long kBlue = 0x00FF0000;
constexpr long long kDarkRed = 0x000000C0;

// The main screen's pictures: the model under the hints, the two flow charts side by side at
// the right, below the buttons.
void AddMainPictures(shell::ShellScreen& screen) {
  // The model sits at y 8160, under the last hint (7080 + 960); its bottom at 10920 is level with
  // the charts' (4320 + 6600).
  platform::AddPicture(&screen, kModelPicture, 600, 8160, kHintWidth, 2760,
                       &LinearProgrammeModelPicture);
  platform::AddPicture(&screen, kSolveChartPicture, 11520, 4320, 4260, 6600,
                       platform::FlowChartDrawing(&SolvePressChart));
  platform::AddPicture(&screen, kPivotChartPicture, 15900, 4320, 4260, 6600,
                       platform::FlowChartDrawing(&PivotChart));
}

shell::MainScreenSpec MainScreen(std::shared_ptr<sheet::WorkbookApp> app) {
  using shell::Label;
  shell::MainScreenSpec spec;
  spec.caption = QStringLiteral("入");
  spec.width = kMainWidth;
  spec.modeLeft = 1200;
  spec.modeTop = 1560;
  spec.slotLeft = 6600;
  spec.slotTop = 1560;
  spec.defaultMark = QStringLiteral("（默认）");
  // The file-number box is read only when no slot box is ticked.
  spec.typedNumber = shell::TypedNumberRule::kWhenNoSlotTicked;
  spec.typedBoxName = kFileNumberBox;
  spec.typedLabelName = QStringLiteral("Label5_0");
  spec.typedLabel = QStringLiteral("文件编号");
  spec.typedLeft = 6840;
  spec.typedTop = 4680;
  const platform::TextStyle hint{"楷体_GB2312", 12, true, kDarkRed};
  spec.labels = {
      Label(QStringLiteral("Label2_0"), QStringLiteral("线型规划VB-Excel求解程序"), 0, 120,
            kMainWidth, 960, {"楷体_GB2312", 30, true, kRed}),
      Label(QStringLiteral("Label1"), QStringLiteral("操作提示："), 600, 5160, 3000, 480, hint),
      Label(QStringLiteral("Label2_1"),
            QStringLiteral("一、数据处理方式从三种方式中选择一种（如果不选，默认最后一种）。"), 600,
            5640, kHintWidth, 480, hint),
      Label(QStringLiteral("Label3_1"),
            QStringLiteral("二、磁盘文件序号从五个文件序号中选择一个（如果不选，默认最后一个）。"
                           "也可使用文件编号的文本框。"),
            600, 6120, kHintWidth, 960, hint),
      Label(QStringLiteral("Label2_2"),
            QStringLiteral(
                "三、变量个数的限制：VB程序要求变量个数不超过28个。Excel求解要求变量个数"
                "不超过48个。注意Excel数据输入的数学符号有特殊要求，请查看那里的操作提示。"),
            600, 7080, kHintWidth, 960, hint),
      Label(QStringLiteral("Label7"), QStringLiteral("返回"), 15000, 3720, 1200, 480, hint),
  };
  spec.buttons = {
      shell::ChooseButton(kExcelButton, QStringLiteral("Excel求解"), kWorkbookScreen, 12600, 2040,
                          2400, 600),
      ui::LeaveButton(kMainExitButton, 12600, 3000, 2400, 600, app),
  };
  spec.build = [app](shell::ShellScreen& screen) {
    ui::PrepareOnceDrawn(screen, app);
    ui::LeaveOnClose(screen, app);
    AddMainPictures(screen);
  };
  return spec;
}

// A solve button: the saved workbook read hidden, closed unsaved, the report on Form16.
shell::ButtonSpec SolveButton(const QString& name, const QString& caption, double left,
                              WorkbookResultsFn compute, std::shared_ptr<sheet::WorkbookApp> app) {
  return shell::CustomButton(
      name, caption,
      [app, compute](shell::ShellScreen& screen) {
        // The slot text is read at each press, so a solve uses the choice made on the main screen
        // before the workbook screen was reached.
        ui::SolveIntoResults(screen, *app, kLinprogStem, screen.shell().choice().slotText, compute,
                             kResultsScreen);
        return true;
      },
      left, 1560, 1000, 480);
}

// Opens the chosen workbook visibly each time the workbook screen is shown from the main screen
// (not when it comes back from the results screen): for the user to fill in and save.
class OpenWhenShown : public QObject {
 public:
  // The filter is parented to the screen, so it lives and dies with it.
  OpenWhenShown(shell::ShellScreen& screen, std::shared_ptr<sheet::WorkbookApp> app,
                std::shared_ptr<bool> opened)
      : QObject(&screen), screen_(screen), app_(std::move(app)), opened_(std::move(opened)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only the screen's own Show events count, and only while the flag is false; returning false
    // lets the show proceed as usual.
    if (watched == &screen_ && event->type() == QEvent::Show && !*opened_) {
      *opened_ = true;
      ui::OpenEditionWorkbook(screen_, *app_, kLinprogStem, screen_.shell().choice().slotText,
                              sheet::Visibility::kVisible);
    }
    return false;
  }

 private:
  shell::ShellScreen& screen_;
  std::shared_ptr<sheet::WorkbookApp> app_;
  std::shared_ptr<bool> opened_;
};

shell::ScreenSpec WorkbookScreen(std::shared_ptr<sheet::WorkbookApp> app) {
  using shell::Label;
  shell::ScreenSpec spec;
  spec.caption = kWorkbookScreen;
  spec.width = kWorkbookWidth;
  spec.labels = {
      Label(QStringLiteral("Label1"),
            QStringLiteral("操作顺序：                       打开Excel文件（屏幕下方有图标）-- "
                           "输入或修改数据--- 文件--- 退出--- 求解--- 退出。"),
            15240, 0, 3720, 840, {"宋体", 9, false}),
      Label(QStringLiteral("Label2"),
            QStringLiteral("大M标志：填0表示辅助变量的价值系数取0，非0表示取大M值。"), 16200, 840,
            2760, 720, {"宋体", 9, false, kBlue}),
      Label(ui::kMessageLabel, QString(), 600, 2760, kWorkbookWidth - 1200, 480,
            {"宋体", 10.5, true, platform::kReadableRedBgr}),
  };
  // Whether the workbook of the present choice has been opened since the main screen.
  auto opened = std::make_shared<bool>(false);
  // kAlgorithmTwoButton and kMainExitButton share the name Command2, but they sit on different
  // screens.
  spec.buttons = {
      SolveButton(kAlgorithmOneButton, QStringLiteral("算法1"), 15240, &Linprog1ResultsOne, app),
      ui::LeaveButton(kWorkbookExitButton, 16320, 1560, 1000, 480, app),
      SolveButton(kAlgorithmTwoButton, QStringLiteral("算法2"), 17400, &Linprog1ResultsTwo, app),
      shell::CustomButton(
          kWorkbookBackButton, QStringLiteral("返回"),
          [opened](shell::ShellScreen& screen) {
            *opened = false;  // another choice opens its workbook
            screen.program().change(&screen, kMainScreen);
            return true;
          },
          15240, 2160, 1000, 480),
  };
  // The build captures the same flag as the back button. Back clears it, and the next Show sets it
  // and opens the workbook. Coming back from the results screen leaves it set, so no second copy
  // opens.
  spec.build = [app, opened](shell::ShellScreen& screen) {
    // The big-M flag box is shown as on the form programs; the solves give the slack and
    // surplus columns cost 0 whatever it holds.
    screen.addTextBox(kBigMBox, QStringLiteral("1"), 15360, 840, 735, 375);
    screen.installEventFilter(new OpenWhenShown(screen, app, opened));
    ui::LeaveOnClose(screen, app);
  };
  return spec;
}

shell::ResultsScreenSpec ResultsScreen(std::shared_ptr<sheet::WorkbookApp> app) {
  shell::ResultsScreenSpec spec;
  spec.caption = kWorkbookScreen;
  spec.width = kWorkbookWidth;
  spec.fontName = "宋体";
  spec.points = 10.5;
  spec.canvasTop = 720;
  spec.canvasWidth = kWorkbookWidth;
  spec.canvasHeight = 9900;
  // This returns to the workbook screen, whose Show finds the flag still set and opens nothing.
  spec.buttons = {shell::ChangeButton(kBackButton, QStringLiteral("返回"), kWorkbookScreen, 17400,
                                      120, 1200, 480)};
  spec.build = [app](shell::ShellScreen& screen) { ui::LeaveOnClose(screen, app); };
  return spec;
}

}  // namespace

void AddLinprog1Screens(shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app) {
  program.addMainScreen(kMainScreen, MainScreen(app));
  program.addScreen(kWorkbookScreen, WorkbookScreen(app));
  // app is copied into the first two specs and moved into the last, since nothing uses it
  // afterwards.
  program.addResultsScreen(kResultsScreen, ResultsScreen(std::move(app)));
}

}  // namespace spreadsheet::linprog1_ui
