// The pictures the build stores for COURSEMENU and USERPROG are there and are what their
// drawings draw today (a drawing changed without its stored picture would show the old one).
#include <QDir>
#include <QImage>
#include <QtTest>
#include <algorithm>
#include <cstdlib>

#include "launcher/coursemenu/start_pictures.h"
#include "launcher/userprog/tutorial_page.h"
#include "support/qtest_registry.h"

namespace {

// The largest difference of one colour channel between two pictures of one size.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return largest;
}

}  // namespace

class StoredPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void theBuildStoresEveryPictureAsItIsDrawn() {
    const QString folder = platform::StoredPictureFolder(QStringLiteral(ORC_PROGRAM_DIR));
    std::vector<platform::PictureRecipe> recipes = coursemenu::StartPictures();
    for (platform::PictureRecipe& recipe : userprog::TutorialPictureRecipes()) {
      recipes.push_back(std::move(recipe));
    }
    QVERIFY(recipes.size() > 10);
    for (const platform::PictureRecipe& recipe : recipes) {
      const QString file = platform::StoredPictureFile(folder, recipe);
      QVERIFY2(QFile::exists(file), qPrintable(file));
      const QImage stored =
          platform::ReadStoredPicture(file, recipe.size).convertToFormat(QImage::Format_RGB32);
      const QImage drawn = recipe.draw(recipe.size).toImage().convertToFormat(QImage::Format_RGB32);
      QCOMPARE(stored.size(), drawn.size());
      // Letters' edges may be shaded a shade apart in a process that has drawn other text at
      // their size before; another colour, place or text differs by far more.
      QVERIFY2(LargestDifference(stored, drawn) <= 32,
               qPrintable(file + QStringLiteral(" differs from its drawing")));
    }
  }
};

ORC_QTEST_REGISTER(StoredPicturesTest)
#include "stored_pictures_qtest.moc"
