/*
 * Reads and writes raw-pixel picture files. StorePicture draws a recipe, converts it to one of two
 * 32-bit formats, and writes the header and rows through QSaveFile. ReadStoredPicture maps such a
 * file and copies the pixels into a QImage only when its header matches the requested size and an
 * accepted format. StoredOrDrawn tries the file first and falls back to the recipe's drawing. Both
 * sides name the file with StoredPictureFile from the recipe's name and size, so they agree on
 * where a picture lives.
 */
#include "platform/stored_picture.h"

#include <sys/mman.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <array>
#include <cstring>

#include "core/file_io.h"

namespace platform {
namespace {

constexpr char kMagic[8] = {'O', 'R', 'C', 'P', 'I', 'X', '0', '1'};
// The 8 magic bytes plus width, height and format at 4 bytes each make 20, and 4 zero bytes fill
// the header to 24.
constexpr qint64 kHeaderBytes = 24;
// Bounding each side keeps the byte count small: 16384 × 16384 × 4 is 1073741824 bytes plus the
// header, far inside qint64.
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

QImage ReadStoredPicture(const QString& file, QSize size) {
  if (size.isEmpty() || size.width() > kLargestSide || size.height() > kLargestSide) return {};
  // For a 100×50 picture this is 24 + 100·50·4 = 20024 bytes, and the file must be exactly that
  // long.
  const qint64 bytes = kHeaderBytes + qint64(size.width()) * size.height() * 4;
  // Only a regular file of the picture's size is read: a folder, a pipe or a device under the
  // name (opened for reading, a pipe would wait for a writer) is a picture to draw.
  const core::ReadableFile in(QFile::encodeName(file).toStdString(), off_t(bytes));
  if (!in.ok() || in.size() != bytes) return {};
  void* mapped = ::mmap(nullptr, size_t(bytes), PROT_READ, MAP_PRIVATE, in.fd(), 0);
  if (mapped == MAP_FAILED) return {};
  const auto* data = static_cast<const uchar*>(mapped);
  QImage picture;
  // The format is read before the checks but used only once the magic, width and height also
  // match.
  const auto format = static_cast<QImage::Format>(qFromLittleEndian<quint32>(data + 16));
  if (std::memcmp(data, kMagic, sizeof kMagic) == 0 &&
      qFromLittleEndian<quint32>(data + 8) == quint32(size.width()) &&
      qFromLittleEndian<quint32>(data + 12) == quint32(size.height()) && Stored(format)) {
    // A copy: the mapping ends here.
    picture =
        QImage(data + kHeaderBytes, size.width(), size.height(), size.width() * 4, format).copy();
  }
  ::munmap(mapped, size_t(bytes));
  return picture;
}

QPixmap StoredOrDrawn(const PictureRecipe& recipe, const QString& folder) {
  QImage stored = ReadStoredPicture(StoredPictureFile(folder, recipe), recipe.size);
  if (!stored.isNull()) return QPixmap::fromImage(std::move(stored));
  return recipe.draw(recipe.size);
}

QString StorePicture(const PictureRecipe& recipe, const QString& folder) {
  if (!QDir().mkpath(folder)) return QStringLiteral("cannot make folder ") + folder;
  const QString path = StoredPictureFile(folder, recipe);
  QImage image = recipe.draw(recipe.size).toImage();
  // Only the two formats Stored accepts are ever written, so every file made here passes the
  // reader's format check.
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
    // Each row is written as width·4 bytes, the same stride ReadStoredPicture passes to QImage
    // when it reads the rows back.
    file.write(reinterpret_cast<const char*>(image.constScanLine(y)), qint64(image.width()) * 4);
  }
  // QSaveFile replaces the target only on commit, so a failed write leaves any earlier file as it
  // was.
  if (!file.commit()) return QStringLiteral("cannot write ") + path;
  return {};
}

}  // namespace platform
