// The operating-ratio screen (Form2): figures in the white boxes, ratios in the pink ones.
#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "decision/inveval/inveval_pictures.h"
#include "decision/inveval/inveval_screens.h"
#include "decision/inveval_method.h"
#include "decision/inveval_types.h"
#include "platform/colors.h"
#include "platform/drawn_picture.h"
#include "platform/formula_picture.h"

namespace decision::inveval_ui {
namespace {

using shell::Box;
using shell::Label;

constexpr long long kPinkBgr = 0xFFC0FF;  // red 255, green 192, blue 255
constexpr double kLeft = 600, kPitch = 1140, kBoxWidth = 1080;
constexpr int kFirstResultBox = 43, kLastResultBox = 82;

// "参数计算": the ratios of rows 1..n into their pink boxes; a refused figure is said beside
// its box (which takes the cursor) and on the message line, and the pink boxes keep the ratios
// of the last good press.
bool ComputeIntoBoxes(shell::ShellScreen& screen) {
  auto& entry = static_cast<shell::EntryScreen&>(screen);
  std::vector<std::string> cells = entry.limitCells();
  cells.resize(kInvestBoxes + 1);
  if (!entry.checkLimits(RatioLimits())) {
    // The message line says it in the words of the note beside the box (in data mode 2, with
    // the words that edits are not saved there).
    auto* line = entry.findChild<QLabel*>(kRatioMessage);
    if (line && entry.limitMessage()) line->setText(entry.limitMessage()->text());
    return false;
  }
  entry.showBoxes(RatioOutput(cells).boxes);
  return true;
}

// "存盘退出": saves unless the data were only loaded (and says so then), and ends the program.
bool SaveAndExit(shell::ShellScreen& screen) {
  auto& entry = static_cast<shell::EntryScreen&>(screen);
  if (entry.shell().dataMode() == shell::kModeLoad) {
    entry.program().messages().warn(&entry, kNoSaveInLoadMode);
  } else if (!entry.save()) {
    return false;  // the message said why; everything typed stays
  }
  entry.program().exit();
  return true;
}

}  // namespace

shell::EntryScreenSpec RatioScreen() {
  shell::EntryScreenSpec spec;
  spec.stem = QStringLiteral("JJXY");
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("                经济效益分析程序"), 0, 120,
            9000, 480, {"宋体", 16, true}),
      Label(QStringLiteral("Label2"), QStringLiteral("(运营效益分析)"), 4200, 600, 3000, 360,
            {"宋体", 12}),
      Label(QStringLiteral("Label3"), QStringLiteral("统计年数"), kLeft, 1140, 1100, 330),
      Label(QStringLiteral("Label4"), QStringLiteral("   题目"), 3000, 1140, 900, 330),
      Label(QStringLiteral("Label5"),
            QStringLiteral("白色文本框用于输入数据;     粉色文本框用于保存计算结果。"), kLeft, 1620,
            8400, 330),
      Label(QStringLiteral("Label6"), QStringLiteral("计算公式摘录"), 10200, 1140, 3000, 360,
            {"宋体", 12, true}),
      // Two lines: a refusal in data mode 2 adds that edits are not saved there.
      Label(kRatioMessage, QString(), kLeft, 7950, 9000, 660,
            {"宋体", 10.5, false, platform::kReadableRedBgr}),
  };
  const char* const inputHeads[8] = {"  年度",   "净利润",   "业务收入",   "负债总额",
                                     "资产总额", "股东权益", "平均资产额", "   B"};
  const char* const resultHeads[8] = {"  年度",       "权益\n净利率", "权益\n乘数",
                                      "资产\n负债率", "资产\n净利率", "业务\n净利率",
                                      "资产\n周转率", "   C"};
  for (int c = 0; c < 8; ++c) {
    spec.labels.push_back(Label(QStringLiteral("LabelIn%1").arg(c + 1),
                                QString::fromUtf8(inputHeads[c]), kLeft + kPitch * c, 2040,
                                kBoxWidth, 330));
    spec.labels.push_back(Label(QStringLiteral("LabelOut%1").arg(c + 1),
                                QString::fromUtf8(resultHeads[c]), kLeft + kPitch * c, 4740,
                                kBoxWidth, 600));
  }
  spec.boxes.push_back(Box(kRatioCountBox, 1800, 1080, 900, 360, QStringLiteral(" ")));
  spec.boxes.push_back(Box(2, 3900, 1080, 5400, 360, QStringLiteral(" ")));
  for (int i = 1; i <= kRatioMaxRows; ++i) {
    for (int c = 0; c < 8; ++c) {
      const int b = RatioRowBox(i) + c;
      spec.boxes.push_back(
          Box(b, kLeft + kPitch * c, 2400 + 420 * (i - 1), kBoxWidth, 360, QStringLiteral(" ")));
      spec.boxes.push_back(Box(b + kRatioResultOffset, kLeft + kPitch * c, 5400 + 420 * (i - 1),
                               kBoxWidth, 360, QStringLiteral(" "), kPinkBgr));
    }
  }
  // Small black boxes at the lower edge: 83..100 are saved and loaded, 101 and 0 are not.
  for (int k = 83; k <= 101; ++k) {
    spec.boxes.push_back(shell::CarrierBox(k, 240 + 560.0 * (k - 83), 10560, 520, 300));
  }
  spec.boxes.push_back(shell::CarrierBox(0, 240 + 560.0 * 19, 10560, 520, 300));
  // Results of an earlier run are not shown on loading; stored boxes 83..100 keep their texts.
  spec.clearRanges = {{1, kInvestBoxes}};
  for (int k = kFirstResultBox; k <= kLastResultBox; ++k) spec.blankBoxes.push_back(k);
  spec.afterLoad = [](shell::EntryScreen& entry, const core::Record&) {
    for (int k = kFirstResultBox; k <= kLastResultBox; ++k)
      entry.setBoxText(k, QStringLiteral("  "));
  };
  spec.header = {shell::HeaderField{QStringLiteral("Text2_78"), false}, shell::HeaderField{},
                 shell::HeaderField{}, shell::HeaderField{}, shell::HeaderField{}};
  spec.beforeSave = [](shell::EntryScreen&, core::Record& header) {
    for (size_t f = 1; f < header.size(); ++f) header[f] = " ";
  };
  spec.lastRecord = kInvestLastRecord;
  spec.title = {QStringLiteral("Text2_2"), QStringLiteral("题目")};
  // "计算公式摘录": equity, then each ratio as a fraction with its line, one a row; below
  // them, how the six ratios join.
  spec.build = [](shell::ShellScreen& screen) {
    // A refusal on the message line goes, as the note beside the box does, once a box is edited.
    auto& entry = static_cast<shell::EntryScreen&>(screen);
    std::vector<QLineEdit*> boxes;
    for (const auto& [k, box] : entry.limitControls()) boxes.push_back(box);
    shell::ClearMessageOnEdit(entry.findChild<QLabel*>(kRatioMessage), boxes);
    platform::AddFormulaPicture(&screen, kRatioFormulas, 10200, 1560, 4800, 7 * 720.0,
                                RatioFormulas());
    platform::AddPicture(&screen, kRatioChain, 10200, 6720, 4800, 2160, &RatioChainPicture);
  };
  spec.buttons = {
      shell::CustomButton(kComputeButton, QStringLiteral("参数计算"), &ComputeIntoBoxes, 600, 9000),
      shell::CustomButton(kSaveExitButton, QStringLiteral("存盘退出"), &SaveAndExit, 3000, 9000),
      shell::ChangeButton(kRatioExamplesButton, QStringLiteral("查看例题"), kExamplesScreen, 5400,
                          9000)};
  return spec;
}

}  // namespace decision::inveval_ui
