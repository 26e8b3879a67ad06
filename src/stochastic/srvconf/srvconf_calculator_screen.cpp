// SRVCONF's queue parameter calculator (Form5): "计算1" fills Text4..Text10 with the M/M/1
// figures of Text1..Text3, "计算2" fills Text15..Text21 with the M/M/c figures of
// Text11..Text14. A refused input is said beside its box, and the figures of the half's last
// good press stay.
#include <QLineEdit>

#include "stochastic/srvconf/srvconf_screens.h"
#include "stochastic/srvconf_results.h"

namespace stochastic::srvconf_ui {
namespace {

using shell::Label;

constexpr double kRowHeight = 420;
constexpr double kTop = 1680;

// The typed boxes as the calculator's page reads them: Text<k> as box k.
std::vector<std::string> Boxes(shell::ShellScreen& s) {
  std::vector<std::string> cells(kCalculatorLastBox + 1);
  for (const int k : kCalculatorInputBoxes) {
    cells[static_cast<size_t>(k)] =
        s.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(k))->text().toStdString();
  }
  return cells;
}

void AddHalf(shell::ScreenSpec& spec, double left, int firstBox,
             const std::vector<const char*>& labels) {
  for (size_t i = 0; i < labels.size(); ++i) {
    spec.labels.push_back(Label(QStringLiteral("LabelText%1").arg(firstBox + static_cast<int>(i)),
                                QString::fromUtf8(labels[i]), left,
                                kTop + kRowHeight * static_cast<double>(i), 3600, 300));
  }
}

}  // namespace

shell::ScreenSpec CalculatorScreen() {
  shell::ScreenSpec spec;
  spec.caption = QStringLiteral("排队参数计算");
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("                      排队参数计算(不存盘)"),
            0, 120, 12000, 480, {"宋体", 16, true, 0xFF}),
      Label(QStringLiteral("Label2"), QStringLiteral("单通道参数计算"), 240, 720, 3600, 360,
            {"宋体", 12, true}),
      Label(QStringLiteral("Label3"), QStringLiteral("多通道参数计算"), 7800, 720, 3600, 360,
            {"宋体", 12, true}),
      Label(QStringLiteral("Label4"), QStringLiteral("输入数据:"), 240, 1200, 1500, 300),
      Label(QStringLiteral("Label5"), QStringLiteral("输入数据:"), 7800, 1200, 1500, 300),
      Label(QStringLiteral("Label6"), QStringLiteral("计算结果:"), 240, kTop + 3 * kRowHeight - 60,
            1500, 300),
      Label(QStringLiteral("Label7"), QStringLiteral("计算结果:"), 7800, kTop + 4 * kRowHeight - 60,
            1500, 300),
  };
  // Left: λ, μ, N, then ρ, P0, PN, L, Lq, W, Wq; the results one row lower, under their head.
  AddHalf(spec, 240, 1, {"单位时间到达顾客数λ=", "单位时间服务的顾客数μ=", "假定系统中的顾客数N="});
  AddHalf(spec, 7800, 11,
          {"单位时间到达顾客数λ=", "单位时间服务的顾客数μ=", "通道数M=", "假定系统中的顾客数N="});
  const std::vector<const char*> leftResults = {
      "服务强度因数ρ＝λ/μ=",        "系统中无顾客的概率P0=", "系统中有N个顾客的概率PN=",
      "等待及被服务的期望顾客数L=", "平均期望等待顾客数Lq=", "在系统中平均消耗时间W=",
      "服务前平均期望等待时间Wq="};
  const std::vector<const char*> rightResults = {
      "服务强度因数ρ＝", "系统中无顾客的概率P0=",  "系统中有N个顾客的概率PN=", "平均顾客数L=",
      "平均排队长度Lq=", "在系统中平均消耗时间W=", "服务前平均等待时间Wq="};
  for (size_t i = 0; i < 7; ++i) {
    spec.labels.push_back(Label(QStringLiteral("LabelText%1").arg(4 + i),
                                QString::fromUtf8(leftResults[i]), 240,
                                kTop + kRowHeight * (4 + static_cast<double>(i)), 3600, 300));
    spec.labels.push_back(Label(QStringLiteral("LabelText%1").arg(15 + i),
                                QString::fromUtf8(rightResults[i]), 7800,
                                kTop + kRowHeight * (5 + static_cast<double>(i)), 3600, 300));
  }
  spec.buttons = {
      shell::CustomButton(
          kSingleCompute, QStringLiteral("计算1"),
          [](shell::ShellScreen& s) {
            s.showCalculation(SingleChannelOutput(Boxes(s)));
            return true;
          },
          1200, 9600, 1800, 600),
      shell::CustomButton(
          kMultiCompute, QStringLiteral("计算2"),
          [](shell::ShellScreen& s) {
            s.showCalculation(MultiChannelOutput(Boxes(s)));
            return true;
          },
          8760, 9600, 1800, 600),
      shell::ExitButton(QStringLiteral("Command2"), 12600, 9600, 1800, 600),
  };
  for (const int k : kCalculatorInputBoxes) {
    spec.limitBoxes.emplace_back(k, QStringLiteral("Text%1").arg(k));
  }
  spec.build = [](shell::ShellScreen& s) {
    for (int k = 1; k <= 3; ++k)
      s.addTextBox(QStringLiteral("Text%1").arg(k), QString(), 4080, kTop + kRowHeight * (k - 1),
                   1800, 300);
    for (int k = 4; k <= 10; ++k) {
      s.addTextBox(QStringLiteral("Text%1").arg(k), QString(), 4080, kTop + kRowHeight * k, 1800,
                   300)
          ->setReadOnly(true);
    }
    for (int k = 11; k <= 14; ++k) {
      s.addTextBox(QStringLiteral("Text%1").arg(k), QString(), 11640, kTop + kRowHeight * (k - 11),
                   1800, 300);
    }
    for (int k = 15; k <= 21; ++k) {
      s.addTextBox(QStringLiteral("Text%1").arg(k), QString(), 11640, kTop + kRowHeight * (k - 10),
                   1800, 300)
          ->setReadOnly(true);
    }
    // Tab goes down each half's inputs to its own "计算", then on to the other half; the
    // results, read-only, are no Tab stops.
    const auto named = [&s](const QString& name) { return s.findChild<QWidget*>(name); };
    QStringList order;
    for (int k = 1; k <= 3; ++k) order << QStringLiteral("Text%1").arg(k);
    order << kSingleCompute;
    for (int k = 11; k <= 14; ++k) order << QStringLiteral("Text%1").arg(k);
    order << kMultiCompute << QStringLiteral("Command2");
    for (qsizetype i = 1; i < order.size(); ++i)
      QWidget::setTabOrder(named(order[i - 1]), named(order[i]));
  };
  return spec;
}

}  // namespace stochastic::srvconf_ui
