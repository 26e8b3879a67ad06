/*
 * Builds the specs of two screens. The notes screen is a heading plus one label per paragraph of
 * NotesParagraphs, stacked down the page, and a "返回" button to `backTo`. The about screen has an
 * exit button, and its build hook adds the two pictures, drawn by the functions in about_pictures.
 */
#include "lp/linprog0/notes_screens.h"

#include "lp/linprog0/about_pictures.h"
#include "lp/linprog0/listing_view.h"
#include "platform/drawn_picture.h"

namespace lp::linprog0_ui {
namespace {

// Every notes label shares left 720 and width 13800; only its place down the page, its height and
// its style vary.
shell::LabelSpec Text(const QString& name, const QString& text, double top, double height,
                      platform::TextStyle style = {"宋体", 12}) {
  shell::LabelSpec l;
  l.name = name;
  l.text = text;
  l.left = 720;
  l.top = top;
  l.width = 13800;
  l.height = height;
  l.style = style;
  return l;
}

}  // namespace

QStringList NotesParagraphs() {
  return {
      QStringLiteral(
          "（1）线性规划问题一般用单纯形法求解，即通过单纯形表的反复变换求出最优解。"
          "由于计算机在比较数值大小时有舍入误差，加上许多问题有多个最优解（本程序只显示其中一个），"
          "不同的程序求得的结果可能不同。"),
      QStringLiteral(
          "（2）建立模型的方式对计算结果影响很大。同一个问题用两种方式写成模型，得到的结果可能不同。"),
      QStringLiteral(
          "（3）为了便于教学和初学者学习，本程序提供了一些参考资料：框图、源程序代码和求解过程的演示，"
          "仅供参考。"),
      QStringLiteral("    线性规划程序只是辅助决策的工具，不能代替决策者作出决定。实际应用时，"
                     "可以用几个程序分别求解，再对结果进行比较。"),
      QStringLiteral(
          "    数据录入屏幕上有几个求解按钮，分别进入不同的求解程序；在主屏幕上还可以进入"
          "运筹学工具箱，使用其中的线性规划程序。"),
  };
}

shell::ScreenSpec NotesScreen(const QString& backTo) {
  shell::ScreenSpec spec;
  spec.caption = QStringLiteral("补充说明");
  spec.labels.push_back(
      Text(kNotesHeading, QStringLiteral("补充说明"), 480, 600, {"黑体", 18, true, 0x800000}));
  // Paragraphs start at 1500 twips, one every 1200, each 1020 tall, leaving 180 between them; the
  // fifth starts at 6300. The names come from NotesParagraphName(k), which gives "Label2" for k =
  // 1.
  double top = 1500;
  int k = 1;
  for (const QString& paragraph : NotesParagraphs()) {
    spec.labels.push_back(Text(NotesParagraphName(k++), paragraph, top, 1020));
    top += 1200;
  }
  spec.buttons = {
      shell::ChangeButton(kNotesBackButton, QStringLiteral("返回"), backTo, 6720, 10080)};
  return spec;
}

shell::ScreenSpec AboutScreen() {
  shell::ScreenSpec spec;
  spec.caption = QStringLiteral("关于本程序");
  spec.buttons = {shell::ExitButton(kAboutExitButton, 6720, 10080)};
  spec.build = [](shell::ShellScreen& screen) {
    // The two pictures are 6960 by 9240 twips and stand side by side: the first ends at 7440 and
    // the second starts at 7800.
    platform::AddPicture(&screen, kWorkedExamplePicture, 480, 480, 6960, 9240,
                         &WorkedExamplePicture);
    platform::AddPicture(&screen, kProgramCardPicture, 7800, 480, 6960, 9240, &ProgramCardPicture);
  };
  return spec;
}

}  // namespace lp::linprog0_ui
