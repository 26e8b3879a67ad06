/*
 * Builds COURSEMENU's help screen from two constant text tables and adds the buttons that lead
 * back to Form1 or on to Form6. Control-array labels get their names from an array name and an
 * index, while the one label outside an array is named separately. Closing the window returns to
 * the main screen instead of closing it, except while the program is ending.
 */
#include "launcher/coursemenu/form2.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "launcher/coursemenu/coursemenu_names.h"
#include "launcher/coursemenu/pictures.h"
#include "platform/control_array.h"
#include "platform/fonts.h"
#include "platform/program.h"
#include "platform/twips.h"

namespace coursemenu {
namespace {

constexpr uint32_t kPeach = 0xC0E0FF;  // RGB FFE0C0
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kDarkRed = 0x000080;    // RGB 800000
constexpr uint32_t kLightCyan = 0xFFFFC0;  // RGB C0FFFF

// `array` and `index` form the object name through ArrayElementName ("Label8" with 1 gives
// "Label8_1"). A null `array` marks a label that is not part of an array.
struct HelpText {
  const char* array;
  int index;
  const char* text;
  double left, top, width, height;
};

// The headings and items in screen order.
constexpr HelpText kHeadings[] = {
    {"Label7", 1, "一、软件的组成", 1320, 840, 4935, 375},
    {"Label7", 3, "二、屏幕内容保存和打印", 1440, 3840, 4215, 375},
};

// The positions come from the coordinates, not from the indexes. Label8(0) is the third item on
// screen, and the last item is the lone "Label2".
constexpr HelpText kItems[] = {
    {"Label8", 1,
     "    1.Marovek精简版以计算软件为主体，删除了教学课件，保留了编程平台和运筹学例题部分。", 720,
     1320, 13335, 495},
    {"Label8", 2,
     "    2.计算软件补充了VB-EXCEL计算程序，对于一些数据量较大的问题，可用VB-EXCEL软件。"
     "例如大型线性规划、整数规划、预测计算等，可用此软件求解。",
     720, 1920, 13335, 615},
    {"Label8", 0,
     "    3.部分计算程序增加了屏幕保存和打印功能。由于用程序处理屏幕问题，需要某种对话控件，"
     "有些电脑可能需要安装这种控件，有的人员不愿使用这种功能，所以我们把这类程序单独列出，"
     "供选择使用。",
     720, 2640, 13335, 855},
    {"Label10", 2,
     "    1.Marovek的计算结果有数据和图表，数据量一般不多，需要打印的资料较少，所以本软件没有"
     "专门设计打印功能，有些计算程序中虽然设计有打印标志（有的已废弃），但效果不好，不建议使"
     "用。作为弥补措施，在部分重点程序中设计了屏幕保存和打印功能。",
     720, 4320, 13335, 855},
    {"Label10", 1,
     "    2.关于VB屏幕的保存和打印，需要调用COMDLG32.OCX控件，有些计算机系统中无此控件，需要"
     "置入，为此在主屏幕设置了两个命令按钮“windows控件”和“WIN2000控件”。如果在调用线性"
     "规划、运输规划、预测计算等程序出现故障时，可运行一次。",
     720, 5280, 13335, 855},
    {"Label10", 3, "    3.“WIN2000控件”用于Windows2000系统，“windows控件”用于其它系统。", 720, 6240,
     13455, 375},
    {nullptr, 0,
     "4.屏幕的保存和打印也可手工进行。按键盘“print screen sys Rq”键，用鼠标点击开始--程序--"
     "附件--画图--编辑--粘贴--另存于（或预览打印）",
     1320, 6720, 12735, 735},
};

}  // namespace

// While the program is ending, the close is accepted so the exit can close this screen. Otherwise
// it is refused and Form1 is shown in its place, so the close box acts like "返回".
void CloseToMainScreen(platform::Form& form, QCloseEvent* event) {
  if (form.program().isEnding()) {
    event->accept();
    return;
  }
  event->ignore();
  form.program().change(&form, QString::fromLatin1(kForm1));
}

Form2::Form2(platform::Program& program) : platform::Form(program, QString::fromLatin1(kForm2)) {
  setWindowTitle(QStringLiteral("操作提示"));
  setSizeTwips(15240, 11010);
  SetBackBgr(this, kPeach);

  QLabel* title = addLabel(QString::fromLatin1(kHelpTitle), QStringLiteral("操作提示"), 5520, 0,
                           2415, 495, {platform::kKai, 18, true, kRed});
  title->setAlignment(Qt::AlignCenter);

  QPushButton* back =
      addButton(QString::fromLatin1(kHelpBackButton), QStringLiteral("返回"), 11280, 120, 975, 375);
  platform::ApplyStyle(back, {platform::kKai, 14.25, true});
  // Goes back through the program, the same path that closing the window takes.
  connect(back, &QPushButton::clicked, this,
          [this] { this->program().change(this, QString::fromLatin1(kForm1)); });

  for (const HelpText& h : kHeadings) {
    // Every heading shares one bold dark-red style; only the text and place come from the table.
    addLabel(platform::ArrayElementName(QString::fromLatin1(h.array), h.index),
             QString::fromUtf8(h.text), h.left, h.top, h.width, h.height,
             {platform::kSong, 14.25, true, kDarkRed});
  }
  for (const HelpText& item : kItems) {
    // A null array name gives "Label2", the item that is not in a control array.
    const QString name =
        item.array ? platform::ArrayElementName(QString::fromLatin1(item.array), item.index)
                   : QStringLiteral("Label2");
    QLabel* label = addLabel(name, QString::fromUtf8(item.text), item.left, item.top, item.width,
                             item.height, {platform::kSong, 12, false});
    // Plain text, so the items' characters are never read as rich-text markup.
    label->setTextFormat(Qt::PlainText);
  }

  QPushButton* developer = addButton(QString::fromLatin1(kDeveloperButton),
                                     QStringLiteral("作者资料"), 1320, 9840, 1935, 375);
  platform::ApplyStyle(developer, {platform::kKai, 14.25, true, -1, kLightCyan});
  // "作者资料" opens the developer screen through the program.
  connect(developer, &QPushButton::clicked, this,
          [this] { this->program().change(this, QString::fromLatin1(kForm6)); });

  // Both icons are 480 twips square and share the top edge of the developer button. `which`
  // chooses HelpIcon's picture 0 or 1.
  const QSize iconSize = platform::TwipsSize(480, 480);
  const struct {
    const char* name;
    double left;
    int which;
  } kIcons[] = {{"Image1", 7320, 0}, {"Image2", 6720, 1}};
  for (const auto& icon : kIcons) {
    auto* picture = new QLabel(this);
    picture->setObjectName(QString::fromLatin1(icon.name));
    picture->setGeometry(QRect(QPoint(platform::Px(icon.left), platform::Px(9840)), iconSize));
    picture->setPixmap(HelpIcon(icon.which, iconSize));
  }
}

// Form6 can reuse the same rule through CloseToMainScreen.
void Form2::closeEvent(QCloseEvent* event) { CloseToMainScreen(*this, event); }

}  // namespace coursemenu
