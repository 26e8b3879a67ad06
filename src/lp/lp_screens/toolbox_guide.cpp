/*
 * Builds the toolbox guide screen. Step texts are stacked as labels on the left, beside a button
 * that starts the separate toolbox program after checking its file exists. The four sketches sit
 * in a clockwise ring on the right, with an arrows widget lowered beneath them. Each sketch's
 * callouts become labels placed over its picture: each callout's pixel rectangle is offset by its
 * picture's top-left. SketchLabels draws the same sketches only to list their label texts in that
 * same order.
 */
#include "lp/lp_screens/toolbox_guide.h"

#include <QFileInfo>
#include <QPainter>
#include <cmath>

#include "lp/lp_screens/guide_pictures.h"
#include "platform/fonts.h"
#include "platform/program.h"
#include "platform/twips.h"

namespace lp::guide {
namespace {

// Places in twips: the texts on the left, the sketches in a ring on the right (the File
// menu top left, the features top right, the data bottom right, the solution bottom left),
// so the arrows between them go round clockwise.
constexpr double kTextLeft = 240, kTextWidth = 5640;
// The start button's left is 240 + 4440 + 120 = 4800, so the first step's label ends before it.
constexpr double kStepWidth = 4440;  // the first step leaves room for "工具箱" beside it
constexpr double kPicWidth = 4080, kPicHeight = 4440;
// Indexed by sketch order: File menu, features, data, solution.
constexpr double kPicLefts[] = {6300, 10920, 10920, 6300};
constexpr double kPicTops[] = {240, 240, 5280, 5280};
// Used both when the sketches measure their labels and for the labels' own font, so each measured
// rectangle fits its text.
constexpr double kCalloutPoints = 9;

// Every text label shares the left edge kTextLeft.
shell::LabelSpec Text(const QString& name, const QString& text, double top, double width,
                      double height, platform::TextStyle style = {"宋体", 10.5}) {
  shell::LabelSpec l;
  l.name = name;
  l.text = text;
  l.left = kTextLeft;
  l.top = top;
  l.width = width;
  l.height = height;
  l.style = style;
  return l;
}

// Arrows from each sketch to the next, drawn under them.
class SketchArrows : public QWidget {
 public:
  SketchArrows(QWidget* parent, std::vector<QRect> pictures)
      : QWidget(parent), pictures_(std::move(pictures)) {
    // Mouse events pass through this widget to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  // pictures_ holds screen coordinates, so each is shifted by this widget's position. Through the
  // ring, 0 to 1 goes right, 1 to 2 shares a column and goes down, and 2 to 3 goes left.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x1F, 0x6F, 0xB5);
    p.setPen(QPen(ink, 3));
    p.setBrush(ink);
    for (size_t k = 0; k + 1 < pictures_.size(); ++k) {
      const QRectF a = pictures_[k].translated(-pos());
      const QRectF b = pictures_[k + 1].translated(-pos());
      QPointF from, to;
      if (b.left() > a.right()) {  // to the right
        from = QPointF(a.right(), a.center().y());
        to = QPointF(b.left(), b.center().y());
      } else if (b.right() < a.left()) {  // to the left
        from = QPointF(a.left(), a.center().y());
        to = QPointF(b.right(), b.center().y());
      } else {  // below
        from = QPointF(a.center().x(), a.bottom());
        to = QPointF(b.center().x(), b.top());
      }
      p.drawLine(from, to);
      // d is the unit direction and n its normal, giving an arrowhead 10 long and 10 wide at the
      // tip.
      QPointF d = to - from;
      d /= std::hypot(d.x(), d.y());
      const QPointF n(-d.y(), d.x());
      p.drawPolygon(QPolygonF({to, to - d * 10 + n * 5, to - d * 10 - n * 5}));
    }
  }

 private:
  std::vector<QRect> pictures_;
};

}  // namespace

ToolboxGuideTexts LinearProgrammingGuide() {
  return {
      QStringLiteral("运筹学工具箱"),
      QStringLiteral("线性规划"),
      QStringLiteral("Linear Programming"),
      QStringLiteral("运筹学工具箱包含线性规划求解程序，可供大家参考使用。"),
      QStringLiteral("2.点击“继续”，选择1，线性规划程序（linear programming）。"),
      QStringLiteral("4.输入线性规划    问题的参数"),
  };
}

ToolboxGuideTexts IntegerProgrammingGuide() {
  return {
      QStringLiteral("运筹学工具箱"),
      QStringLiteral("整数规划"),
      QStringLiteral("Integer Linear Programming"),
      QStringLiteral("运筹学工具箱包含整数规划求解程序，可供大家参考使用。"),
      QStringLiteral("2.点击“继续”，选择4，整数规划程序(integral linear programming ）。"),
      QStringLiteral("4.输入整数规划问题的参数"),
  };
}

// Ten lines. Indices 0 to 2 are the headings placed one by one in ToolboxGuideScreen; indices 3 to
// 9 are steps 1 to 7, stacked in a loop.
QStringList GuideLines(const ToolboxGuideTexts& texts) {
  return {
      QStringLiteral("运筹学工具箱（管理科学家）是网上公开发布的管理决策分析软件。"),
      texts.programLine,
      QStringLiteral("步骤说明如下："),
      QStringLiteral("1.点击右边的命令按钮， 进入运筹学工具箱。"),
      texts.step2,
      QStringLiteral(
          "3.在“文件”菜单中选择“新建”或“打开”：输入新数据选“新建”，调用已存盘的文件选“打开”。"),
      texts.step4,
      QStringLiteral("5.输入或修改数据，点击：解（solution）"),
      QStringLiteral("6.显示计算结果。"),
      QStringLiteral("7.可通过文件的下拉菜单保存或修改。"),
  };
}

// Draws the sketches at a tiny 64 x 70 only to read their label texts. The order (17 labels over
// the four sketches) matches the SketchLabelName numbering used in build.
QStringList SketchLabels(const ToolboxGuideTexts& texts) {
  QStringList labels;
  for (const GuidePicture& picture : ToolboxGuidePictures({texts.modelName, texts.modelEnglishName},
                                                          QSize(64, 70), kCalloutPoints)) {
    for (const GuideCallout& c : picture.callouts) labels << c.text;
  }
  return labels;
}

// Warns and returns false when the file is missing or fails to start, and returns true once the
// starter reports it started.
bool StartToolbox(platform::Program& program, platform::ProgramStarter& starter, QWidget* screen) {
  const QString path = platform::ExecutablePath(program.folder(), kToolboxFile);
  if (!QFileInfo(path).isFile()) {
    program.messages().warn(
        screen,
        QStringLiteral(
            "没有找到运筹学工具箱程序 %1：程序文件夹 %2 中没有“%3”。\n"
            "运筹学工具箱是另外的软件，不随本程序提供；把它放进程序文件夹后即可从这里进入。")
            .arg(kToolboxFile, program.folder(), QFileInfo(path).fileName()));
    return false;
  }
  const platform::StartResult result = starter.start(path, {});
  if (!result.started()) {
    program.messages().warn(
        screen, QStringLiteral("无法启动运筹学工具箱程序“%1”：%2。").arg(path, result.detail));
    return false;
  }
  return true;
}

shell::ScreenSpec ToolboxGuideScreen(const ToolboxGuideTexts& texts, shell::ButtonSpec back,
                                     std::shared_ptr<platform::ProgramStarter> starter) {
  // Falls back to a real process starter. The lambda holds the shared pointer so the starter lives
  // as long as the button.
  if (!starter) starter = std::make_shared<platform::ProcessStarter>();
  shell::ScreenSpec spec;
  spec.caption = texts.caption;
  const QStringList lines = GuideLines(texts);
  spec.labels.push_back(Text(GuideLineName(1), lines[0], 240, kTextWidth, 660, {"宋体", 11, true}));
  spec.labels.push_back(Text(GuideLineName(2), lines[1], 960, kTextWidth, 660, {"宋体", 11}));
  spec.labels.push_back(
      Text(GuideLineName(3), lines[2], 1740, kTextWidth, 360, {"宋体", 11, true}));
  // For example, step 1 at 2220 is 660 tall, so step 2 starts at 3000 and step 3 at 3780. Step 3
  // is 1020 tall, so step 4 starts at 4920.
  double top = 2220;
  for (int k = 3; k < lines.size(); ++k) {
    const double width = k == 3 ? kStepWidth : kTextWidth;
    const double height = k == 5 ? 1020 : 660;
    spec.labels.push_back(Text(GuideLineName(k + 1), lines[k], top, width, height));
    top += height + 120;
  }
  spec.buttons = {std::move(back), shell::CustomButton(
                                       kStartButton, QStringLiteral("工具箱"),
                                       [starter](shell::ShellScreen& screen) {
                                         return StartToolbox(screen.program(), *starter, &screen);
                                       },
                                       kTextLeft + kStepWidth + 120, 2160, 1080, 540)};
  const GuideModel model{texts.modelName, texts.modelEnglishName};
  // Places are indexed by picture, so the four entries of kPicLefts and kPicTops must cover every
  // sketch. The arrows widget spans the union of the places.
  spec.build = [model](shell::ShellScreen& screen) {
    const QSize size = platform::TwipsSize(kPicWidth, kPicHeight);
    const std::vector<GuidePicture> pictures = ToolboxGuidePictures(model, size, kCalloutPoints);
    std::vector<QRect> places;
    for (size_t k = 0; k < pictures.size(); ++k) {
      places.push_back(platform::TwipsRect(kPicLefts[k], kPicTops[k], kPicWidth, kPicHeight));
    }
    QRect area = places[0];
    for (const QRect& r : places) area = area.united(r);
    auto* arrows = new SketchArrows(&screen, places);
    arrows->setObjectName(QStringLiteral("Lines"));
    arrows->setGeometry(area);
    int tip = 1;
    for (size_t k = 0; k < pictures.size(); ++k) {
      auto* image = new QLabel(&screen);
      image->setObjectName(QStringLiteral("Image%1").arg(k + 1));
      image->setGeometry(places[k]);
      image->setPixmap(pictures[k].pixmap);
      for (const GuideCallout& c : pictures[k].callouts) {
        auto* label = new QLabel(c.text, &screen);
        // tip keeps counting across pictures, numbering labels 1..17 in sketch order.
        label->setObjectName(SketchLabelName(tip++));
        label->setTextFormat(Qt::PlainText);
        label->setFont(platform::FontFor(platform::kSong, kCalloutPoints));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral(
            "color: #B01E1E; background: #FFF6C8; border: 1px solid #C62828; padding: 0px;"));
        label->setGeometry(c.place.translated(places[k].topLeft()));
      }
    }
    // The arrows widget was created first but is lowered last, so it sits under every picture and
    // label.
    arrows->lower();
  };
  return spec;
}

}  // namespace lp::guide
