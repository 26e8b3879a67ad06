// The launcher's drawn pictures of its first screen, as recipes of a name, a size and a
// drawing: the build stores them in the program folder and the launcher reads them back
// (platform/stored_picture.h).
#pragma once

#include <QRect>
#include <vector>

#include "launcher/coursemenu/title_pictures.h"
#include "platform/stored_picture.h"

namespace coursemenu {

// Where the launcher shows its title and link pictures: they are drawn at these places' sizes.
QRect TitlePlace();
QRect LinkPlace();

platform::PictureRecipe TitleRecipe(TitleLetters letters);
platform::PictureRecipe LinkRecipe();
platform::PictureRecipe BannerRecipe();
platform::PictureRecipe BannerStripRecipe();

// Every recipe above: what the build stores.
std::vector<platform::PictureRecipe> StartPictures();

}  // namespace coursemenu
