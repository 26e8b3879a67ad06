/*
 * Builds COURSEMENU's main screen out of twips-placed widgets and starts the programs its launch
 * buttons name. The constructor lays out the frame, banner, headings, launch buttons, lower area
 * and extras buttons in that order. Qt draws later-made siblings over earlier ones, so the panels
 * stay behind everything. The optional Form1Extras is made only after every control exists,
 * because it looks the buttons up by object name. load() runs at the first showing and fills the
 * launch prefix and the date line, then hands over to the extras' start-up steps.
 */
#include "launcher/coursemenu/form1.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "launcher/coursemenu/coursemenu_names.h"
#include "launcher/coursemenu/form1_extras.h"
#include "launcher/coursemenu/start_pictures.h"
#include "launcher/coursemenu/wrap_button.h"
#include "platform/fonts.h"
#include "platform/program.h"
#include "platform/twips.h"

namespace coursemenu {
namespace {

// Colours as &HBBGGRR.
constexpr uint32_t kOlive = 0x00C0C0;  // RGB C0C000
constexpr uint32_t kPeach = 0xC0E0FF;  // RGB FFE0C0
constexpr uint32_t kTeal = 0xC0C000;   // RGB 00C0C0
constexpr uint32_t kCyan = 0xFFFF00;   // RGB 00FFFF
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kLightGreen = 0xC0FFC0;
constexpr uint32_t kLightCyan = 0xFFFFC0;  // RGB C0FFFF
constexpr uint32_t kLightGrey = 0xE0E0E0;

// The size is passed explicitly, so the launch table's UTF-8 text needs no terminating zero.
QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A coloured area without content: the peach panels and the bars that frame the blocks.
void AddPanel(QWidget* form, const QString& name, uint32_t bgr, double left, double top,
              double width, double height) {
  // Parented to the form, so Qt deletes the panel with it; nothing keeps a pointer to it.
  auto* panel = new QWidget(form);
  panel->setObjectName(name);
  panel->setGeometry(platform::TwipsRect(left, top, width, height));
  platform::Form::SetBackBgr(panel, bgr);
}

}  // namespace

// The folder path is added only when it is known. For example, file "A.EXE" with detail "x" and an
// empty path gives a single line, while a non-empty path adds a second, parenthesised line.
QString LaunchFailureText(const QString& file, const QString& path,
                          const platform::StartResult& result) {
  QString text = QStringLiteral("无法启动程序“%1”：%2。").arg(file, result.detail);
  if (!path.isEmpty()) text += QStringLiteral("\n（%1）").arg(path);
  return text;
}

Form1::Form1(platform::Program& program, platform::ProgramStarter& starter, Today today,
             const ExtrasServices* extras)
    : platform::Form(program, QString::fromLatin1(kForm1)),
      starter_(starter),
      today_(std::move(today)) {
  setWindowTitle(QStringLiteral("软件主控屏幕"));
  // Sizes and positions on this screen are in twips and are turned into pixels by the platform
  // helpers.
  setSizeTwips(19080, 11010);
  SetBackBgr(this, kOlive);
  // The screen's own font; controls without a font of their own use it.
  setFont(platform::FontFor(platform::kSong, 10.5, true));
  // The order matters for stacking: the frame goes first so its bars and panels lie under the
  // headings and buttons placed over them.
  buildFrame();
  buildBanner();
  buildHeadings();
  buildLaunchButtons();
  buildLowerArea();
  buildExtrasControls();
  // Without extras, the cursor, music, link and install buttons still appear but have no handlers.
  if (extras) extras_ = std::make_unique<Form1Extras>(*this, *extras);
}

Form1::~Form1() = default;

void Form1::load() {
  // launchPrefix() is empty until this first load.
  launchPrefix_ = program().folder() + QLatin1Char('/');
  // Written once: the date of the start-up, also when the launcher runs past midnight.
  const QDate date = today_ ? today_() : QDate::currentDate();
  dateLine_->setText(QStringLiteral("  今天日期: ") +
                     QLocale::system().toString(date, QLocale::ShortFormat));
  // Runs after the date line is written, so the extras start only once the screen's own load work
  // is done.
  if (extras_) extras_->startUp();
}

void Form1::launch(const launcher::LaunchButton& button) {
  QString file = Utf8(button.file);
  // A button that names another edition's file starts this suite's program of the same
  // subject while that edition is not installed beside the launcher.
  const QString ownProgram = Utf8(launcher::SuiteProgramOf(button));
  // Fallback example: a button naming "X.EXE" whose suite program is "Y" starts "Y.EXE" when X.EXE
  // is missing from the folder. When the suite program is empty, the named file is always tried,
  // present or not.
  if (!ownProgram.isEmpty() &&
      !QFileInfo::exists(platform::ExecutablePath(program().folder(), file))) {
    file = ownProgram + QStringLiteral(".EXE");
  }
  const QString path = platform::ExecutablePath(program().folder(), file);
  // Starts with no arguments and does not wait. Only whether the start succeeded is checked.
  const platform::StartResult result = starter_.start(path, {});
  if (!result.started()) {
    // The failure message names the file actually tried, which after the fallback is the suite's
    // own program. No screen change happens.
    program().messages().warn(this, LaunchFailureText(file, path, result));
  }
}

QPushButton* Form1::addWrapButton(const QString& name, const QString& caption, double left,
                                  double top, double width, double height) {
  // The button is owned by the form. The returned pointer lets callers style and connect it.
  auto* button = new WrapButton(caption, this);
  button->setObjectName(name);
  button->setGeometry(platform::TwipsRect(left, top, width, height));
  return button;
}

void Form1::buildFrame() {
  // Peach panels behind the middle and right blocks, teal and cyan bars between and
  // below the blocks.
  AddPanel(this, QStringLiteral("MiddlePanel"), kPeach, 7920, 2160, 3840, 5400);
  AddPanel(this, QStringLiteral("RightPanel"), kPeach, 12000, 2160, 2280, 5640);
  AddPanel(this, QStringLiteral("LeftBar"), kCyan, 7560, 1200, 120, 6600);
  AddPanel(this, QStringLiteral("RightBar"), kCyan, 11820, 1200, 120, 6600);
  AddPanel(this, QStringLiteral("LowerBar"), kTeal, 0, 7860, 14400, 120);
  AddPanel(this, QStringLiteral("TopBar"), kTeal, 0, 990, 14400, 90);
}

void Form1::buildBanner() {
  // Each picture label takes its pixmap's own pixel size. Only its left edge is given in twips,
  // and its top is 0.
  const auto place = [this](const QString& name, const QPixmap& picture, double left) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setGeometry(platform::Px(left), 0, picture.width(), picture.height());
    label->setPixmap(picture);
    return label;
  };
  // One stored strip picture serves both strip labels.
  const QPixmap strip = storedPicture(BannerStripRecipe());
  place(QStringLiteral("Strip2"), strip, 13080);
  place(QStringLiteral("Strip1"), strip, 11880);
  // Added last among the three, so where the banner overlaps a strip it is drawn on top.
  place(QStringLiteral("Banner"), storedPicture(BannerRecipe()), 0);

  const platform::TextStyle kai{platform::kKai, 14.25, true};
  QPushButton* help = addWrapButton(QString::fromLatin1(kHelpButton), QStringLiteral("软件说明"),
                                    9360, 240, 1575, 375);
  QPushButton* exit =
      addWrapButton(QString::fromLatin1(kExitButton), QStringLiteral("退出"), 11280, 240, 975, 375);
  platform::ApplyStyle(help, kai);
  platform::ApplyStyle(exit, kai);
  // Switches to Form2 through the program rather than showing it directly.
  connect(help, &QPushButton::clicked, this, [this] { program().change(this, kForm2); });
  // Every exit goes through the program, which emits its ending signal first; the extras use that
  // signal to restore the cursor.
  connect(exit, &QPushButton::clicked, this, [this] { program().exit(); });
}

void Form1::buildHeadings() {
  const auto heading = [this](const QString& name, const QString& text, double left, double top,
                              const platform::TextStyle& style) {
    // The label is created with no size, and adjustSize() then fits it to its one unwrapped line.
    QLabel* label = addLabel(name, text, left, top, 0, 0, style);
    label->setWordWrap(false);
    label->adjustSize();
    return label;
  };
  heading(QStringLiteral("LeftHeading"), QStringLiteral("VB运筹学计算软件"), 1440, 1440,
          {platform::kKai, 24, true, kRed});
  heading(QStringLiteral("LeftNote"), QStringLiteral("(原版内容）"), 5520, 1560,
          {platform::kHei, 15.75, true, kRed});
  heading(QStringLiteral("MiddleHeading"), QStringLiteral("VB-Excel计算程序"), 7920, 1440,
          {platform::kKai, 21.75, true, kRed});
  heading(QStringLiteral("MiddleNote"), QStringLiteral("(右边两栏是后加的程序，供参考)"), 8160,
          2280, {platform::kSong, 10.5, true, kRed});
  // Wrapped over two lines by its width and its run of blanks.
  addLabel(QStringLiteral("RightHeading"), QStringLiteral("带屏幕打印功能    的计算程序"), 12000,
           1320, 2295, 780, {platform::kSong, 14.25, true, kRed});
  heading(QStringLiteral("RightNote"), QStringLiteral("(右边两栏程序供参考)"), 12120, 2280,
          {platform::kSong, 10.5, true, kRed});
}

void Form1::buildLaunchButtons() {
  const auto add = [this](const launcher::LaunchButton& entry) {
    // The place, font and colour all come from the launch-table entry, so the table alone decides
    // each button's look.
    const launcher::TwipsRect place = launcher::ButtonPlace(entry);
    QPushButton* button = addWrapButton(Utf8(entry.control), Utf8(entry.caption), place.left,
                                        place.top, place.width, place.height);
    const launcher::ButtonFont font = launcher::ButtonFontOf(entry);
    button->setFont(platform::FontFor(font.face, font.points, font.bold));
    SetBackBgr(button, launcher::ButtonColor(entry));
    return button;
  };
  // The handler captures `entry` by reference, so the table's entries must live as long as the
  // buttons.
  for (const launcher::LaunchButton& entry : launcher::LaunchTable()) {
    QPushButton* button = add(entry);
    connect(button, &QPushButton::clicked, this, [this, &entry] { launch(entry); });
  }
  // Looks like the other launch buttons but is never connected, so clicking it does nothing.
  add(launcher::GoalProgrammingButton());  // "目标规划": no handler

  QPushButton* operationHelp = addWrapButton(QString::fromLatin1(kOperationHelpButton),
                                             QStringLiteral("操作说明"), 12240, 7320, 1815, 285);
  platform::ApplyStyle(operationHelp, {platform::kSong, 10.5, false, -1, kLightCyan});
  // Opens the same help screen as "软件说明".
  connect(operationHelp, &QPushButton::clicked, this, [this] { program().change(this, kForm2); });
}

void Form1::buildLowerArea() {
  // Created empty; load() writes the date.
  dateLine_ = addTextBox(QString::fromLatin1(kDateLine), QString(), 120, 9360, 6735, 375);
  platform::ApplyStyle(dateLine_, {platform::kSong, 14.25, false, kBlue});
  // With no margins, the leading blanks in the date text alone set how far the text is indented.
  dateLine_->setTextMargins(0, 0, 0, 0);

  const platform::TextStyle info{platform::kSong, 12, false};
  addLabel(QStringLiteral("InfoLabel1"), QStringLiteral("运行环境：Win xp/win7"), 7440, 8400, 5400,
           300, info);
  // The run of blanks carries "然后..." to the second line.
  addLabel(QStringLiteral("InfoLabel2"),
           QStringLiteral("使用方法:点击上面的程序按钮,进入程序的主屏幕,                   "
                          "然后按屏幕提示操作。"),
           7440, 8760, 5655, 600, info);
  addLabel(QStringLiteral("InfoLabel3"), QStringLiteral("  屏幕分辨率:1024×768或1280×800像素"),
           7200, 9360, 5800, 300, info);
}

void Form1::buildExtrasControls() {
  // Their places and captions; the cursor, music, web-page and install behaviour is wired
  // with the start-up extras.
  const platform::TextStyle small{platform::kSong, 9, false};
  // The table order is the creation order, and so the stacking order, of these buttons.
  const struct {
    const char* name;
    const char* caption;
    double left, top, width, height;
    uint32_t back;
  } kControls[] = {
      {kInstallWindowsButton, "windows 控件", 12240, 6720, 855, 495, kLightCyan},
      {kInstallWin2000Button, "win2000 控件", 13200, 6720, 855, 495, kLightCyan},
      {kRestoreCursorButton, "恢复光标", 13560, 8400, 615, 525, kLightGreen},
      {kWishesButton, "美好祝福", 13680, 9960, 495, 495, kLightGreen},
      {kMusic1Button, "古典音乐：春江花月夜", 4680, 9720, 2175, 405, kLightGrey},
      {kMusic2Button, "广东音乐：仙女牧羊  ", 4680, 10200, 2175, 375, kLightGrey},
  };
  // No handlers are connected here. Form1Extras finds these buttons by the same name constants and
  // wires them, so the names must match.
  for (const auto& c : kControls) {
    QPushButton* button = addWrapButton(QString::fromLatin1(c.name), QString::fromUtf8(c.caption),
                                        c.left, c.top, c.width, c.height);
    platform::ApplyStyle(button, small);
    SetBackBgr(button, c.back);
  }
}

}  // namespace coursemenu
