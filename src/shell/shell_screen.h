// The base of every shell screen: a form built from a ScreenSpec (caption, size, labels,
// buttons, the program's build hook) whose buttons change screens, exit, or run the
// program's own action. A press that refuses a box says so the one way on every screen, an
// entry screen's or a results screen's: the box framed in red with the cursor in it, and a
// red note beside it where it hides nothing (shell/refusal_note.h); nothing else changes.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <string>
#include <utility>
#include <vector>

#include "platform/form.h"
#include "shell/screen_spec.h"

namespace shell {

class ShellProgram;

class ShellScreen : public platform::Form {
  Q_OBJECT
 public:
  ShellScreen(ShellProgram& program, const QString& name, const ScreenSpec& spec);

  // Builds the screen's own controls, then the spec's labels and buttons, then runs the
  // program's build hook; boxes and buttons end up above the labels. Called once, right
  // after construction.
  void setUp();

  ShellProgram& shell() const;

  // The widget that controls marked onPanel go on (entry screens with a scrolled grid);
  // the form itself otherwise.
  virtual QWidget* panel() { return this; }

  // What a button does; screens add their own actions (kChoose, kSolve).
  virtual void runButton(const ButtonSpec& button);

  // The declared button of that name; nullptr when the screen has none.
  const ButtonSpec* buttonSpec(const QString& name) const;

  // A results page's boxes (core::ResultsOutput::boxes: "Text2(4)", "Text7", "LabelNote")
  // into the text boxes and labels of those names, in order; a name the screen lacks is
  // passed over.
  void showBoxes(const std::vector<std::pair<std::string, std::string>>& boxes);

  // Says `message`, the refusal of `box` (nullptr: of no box on this screen): frames the box in
  // red until its text is edited, puts the cursor in it, and shows the note where it hides no
  // control, beside the box where the part of the screen in view has room. The note goes when
  // the box is edited or clearRefusal is called. Nothing else on the screen changes.
  void refuse(QLineEdit* box, const QString& message);
  // The same for a refusal of the box that limitBox finds by its number.
  void refuse(const core::BoxRefusal& refusal);
  // Takes the note and the red frame away (a press that is accepted).
  void clearRefusal();
  // The red note of the last refusal; nullptr before any.
  QLabel* limitMessage() const { return limitMessage_; }
  // The box that a limit or a page's refusal numbers `k`: one of the screen's own that its
  // spec names (ScreenSpec::limitBoxes); nullptr when it has none.
  virtual QLineEdit* limitBox(int k) const;

  // A press that computes into the screen's own boxes shows its page's output: a refusal is
  // said beside its box (the page then gives no box of the run, so the last good run stays);
  // otherwise an earlier refusal goes. The page's boxes are shown either way.
  void showCalculation(const core::ResultsOutput& output);

 protected:
  virtual void buildOwn() {}

 private:
  // Every box and button lies above the labels, so a coloured label never takes their clicks.
  void RaiseInputsAboveLabels();
  // The part of the form's content that is in the window's view.
  QRect shownPart() const;
  // Puts the refusal's note where it hides nothing, nearest `box` (nullptr: a fault of no box).
  void placeNote(QLineEdit* box);

  const ScreenSpec& spec_;
  QLabel* limitMessage_ = nullptr;
  QPointer<QWidget> refusedMark_;  // the red frame of the refused box
};

}  // namespace shell
