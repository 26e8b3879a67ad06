// EQSOLVE's two screens that need no data file: the quadratic equation (Form5) and the
// golden-section demonstration (Form2). They read their boxes and show what their results
// pages (eqsolve_demo_results) give for them; nothing is computed here. A refused box is said
// beside it, and what the last good press showed stays.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "forecast/eqsolve/eqsolve_screens.h"
#include "forecast/eqsolve_demo_results.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/report_canvas.h"
#include "platform/twips.h"

namespace forecast::eqsolve_ui {
namespace {

using shell::Label;

constexpr long long kRedText = platform::kReadableRedBgr;
constexpr long long kBlueBgr = 0xFF0000;
constexpr uint32_t kGoldenBgr = 0xC0FFFF;

std::string Text(shell::ShellScreen& screen, const QString& name) {
  const auto* box = screen.findChild<QLineEdit*>(name);
  return box ? box->text().toStdString() : std::string();
}

platform::ReportView* Drawing(shell::ShellScreen& screen) {
  return screen.findChild<platform::ReportView*>(kGoldenDrawing);
}

// What the demonstration shows after a press: the drawing, the four boxes and the note; or a
// refused interval box, beside it, with the last good demonstration left as it stands.
void ShowGolden(shell::ShellScreen& screen, const GoldenSession& session) {
  core::ResultsOutput output = GoldenOutput(session);
  if (platform::ReportView* view = Drawing(screen); view && !output.refusal) {
    view->setReport(std::move(output.screen));
  }
  screen.showCalculation(output);
}

// A drop button stays enabled: pressed when it cannot act (before "开始", after a refused
// "开始", after the last row the screen has room for), it says why, where a greyed button
// would leave the student guessing: an interval "开始" refuses beside its box, else in the red
// note under the buttons.
std::function<bool(shell::ShellScreen&)> Drop(std::shared_ptr<GoldenSession> session,
                                              GoldenDrop drop) {
  return [session, drop](shell::ShellScreen& screen) {
    PressGoldenDrop(*session, drop, Text(screen, kStartBox), Text(screen, kEndBox));
    ShowGolden(screen, *session);
    return true;
  };
}

}  // namespace

shell::ScreenSpec QuadraticScreen() {
  shell::ScreenSpec spec;
  spec.caption = QStringLiteral("Form5");
  const platform::TextStyle text = {"宋体", 12};
  const platform::TextStyle figure = {"Times New Roman", 16, true};
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("解一元二次方程"), 1800, 240, 10170, 720,
            {"黑体", 24, true, 0x800000}),
      Label(QStringLiteral("Label2"), QStringLiteral("AX² + BX + C = 0"), 1800, 1320, 10170, 600,
            figure),
      Label(QStringLiteral("Label3"), QStringLiteral("X1,2 = (-B ± √(B² - 4AC)) / 2A"), 1800, 2280,
            10170, 600, figure),
      Label(QStringLiteral("Label4"), QString(), 1800, 4440, 10170, 120,
            {"宋体", 9, false, -1, kBlueBgr}),
      Label(QStringLiteral("Label5"), QStringLiteral("输入数据："), 1800, 5040, 1800, 360, text),
      Label(QStringLiteral("Label6"), QStringLiteral("A="), 3720, 5040, 480, 360, text),
      Label(QStringLiteral("Label7"), QStringLiteral("B="), 6240, 5040, 480, 360, text),
      Label(QStringLiteral("Label8"), QStringLiteral("C="), 8880, 5040, 480, 360, text),
      Label(QStringLiteral("Label9"), QStringLiteral("计算结果："), 1800, 5880, 1800, 360, text),
      Label(QStringLiteral("Label10"), QStringLiteral("X1="), 3600, 5880, 600, 360, text),
      Label(QStringLiteral("Label11"), QStringLiteral("X2="), 7560, 5880, 600, 360, text),
      Label(kQuadraticNote, QString(), 1800, 6720, 11400, 720, {"宋体", 12, false, kRedText}),
      Label(QStringLiteral("Label12"), QStringLiteral("中间结果："), 1800, 8160, 1800, 360, text),
      Label(QStringLiteral("Label13"), QStringLiteral("B² - 4AC ="), 3480, 8160, 1440, 360, text),
      Label(QStringLiteral("Label14"), QStringLiteral("√(B² - 4AC) ="), 7440, 8280, 1680, 360,
            text),
  };
  spec.buttons = {
      shell::CustomButton(
          kComputeButton, QStringLiteral("计算"),
          [](shell::ShellScreen& screen) {
            // Every box and the note are rewritten, so nothing of an earlier press stays; a
            // refused coefficient is said beside its box and leaves the last roots shown.
            screen.showCalculation(
                QuadraticOutput({Text(screen, kABox), Text(screen, kBBox), Text(screen, kCBox)}));
            return true;
          },
          12120, 4920, 1800, 600),
      // "返回" ends the program at once.
      shell::ExitButton(kQuadraticBackButton, 12120, 5880, 1800, 600),
  };
  spec.buttons[1].caption = QStringLiteral("返回");
  spec.limitBoxes = {{kQuadraticABox, kABox}, {kQuadraticBBox, kBBox}, {kQuadraticCBox, kCBox}};
  spec.build = [](shell::ShellScreen& screen) {
    screen.addTextBox(kABox, QString(), 4200, 5040, 1800, 360);
    screen.addTextBox(kBBox, QString(), 6720, 5040, 1800, 360);
    screen.addTextBox(kCBox, QString(), 9360, 5040, 1800, 360);
    // The roots and the intermediate results are shown, not typed.
    screen.addTextBox(kX1Box, QString(), 4200, 5880, 3120, 360)->setReadOnly(true);
    screen.addTextBox(kX2Box, QString(), 8160, 5880, 3120, 360)->setReadOnly(true);
    screen.addTextBox(kDBox, QString(), 4920, 8160, 2400, 360)->setReadOnly(true);
    screen.addTextBox(kRootBox, QString(), 9120, 8280, 2400, 360)->setReadOnly(true);
  };
  return spec;
}

shell::ScreenSpec GoldenScreen() {
  auto session = std::make_shared<GoldenSession>();
  shell::ScreenSpec spec;
  spec.caption = QStringLiteral("Form2");
  const platform::TextStyle text = {"宋体", 10.5};
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral(" 《优选法》演示程序"), 0, 0, 6000, 540,
            {"楷体_GB2312", 21.75, true, 0x0000FF, 0xFFFFC0}),
      Label(QStringLiteral("Label2"), QStringLiteral("输入: 区间起点     区间终点"), 0, 600, 3000,
            240, text),
      Label(QStringLiteral("Label3"), QStringLiteral("做区间试验时可以不考虑右下方的试验函数值."),
            3240, 720, 2880, 600, text),
      Label(kGoldenNote, QString(), 3240, 1440, 9000, 300, {"宋体", 10.5, false, kRedText}),
      Label(QStringLiteral("Label4"), QStringLiteral("例：寻找函数Y=X(4-X)  在[0,3]中的最大值."),
            11160, 6360, 3960, 600, text),
      Label(QStringLiteral("Label5"), QStringLiteral("函数在两个试点的取值:"), 11520, 6960, 3600,
            300, text),
      Label(QStringLiteral("Label6"), QStringLiteral(" 自变量值:"), 12000, 7680, 2400, 300, text),
  };
  spec.buttons = {
      shell::CustomButton(
          kStartButton, QStringLiteral("开始"),
          [session](shell::ShellScreen& screen) {
            PressGoldenStart(*session, Text(screen, kStartBox), Text(screen, kEndBox));
            ShowGolden(screen, *session);
            return true;
          },
          6240, 120, 1560, 480),
      shell::ChangeButton(kGoldenBackButton, QStringLiteral("返回"), kMainScreen, 7920, 120, 1560,
                          480),
      shell::CustomButton(kDropLeftButton, QStringLiteral("去掉左端点"),
                          Drop(session, GoldenDrop::kLeft), 6240, 720, 1560, 480),
      shell::CustomButton(kDropRightButton, QStringLiteral("去掉右端点"),
                          Drop(session, GoldenDrop::kRight), 7920, 720, 1560, 480),
  };
  spec.limitBoxes = {{kGoldenStartBox, kStartBox}, {kGoldenEndBox, kEndBox}};
  spec.build = [](shell::ShellScreen& screen) {
    platform::Form::SetBackBgr(&screen, kGoldenBgr);
    // The rows are drawn on a canvas under the controls, as on the screen itself.
    auto* view = new platform::ReportView(&screen);
    view->setObjectName(kGoldenDrawing);
    view->setGeometry(platform::TwipsRect(0, 0, shell::kScreenWidth, shell::kScreenHeight));
    view->canvas()->setBaseFont(platform::FontFor("宋体", kGoldenPoints));
    view->lower();
    screen.addTextBox(kStartBox, QStringLiteral("0"), 600, 840, 1095, 300);
    screen.addTextBox(kEndBox, QStringLiteral("3"), 1920, 840, 1095, 300);
    // The trial points and the function's values there are shown, not typed.
    screen.addTextBox(kF1Box, QString(), 11160, 7320, 1335, 300)->setReadOnly(true);
    screen.addTextBox(kF2Box, QString(), 12600, 7320, 1335, 300)->setReadOnly(true);
    screen.addTextBox(kT1Box, QString(), 11160, 8040, 1335, 300)->setReadOnly(true);
    screen.addTextBox(kT2Box, QString(), 12600, 8040, 1335, 300)->setReadOnly(true);
  };
  return spec;
}

}  // namespace forecast::eqsolve_ui
