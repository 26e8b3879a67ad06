#include "decision/ahpeval0/ahpeval0_screens.h"

#include <QLabel>
#include <QMouseEvent>

#include "decision/ahpeval0/example_pictures.h"
#include "decision/ahpeval_results.h"
#include "platform/drawn_picture.h"
#include "platform/table_picture.h"

namespace decision::ahpeval_ui {
namespace {

using shell::Label;

constexpr platform::TextStyle kHint = {"宋体", 9};

// The appendix below the example's texts: its heading, then the matrices three to a row, as
// "显示附表" shows them (twips).
constexpr double kAppendixLeft = 7800, kAppendixTop = 6840, kAppendixWidth = 7000;
constexpr double kAppendixHeadingHeight = 300;
constexpr double kMatrixWidth = 2280, kMatrixHeight = 1350, kMatrixGap = 80;
constexpr int kMatricesInARow = 3;
// The buttons stand below the appendix.
constexpr double kButtonsTop = 10080;

// The appendix's controls: its heading and its matrices.
QStringList AppendixNames() {
  QStringList names{kAppendixLabel};
  for (int k = 1; k <= AppendixMatrixCount(); ++k) names << AppendixMatrixName(k);
  return names;
}

// The controls `names` shown, over whatever lies under them.
void ShowOnTop(QWidget& screen, const QStringList& names) {
  for (const QString& name : names) {
    if (auto* control = screen.findChild<QWidget*>(name)) {
      control->show();
      control->raise();
    }
  }
}

// A click (the left button let go) on the appendix's last matrix shows the appendix and the
// header picture again.
class LastMatrixClick : public QObject {
 public:
  LastMatrixClick(QWidget* matrix, QWidget* screen) : QObject(matrix), screen_(screen) {
    matrix->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      ShowOnTop(*screen_, AppendixNames() << kHeaderPicture);
    }
    return false;
  }

 private:
  QWidget* screen_;
};

// The appendix, hidden until "显示附表": the heading, and each matrix a table picture.
void AddAppendix(shell::ShellScreen& screen) {
  screen
      .addLabel(kAppendixLabel, QStringLiteral("附表：各供应商关于各准则的比较因子（判断矩阵）"),
                kAppendixLeft, kAppendixTop, kAppendixWidth, kAppendixHeadingHeight, kHint)
      ->hide();
  const QSizeF design(kMatrixWidth, kMatrixHeight);
  const int count = AppendixMatrixCount();
  for (int k = 1; k <= count; ++k) {
    const int row = (k - 1) / kMatricesInARow, column = (k - 1) % kMatricesInARow;
    QLabel* matrix = platform::AddPicture(
        &screen, AppendixMatrixName(k), kAppendixLeft + (kMatrixWidth + kMatrixGap) * column,
        kAppendixTop + kAppendixHeadingHeight + (kMatrixHeight + kMatrixGap) * row, kMatrixWidth,
        kMatrixHeight, platform::TablePictureDrawing(AppendixMatrix(k, design)));
    matrix->hide();
    if (k == count) new LastMatrixClick(matrix, &screen);
  }
}

shell::MainScreenSpec MainScreen() {
  shell::MainScreenSpec spec = shell::StandardMainScreen(
      QStringLiteral("层次分析"),
      {Label(QStringLiteral("Label1"), QStringLiteral("层次分析法程序"), 600, 360, 6600, 720,
             {"黑体", 24, true, 0xFF0000}),
       Label(QStringLiteral("Label2"), QStringLiteral("        通用科学计算工具: Marovek"), 600,
             1200, 6600, 360, {"宋体", 10.5}),
       Label(QStringLiteral("Label3"), QStringLiteral("操作提示："), 600, 6600, 6600, 285, kHint),
       Label(QStringLiteral("Label4"),
             QStringLiteral("一、数据处理方式从三种方式中选择一种（如果不选，默认最后一种）。"),
             600, 6900, 6600, 285, kHint),
       Label(QStringLiteral("Label5"),
             QStringLiteral("二、磁盘文件序号从五个文件序号中选择一个（如果不选，默认最后一个）。"),
             600, 7200, 6600, 285, kHint),
       Label(
           QStringLiteral("Label6"),
           QStringLiteral(
               "    如果需要使用更多的数据文件,可选用“文件序号”文本框，填入1-2位数字      或符号即可。"),
           600, 7500, 6600, 570, kHint),
       Label(QStringLiteral("Label7"),
             QStringLiteral("三、本程序包含两种模型，而数据文件名相同，只能用文件编号加以区分。"),
             600, 8100, 6600, 285, kHint),
       Label(QStringLiteral("Label8"), QStringLiteral("层次分析法解题思路举例"), 7800, 360, 7000,
             360, {"宋体", 12, true}),
       Label(QStringLiteral("Label9"),
             QStringLiteral("本软件处理的问题划分三个层次:目标层、准则层和方案层。"), 7800, 840,
             7000, 285, kHint),
       Label(
           QStringLiteral("Label10"),
           QStringLiteral("（一）准则层数据反映各准则项的比例权重，可请专家进行评估。分两种形式："),
           7800, 2700, 7000, 285, kHint),
       Label(QStringLiteral("Label11"),
             QStringLiteral("  1.混合型程序：准则层数据是各准则对目标的单排列的权系数或评分。"),
             7800, 3000, 7000, 285, kHint),
       Label(QStringLiteral("Label12"),
             QStringLiteral("  2.标准型程序：准则层数据是两两比较的判断矩阵数据。也可请专家评估。"),
             7800, 3300, 7000, 285, kHint),
       Label(
           QStringLiteral("Label13"),
           QStringLiteral(
               "（二）方案层数据反映各方案项（供应商）的关于各准则的比重（两两比较的比较因子），可请专家进行"
               "评估。见附表。"),
           7800, 3600, 7000, 570, kHint),
       Label(
           QStringLiteral("Label14"),
           QStringLiteral(
               "（三）利用上述数据，计算出各供应商的综合权重系数，进行比较分析，选取最佳供应商。"),
           7800, 4200, 7000, 570, kHint)},
      kEntryScreen);
  spec.defaultMark = QStringLiteral("（默认）");
  spec.typedNumber = shell::TypedNumberRule::kCodeWins;
  spec.typedBoxName = kFileNumberBox;
  spec.typedLabel = QStringLiteral("文件序号(备用)");
  spec.typedLabelWidth = 1800;
  spec.typedLeft = 600;
  spec.typedTop = 6000;
  // Mode and slot boxes on the left half; the worked example and the appendix on the right.
  spec.modeLeft = 600;
  spec.slotLeft = 4200;
  spec.buttons.push_back(shell::CustomButton(
      kAppendixButton, QStringLiteral("显示附表"),
      [](shell::ShellScreen& screen) {
        for (const QString& name : AppendixNames()) {
          if (auto* control = screen.findChild<QWidget*>(name)) control->show();
        }
        return true;
      },
      12000, 8400, 1800, 720));
  // The buttons below the example, whose pictures and appendix take the right half.
  for (shell::ButtonSpec& button : spec.buttons) button.top = kButtonsTop;
  spec.build = [](shell::ShellScreen& screen) {
    platform::Form::SetBackBgr(&screen, 0xC0E0FF);
    // The example's pictures: the hierarchy under the first line, the criteria matrix and the
    // suppliers' weights under the texts that speak of them.
    platform::AddPicture(&screen, kHeaderPicture, 7800, 1170, 7000, 1440, &HierarchyPicture);
    platform::AddPicture(&screen, kCriteriaPicture, 7800, 4860, 3900, 1860, &CriteriaMatrixPicture);
    platform::AddPicture(&screen, kWeightsPicture, 11820, 4860, 2980, 1860,
                         &CompositeWeightsPicture);
    AddAppendix(screen);
  };
  return spec;
}

shell::ResultsScreenSpec ResultsScreen(const QString& heading, shell::ResultsFunction compute) {
  shell::ResultsScreenSpec spec =
      shell::StandardResultsScreen(heading, std::move(compute), kEntryScreen, "宋体", 14.25);
  // The heading above the report, which starts below it.
  spec.labels.push_back(Label(QStringLiteral("Label1"), heading, 120, 60, 12000, 420,
                              {"宋体", 14.25, true, 0x000080}));
  spec.canvasTop = 480;
  spec.canvasHeight -= 480;
  spec.build = [](shell::ShellScreen& screen) { platform::Form::SetBackBgr(&screen, 0xC0E0FF); };
  return spec;
}

}  // namespace

QString AppendixMatrixName(int k) { return QStringLiteral("Image%1").arg(3 + k); }

void AddAhpevalScreens(shell::ShellProgram& program) {
  program.addMainScreen(kMainScreen, MainScreen());
  program.addEntryScreen(kEntryScreen, AhpEntryScreen());
  program.addResultsScreen(
      kStandardScreen,
      ResultsScreen(QStringLiteral("层次分析法原始数据和计算结果:"), &AhpevalForm4));
  program.addResultsScreen(
      kMixedScreen,
      ResultsScreen(QStringLiteral("层次分析法原始数据和计算结果（准则层系数事先确定）:"),
                    &AhpevalForm16));
}

}  // namespace decision::ahpeval_ui
