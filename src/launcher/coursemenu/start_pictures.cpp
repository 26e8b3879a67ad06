/*
 * Describes each start-screen picture as a PictureRecipe: a storage name, a pixel size and a
 * drawing function. TitlePlace and LinkPlace give both where a picture is shown and the size it is
 * drawn at, so the two agree. StartPictures lists both title colours, the link, the banner and the
 * strip.
 */
#include "launcher/coursemenu/start_pictures.h"

#include "launcher/coursemenu/pictures.h"
#include "platform/twips.h"

namespace coursemenu {

QRect TitlePlace() { return platform::TwipsRect(14400, 960, 9195, 10650); }

QRect LinkPlace() { return platform::TwipsRect(5880, 6840, 1440, 525); }

platform::PictureRecipe TitleRecipe(TitleLetters letters) {
  // Each letter colour gets its own name so both title pictures can be stored side by side;
  // letters is captured by value for the drawing.
  const bool silver = letters == TitleLetters::kSilver;
  return {silver ? QStringLiteral("title-silver") : QStringLiteral("title-pink"),
          TitlePlace().size(), [letters](QSize size) { return TitlePicture(letters, size); }};
}

platform::PictureRecipe LinkRecipe() {
  return {QStringLiteral("link"), LinkPlace().size(), &LinkPicture};
}

platform::PictureRecipe BannerRecipe() {
  return {QStringLiteral("banner"), platform::TwipsSize(11970, 990), &BannerPicture};
}

platform::PictureRecipe BannerStripRecipe() {
  return {QStringLiteral("banner-strip"), platform::TwipsSize(8610, 990), &BannerStrip};
}

std::vector<platform::PictureRecipe> StartPictures() {
  return {TitleRecipe(TitleLetters::kSilver), TitleRecipe(TitleLetters::kPink), LinkRecipe(),
          BannerRecipe(), BannerStripRecipe()};
}

}  // namespace coursemenu
