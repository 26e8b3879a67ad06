// The launcher's painted title pictures: the suite's name written from top to bottom at the
// left of a peach-and-white striped ground, in silver (picture A) or in pink (picture B);
// and the small link picture, a globe with a caption naming the suite's web page.
#pragma once

#include <QPixmap>
#include <QSize>

namespace coursemenu {

enum class TitleLetters { kSilver, kPink };

// About 613 by 710 pixels in the launcher; the name stays within the left 300 pixels.
QPixmap TitlePicture(TitleLetters letters, QSize size);
QPixmap LinkPicture(QSize size);

}  // namespace coursemenu
