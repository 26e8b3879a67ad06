// The tutorial's pictures. Each is a picture of this suite's own template program (the one
// the tutorial teaches: it reads N numbers and prints the sum of their squares) or of its
// project and source, drawn from real widgets at run time; no picture of outside software.
#pragma once

#include <QPixmap>
#include <QSize>

#include "platform/stored_picture.h"

namespace userprog {

enum class Shot {
  kProjectFolder,     // the suite's folder with the template project
  kProjectTree,       // the project's screens and the source of Form1
  kMainScreen,        // the template's Form1 with its program name
  kProperties,        // Form1's properties with the caption being changed
  kDataScreen,        // the template's Form3 data window
  kDataScreenEdited,  // the same with a label changed and a box added
  kCodeWindow,        // Form4's Load in the code window
  kCodeAdded,         // Form4 with an added button and its code
  kRunMenu,           // the run menu with "启动"
  kRunResult,         // the running template's results window
  kBanner,            // page 6's banner
  kBuildOutput,       // building the program file
  kDocumentIcon,      // Picture1: the description document
  kDevEnvIcon,        // Picture2: the development environment
};

QPixmap TutorialPicture(Shot shot, QSize size);

// A shot at a size as a picture the build stores ("tutorial-code-window"): drawing one from
// real widgets costs tens of milliseconds while a page starts.
platform::PictureRecipe TutorialRecipe(Shot shot, QSize size);

}  // namespace userprog
