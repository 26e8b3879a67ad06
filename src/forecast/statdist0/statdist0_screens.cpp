/*
 * Builds STATDIST0's four screen specs and adds them to the shell program. One shared ClassPresses
 * list links the two screens that compute. The entry screen's save button empties it. Each
 * accepted press of "划分区间" on the results screen appends its settings and recomputes. StatResults
 * then reads the file again and shows the latest press's table and bars under the summary.
 */
#include "forecast/statdist0/statdist0_screens.h"

#include <QLineEdit>
#include <memory>
#include <optional>
#include <vector>

#include "forecast/statdist_method.h"
#include "forecast/statdist_report.h"
#include "forecast/statdist_results.h"
#include "forecast/statdist_types.h"

namespace forecast::statdist0_ui {
namespace {

using shell::Box;
using shell::Label;

constexpr uint32_t kWhiteBgr = 0xFFFFFF;
constexpr long long kRedText = 0x0000C0;
constexpr double kResultsWidth = 14655;
constexpr double kColumnLeft = 12720;
// Twelve rows of ten boxes give values 1..120, which is kStatMaxValues.
constexpr int kValueRows = 12;  // 120 values: every box shown is stored

// The class settings of every accepted press of "划分区间" since the results screen was last
// shown from "存盘计算"; a refused press is said beside its box and leaves the report as it was.
struct ClassPresses {
  // Kept in press order; StatResults draws only back(), so a recompute with an empty list shows
  // the summary alone.
  std::vector<ClassSettings> settings;
};

shell::MainScreenSpec MainScreen() {
  shell::MainScreenSpec spec = shell::StandardMainScreen(
      QStringLiteral("概率分布统计"),
      {Label(QStringLiteral("Label1"), QStringLiteral("           科学计算软件"), 2400, 480, 9000,
             420, {"楷体_GB2312", 12, true}),
       Label(QStringLiteral("Label2"), QStringLiteral("概率分布统计程序"), 3600, 1080, 8400, 900,
             {"黑体", 26, true, 0xFF0000}),
       Label(QStringLiteral("Label3"), QStringLiteral("(对数据进行简单统计分析)"), 4800, 1920, 6000,
             360, {"宋体", 12})},
      kEntryScreen);
  spec.modeLeft = 3600;
  spec.slotLeft = 7680;
  // The chained assignment puts the mode and slot boxes on one row at y 2340.
  spec.modeTop = spec.slotTop = 2340;
  spec.buttons[0].left = 3840;
  spec.buttons[0].top = 5160;
  spec.buttons[0].width = 1800;
  spec.buttons[1].left = 6120;
  spec.buttons[1].top = 5160;
  spec.buttons[1].width = 1800;
  spec.buttons.push_back(
      shell::ChangeButton(kHelpButton, QStringLiteral("提示"), kHelpScreen, 8280, 5160, 1800, 720));
  return spec;
}

shell::EntryScreenSpec EntryScreen() {
  shell::EntryScreenSpec spec;
  spec.caption = QStringLiteral("Form3");
  spec.stem = QStringLiteral("statdist");
  spec.lastRecord = kStatLastRecord;
  // Record 1 holds five texts of two blanks, never read.
  spec.beforeSave = [](shell::EntryScreen&, core::Record& header) { header.fill("  "); };
  // One range over boxes 1..125 also clears the carrier boxes 2..5.
  spec.clearRanges = {{1, kStatCells}};
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral(" 概率分布统计程序数据录入修改"), 2400, 120,
            9600, 540, {"宋体", 18, true, 0xFF}),
      Label(QStringLiteral("Label2"), QStringLiteral("数据个数"), 600, 780, 1200, 300),
      Label(QStringLiteral("Label3"), QStringLiteral("  统计数据"), 600, 1920, 2400, 300,
            {"宋体", 10.5, true, kRedText}),
  };
  spec.boxes.push_back(Box(kStatSizeBox, 600, 1080, 975, 300, QStringLiteral(" ")));
  // Boxes 2..5 travel with the file but carry nothing; they stand black at the screen's foot.
  for (int k = 2; k <= 5; ++k) {
    // Carrier box k sits 600 twips after the one before it, so box 2 is at x 600 and box 5 at x
    // 2400.
    spec.boxes.push_back(shell::CarrierBox(k, 600 + 600.0 * (k - 2), 10800, 495, 150));
  }
  for (int j = 1; j <= kValueRows * 10; ++j) {
    // Value j goes in column (j-1) % 10 and row (j-1) / 10. For example, j = 13 is box 18, at x
    // 600 + 960·2 = 2520 and y 2280 + 360·1 = 2640.
    spec.boxes.push_back(Box(StatValueBox(j), 600 + 960.0 * ((j - 1) % 10),
                             2280 + 360.0 * ((j - 1) / 10), 975, 300, QStringLiteral(" ")));
  }
  // Nothing is typed into them: Enter after the sample size goes on to the first value.
  spec.build = [](shell::ShellScreen& screen) {
    for (int k = 2; k <= 5; ++k) {
      // The cast holds because this build hook belongs to the entry screen spec.
      QLineEdit* box = static_cast<shell::EntryScreen&>(screen).box(k);
      box->setReadOnly(true);
      box->setFocusPolicy(Qt::NoFocus);
    }
  };
  shell::ButtonSpec save =
      shell::SolveButton(QStringLiteral("Command1"), QStringLiteral("存盘计算"), kResultsScreen,
                         11160, 960, 1335, 600);
  spec.buttons = {save, shell::ExitButton(QStringLiteral("Command2"), 12600, 960, 1335, 600)};
  return spec;
}

// The compute lambda shares `presses` rather than copying it, so each compute sees the presses as
// they stand at that moment.
shell::ResultsScreenSpec ResultsScreen(std::shared_ptr<ClassPresses> presses) {
  shell::ResultsScreenSpec spec = shell::StandardResultsScreen(
      QStringLiteral("Form4"),
      [presses](const core::SlotFile& file) { return StatResults(file, presses->settings); });
  // The classes are typed here, beside the sample the file holds.
  spec.typedBoxes = {kClassFirstRightBox, kClassLastLeftBox, kClassWidthBox};
  // Each class limit number (126..128) is paired with its widget name, so a fault from
  // CheckClassLimits can be placed beside the right box.
  spec.limitBoxes = {{kClassFirstRightBox, kFirstRightBox},
                     {kClassLastLeftBox, kLastLeftBox},
                     {kClassWidthBox, kWidthBox}};
  spec.width = kResultsWidth;
  // The canvas ends 120 twips before the class column at x 12720, so bars and text stay clear of
  // the boxes.
  spec.canvasWidth = kColumnLeft - 120;
  spec.canvasHeight = shell::kScreenHeight;
  spec.labels = {
      Label(QStringLiteral("Label1"),
            QStringLiteral("根据递升序列选取适当的值,填入下框内，再点击\"划分区间\"按钮。"),
            kColumnLeft, 120, 1800, 1440, {"宋体", 9, false, kRedText}),
      Label(QStringLiteral("Label2"), QStringLiteral("首段右值"), kColumnLeft, 1680, 1800, 300),
      Label(QStringLiteral("Label3"), QStringLiteral("末段左值"), kColumnLeft, 2640, 1800, 300),
      Label(QStringLiteral("Label4"), QStringLiteral("间隔值"), kColumnLeft, 3600, 1800, 300),
  };
  spec.buttons = {
      shell::CustomButton(
          kClassButton, QStringLiteral("划分区间"),
          [presses](shell::ShellScreen& screen) {
            const auto text = [&screen](const QString& name) {
              const auto* box = screen.findChild<QLineEdit*>(name);
              // A missing widget gives an empty text, which the limit check then judges like a
              // blank box.
              return box ? box->text().toStdString() : std::string();
            };
            const ClassSettings settings{text(kFirstRightBox), text(kLastLeftBox), text(kWidthBox)};
            // The check comes before push_back, so a refused press leaves the list, and the chart
            // shown, as they were.
            if (const std::optional<core::BoxFault> fault = CheckClassLimits(settings)) {
              screen.refuse(core::RefusalOf(*fault));
              return false;
            }
            screen.clearRefusal();
            // The append must come before showAndCompute, because the compute reads
            // presses->settings.back().
            presses->settings.push_back(settings);
            static_cast<shell::ResultsScreen&>(screen).showAndCompute();
            return true;
          },
          kColumnLeft, 4680, 1800, 600),
      shell::ExitButton(QStringLiteral("Command2"), kColumnLeft, 5520, 1800, 600),
  };
  spec.build = [](shell::ShellScreen& screen) {
    platform::Form::SetBackBgr(&screen, kWhiteBgr);
    // These starting texts match ClassSettings' defaults of 10, 110 and 10, which the
    // Form4_classes page also uses.
    screen.addTextBox(kFirstRightBox, QStringLiteral("10"), kColumnLeft, 2040, 1800, 300);
    screen.addTextBox(kLastLeftBox, QStringLiteral("110"), kColumnLeft, 3000, 1800, 300);
    screen.addTextBox(kWidthBox, QStringLiteral("10"), kColumnLeft, 3960, 1800, 300);
  };
  return spec;
}

}  // namespace

void AddStatdistScreens(shell::ShellProgram& program) {
  // Created once per program and shared by the save button and the results screen for the
  // program's whole life.
  auto presses = std::make_shared<ClassPresses>();
  program.addMainScreen(kMainScreen, MainScreen());
  program.addScreen(kHelpScreen, shell::HintScreen(QStringLiteral("Form2"), QStringLiteral("提示:"),
                                                   {}, kMainScreen));
  shell::EntryScreenSpec entry = EntryScreen();
  // A box beyond its limit is refused beside it before anything is saved; a new computation
  // starts without classes.
  entry.buttons[0].limits = StatLimits();
  entry.buttons[0].custom = [presses](shell::ShellScreen&) {
    presses->settings.clear();
    return true;
  };
  program.addEntryScreen(kEntryScreen, std::move(entry));
  program.addResultsScreen(kResultsScreen, ResultsScreen(presses));
}

}  // namespace forecast::statdist0_ui
