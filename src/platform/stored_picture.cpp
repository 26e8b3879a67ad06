#include "platform/stored_picture.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>

namespace platform {

QString StoredPictureFolder(const QString& programFolder) {
  return QDir(programFolder).filePath(QStringLiteral("pictures"));
}

QString StoredPictureFile(const QString& folder, const PictureRecipe& recipe) {
  return QDir(folder).filePath(QStringLiteral("%1-%2x%3.png")
                                   .arg(recipe.name)
                                   .arg(recipe.size.width())
                                   .arg(recipe.size.height()));
}

QPixmap StoredOrDrawn(const PictureRecipe& recipe, const QString& folder) {
  QImageReader reader(StoredPictureFile(folder, recipe), "png");
  // The size is in the file's header: a file of another size is not decoded at all.
  if (reader.canRead() && reader.size() == recipe.size) {
    const QImage image = reader.read();
    if (!image.isNull() && image.size() == recipe.size) return QPixmap::fromImage(image);
  }
  return recipe.draw(recipe.size);
}

QString StorePicture(const PictureRecipe& recipe, const QString& folder) {
  if (!QDir().mkpath(folder)) return QStringLiteral("cannot make folder ") + folder;
  const QString path = StoredPictureFile(folder, recipe);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write ") + path;
  const QImage image = recipe.draw(recipe.size).toImage();
  if (!image.save(&file, "PNG") || !file.commit()) {
    return QStringLiteral("cannot write ") + path;
  }
  return {};
}

}  // namespace platform
