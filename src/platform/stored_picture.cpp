#include "platform/stored_picture.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <array>
#include <cstring>

namespace platform {
namespace {

constexpr char kMagic[8] = {'O', 'R', 'C', 'P', 'I', 'X', '0', '1'};
constexpr qint64 kHeaderBytes = 24;
constexpr int kLargestSide = 16384;

bool Stored(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

QString StoredPictureFolder(const QString& programFolder) {
  return QDir(programFolder).filePath(QStringLiteral("pictures"));
}

QString StoredPictureFile(const QString& folder, const PictureRecipe& recipe) {
  return QDir(folder).filePath(QStringLiteral("%1-%2x%3.pix")
                                   .arg(recipe.name)
                                   .arg(recipe.size.width())
                                   .arg(recipe.size.height()));
}

QImage ReadStoredPicture(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly) || in.size() < kHeaderBytes) return {};
  const uchar* data = in.map(0, in.size());
  if (!data || std::memcmp(data, kMagic, sizeof kMagic) != 0) return {};
  const quint32 width = qFromLittleEndian<quint32>(data + 8);
  const quint32 height = qFromLittleEndian<quint32>(data + 12);
  const auto format = static_cast<QImage::Format>(qFromLittleEndian<quint32>(data + 16));
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
      !Stored(format) || in.size() != kHeaderBytes + qint64(width) * height * 4) {
    return {};
  }
  // A copy: the mapping ends with the file.
  return QImage(data + kHeaderBytes, int(width), int(height), int(width) * 4, format).copy();
}

QPixmap StoredOrDrawn(const PictureRecipe& recipe, const QString& folder) {
  QImage stored = ReadStoredPicture(StoredPictureFile(folder, recipe));
  if (!stored.isNull() && stored.size() == recipe.size)
    return QPixmap::fromImage(std::move(stored));
  return recipe.draw(recipe.size);
}

QString StorePicture(const PictureRecipe& recipe, const QString& folder) {
  if (!QDir().mkpath(folder)) return QStringLiteral("cannot make folder ") + folder;
  const QString path = StoredPictureFile(folder, recipe);
  QImage image = recipe.draw(recipe.size).toImage();
  image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                        : QImage::Format_RGB32);
  std::array<uchar, kHeaderBytes> header{};
  std::memcpy(header.data(), kMagic, sizeof kMagic);
  qToLittleEndian<quint32>(quint32(image.width()), header.data() + 8);
  qToLittleEndian<quint32>(quint32(image.height()), header.data() + 12);
  qToLittleEndian<quint32>(quint32(image.format()), header.data() + 16);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write ") + path;
  file.write(reinterpret_cast<const char*>(header.data()), kHeaderBytes);
  for (int y = 0; y < image.height(); ++y) {
    file.write(reinterpret_cast<const char*>(image.constScanLine(y)), qint64(image.width()) * 4);
  }
  if (!file.commit()) return QStringLiteral("cannot write ") + path;
  return {};
}

}  // namespace platform
