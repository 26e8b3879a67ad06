#include "stochastic/sim_screens/simulation_screens.h"

#include <QLabel>
#include <QListWidget>
#include <QStyle>

#include "core/stored_data_scope.h"
#include "platform/report_canvas.h"
#include "platform/twips.h"

namespace stochastic::sim_ui {
namespace {

constexpr uint32_t kListScreenBgr = 0x80C0FF;  // light orange
constexpr uint32_t kListBackBgr = 0xC0FFC0;    // light green
constexpr uint32_t kListTextBgr = 0x008000;    // dark green
constexpr double kGapBelowExit = 105;          // twips between Form4's "退出" and its run
constexpr double kGapBesideExit = 120;         // twips between Form4's "退出" and "返回"

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// Form5's state between its presses: the stored boxes read when it was last shown from
// Form3, the list's items and the widgets that show them.
struct ListScreenState {
  const SimulationScreens* screens = nullptr;
  std::shared_ptr<core::RandomSource> source;
  std::vector<std::string> texts;
  std::optional<std::string> readError;
  std::unique_ptr<SimulationList> list;
  QListWidget* listBox = nullptr;
  platform::ReportView* totals = nullptr;
  std::vector<QLineEdit*> parameterBoxes;  // in the order of screens->listBoxes

  void showList() {
    listBox->clear();
    for (const std::string& item : list->items()) listBox->addItem(FromUtf8(item));
  }

  // Reads the file again and puts its run parameters into the screen's boxes; runs nothing.
  // The screen opens as at its first showing: the list's start-up lines, no totals and no
  // refusal, since a run of the data before may not stand beside the data now.
  void reload(const core::SlotFile* file, shell::ShellScreen& screen) {
    texts.assign(kStoredTexts + 1, std::string());
    readError.reset();
    core::SlotError error;
    std::optional<StoredSimulation> stored;
    if (file) stored = ReadStoredSimulation(*file, &error);
    if (stored) {
      texts = std::move(stored->texts);
    } else {
      readError.emplace(file ? error.message.c_str() : "没有打开数据文件");
    }
    for (size_t b = 0; b < parameterBoxes.size(); ++b) {
      parameterBoxes[b]->setText(
          FromUtf8(texts.at(static_cast<size_t>(screens->listBoxes[b].index))));
    }
    screen.clearRefusal();
    *list = SimulationList(screens->program->listStartUp());
    showList();
    totals->setReport(core::Report());
  }

  // One press of the start button. `savesNothing`: data mode 2, where the stored boxes are the
  // file's whatever the entry screen shows; the parameter boxes are this screen's own. A
  // refused box is said beside it (a stored one, not on this screen, in the free room nearest
  // the screen's top left), and the list and totals of the last good run stay.
  void run(shell::ShellScreen& screen, bool savesNothing) {
    core::Report report;
    if (readError) {
      report.setX(7000).setY(7700);
      report.error(*readError);
      totals->setReport(std::move(report));
      return;
    }
    std::vector<std::pair<int, std::string>> parameters;
    std::vector<int> typedHere;
    for (size_t b = 0; b < parameterBoxes.size(); ++b) {
      parameters.emplace_back(screens->listBoxes[b].index, parameterBoxes[b]->text().toStdString());
      typedHere.push_back(screens->listBoxes[b].index);
    }
    std::optional<core::StoredDataScope> stored;
    if (savesNothing) stored.emplace(std::move(typedHere));
    if (const std::optional<core::BoxRefusal> refused =
            ListRun(*screens->program, texts, parameters, *source, *list, report)) {
      screen.refuse(*refused);
      return;
    }
    screen.clearRefusal();
    showList();
    totals->setReport(std::move(report));
  }
};

}  // namespace

int ListTextInset(const QListWidget* list) {
  return list->frameWidth() +
         list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
}

std::string ListHeadingText(const SimulationProgram& program) {
  std::string text;
  for (const std::string& line : program.listHeading()) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

namespace {

shell::ButtonSpec Placed(shell::ButtonSpec button, const std::array<double, 4>& place) {
  button.left = place[0];
  button.top = place[1];
  button.width = place[2];
  button.height = place[3];
  return button;
}

shell::EntryScreenSpec EntryScreen(const SimulationScreens& s,
                                   std::shared_ptr<ListScreenState> state) {
  shell::EntryScreenSpec spec;
  spec.caption = QStringLiteral(" ");
  spec.width = s.entryWidth;
  spec.height = s.entryHeight;
  spec.stem = s.stem;
  spec.lastRecord = kLastStoredRecord;
  spec.labels = s.entryLabels;
  spec.boxes = s.entryBoxes;
  spec.clearRanges = {{1, kStoredTexts}};
  const int flagBox = s.program->layout().printFlagBox;
  // Record 1: the print flag, then four blanks; loading puts the flag back into its box.
  spec.header = {shell::HeaderField{QStringLiteral("Text2_%1").arg(flagBox)}, shell::HeaderField{},
                 shell::HeaderField{}, shell::HeaderField{}, shell::HeaderField{}};
  spec.beforeSave = [](shell::EntryScreen&, core::Record& header) {
    for (size_t f = 1; f < header.size(); ++f) header[f].assign(1, ' ');
  };
  const std::vector<core::BoxLimit>& limits = s.program->layout().limits;
  shell::ButtonSpec simulate = shell::CustomButton(
      kSimulateButton, QStringLiteral("模拟计算"),
      [state, &limits](shell::ShellScreen& screen) {
        auto& entry = static_cast<shell::EntryScreen&>(screen);
        // A box beyond its limit is refused beside it before anything is saved.
        if (!entry.checkLimits(limits)) return false;
        if (!entry.save()) return false;
        shell::ShellProgram& program = entry.shell();
        program.change(&entry, kListRun);
        state->reload(program.slotFile(), *program.screen(kListRun));
        return true;
      },
      0, 0);
  spec.buttons = {
      Placed(simulate, s.simulatePlace), Placed(shell::ExitButton(kEntryExit, 0, 0), s.exitPlace),
      Placed(shell::SolveButton(kSaveButton, QStringLiteral("存盘计算"), kPrintedRun, 0, 0),
             s.savePlace)};
  spec.buttons[1].caption = QStringLiteral("退 出");
  spec.buttons[2].limits = limits;
  return spec;
}

shell::ResultsScreenSpec PrintedRunScreen(const SimulationScreens& s,
                                          std::shared_ptr<core::RandomSource> source) {
  const SimulationProgram* program = s.program;
  shell::ResultsScreenSpec spec = shell::StandardResultsScreen(
      QStringLiteral("Form4"),
      [program, source](const core::SlotFile& file) {
        return PrintedRunResults(*program, file, *source);
      },
      kEntryScreen, s.resultsFont, s.resultsPoints);
  spec.buttons[0] = Placed(shell::ExitButton(kResultsExit, 0, 0), s.resultsExitPlace);
  spec.buttons[0].caption = QStringLiteral("退出");
  // "返回" beside "退出" leads back to the entry screen, where a refused box can be mended.
  const auto& exit = s.resultsExitPlace;
  spec.buttons[1] =
      Placed(shell::ChangeButton(kResultsBack, QStringLiteral("返回"), kEntryScreen, 0, 0),
             {exit[0] + exit[2] + kGapBesideExit, exit[1], exit[2], exit[3]});
  // The run is printed below "退出", never under it.
  spec.canvasTop = exit[1] + exit[3] + kGapBelowExit;
  spec.canvasHeight = shell::kScreenHeight - spec.canvasTop;
  return spec;
}

shell::ScreenSpec ListRunScreen(const SimulationScreens& s,
                                std::shared_ptr<ListScreenState> state) {
  shell::ScreenSpec spec;
  spec.caption = QStringLiteral("Form5");
  spec.width = s.listWidth;
  spec.labels = s.listLabels;
  spec.buttons = {
      Placed(shell::CustomButton(
                 s.startName, s.startCaption,
                 [state](shell::ShellScreen& screen) {
                   state->run(screen, screen.shell().dataMode() == shell::kModeLoad);
                   return true;
                 },
                 0, 0),
             s.startPlace),
      Placed(shell::ChangeButton(kListBack, QStringLiteral("返回"), kEntryScreen, 0, 0),
             s.backPlace),
  };
  for (const shell::BoxSpec& box : s.listBoxes) {
    spec.limitBoxes.emplace_back(box.index, QStringLiteral("Text2_%1").arg(box.index));
  }
  spec.build = [&s, state](shell::ShellScreen& screen) {
    platform::Form::SetBackBgr(&screen, kListScreenBgr);
    // The totals are printed on the screen itself: a canvas under every control.
    state->totals = new platform::ReportView(&screen);
    state->totals->setObjectName(kListTotals);
    state->totals->setGeometry(platform::TwipsRect(0, 0, s.listWidth, shell::kScreenHeight));
    state->totals->setFrameShape(QFrame::NoFrame);
    platform::Form::SetBackBgr(state->totals->canvas(), kListScreenBgr);
    platform::Form::SetBackBgr(state->totals->viewport(), kListScreenBgr);
    state->totals->lower();
    state->totals->canvas()->setBaseFont(QFont(QStringLiteral("宋体"), 12));

    state->listBox = new QListWidget(&screen);
    state->listBox->setObjectName(kListBox);
    const auto& p = s.listPlace;
    state->listBox->setGeometry(platform::TwipsRect(p[0], p[1], p[2], p[3]));
    platform::ApplyStyle(state->listBox, {"宋体", 14.25});
    platform::Form::SetBackBgr(state->listBox, kListBackBgr);
    platform::Form::SetForeBgr(state->listBox, kListTextBgr);
    // The column heading, in the list's font, starts where the items' text starts, so each
    // heading stands over its column.
    if (auto* heading = screen.findChild<QLabel*>(kListHeading)) {
      heading->setFont(state->listBox->font());
      heading->move(state->listBox->x() + ListTextInset(state->listBox), heading->y());
    }
    state->parameterBoxes.clear();
    for (const shell::BoxSpec& box : s.listBoxes) {
      state->parameterBoxes.push_back(screen.addTextBox(QStringLiteral("Text2_%1").arg(box.index),
                                                        box.text, box.left, box.top, box.width,
                                                        box.height));
    }
    state->showList();
  };
  return spec;
}

}  // namespace

void AddSimulationScreens(shell::ShellProgram& program, const SimulationScreens& screens,
                          std::shared_ptr<core::RandomSource> source) {
  auto state = std::make_shared<ListScreenState>();
  state->screens = &screens;
  state->source = source;
  state->list = std::make_unique<SimulationList>(screens.program->listStartUp());
  program.addMainScreen(kMainScreen, screens.main);
  program.addEntryScreen(kEntryScreen, EntryScreen(screens, state));
  program.addResultsScreen(kPrintedRun, PrintedRunScreen(screens, source));
  program.addScreen(kListRun, ListRunScreen(screens, state));
}

QStringList ListItems(shell::ShellScreen* listScreen) {
  QStringList items;
  if (!listScreen) return items;
  auto* list = listScreen->findChild<QListWidget*>(kListBox);
  if (!list) return items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

}  // namespace stochastic::sim_ui
