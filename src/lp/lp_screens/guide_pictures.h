// Pictures for the toolbox guide: four sketches of an outside toolbox program's screens as
// the guide's steps meet them (the File menu, the problem's features, the data with the
// Edit and Solution menus, the solution), drawn by this program. Each comes with its small
// Chinese labels: where each label stands and the spot of the sketch it points at, so the
// screen can put the labels on top and the picture already holds the pointing lines.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace lp::guide {

struct GuideCallout {
  QString text;  // "文件"
  QRect place;   // the label, in the picture's pixels
};

struct GuidePicture {
  QPixmap pixmap;
  std::vector<GuideCallout> callouts;
};

// The model as the labels name it ("线性规划") and as the sketches' toolbox names it
// ("Linear Programming").
struct GuideModel {
  QString name;
  QString englishName;
};

// The four sketches in the order of the steps, each drawn at `size`; `calloutPoints` is the
// font size of the labels that the screen puts on them.
std::vector<GuidePicture> ToolboxGuidePictures(const GuideModel& model, QSize size,
                                               double calloutPoints);

}  // namespace lp::guide
