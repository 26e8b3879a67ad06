// The deterministic branch of STOCKAN: the entry screen Form5 (general model into boxes
// 26..30), Form6 (models 2 and 3) and Form7 (model 1). The model screens compute from the
// boxes of Form5 as they stood when its button was pressed, in every data mode. A refusal
// always leaves a way to the box it names: Form5's buttons to the model screens refuse beside
// the box what none of that screen's models can take, before saving; a model that refuses
// its data on Form6 or Form7 says so there, and "返回" takes the student to the box.
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <optional>

#include "platform/typing_boxes.h"
#include "stochastic/stockan/stockan_formulas.h"
#include "stochastic/stockan/stockan_screens.h"
#include "stochastic/stockan_method.h"
#include "stochastic/stockan_report.h"
#include "stochastic/stockan_results.h"
#include "stochastic/stockan_types.h"

namespace stochastic::stockan_ui {
namespace {

using shell::Box;
using shell::Label;

// Form5's boxes 1..25, handed to the model screens by "模型1" and "模型2、模型3", and the
// refusal of the last "计算" on a model screen that still stands there.
struct ModelWork {
  struct Refusal {
    OrderModel model;
    int box = 0;  // of Form5
    std::string text;
  };
  std::vector<std::string> cells = std::vector<std::string>(kModelCells + 1);
  std::optional<Refusal> refusal;
};

constexpr double kRowHeight = 480;
// The figures of a model: one formula a row beside its output box, a root over a fraction high.
constexpr double kFigurePitch = 720;
constexpr double kBoxHeight = 300;

double FigureBoxTop(double top, int row) {
  return top + kFigurePitch * row + (kFigurePitch - kBoxHeight) / 2;
}

// The formulas of `model` as one picture of `width` twips, a row for each output box.
void AddFormulas(shell::ShellScreen& screen, const QString& name, OrderModel model, double left,
                 double top, double width) {
  std::vector<platform::Formula> rows = OrderModelFormulas(model);
  const double height = kFigurePitch * static_cast<double>(rows.size());
  platform::AddFormulaPicture(&screen, name, left, top, width, height, std::move(rows));
}

QLineEdit* TextBox(shell::ShellScreen& screen, int k) {
  return screen.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(k));
}

// The data display "R=", "P=", "C1=", "C2=", "C3=", "T1=" with boxes 1..6, and the model's
// output boxes set back to their defaults: new data, no stale figures.
void ShowData(shell::ShellScreen& screen, const ModelWork& work, int firstDisplay,
              std::initializer_list<std::pair<int, const char*>> outputs) {
  const char* names[] = {"R=", "P=", "C1=", "C2=", "C3=", "T1="};
  for (int i = 0; i < 6; ++i) {
    if (QLineEdit* box = TextBox(screen, firstDisplay + i)) {
      box->setText(QString::fromUtf8(names[i]) + QString::fromStdString(work.cells[1 + i]));
    }
  }
  for (const auto& [k, text] : outputs) {
    if (QLineEdit* box = TextBox(screen, k)) box->setText(QString::fromUtf8(text));
  }
  for (const char* refusal : {kRefusalLabel, kModel2RefusalLabel, kModel3RefusalLabel}) {
    if (auto* label = screen.findChild<QLabel*>(QString::fromUtf8(refusal))) label->clear();
  }
}

// A refusal that names box `box` of the entry screen: the cursor goes there, its text selected,
// so the student types the mended figure over it.
void TakeCursorTo(shell::EntryScreen& entry, int box) {
  if (QLineEdit* named = entry.box(box)) platform::PutCursorIn(named);
}

// A model screen's "计算": the model's figures from the handed-over boxes into its own boxes;
// a refusal stands until this model computes.
std::function<bool(shell::ShellScreen&)> ComputeModel(std::shared_ptr<ModelWork> work,
                                                      OrderModel model, const char* refusal) {
  return [work, model, refusal](shell::ShellScreen& s) {
    const BoxOutcome o = SolveOrderModel(model, work->cells);
    ShowCalculation(s, OrderModelBoxes(model, o), refusal);
    if (o.error) {
      work->refusal = ModelWork::Refusal{model, o.box, *o.error};
    } else if (work->refusal && work->refusal->model == model) {
      work->refusal.reset();
    }
    return true;
  };
}

// A model screen's "返回": Form5 again; a refusal standing on the model screen is said under
// Form5's boxes with its model's name, and the cursor is in the box it names.
shell::ButtonSpec BackButton(const QString& name, std::shared_ptr<ModelWork> work, double left,
                             double top) {
  return shell::CustomButton(
      name, QStringLiteral("返回"),
      [work](shell::ShellScreen& s) {
        shell::EntryScreen* entry = s.shell().entryScreen(kModelEntry);
        s.program().change(&s, kModelEntry);
        if (entry && work->refusal) {
          entry->showBoxes(
              {{kRefusalLabel, ModelRefusalText(work->refusal->model, work->refusal->text)}});
          TakeCursorTo(*entry, work->refusal->box);
        }
        return true;
      },
      left, top, 1800, 600);
}

// Form5's button to a model screen: checks what every model there needs (`limits`) beside the
// boxes, saves Form5 (unless data mode 2), hands its boxes over and shows `target`.
bool SaveAndHandOver(shell::ShellScreen& screen, ModelWork& work,
                     const std::vector<core::BoxLimit>& limits, const QString& target) {
  auto& entry = static_cast<shell::EntryScreen&>(screen);
  if (!entry.checkLimits(limits) || !entry.save()) return false;
  for (int k = 1; k <= kModelCells; ++k) work.cells[static_cast<size_t>(k)] = entry.boxText(k);
  work.refusal.reset();
  screen.program().change(&screen, target);
  return true;
}

// Form5: the general model's formulas and boxes on the right, the buttons below both.
constexpr double kGeneralTop = 3480;
constexpr double kModelButtonsTop = 7440;

shell::EntryScreenSpec ModelEntry(std::shared_ptr<ModelWork> work) {
  shell::EntryScreenSpec spec;
  spec.caption = QStringLiteral("确定型库存分析模型");
  spec.stem = QStringLiteral("STOCKANX");
  spec.lastRecord = kModelLastRecord;
  spec.title = {QStringLiteral("Text2_%1").arg(kModelTitleBox), QStringLiteral("标题")};
  spec.beforeSave = [](shell::EntryScreen&, core::Record& header) { header.fill(" "); };
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("确定型库存分析模型数据录入修改"), 2400, 120,
            9000, 480, {"宋体", 18, true, 0xFF}),
      Label(QStringLiteral("Label2"), QStringLiteral("输入参数:"), 240, 840, 1500, 300,
            {"宋体", 10.5, true}),
      Label(QStringLiteral("Label3"), QStringLiteral("(白色框)"), 1800, 840, 1500, 300),
      Label(QStringLiteral("Label20"), QStringLiteral("确定型模型"), 7200, 840, 3000, 300,
            {"宋体", 10.5, true}),
      Label(QStringLiteral("Label21"), QStringLiteral("模型1：不允许缺货，可瞬时补充。"), 7200,
            1200, 4800, 300),
      Label(QStringLiteral("Label22"), QStringLiteral("模型2：允许缺货，可瞬时补充。"), 7200, 1560,
            4800, 300),
      Label(QStringLiteral("Label23"), QStringLiteral("模型3：不允许缺货，有限补充。"), 7200, 1920,
            4800, 300),
      Label(QStringLiteral("Label24"), QStringLiteral("其它"), 7200, 2280, 4800, 300),
      Label(QStringLiteral("Label25"), QStringLiteral("一般模型(允许缺货，有限补充):"), 7200, 3000,
            6000, 300, {"宋体", 10.5, true}),
      Label(QStringLiteral("Label11"), QStringLiteral("标题:"), 240, 1200 + 5 * kRowHeight, 1200,
            300),
      // Under the boxes whose figures it refuses: the general model's refusal, or a model
      // screen's brought back by its "返回".
      RefusalLabel(kRefusalLabel, 240, 1200 + 6 * kRowHeight, 6120),
  };
  const char* inputs[] = {"需求速度R(物品单位/天)", "供应能力P(物品单位/天)",
                          "存储费C1(元/物品单位.天)", "缺货费C2(元/物品单位.天)",
                          "订货费C3(元/批)"};
  const char* letters[] = {"R=", "P=", "C1=", "C2=", "C3="};
  for (int i = 0; i < 5; ++i) {
    const double top = 1200 + kRowHeight * i;
    spec.labels.push_back(Label(QStringLiteral("Label%1").arg(4 + i), QString::fromUtf8(inputs[i]),
                                240, top, 3600, 300));
    spec.labels.push_back(Label(QStringLiteral("LabelLetter%1").arg(i + 1),
                                QString::fromUtf8(letters[i]), 3960, top, 600, 300));
    spec.boxes.push_back(Box(1 + i, 4560, top, 1800, 300, QStringLiteral(" ")));
  }
  spec.boxes.push_back(
      Box(kModelTitleBox, 1440, 1200 + 5 * kRowHeight, 4920, 300, QStringLiteral(" ")));
  // The general model's figures, each beside its formula (the picture, added by `build`).
  for (int i = 0; i < 5; ++i) {
    spec.boxes.push_back(
        Box(26 + i, 12120, FigureBoxTop(kGeneralTop, i), 2880, kBoxHeight, QStringLiteral(" ")));
  }
  spec.build = [](shell::ShellScreen& s) {
    AddFormulas(s, kGeneralFormulas, OrderModel::kGeneral, 7200, kGeneralTop, 4800);
    // The general model's figures are computed, not typed.
    for (int k = 26; k <= 30; ++k) static_cast<shell::EntryScreen&>(s).box(k)->setReadOnly(true);
    // The general model's refusal stands only until R, P, C1, C2 or C3 is corrected.
    ClearRefusalOnEdit(s, kRefusalLabel, 5);
  };
  // Boxes 6..10 and 12..25 carry no figure of the models; they travel with the file.
  int slot = 0;
  for (int k = 6; k <= kModelCells; ++k) {
    if (k == kModelTitleBox) continue;
    spec.boxes.push_back(shell::CarrierBox(k, 240 + 600.0 * slot++, 10320, 495, 300));
  }
  spec.buttons = {
      shell::CustomButton(
          kModel1Button, QStringLiteral("模型1"),
          [work](shell::ShellScreen& s) {
            if (!SaveAndHandOver(s, *work, SharedModelLimits({OrderModel::kModel1}), kModel1)) {
              return false;
            }
            ShowData(*s.shell().screen(kModel1), *work, 6,
                     {{1, ""}, {2, ""}, {3, ""}, {4, "   0"}, {5, ""}});
            return true;
          },
          240, kModelButtonsTop, 2400, 600),
      shell::CustomButton(
          kModels23Button, QStringLiteral("模型2、模型3"),
          [work](shell::ShellScreen& s) {
            const std::vector<core::BoxLimit> limits =
                SharedModelLimits({OrderModel::kModel2, OrderModel::kModel3});
            if (!SaveAndHandOver(s, *work, limits, kModels23)) return false;
            ShowData(*s.shell().screen(kModels23), *work, 1,
                     {{7, ""},
                      {8, ""},
                      {9, ""},
                      {10, ""},
                      {11, ""},
                      {12, ""},
                      {13, ""},
                      {14, ""},
                      {15, ""}});
            return true;
          },
          2880, kModelButtonsTop, 2400, 600),
      shell::CustomButton(
          kGeneralButton, QStringLiteral("数据存盘本页计算"),
          [](shell::ShellScreen& s) {
            auto& e = static_cast<shell::EntryScreen&>(s);
            if (!e.save()) return false;
            std::vector<std::string> cells(6);
            for (int k = 1; k <= 5; ++k) cells[static_cast<size_t>(k)] = e.boxText(k);
            const BoxOutcome o = SolveOrderModel(OrderModel::kGeneral, cells);
            ShowCalculation(e, OrderModelBoxes(OrderModel::kGeneral, o), kRefusalLabel);
            if (o.error) TakeCursorTo(e, o.box);
            return true;
          },
          7200, kModelButtonsTop, 3000, 600),
      shell::ExitButton(QStringLiteral("Command2"), 10440, kModelButtonsTop, 1800, 600),
  };
  return spec;
}

// The read-only displays and output boxes of a model screen.
void AddBoxes(shell::ShellScreen& screen, int firstDisplay, int firstOutput, int outputs,
              double outputTop, double outputLeft) {
  for (int i = 0; i < 6; ++i) {
    QLineEdit* box = screen.addTextBox(QStringLiteral("Text%1").arg(firstDisplay + i), QString(),
                                       240 + 2040.0 * i, 1200, 1920, 300);
    box->setReadOnly(true);
  }
  for (int i = 0; i < outputs; ++i) {
    screen
        .addTextBox(QStringLiteral("Text%1").arg(firstOutput + i), QString(), outputLeft,
                    FigureBoxTop(outputTop, i), 2400, kBoxHeight)
        ->setReadOnly(true);
  }
}

// The model screens: the formulas from this top, the buttons below the longest column.
constexpr double kFiguresTop = 2400;
constexpr double kComputeTop = kFiguresTop + 5 * kFigurePitch + 960;

shell::ScreenSpec Models23Screen(std::shared_ptr<ModelWork> work) {
  shell::ScreenSpec spec;
  spec.caption = QStringLiteral("模型2、模型3");
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("原始数据:"), 240, 840, 1500, 300,
            {"宋体", 10.5, true}),
      Label(QStringLiteral("Label2"), QStringLiteral("模型2：允许缺货，可瞬时补充。"), 240, 1920,
            6000, 300, {"宋体", 10.5, true}),
      Label(QStringLiteral("Label3"), QStringLiteral("模型3：不允许缺货，有限补充。"), 7800, 1920,
            6000, 300, {"宋体", 10.5, true}),
      RefusalLabel(kModel2RefusalLabel, 240, kComputeTop - 840, 6000),
      RefusalLabel(kModel3RefusalLabel, 7800, kComputeTop - 840, 6000),
  };
  spec.buttons = {
      shell::CustomButton(kModel2Compute, QStringLiteral("计算"),
                          ComputeModel(work, OrderModel::kModel2, kModel2RefusalLabel), 240,
                          kComputeTop, 1800, 600),
      shell::CustomButton(kModel3Compute, QStringLiteral("计算"),
                          ComputeModel(work, OrderModel::kModel3, kModel3RefusalLabel), 7800,
                          kComputeTop, 1800, 600),
      BackButton(kModels23Back, work, 10440, kComputeTop),
      shell::ExitButton(QStringLiteral("Command2"), 12600, kComputeTop, 1800, 600),
  };
  spec.build = [](shell::ShellScreen& s) {
    AddFormulas(s, kModel2Formulas, OrderModel::kModel2, 240, kFiguresTop, 4560);
    AddBoxes(s, 1, 7, 5, kFiguresTop, 4920);
    AddFormulas(s, kModel3Formulas, OrderModel::kModel3, 7800, kFiguresTop, 4200);
    for (int i = 0; i < 4; ++i) {
      s.addTextBox(QStringLiteral("Text%1").arg(12 + i), QString(), 12120,
                   FigureBoxTop(kFiguresTop, i), 2400, kBoxHeight)
          ->setReadOnly(true);
    }
  };
  return spec;
}

shell::ScreenSpec Model1Screen(std::shared_ptr<ModelWork> work) {
  shell::ScreenSpec spec;
  spec.caption = QStringLiteral("模型1");
  spec.labels = {
      Label(QStringLiteral("Label1"), QStringLiteral("原始数据:"), 240, 840, 1500, 300,
            {"宋体", 10.5, true}),
      Label(QStringLiteral("Label2"), QStringLiteral("一"), 240, 1920, 600, 300,
            {"宋体", 10.5, true}),
      Label(QStringLiteral("Label3"),
            QStringLiteral(
                "  这是最常用的一种分析模型，它适用于供应能力很充分，不允许缺货的供应模式。"),
            840, 1920, 12000, 300),
      Label(QStringLiteral("Label4"),
            QStringLiteral("例:某厂对扬声器的需求R=6000个/月,每次订货费C3=1200元,每个单价20元,"
                           "存储费C1=0.10元/个·月,不允许缺货。"),
            240, kFiguresTop + 5 * kFigurePitch + 240, 14000, 300),
      RefusalLabel(kRefusalLabel, 10080, kFiguresTop, 4800),
  };
  spec.buttons = {
      shell::CustomButton(kModel1Compute, QStringLiteral("计算"),
                          ComputeModel(work, OrderModel::kModel1, kRefusalLabel), 7800, kFiguresTop,
                          1800, 600),
      // Back to the entry screen, to change the data and compute again.
      BackButton(kModel1Back, work, 7800, kFiguresTop + 840),
  };
  spec.build = [](shell::ShellScreen& s) {
    AddFormulas(s, kModel1Formulas, OrderModel::kModel1, 240, kFiguresTop, 4560);
    AddBoxes(s, 6, 1, 5, kFiguresTop, 4920);
    if (QLineEdit* shortage = TextBox(s, 4)) shortage->setText(QStringLiteral("   0"));
  };
  return spec;
}

}  // namespace

void AddModelScreens(shell::ShellProgram& program) {
  auto work = std::make_shared<ModelWork>();
  program.addEntryScreen(kModelEntry, ModelEntry(work));
  program.addScreen(kModels23, Models23Screen(work));
  program.addScreen(kModel1, Model1Screen(work));
}

}  // namespace stochastic::stockan_ui
