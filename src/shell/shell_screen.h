// The base of every shell screen: a form built from a ScreenSpec (caption, size, labels,
// buttons, the program's build hook) whose buttons change screens, exit, or run the
// program's own action.
#pragma once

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

 protected:
  virtual void buildOwn() {}

 private:
  // Every box and button lies above the labels, so a coloured label never takes their clicks.
  void RaiseInputsAboveLabels();

  const ScreenSpec& spec_;
};

}  // namespace shell
