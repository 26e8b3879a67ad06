// A screen of a program (a form): created at its first showing, then only
// hidden and shown until the program ends; its Load runs once, at that first showing.
// Positions and sizes are given in twips. Closing a form through its window frame ends the
// program the way its exit button does, so no invisible process is left behind.
//
// A form's controls stand on its content widget inside a frameless scroll area that fills
// the window: a form larger than the screen's free area opens in a window that fits, and
// its content scrolls, as it does in a window the user makes smaller. Before that, a form
// designed for a larger screen is drawn smaller, by one factor for the whole form, so that
// it fits the screen's free area (down to kMinFormScale, screen_fit.h). Controls made with
// the form as their parent are moved onto the content widget (keeping their places, their
// order and whether they are shown) before the form shows and whenever more are added.
//
// Controls carry their control names as object names ("Command1", "Label3", "Check4";
// array elements "Text2_5"), which is how tests find them.
#pragma once

#include <QCheckBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QString>
#include <QWidget>
#include <optional>
#include <string_view>

#include "platform/form_scale.h"
#include "platform/stored_picture.h"

namespace platform {

class Program;

// Style of a label or caption: the face name (宋体, 黑体, 楷体_GB2312), size in points, bold, and
// an optional &HBBGGRR colour (negative: the default).
struct TextStyle {
  std::string_view font = "宋体";
  double points = 9;
  bool bold = false;
  long long foreBgr = -1;
  long long backBgr = -1;
};

class Form : public QWidget {
  Q_OBJECT
 public:
  // `name` is the form's name in its program ("Form1").
  Form(Program& program, const QString& name);

  const QString& formName() const { return name_; }
  Program& program() const { return program_; }

  // A picture the program draws, read from the program folder's stored pictures when the
  // build stored it there (platform/stored_picture.h), drawn otherwise.
  QPixmap storedPicture(const PictureRecipe& recipe) const;

  // Shows the form; the first showing runs load() before the form becomes visible.
  void showForm();
  void hideForm();
  bool isLoaded() const { return loaded_; }

  // The designed size of the form's content; the window takes it, or as much of it as the
  // screen's free area holds.
  void setSizeTwips(double width, double height);
  // The window's title. A screen given no caption of its own (none set, empty, or only a
  // default form name such as "Form3") carries the program's subject (Program::subject).
  void setCaption(const QString& caption);
  // The content's size as the form is drawn now (its designed size times scale()).
  QSize contentSize() const { return content_->size(); }
  // How much smaller than designed the form is drawn so that it fits the screen (1: as
  // designed); every control, font and drawing takes it (form_scale.h).
  double scale() const;
  // The widget the controls stand on, and the scroll area that shows it.
  QWidget* content() const { return content_; }
  QScrollArea* scroller() const { return scroller_; }

  // The screen's message line: while `line` (made a child of the form) is shown, it stands at
  // the window's foot below the scrolled content, as wide as the window and as high as its
  // text needs there. The window grows by that height, and where the screen has no room for
  // it the form is drawn smaller, so the line hides no control and every control stays in
  // view. nullptr: no line.
  void setMessageLine(QWidget* line);
  QWidget* messageLine() const { return messageLine_; }

  // Builders: a control on `parent` (default: the form) at a place in twips.
  // A button is pressed by Return and Enter as by Space (enter_presses_button.h). Return or
  // Enter in a text box moves the cursor on to the next box the user can type into
  // (nextTypingBox); after the screen's last such box it stays. A read-only box is no Tab stop
  // (typing_boxes.h).
  QLabel* addLabel(const QString& name, const QString& text, double left, double top, double width,
                   double height, const TextStyle& style = {}, QWidget* parent = nullptr);
  QPushButton* addButton(const QString& name, const QString& caption, double left, double top,
                         double width, double height, QWidget* parent = nullptr);
  QLineEdit* addTextBox(const QString& name, const QString& text, double left, double top,
                        double width, double height, QWidget* parent = nullptr);
  QCheckBox* addCheck(const QString& name, const QString& caption, double left, double top,
                      double width, double height, QWidget* parent = nullptr);

  // Return or Enter in `box` presses `button` in place of moving on: a box whose one value is
  // all that the button needs (a workbook's number before "open").
  void pressOnReturn(QLineEdit* box, QPushButton* button);
  // The button Return in `box` presses; nullptr where Return moves on.
  QPushButton* returnButton(const QLineEdit* box) const { return returnButtons_.value(box); }

  // Background of a box or label from an &HBBGGRR literal.
  static void SetBackBgr(QWidget* control, uint32_t bgr);
  static void SetForeBgr(QWidget* control, uint32_t bgr);

 protected:
  // The form's Load: runs once, at its first showing.
  virtual void load() {}
  void closeEvent(QCloseEvent* event) override;
  void childEvent(QChildEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The box Return or Enter in `from` moves the cursor to: the first box after it in Tab's
  // order that the user can type into, where that box stands further on (lower down, or to the
  // right on the same row); nullptr where there is none, and the cursor stays.
  virtual QLineEdit* nextTypingBox(QLineEdit* from);
  // Whether the user can see `box` and type into it.
  virtual bool takesTyping(const QLineEdit* box) const;
  // Brings `control`, which has just taken the cursor, into the window's view.
  virtual void bringIntoView(QWidget* control);

 private:
  // Moves controls made on the form itself onto the content widget.
  void adoptControls();
  // Return or Enter in `box`: presses its button, or moves the cursor on; true when the key is
  // used up (a button was pressed).
  bool enterIn(QLineEdit* box, const QKeyEvent& key);
  // Gives the window the content's size, or what of it the screen holds.
  void fitToScreen();
  // Once the window manager has framed the window: keep the frame on the screen.
  void keepFrameOnScreen();
  // The height the message line takes at the window's foot now (0: none shown).
  int messageLineHeight() const;
  // The scroll area above the message line, the line below it.
  void layOutFoot();

  Program& program_;
  QString name_;
  bool loaded_ = false;
  QScrollArea* scroller_ = nullptr;
  QWidget* content_ = nullptr;
  FormScale* scale_ = nullptr;
  QPointer<QWidget> messageLine_;
  QHash<const QLineEdit*, QPointer<QPushButton>> returnButtons_;
  QSize designedContent_;
  std::optional<QSize> knownFrame_;  // the window manager's frame, once it has framed the window
  bool adoptionQueued_ = false;
  bool checkFrame_ = false;
};

// A control's font from a style.
void ApplyStyle(QWidget* control, const TextStyle& style);

}  // namespace platform
