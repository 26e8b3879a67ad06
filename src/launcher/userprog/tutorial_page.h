// One page of the tutorial: a screen with its step texts, pictures with numbered callouts
// and two paging buttons, built from a PageSpec (places in twips).
#pragma once

#include <QString>
#include <vector>

#include "launcher/userprog/tutorial_pictures.h"
#include "platform/click_picture.h"
#include "platform/form.h"

namespace userprog {

struct PageText {
  const char* name;
  const char* text;
  double left, top, width, height;
  platform::TextStyle style;
};

struct PagePicture {
  const char* name;
  Shot shot;
  double left, top, width, height;
};

struct PagePanel {
  const char* name;
  uint32_t backBgr;
  double left, top, width, height;
};

struct Callout {
  const char* name;
  const char* mark;  // "①" ...
  double left, top;
};

struct PageButton {
  const char* name;
  const char* caption;
  double left, top, width, height;
};

struct PageSpec {
  int number;  // 1 to 6
  const char* caption;
  double width, height;
  uint32_t backBgr;
  std::vector<PagePanel> panels;
  std::vector<PagePicture> pictures;
  std::vector<PageText> texts;
  std::vector<Callout> callouts;
  std::vector<PageButton> buttons;
};

// The six pages, in order.
const std::vector<PageSpec>& TutorialPages();

// A page's picture as drawn at its place's size.
platform::PictureRecipe PagePictureRecipe(const PagePicture& picture);

// The pictures of the six pages: what the build stores.
std::vector<platform::PictureRecipe> TutorialPictureRecipes();

class TutorialPage : public platform::Form {
  Q_OBJECT
 public:
  TutorialPage(platform::Program& program, const PageSpec& spec);

  const PageSpec& spec() const { return spec_; }
  QPushButton* button(const char* name) const;
  platform::ClickPicture* picture(const char* name) const;

 private:
  const PageSpec& spec_;
};

}  // namespace userprog
