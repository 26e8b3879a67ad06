// Pictures stored by the build and read back in place of drawing, under the offscreen
// platform: a stored file of the recipe's size is read; a missing, damaged or wrongly sized
// file, or one that is no file (a folder, a pipe, a link to a device) or a huge one, is drawn
// instead, at once; storing writes what the drawing draws, and says why it cannot.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/stored_picture.h"
#include "support/bad_files.h"
#include "support/qtest_registry.h"

namespace {

// A recipe that paints its picture in one colour and counts its drawings.
platform::PictureRecipe Plain(QSize size, QColor colour, int* drawings) {
  return {QStringLiteral("plain"), size, [colour, drawings](QSize at) {
            ++*drawings;
            QPixmap pixmap(at);
            pixmap.fill(colour);
            return pixmap;
          }};
}

QRgb Corner(const QPixmap& pixmap) { return pixmap.toImage().pixel(0, 0); }

}  // namespace

class StoredPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void aStoredFileOfTheSizeIsReadNotDrawn() {
    QTemporaryDir folder;
    int drawings = 0;
    QVERIFY(
        platform::StorePicture(Plain(QSize(40, 30), Qt::red, &drawings), folder.path()).isEmpty());
    QCOMPARE(drawings, 1);
    QCOMPARE(QFileInfo(folder.filePath(QStringLiteral("plain-40x30.pix"))).size(),
             24 + 40 * 30 * 4);
    // The same name and size drawn in blue now: what comes back is the stored red.
    const QPixmap read =
        platform::StoredOrDrawn(Plain(QSize(40, 30), Qt::blue, &drawings), folder.path());
    QCOMPARE(drawings, 1);
    QCOMPARE(read.size(), QSize(40, 30));
    QCOMPARE(Corner(read), QColor(Qt::red).rgb());
  }

  void whatCannotBeReadIsDrawn_data() {
    QTest::addColumn<QByteArray>("content");  // of plain-40x30.pix; empty: no file
    // A whole stored picture of 40 x 30, and one of 41 x 30.
    QTemporaryDir scratch;
    int drawings = 0;
    platform::StorePicture(Plain(QSize(40, 30), Qt::red, &drawings), scratch.path());
    platform::StorePicture(Plain(QSize(41, 30), Qt::red, &drawings), scratch.path());
    const auto bytes = [&](const char* name) {
      QFile file(scratch.filePath(QString::fromLatin1(name)));
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray whole = bytes("plain-40x30.pix");
    QVERIFY(whole.size() == 24 + 40 * 30 * 4);
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("a PNG under the name") << QByteArray("\x89PNG\r\n\x1a\n not this", 18);
    QTest::newRow("cut short") << whole.left(whole.size() - 4);
    QTest::newRow("a pixel too many") << whole + QByteArray(4, '\0');
    QByteArray wrongFormat = whole;
    wrongFormat[16] = char(QImage::Format_Mono);
    QTest::newRow("a format never stored") << wrongFormat;
    QTest::newRow("another size under the name") << bytes("plain-41x30.pix");
  }
  void whatCannotBeReadIsDrawn() {
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    if (!content.isEmpty()) {
      QFile file(folder.filePath(QStringLiteral("plain-40x30.pix")));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(content);
    }
    int drawings = 0;
    const QPixmap shown =
        platform::StoredOrDrawn(Plain(QSize(40, 30), Qt::blue, &drawings), folder.path());
    QCOMPARE(drawings, 1);
    QCOMPARE(shown.size(), QSize(40, 30));
    QCOMPARE(Corner(shown), QColor(Qt::blue).rgb());
  }

  void aFileThatIsNoPictureIsDrawnAtOnce_data() {
    QTest::addColumn<int>("kind");
    for (const support::BadFile& bad : support::kBadFiles) {
      QTest::newRow(bad.name) << int(bad.kind);
    }
  }
  void aFileThatIsNoPictureIsDrawnAtOnce() {
    QFETCH(int, kind);
    QTemporaryDir folder;
    const std::string file = folder.filePath(QStringLiteral("plain-40x30.pix")).toStdString();
    QVERIFY(support::MakeBadFile(file, support::BadFileKind(kind)));
    int drawings = 0;
    QPixmap shown;
    support::ReturnsInTime(
        [&] {
          shown = platform::StoredOrDrawn(Plain(QSize(40, 30), Qt::blue, &drawings), folder.path());
        },
        "reading the stored picture");
    QCOMPARE(drawings, 1);
    QCOMPARE(shown.size(), QSize(40, 30));
    QCOMPARE(Corner(shown), QColor(Qt::blue).rgb());
    QVERIFY(support::IsBadFile(file, support::BadFileKind(kind)));
  }

  void aStoredDrawingReadsBackPixelForPixel() {
    QTemporaryDir folder;
    const platform::PictureRecipe shapes{QStringLiteral("shapes"), QSize(90, 60), [](QSize at) {
                                           QPixmap pixmap(at);
                                           pixmap.fill(Qt::white);
                                           QPainter p(&pixmap);
                                           p.setRenderHint(QPainter::Antialiasing);
                                           p.setBrush(QColor(0xFF, 0xE0, 0xC0));
                                           p.drawEllipse(QRectF(5, 5, 70, 45));
                                           p.drawText(QPointF(10, 40), QStringLiteral("运筹"));
                                           return pixmap;
                                         }};
    QVERIFY(platform::StorePicture(shapes, folder.path()).isEmpty());
    const QImage drawn = shapes.draw(shapes.size).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(platform::ReadStoredPicture(platform::StoredPictureFile(folder.path(), shapes),
                                         shapes.size),
             drawn);
    // Read under the same name and size by a recipe that would draw black.
    int drawings = 0;
    platform::PictureRecipe black = Plain(shapes.size, Qt::black, &drawings);
    black.name = shapes.name;
    const QImage read = platform::StoredOrDrawn(black, folder.path()).toImage();
    QCOMPARE(drawings, 0);
    QCOMPARE(read, drawn);
  }

  void aFolderThatCannotBeMadeIsNamed() {
    QTemporaryDir folder;
    const QString blocker = folder.filePath(QStringLiteral("file"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    int drawings = 0;
    const QString failure = platform::StorePicture(Plain(QSize(4, 4), Qt::red, &drawings),
                                                   blocker + QStringLiteral("/pictures"));
    QVERIFY(failure.contains(blocker));
  }
};

ORC_QTEST_REGISTER(StoredPictureTest)
#include "stored_picture_qtest.moc"
