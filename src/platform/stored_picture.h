// Pictures a program draws for itself (title pictures, banners) are also drawn once by the
// build and stored as PNG files in the "pictures" folder of the program folder: reading a
// file costs a few milliseconds where drawing large outlined letters and antialiased shapes
// costs tens while the program starts. The drawing stays the reference: a missing, damaged or
// wrongly sized file is drawn instead, so a program never depends on its stored pictures.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>

namespace platform {

// A picture a program draws, under the name its file is stored by.
struct PictureRecipe {
  QString name;  // the file's stem: "title-silver"
  QSize size;
  std::function<QPixmap(QSize)> draw;
};

// "pictures" in `programFolder`.
QString StoredPictureFolder(const QString& programFolder);

// The file of a recipe in `folder`: "<name>-<width>x<height>.png".
QString StoredPictureFile(const QString& folder, const PictureRecipe& recipe);

// The stored picture of `recipe` in `folder` when it reads as a picture of the recipe's size;
// otherwise the recipe drawn.
QPixmap StoredOrDrawn(const PictureRecipe& recipe, const QString& folder);

// Draws `recipe` and stores it in `folder` (made when missing). Empty when done, else why not.
QString StorePicture(const PictureRecipe& recipe, const QString& folder);

}  // namespace platform
