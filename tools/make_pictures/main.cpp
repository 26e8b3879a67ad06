// make-pictures PROGRAM FOLDER: draws the pictures COURSEMENU or USERPROG would draw while it
// starts and stores them in FOLDER as the program reads them back. Runs on the offscreen
// platform: no display is needed.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "launcher/coursemenu/start_pictures.h"
#include "launcher/userprog/tutorial_page.h"

int main(int argc, char* argv[]) {
  const bool coursemenu = argc == 3 && std::strcmp(argv[1], "COURSEMENU") == 0;
  const bool userprog = argc == 3 && std::strcmp(argv[1], "USERPROG") == 0;
  if (!coursemenu && !userprog) {
    std::fprintf(stderr, "usage: make-pictures COURSEMENU|USERPROG FOLDER\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The tutorial's pictures are drawn from real widgets.
  QApplication app(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[2]);
  const auto recipes =
      coursemenu ? coursemenu::StartPictures() : userprog::TutorialPictureRecipes();
  for (const platform::PictureRecipe& recipe : recipes) {
    const QString failure = platform::StorePicture(recipe, folder);
    if (!failure.isEmpty()) {
      std::fprintf(stderr, "make-pictures: %s\n", qPrintable(failure));
      return 1;
    }
  }
  return 0;
}
