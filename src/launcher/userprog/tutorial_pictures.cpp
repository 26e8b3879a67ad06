/*
 * Draws every tutorial picture at run time. Most shots build a hidden widget tree with the Window
 * helper, which is a painted title bar over a client area filled with labels, boxes, buttons,
 * trees, menus or code views. The tree is grabbed to a pixmap, and red frames are drawn over it.
 * The banner and the two icons are painted directly with QPainter. TutorialPicture picks the
 * drawing for a Shot and a size, and TutorialRecipe pairs that choice with a name, so the picture
 * can be stored and redrawn on demand.
 */
#include "launcher/userprog/tutorial_pictures.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <memory>

#include "platform/fonts.h"

namespace userprog {
namespace {

// Pixel height of each Window's title bar; client places and red marks are both offset by it.
constexpr int kTitleHeight = 24;

// Shorthand for the Song face, used by the Window labels and the document icon.
QFont Song(double points, bool bold = false) {
  return platform::FontFor(platform::kSong, points, bold);
}

// A window of the template program or of its project: a title bar over a client area.
// Children go on client() at pixel places; picture() renders the whole at its size.
class Window {
 public:
  // Builds a hidden top-level widget of the full size. The title bar takes the top 24 pixels and
  // the client the rest, so a 400 by 300 window has a 400 by 276 client. WA_DontShowOnScreen lets
  // grab() render it without a window ever appearing.
  Window(const QString& title, QSize size, const QColor& client = QColor(0xF0, 0xF0, 0xF0))
      : root_(std::make_unique<QWidget>()) {
    root_->resize(size);
    root_->setAttribute(Qt::WA_DontShowOnScreen);
    auto* bar = new QLabel(QStringLiteral("  ") + title, root_.get());
    bar->setGeometry(0, 0, size.width(), kTitleHeight);
    bar->setFont(Song(10, true));
    bar->setStyleSheet(QStringLiteral(
        "color: white; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1F3A93, "
        "stop:1 #58A6D8);"));
    client_ = new QWidget(root_.get());
    client_->setGeometry(0, kTitleHeight, size.width(), size.height() - kTitleHeight);
    // Without auto-fill, the client's palette colour would not be painted, and the root's
    // background would show through instead.
    client_->setAutoFillBackground(true);
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, client);
    client_->setPalette(pal);
    client_->setFont(Song(10));
  }

  // width() and height() measure the client, not the whole window, matching the client coordinates
  // that every child place uses.
  QWidget* client() const { return client_; }
  int width() const { return client_->width(); }
  int height() const { return client_->height(); }

  // Adds a word-wrapped label at a client place with the given size, weight and colour; Tree and
  // Menu turn wrapping off afterwards for their one-line rows.
  QLabel* label(const QString& text, QRect place, double points = 10, bool bold = false,
                const QColor& color = Qt::black) {
    auto* l = new QLabel(text, client_);
    l->setGeometry(place);
    l->setFont(Song(points, bold));
    l->setWordWrap(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    return l;
  }
  QLineEdit* box(const QString& text, QRect place) {
    auto* b = new QLineEdit(text, client_);
    b->setGeometry(place);
    return b;
  }
  QPushButton* button(const QString& text, QRect place) {
    auto* b = new QPushButton(text, client_);
    b->setGeometry(place);
    return b;
  }
  // A red frame drawn over the picture, where the tutorial points.
  void mark(QRect place) { marks_.push_back(place.translated(0, kTitleHeight)); }

  QPixmap picture() {
    // grab() renders the root with all its children into a pixmap; the frames are painted
    // afterwards, so they lie over the widgets.
    QPixmap pixmap = root_->grab();
    QPainter p(&pixmap);
    p.setPen(QPen(QColor(0xE0, 0x20, 0x20), 3));
    for (const QRect& r : marks_) p.drawRect(r);
    return pixmap;
  }

 private:
  // Owns the hidden root; when a drawing function's Window goes out of scope, the root is deleted
  // along with every child made on it, while the returned pixmap lives on.
  std::unique_ptr<QWidget> root_;
  QWidget* client_ = nullptr;
  std::vector<QRect> marks_;
};

// Source text with comments in green, as a code window shows them.
QString CodeHtml(const QStringList& lines) {
  // Each line is escaped before markup is added, so characters such as < and & show as text. "//"
  // is unchanged by escaping, so its index in the escaped line still marks where the comment
  // starts, and everything from the first "//" to the line end turns green. Lines are joined with
  // newlines inside pre, which keeps their indentation.
  QString html = QStringLiteral("<pre style='font-family:monospace; font-size:10pt;'>");
  for (const QString& line : lines) {
    const QString escaped = line.toHtmlEscaped();
    const qsizetype comment = escaped.indexOf(QStringLiteral("//"));
    if (comment >= 0) {
      html += escaped.left(comment) + QStringLiteral("<span style='color:#008000;'>") +
              escaped.mid(comment) + QStringLiteral("</span>");
    } else {
      html += escaped;
    }
    html += QLatin1Char('\n');
  }
  return html + QStringLiteral("</pre>");
}

// Form4's Load body in the template. The code-window shot shows all of it; the run-menu shot cuts
// it to the first six lines, ending at the for line.
const QStringList kForm4Load = {
    QStringLiteral("void Form4::load() {"),
    QStringLiteral("  // 在这里编写计算程序：读入数据，计算，在屏幕上显示结果。"),
    QStringLiteral("  // cells[1] 是数据个数 N，cells[2] 起是 N 个数据。"),
    QStringLiteral("  const int n = WholeNumber(cells[1]);"),
    QStringLiteral("  double sum = 0;"),
    QStringLiteral("  for (int i = 1; i <= n; ++i) {"),
    QStringLiteral("    const double x = ParseNumber(cells[i + 1]);"),
    QStringLiteral("    sum += x * x;  // 平方和"),
    QStringLiteral("  }"),
    QStringLiteral("  report.put(\"原始数据个数:\").num(n).endl();"),
    QStringLiteral("  report.put(\"平方和 =\").num(sum).endl();"),
    QStringLiteral("}"),
};

QPixmap CodeWindow(const QString& title, const QStringList& code, QSize size,
                   const QString& combo) {
  // The combo box is a bordered label along the top, from 4 to 26 pixels; the code view starts at
  // 30 and stops 4 pixels above the client bottom.
  Window w(title, size, Qt::white);
  w.label(combo, QRect(6, 4, w.width() - 12, 22), 10)
      ->setStyleSheet(
          QStringLiteral("border: 1px solid #808080; background: white; padding-left: 4px;"));
  auto* edit = new QTextEdit(w.client());
  edit->setGeometry(4, 30, w.width() - 8, w.height() - 34);
  edit->setHtml(CodeHtml(code));
  edit->setFrameStyle(QFrame::Box);
  return w.picture();
}

// The template's Form1: the program name over the data-mode and file choices.
void MainScreen(Window& w, const QString& name) {
  // The name label is 40 pixels tall and spans the client less 20 pixels on each side;
  // TutorialPicture frames it at (16, 6, width - 32, 48), 4 pixels beyond it each way.
  w.label(name, QRect(20, 10, w.width() - 40, 40), 18, true, QColor(0x80, 0, 0))
      ->setAlignment(Qt::AlignCenter);
  const QStringList modes = {QStringLiteral("输入新数据"), QStringLiteral("调用已存数据"),
                             QStringLiteral("修改已存数据")};
  // Three rows 28 pixels apart, at y 70, 98 and 126, each with a mode on the left and a file slot
  // at x 240.
  for (int i = 0; i < 3; ++i) {
    w.label(QStringLiteral("□ ") + modes[i], QRect(40, 70 + i * 28, 160, 24), 11);
    w.label(QStringLiteral("□ 第%1个文件").arg(i + 1), QRect(240, 70 + i * 28, 160, 24), 11);
  }
  // Centred: the 100-pixel button starts 50 pixels left of the middle and 44 pixels above the
  // client bottom.
  w.button(QStringLiteral("确定"), QRect(w.width() / 2 - 50, w.height() - 44, 100, 30));
}

// The template's Form3: five labelled boxes with trial numbers and the save button.
void DataScreen(Window& w, bool edited) {
  w.label(QStringLiteral("数据个数N:"), QRect(20, 14, 90, 24), 11);
  w.box(edited ? QStringLiteral("6") : QStringLiteral("5"), QRect(115, 12, 60, 26));
  const QStringList values = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
  // Five boxes before the edit and six after; values holds six entries, so count never runs past
  // its end.
  const int count = edited ? 6 : 5;
  for (int i = 0; i < count; ++i) {
    // Three columns 130 pixels apart and rows 40 apart. Box 5 (i = 4) sits at x 150, y 96, and box
    // 6 (i = 5) at x 280, y 96, with its box spanning x 336 to 396.
    const int x = 20 + (i % 3) * 130, y = 56 + (i / 3) * 40;
    w.label(QStringLiteral("数据%1:").arg(i + 1), QRect(x, y + 2, 55, 24), 11);
    w.box(values[i], QRect(x + 56, y, 60, 26));
  }
  if (edited) {
    w.label(QStringLiteral("请输入要求平方和的数据"), QRect(20, 146, 260, 24), 11, true,
            QColor(0, 0, 0xA0));
    // The first frame surrounds the hint label (20, 146, 260, 24) with 6 pixels of margin left and
    // right and 4 above and below. The second, spanning 278 to 406 by 92 to 128, surrounds the
    // added sixth label and box.
    w.mark(QRect(14, 142, 272, 32));
    w.mark(QRect(278, 92, 128, 36));
  }
  w.button(QStringLiteral("存盘计算"), QRect(w.width() - 120, w.height() - 44, 100, 30));
}

// A tree of names as a file or project panel shows it: one row of 22 pixels per entry,
// indented by level, with a header row.
constexpr int kRow = 22;
// One tree entry: level sets the indent, 18 pixels per level, and whether a marker is drawn; a
// non-empty note goes in the right half.
struct TreeRow {
  int level;
  QString name;
  QString note;
};

void Tree(Window& w, QRect place, const QString& header, const std::vector<TreeRow>& rows) {
  // A bare label serves as the white framed panel; it is made first, so the header and rows are
  // drawn over it.
  auto* panel = new QLabel(w.client());
  panel->setGeometry(place);
  panel->setStyleSheet(QStringLiteral("background: white; border: 1px solid #808080;"));
  QLabel* head =
      w.label(header, QRect(place.left() + 1, place.top() + 1, place.width() - 2, kRow), 10);
  head->setStyleSheet(QStringLiteral("background: #E8E8E8; padding-left: 4px;"));
  for (size_t i = 0; i < rows.size(); ++i) {
    // Each row sits one row below the header, plus 2 pixels; with a place top of 4, the header is
    // at 5, row 0 at 28 and row 1 at 50.
    const int y = place.top() + kRow * int(i + 1) + 2;
    const TreeRow& row = rows[i];
    // Levels 0 and 1 get the open-branch marker; deeper entries get spaces instead.
    const QString marker = row.level < 2 ? QStringLiteral("▾ ") : QStringLiteral("   ");
    // With a note, the name is limited to the left half so it stays out of the note column;
    // without one, it takes the rest of the row after its indent.
    const int nameWidth =
        row.note.isEmpty() ? place.width() - 12 - row.level * 18 : place.width() / 2;
    w.label(marker + row.name, QRect(place.left() + 8 + row.level * 18, y, nameWidth, kRow), 10)
        ->setWordWrap(false);
    if (!row.note.isEmpty()) {
      w.label(row.note, QRect(place.left() + place.width() / 2, y, place.width() / 2 - 4, kRow),
              10);
    }
  }
}

// A pulled-down menu under a menu bar: one row of 22 pixels per item, `marked` framed red.
void Menu(Window& w, QPoint at, int width, const QStringList& items, int marked) {
  auto* panel = new QLabel(w.client());
  // The panel is 6 pixels taller than its rows, 3 above the first item and 3 below the last; four
  // items give 94 pixels.
  panel->setGeometry(at.x(), at.y(), width, kRow * int(items.size()) + 6);
  panel->setStyleSheet(QStringLiteral("background: white; border: 1px solid #808080;"));
  for (int i = 0; i < items.size(); ++i) {
    w.label(items[i], QRect(at.x() + 8, at.y() + 3 + i * kRow, width - 12, kRow), 11)
        ->setWordWrap(false);
  }
  // Frames item `marked` with 2 pixels to spare; marked 3 puts the frame's top at at.y() + 2 + 66
  // = at.y() + 68.
  w.mark(QRect(at.x() + 2, at.y() + 2 + marked * kRow, width - 4, kRow + 2));
}

QPixmap ProjectFolder(QSize size) {
  Window w(QStringLiteral("运筹学计算软件 — 程序文件夹"), size, Qt::white);
  Tree(w, QRect(4, 4, w.width() - 8, w.height() - 8), QStringLiteral("名称"),
       {{0, QStringLiteral("编程平台"), QStringLiteral("文件夹")},
        {1, QStringLiteral("模板工程"), QStringLiteral("工程文件")},
        {2, QStringLiteral("Form1"), QStringLiteral("主窗体")},
        {2, QStringLiteral("Form3"), QStringLiteral("数据管理窗体")},
        {2, QStringLiteral("Form4"), QStringLiteral("计算窗体")},
        {0, QStringLiteral("COURSEMENU"), QStringLiteral("主控屏幕")},
        {0, QStringLiteral("USERPROG"), QStringLiteral("编程平台使用说明")},
        {0, QStringLiteral("SELFPROG.html"), QStringLiteral("编程平台的说明文档")}});
  // Frames row 1, the template project. Rows start at 28 and step 22, so row 1 begins at 50, and
  // the frame runs from 48 for 26 pixels.
  w.mark(QRect(8, 4 + kRow * 2, w.width() - 16, kRow + 4));
  return w.picture();
}

QPixmap ProjectTree(QSize size) {
  Window w(QStringLiteral("模板工程 — 源程序"), size, Qt::white);
  Tree(w, QRect(4, 4, 200, w.height() - 8), QStringLiteral("工程"),
       {{0, QStringLiteral("模板工程"), {}},
        {2, QStringLiteral("Form1 主窗体"), {}},
        {2, QStringLiteral("Form3 数据管理"), {}},
        {2, QStringLiteral("Form4 计算"), {}}});
  auto* code = new QTextEdit(w.client());
  code->setGeometry(210, 4, w.width() - 214, w.height() - 8);
  code->setHtml(
      CodeHtml({QStringLiteral("// Form1：主窗体。选择数据方式和数据文件，点击“确定”。"),
                QStringLiteral("void Form1::okClicked() {"),
                QStringLiteral("  dataMode = chosenMode();   // 1 新数据 2 调用 3 修改"),
                QStringLiteral("  fileSlot = chosenSlot();   // 第1到第5个文件"),
                QStringLiteral("  program().change(this, \"Form3\");"), QStringLiteral("}")}));
  // Same arithmetic as the folder shot: the frame at y 48 surrounds row 1, the Form1 entry.
  w.mark(QRect(6, 4 + kRow * 2, 196, kRow + 4));
  return w.picture();
}

QPixmap Properties(QSize size) {
  Window w(QStringLiteral("属性 — Form1"), size, Qt::white);
  // A 5 by 2 table in the left half; names and values each need five entries, matching the five
  // rows and the loop bound.
  auto* table = new QTableWidget(5, 2, w.client());
  table->setGeometry(4, 4, w.width() / 2 - 8, w.height() - 8);
  table->setHorizontalHeaderLabels({QStringLiteral("属性"), QStringLiteral("值")});
  table->verticalHeader()->hide();
  const QStringList names = {QStringLiteral("名称"), QStringLiteral("标题"),
                             QStringLiteral("背景色"), QStringLiteral("宽度"),
                             QStringLiteral("高度")};
  const QStringList values = {QStringLiteral("Form1"), QStringLiteral("平方和计算"),
                              QStringLiteral("浅黄"), QStringLiteral("9600"),
                              QStringLiteral("7200")};
  for (int r = 0; r < 5; ++r) {
    table->setItem(r, 0, new QTableWidgetItem(names[r]));
    table->setItem(r, 1, new QTableWidgetItem(values[r]));
  }
  table->horizontalHeader()->setStretchLastSection(true);
  w.mark(QRect(6, 56, w.width() / 2 - 12, 30));
  w.label(QStringLiteral("Label1 的标题：平方和计算程序"),
          QRect(w.width() / 2 + 10, 20, w.width() / 2 - 20, 28), 12, true);
  w.label(QStringLiteral("在对象窗口中选中标签，\n在属性表中改写它的标题，\n就填入了程序名称。"),
          QRect(w.width() / 2 + 10, 60, w.width() / 2 - 20, 90), 11);
  return w.picture();
}

QPixmap RunMenu(QSize size) {
  Window w(QStringLiteral("模板工程 — 运行"), size, Qt::white);
  // A painted menu bar 24 pixels tall; the menu below opens at y 24, directly under it.
  w.label(QStringLiteral("  文件    编辑    视图    运行    调试"), QRect(0, 0, w.width(), 24), 11)
      ->setStyleSheet(QStringLiteral("background: #E8E8E8;"));
  Menu(w, QPoint(150, 24), 160,
       {QStringLiteral("启动        F5"), QStringLiteral("全编译执行"), QStringLiteral("中断"),
        QStringLiteral("结束")},
       0);
  auto* code = new QTextEdit(w.client());
  code->setGeometry(330, 30, w.width() - 336, w.height() - 36);
  // mid(0, 6) takes the first six lines, ending at the opening of the for loop.
  code->setHtml(CodeHtml(kForm4Load.mid(0, 6)));
  return w.picture();
}

QPixmap RunResult(QSize size) {
  Window w(QStringLiteral("平方和计算程序 — 计算结果"), size, Qt::white);
  // The data shown and the result agree: 1 + 4 + 9 + 16 + 25 = 55, the sum of squares that the
  // template's Load computes.
  w.label(QStringLiteral("原始数据:   1    2    3    4    5"), QRect(20, 16, w.width() - 40, 26),
          12);
  w.label(QStringLiteral("原始数据个数: 5"), QRect(20, 48, w.width() - 40, 26), 12);
  w.label(QStringLiteral("平方和 = 55"), QRect(20, 80, w.width() - 40, 30), 14, true,
          QColor(0xC0, 0, 0));
  w.button(QStringLiteral("退出"), QRect(w.width() - 120, w.height() - 44, 100, 30));
  w.button(QStringLiteral("打印"), QRect(w.width() - 240, w.height() - 44, 100, 30));
  // Frames the print button, whose left edge is at width - 240 and top 44 above the bottom, with 4
  // pixels to spare on each side: a 108 by 38 frame around a 100 by 30 button.
  w.mark(QRect(w.width() - 244, w.height() - 48, 108, 38));
  return w.picture();
}

QPixmap BuildOutput(QSize size) {
  Window w(QStringLiteral("模板工程 — 生成可执行文件"), size, Qt::white);
  w.label(QStringLiteral("  文件    编辑    视图    运行    调试"), QRect(0, 0, w.width(), 24), 11)
      ->setStyleSheet(QStringLiteral("background: #E8E8E8;"));
  // Item 3, the build-executable entry, is framed; the log starts at x 210, to the right of the
  // 190-pixel menu.
  Menu(w, QPoint(0, 24), 190,
       {QStringLiteral("新建工程"), QStringLiteral("打开工程..."), QStringLiteral("保存工程"),
        QStringLiteral("生成可执行文件..."), QStringLiteral("退出")},
       3);
  auto* log = new QPlainTextEdit(w.client());
  log->setGeometry(210, 30, w.width() - 216, w.height() - 36);
  log->setFont(QFont(QStringLiteral("monospace"), 10));
  log->setPlainText(QStringLiteral(
      "正在编译 Form1 主窗体 ...\n正在编译 Form3 数据管理窗体 ...\n正在编译 Form4 计算窗体 ...\n"
      "正在生成 平方和计算 ...\n\n完成：程序文件“平方和计算”已生成，\n"
      "放在软件文件夹中，双击即可运行。"));
  return w.picture();
}

QPixmap Banner(QSize size) {
  // Painted directly, without a Window. The left-to-right gradient fills the whole pixmap, so no
  // initial fill is needed, and the title is set 20 pixels in from the left and centred
  // vertically.
  QPixmap pixmap(size);
  QPainter p(&pixmap);
  QLinearGradient g(0, 0, size.width(), 0);
  g.setColorAt(0, QColor(0x1F, 0x3A, 0x93));
  g.setColorAt(1, QColor(0xF0, 0xA0, 0x40));
  p.fillRect(pixmap.rect(), g);
  p.setPen(Qt::white);
  p.setFont(platform::FontFor(platform::kKai, 20, true));
  p.drawText(pixmap.rect().adjusted(20, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
             QStringLiteral("自编计算程序 —— 从模板到可执行文件"));
  return pixmap;
}

QPixmap DocumentIcon(QSize size) {
  QPixmap pixmap(size);
  // A transparent fill, so only the drawn page shows where the icon is placed.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The page takes the middle 60 percent of the width, with 4-pixel margins at the top and bottom.
  const QRectF page(size.width() * 0.2, 4, size.width() * 0.6, size.height() - 8);
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
  p.setBrush(Qt::white);
  p.drawRect(page);
  p.setPen(QPen(QColor(0x1F, 0x3A, 0x93), 2));
  for (int i = 1; i <= 5; ++i) {
    // Lines are drawn at 1/7 to 5/7 of the page height; the fifth stops 18 pixels short of the
    // right edge instead of 6.
    const double y = page.top() + page.height() * i / 7.0;
    p.drawLine(QPointF(page.left() + 6, y), QPointF(page.right() - (i == 5 ? 18 : 6), y));
  }
  p.setPen(QColor(0xC0, 0, 0));
  p.setFont(Song(9, true));
  p.drawText(page.adjusted(0, 0, 0, -2), Qt::AlignHCenter | Qt::AlignBottom,
             QStringLiteral("说明"));
  return pixmap;
}

QPixmap DevEnvIcon(QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // A screen fills the top 70 percent, less 4-pixel margins. A stand runs from its bottom to 6
  // pixels above the icon's bottom, and a base spans the middle 40 percent of the width.
  const QRectF screen(4, 4, size.width() - 8, size.height() * 0.7);
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
  p.setBrush(QColor(0x20, 0x40, 0x60));
  p.drawRoundedRect(screen, 4, 4);
  p.setPen(QColor(0x80, 0xFF, 0x80));
  p.setFont(QFont(QStringLiteral("monospace"), 11, QFont::Bold));
  p.drawText(screen, Qt::AlignCenter, QStringLiteral("{ }"));
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 3));
  p.drawLine(QPointF(size.width() / 2.0, screen.bottom()),
             QPointF(size.width() / 2.0, size.height() - 6));
  p.drawLine(QPointF(size.width() * 0.3, size.height() - 5),
             QPointF(size.width() * 0.7, size.height() - 5));
  return pixmap;
}

}  // namespace

QPixmap TutorialPicture(Shot shot, QSize size) {
  // Every enumerator has its own case; the empty pixmap at the end is reached only for a value
  // outside the enumeration.
  switch (shot) {
    case Shot::kProjectFolder:
      return ProjectFolder(size);
    case Shot::kProjectTree:
      return ProjectTree(size);
    case Shot::kMainScreen: {
      Window w(QStringLiteral("Form1"), size, QColor(0xFF, 0xFF, 0xE0));
      MainScreen(w, QStringLiteral("平方和计算程序"));
      // Frames the program-name label 4 pixels beyond it on every side, which is why the frame's
      // width is the window width minus 32.
      w.mark(QRect(16, 6, size.width() - 32, 48));
      return w.picture();
    }
    case Shot::kProperties:
      return Properties(size);
    case Shot::kDataScreen: {
      Window w(QStringLiteral("Form3 数据管理"), size);
      DataScreen(w, false);
      return w.picture();
    }
    case Shot::kDataScreenEdited: {
      Window w(QStringLiteral("Form3 数据管理 — 修改后"), size);
      DataScreen(w, true);
      return w.picture();
    }
    case Shot::kCodeWindow:
      return CodeWindow(QStringLiteral("Form4 — 代码窗口"), kForm4Load, size,
                        QStringLiteral("Form    ▾        Load    ▾"));
    case Shot::kCodeAdded:
      return CodeWindow(
          QStringLiteral("Form4 — 增添的命令按钮"),
          {QStringLiteral("// 在Form4上增添一个命令按钮 Command3“打印”，再编写它的程序："),
           QStringLiteral("void Form4::command3Clicked() {"),
           QStringLiteral("  printer().print(report);   // 把计算结果送到打印机"),
           QStringLiteral("}")},
          size, QStringLiteral("Command3    ▾        Click    ▾"));
    case Shot::kRunMenu:
      return RunMenu(size);
    case Shot::kRunResult:
      return RunResult(size);
    case Shot::kBanner:
      return Banner(size);
    case Shot::kBuildOutput:
      return BuildOutput(size);
    case Shot::kDocumentIcon:
      return DocumentIcon(size);
    case Shot::kDevEnvIcon:
      return DevEnvIcon(size);
  }
  return {};
}

namespace {

const char* ShotName(Shot shot) {
  // The shot's name is the only part of the recipe name that differs between shots, so each
  // enumerator keeps a distinct string.
  switch (shot) {
    case Shot::kProjectFolder:
      return "project-folder";
    case Shot::kProjectTree:
      return "project-tree";
    case Shot::kMainScreen:
      return "main-screen";
    case Shot::kProperties:
      return "properties";
    case Shot::kDataScreen:
      return "data-screen";
    case Shot::kDataScreenEdited:
      return "data-screen-edited";
    case Shot::kCodeWindow:
      return "code-window";
    case Shot::kCodeAdded:
      return "code-added";
    case Shot::kRunMenu:
      return "run-menu";
    case Shot::kRunResult:
      return "run-result";
    case Shot::kBanner:
      return "banner";
    case Shot::kBuildOutput:
      return "build-output";
    case Shot::kDocumentIcon:
      return "document-icon";
    case Shot::kDevEnvIcon:
      return "dev-env-icon";
  }
  return "unknown";
}

}  // namespace

platform::PictureRecipe TutorialRecipe(Shot shot, QSize size) {
  // The name depends only on the shot, so kRunMenu gives "tutorial-run-menu". The lambda copies
  // the shot and draws at whatever size it is handed, which need not be size.
  return {QStringLiteral("tutorial-") + QString::fromLatin1(ShotName(shot)), size,
          [shot](QSize at) { return TutorialPicture(shot, at); }};
}

}  // namespace userprog
