// Pictures a program draws for itself (title pictures, banners) are also drawn once by the
// build and stored as files of raw pixels in the "pictures" folder of the program folder: a
// stored picture is mapped and copied in well under a millisecond, where drawing it (large
// outlined letters, antialiased shapes, widgets) or decoding it from PNG (about 10 ms on a
// program's first image) costs much more while the program starts. The drawing stays the
// reference: a missing, damaged or wrongly sized file, or one that is no regular file, is drawn
// instead, so a program never depends on its stored pictures.
//
// A file is a 24-byte header (the 8 bytes "ORCPIX01", then width, height and the QImage
// format as 32-bit little-endian numbers, then 4 zero bytes) and the rows of the picture as
// that QImage format holds them in memory on the machine that built it.
#pragma once

#include <QImage>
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

// The file of a recipe in `folder`: "<name>-<width>x<height>.pix".
QString StoredPictureFile(const QString& folder, const PictureRecipe& recipe);

// The picture stored in `file` when it is a whole stored picture of `size`; a null image when
// the file is missing, damaged, of another size or no regular file at all (a folder, a pipe, a
// device).
QImage ReadStoredPicture(const QString& file, QSize size);

// The stored picture of `recipe` in `folder` when it is a whole picture of the recipe's size;
// otherwise the recipe drawn.
QPixmap StoredOrDrawn(const PictureRecipe& recipe, const QString& folder);

// Draws `recipe` and stores it in `folder` (made when missing). Empty when done, else why not.
QString StorePicture(const PictureRecipe& recipe, const QString& folder);

}  // namespace platform
