/*
 * Builds INVEVAL's screen specifications in twips and registers them with the shell program: the
 * main screen, the two entry screens, the results screen and the examples screen. The build
 * lambdas add pictures or extra boxes once the screen exists, drawing through the functions of
 * inveval_pictures. The main screen's two choice buttons share ChooseAnew, so an entry screen
 * loaded on an earlier visit loads again from the file chosen now. The results screen reuses the
 * standard layout with InvestResults and adds five read-only boxes on the right.
 */
#include "decision/inveval/inveval_screens.h"

#include "decision/inveval/inveval_pictures.h"
#include "decision/inveval_method.h"
#include "decision/inveval_report.h"
#include "decision/inveval_results.h"
#include "decision/inveval_types.h"
#include "platform/drawn_picture.h"

namespace decision::inveval_ui {
namespace {

using shell::Box;
using shell::Label;

// A main-screen OK that takes the data mode and slot chosen now: the entry screen, when it
// was shown before, opens the newly chosen file and loads its boxes again.
shell::ButtonSpec ChooseAnew(const QString& name, const QString& caption, const QString& target,
                             double left) {
  // Starts as a standard choice button, then replaces its action with the custom one below.
  shell::ButtonSpec button = shell::ChooseButton(name, caption, target, left, 8400, 2400, 720);
  button.action = shell::ButtonSpec::Action::kCustom;
  button.custom = [target, caption](shell::ShellScreen& screen) {
    shell::EntryScreen* entry = screen.shell().entryScreen(target);
    // Whether the entry screen was already loaded is read before choosing, so only a screen loaded
    // by an earlier visit is reloaded.
    const bool shownBefore = entry && entry->isLoaded();
    // This button is only placed on the main screen, which is what makes the cast hold.
    const bool chosen = static_cast<shell::MainScreen&>(screen).choose(target, caption);
    // A refused choice reloads nothing and is passed back unchanged.
    if (chosen && shownBefore) entry->reload();
    return chosen;
  };
  return button;
}

shell::MainScreenSpec MainScreen() {
  shell::MainScreenSpec spec;
  spec.caption = QStringLiteral("对策分析");
  spec.modeLeft = 600;
  spec.slotLeft = 4200;
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("效益分析程序"), 1200, 1200, 6000, 840,
            {"黑体", 26, true, 0xFF0000}),
      Label(QStringLiteral("Label2"), QStringLiteral("       经济效益分析程序"), 8400, 600, 6000,
            420, {"宋体", 14, true}),
      Label(QStringLiteral("Label3"), QStringLiteral("(运营效益分析)"), 10200, 1080, 3000, 360,
            {"宋体", 12}),
      Label(QStringLiteral("Label4"), QStringLiteral("   项目投资经济效益分析程序"), 8400, 3360,
            6000, 420, {"宋体", 14, true}),
      Label(QStringLiteral("Label5"), QStringLiteral("(内含报酬率、净现值、回收期的计算）"), 8700,
            3840, 5400, 360, {"宋体", 12}),
      Label(QStringLiteral("Label6"),
            QStringLiteral("这里是关于企业财务分析的两个程序，经济效益分析程序计算资产、\n"
                           "营业、负债和所有者权益报酬率等指标，这些指标都是需要公布和\n"
                           "上报的指标。项目投资经济效益分析程序进行报酬率、净现值和回\n"
                           "收期等指标的计算，为项目投资提供决策资料。"),
            8400, 6300, 6600, 1500, {"宋体", 10.5}),
  };
  // Under each program's heading, a picture of its subject.
  spec.build = [](shell::ShellScreen& screen) {
    // Each picture is given its drawing function rather than a fixed pixmap.
    platform::AddPicture(&screen, kRatioProgramPicture, 8400, 1500, 6600, 1740,
                         &RatioProgramPicture);
    platform::AddPicture(&screen, kInvestProgramPicture, 8400, 4260, 6600, 1800,
                         &InvestProgramPicture);
  };
  spec.buttons = {ChooseAnew(kInvestButton, QStringLiteral("投资效益分析"), kInvestScreen, 600),
                  ChooseAnew(kRatioButton, QStringLiteral("经营效益分析"), kRatioScreen, 3300),
                  shell::ExitButton(kMainExitButton, 6000, 8400, 1800, 720)};
  return spec;
}

shell::EntryScreenSpec InvestScreen() {
  shell::EntryScreenSpec spec;
  spec.stem = QStringLiteral("LSE");
  // A pitch of 1140 leaves 60 twips between boxes that are 1080 wide.
  constexpr double kGridLeft = 1680, kPitch = 1140, kBoxWidth = 1080;
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("   项目投资经济效益分析程序"), 3600, 120,
            7200, 480, {"宋体", 16, true}),
      Label(QStringLiteral("Label2"), QStringLiteral("(内含报酬率、净现值、回收期的计算）"), 4800,
            600, 5400, 360, {"宋体", 12}),
      Label(QStringLiteral("Label3"), QStringLiteral("项目运行\n时间（年）"), 240, 1140, 1200, 600),
      Label(QStringLiteral("Label4"), QStringLiteral("项目投资\n总额"), 3600, 1140, 1200, 600),
      Label(QStringLiteral("Label5"), QStringLiteral("项目名称"), 7200, 1260, 1200, 330),
      Label(QStringLiteral("Label6"), QStringLiteral("各年净现\n金流入量"), 240, 2160, 1200, 600),
      Label(QStringLiteral("Label7"), QStringLiteral("各年净现\n金流出量"), 240, 4200, 1200, 600),
      Label(QStringLiteral("Label8"), QStringLiteral("贴现率初值"), 240, 7860, 1300, 330),
      Label(QStringLiteral("Label9"), QStringLiteral("误差范围"), 3600, 7860, 1200, 330),
      Label(QStringLiteral("Label10"),
            QStringLiteral("参考数据:贴现率初值取 0.05,  净现值误差范围取投资额的0.1% 。"), 240,
            8400, 7440, 330),
  };
  spec.build = [](shell::ShellScreen& screen) {
    platform::AddPicture(&screen, kRateSearchChart, 7800, 6840, 7200, 4080,
                         platform::FlowChartDrawing(&RateSearchChart));
  };
  spec.boxes.push_back(Box(kInvestYearsBox, 1500, 1200, 900, 360, QStringLiteral(" ")));
  spec.boxes.push_back(Box(kInvestAmountBox, 4800, 1200, 1500, 360, QStringLiteral(" ")));
  spec.boxes.push_back(Box(kInvestNameBox, 8400, 1200, 4200, 360, QStringLiteral(" ")));
  // Inflows of years 1..40 (boxes 3..42) and outflows (43..82): four lines of ten each.
  for (int t = 1; t <= kInvestMaxYears; ++t) {
    const int line = (t - 1) / 10, column = (t - 1) % 10;
    const double left = kGridLeft + kPitch * column;
    spec.boxes.push_back(
        Box(InflowBox(t), left, 1980 + 420 * line, kBoxWidth, 360, QStringLiteral(" ")));
    spec.boxes.push_back(
        Box(OutflowBox(t), left, 4020 + 420 * line, kBoxWidth, 360, QStringLiteral(" ")));
  }
  // Boxes 83..97: below the outflows, saved and loaded with the rest.
  for (int k = 83; k <= 97; ++k) {
    // Box 83 takes column 0 at top 5880, and box 97 takes column 4 of the second line at top 6300.
    const int i = k - 83;
    spec.boxes.push_back(Box(k, kGridLeft + kPitch * (i % 10), 5880 + 420 * (i / 10), kBoxWidth,
                             360, QStringLiteral(" ")));
  }
  // The default rate and tolerance texts match the reference figures given in Label10.
  spec.boxes.push_back(Box(kInvestRateBox, 1560, 7800, 1200, 360, QStringLiteral(" 0.05")));
  spec.boxes.push_back(Box(kInvestToleranceBox, 4800, 7800, 1200, 360, QStringLiteral(" 0.001")));
  spec.boxes.push_back(Box(0, 6120, 7800, 700, 360, QStringLiteral(" ")));
  spec.boxes.push_back(Box(101, 6900, 7800, 700, 360, QStringLiteral(" ")));
  spec.clearRanges = {{1, kInvestBoxes}};
  // The header's first field comes from the box named Text2_78, and the other four fields are left
  // as defaults.
  spec.header = {shell::HeaderField{QStringLiteral("Text2_78"), false}, shell::HeaderField{},
                 shell::HeaderField{}, shell::HeaderField{}, shell::HeaderField{}};
  spec.beforeSave = [](shell::EntryScreen&, core::Record& header) {
    // Every field after the first is saved as a single blank.
    for (size_t f = 1; f < header.size(); ++f) header[f] = " ";
  };
  spec.lastRecord = kInvestLastRecord;
  spec.title = {QStringLiteral("Text2_%1").arg(kInvestNameBox), QStringLiteral("项目名称")};
  spec.buttons = {
      shell::SolveButton(kSolveButton, QStringLiteral("存盘计算"), kResultsScreen, 600, 9600),
      shell::ExitButton(kInvestExitButton, 3000, 9600),
      shell::ChangeButton(kInvestExamplesButton, QStringLiteral("查看例题"), kExamplesScreen, 5400,
                          9600)};
  // Index 1 is the exit button made above, and only its caption changes.
  spec.buttons[1].caption = QStringLiteral("退 出");
  // The limits are attached to the solve button at index 0.
  spec.buttons[0].limits = InvestLimits();
  return spec;
}

shell::ResultsScreenSpec ResultsScreen() {
  shell::ResultsScreenSpec spec =
      shell::StandardResultsScreen(QStringLiteral("Form4"), &InvestResults);
  // The report canvas stops at 11400, short of the boxes that start at 11700.
  spec.canvasWidth = 11400;
  spec.buttons = {
      shell::ChangeButton(kResultsBackButton, QStringLiteral("退出"), kMainScreen, 12600, 9900),
      shell::ChangeButton(kResultsReturnButton, QStringLiteral("返回"), kInvestScreen, 10200,
                          9900)};
  // The five boxes on the right, each under its label; the rate of return in red.
  spec.build = [](shell::ShellScreen& screen) {
    const struct {
      const char* name;
      const char* label;
    } boxes[] = {{kRateBoxName, "贴现率初值"},
                 {kNpvBoxName, "净现值NPV"},
                 {kIrrBoxName, "内部收益率IRR"},
                 {kPaybackBoxName, "静态投资回收期"},
                 {kArrBoxName, "平均报酬率ARR"}};
    // Each label sits at top with its box 360 below, and the next label comes 1200 further down.
    // The fifth label starts at 5280, so its box ends at 6060.
    double top = 480;
    int n = 1;
    for (const auto& b : boxes) {
      screen.addLabel(QStringLiteral("LabelBox%1").arg(n++), QString::fromUtf8(b.label), 11700, top,
                      3300, 330, {"宋体", 10.5});
      QLineEdit* box =
          screen.addTextBox(QString::fromUtf8(b.name), QString(), 11700, top + 360, 3300, 420);
      box->setReadOnly(true);
      // The boxes are matched by name, so only the IRR box changes colour.
      if (QString::fromUtf8(b.name) == QLatin1String(kIrrBoxName))
        platform::Form::SetForeBgr(box, 0xFF);
      top += 1200;
    }
  };
  return spec;
}

}  // namespace

// Each screen is registered under its form name, and the examples screen is added as a plain
// screen without entry or results behaviour.
void AddInvevalScreens(shell::ShellProgram& program) {
  program.addMainScreen(kMainScreen, MainScreen());
  program.addEntryScreen(kRatioScreen, RatioScreen());
  program.addEntryScreen(kInvestScreen, InvestScreen());
  program.addResultsScreen(kResultsScreen, ResultsScreen());
  program.addScreen(kExamplesScreen, ExamplesScreen());
}

}  // namespace decision::inveval_ui
