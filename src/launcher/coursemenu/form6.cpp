/*
 * Builds the developer screen entirely in its constructor: a title label, a list filled from
 * kBiography, three painted pictures, a bar and a back button, each placed in twips. The pictures
 * come from DeveloperPicture, numbered 0 to 2 in kPictures order, and are painted at each label's
 * pixel size once its geometry is set. Both ways out lead to the main screen: the back button
 * calls program().change with kForm1, and the frame's close goes through CloseToMainScreen.
 */
#include "launcher/coursemenu/form6.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "launcher/coursemenu/coursemenu_names.h"
#include "launcher/coursemenu/form2.h"
#include "launcher/coursemenu/pictures.h"
#include "platform/fonts.h"
#include "platform/program.h"
#include "platform/twips.h"

namespace coursemenu {
namespace {

constexpr uint32_t kPink = 0xFFC0FF;  // RGB FFC0FF
constexpr uint32_t kLightGreen = 0xC0FFC0;
constexpr uint32_t kPurple = 0x800080;
constexpr uint32_t kRed = 0x0000FF;

// The suite's makers as a group; no person is named.
constexpr const char* kBiography[] = {
    "研制者：运筹学计算软件研制组",
    "成员：讲授运筹学和管理科学课程的教师",
    "宗旨：让学生把时间用在建模和分析上，",
    "      把繁琐的手工计算交给计算机。",
    "",
    "工作经历：",
    "  一、为运筹学课程编写计算程序，",
    "      从线性规划、运输规划开始，",
    "      逐步扩充到三十多种计算方法。",
    "  二、每个程序都按教材的解题步骤",
    "      输出中间表格，便于对照学习。",
    "  三、程序带有数据文件，每个程序",
    "      可保存五组数据，随时调出修改。",
    "  四、补充了电子表格计算程序，",
    "      用于数据量较大的问题。",
    "  五、编写了编程平台和图解教程，",
    "      供学生编写自己的计算程序。",
    "",
    "使用建议：",
    "  先用教材例题核对计算结果，",
    "  再用于作业和课程设计。",
    "",
    "欢迎提出意见和建议。",
};

}  // namespace

Form6::Form6(platform::Program& program) : platform::Form(program, QString::fromLatin1(kForm6)) {
  setCaption(QStringLiteral("Form6"));
  setSizeTwips(14160, 6480);
  SetBackBgr(this, kPink);

  QLabel* title = addLabel(QString::fromLatin1(kDeveloperTitle), QStringLiteral("研制者资料"), 720,
                           120, 0, 0, {platform::kKai, 21.75, true, kRed});
  // With wrapping off, adjustSize sizes the label to the whole title on one line instead of
  // letting it break.
  title->setWordWrap(false);
  title->adjustSize();

  auto* list = new QListWidget(this);
  list->setObjectName(QString::fromLatin1(kBiographyList));
  list->setGeometry(platform::TwipsRect(4560, 720, 7935, 4620));
  list->setFont(platform::FontFor(platform::kSong, 12));
  SetBackBgr(list, kLightGreen);
  SetForeBgr(list, kPurple);
  // The lines are UTF-8 literals, so they need fromUtf8; the empty entries become blank rows that
  // separate the sections.
  for (const char* line : kBiography) list->addItem(QString::fromUtf8(line));

  const struct {
    const char* name;
    double left, top, width, height;
  } kPictures[] = {
      {"Picture1", 720, 720, 3480, 2160},
      {"Picture2", 720, 3060, 3480, 2280},
      {"Picture3", 12720, 1560, 1200, 3780},
  };
  int which = 0;
  for (const auto& p : kPictures) {
    auto* picture = new QLabel(this);
    picture->setObjectName(QString::fromLatin1(p.name));
    picture->setGeometry(platform::TwipsRect(p.left, p.top, p.width, p.height));
    // Geometry is set first so size() is already the pixel size of the twips rectangle, and the
    // picture is painted at exactly that size; which counts 0, 1, 2 to pick the region, the
    // network and the chart.
    picture->setPixmap(DeveloperPicture(which++, picture->size()));
  }

  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("Bar1"));
  bar->setGeometry(platform::TwipsRect(720, 5700, 13200, 180));
  SetBackBgr(bar, kPurple);

  QPushButton* back = addButton(QString::fromLatin1(kDeveloperBackButton), QStringLiteral("返回"),
                                12840, 840, 975, 375);
  platform::ApplyStyle(back, {platform::kKai, 14.25, true});
  // Connecting with this as the context object drops the connection when the form is destroyed, so
  // the captured this is never used afterwards.
  connect(back, &QPushButton::clicked, this,
          [this] { this->program().change(this, QString::fromLatin1(kForm1)); });
}

void Form6::closeEvent(QCloseEvent* event) { CloseToMainScreen(*this, event); }

}  // namespace coursemenu
