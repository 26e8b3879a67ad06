/*
 * Builds one tutorial window from a PageSpec. The window is named "Form" plus the page number, for
 * example "Form3" for page 3. It takes its caption, twip size and background from the spec, then
 * creates its children in a fixed order: panels first, then pictures, texts, callouts and buttons
 * last. The button and picture lookups find children by the object names the spec gave them, and
 * the form registration uses them to wire paging and page 1's picture clicks.
 */
#include "launcher/userprog/tutorial_page.h"

#include "platform/fonts.h"
#include "platform/program.h"
#include "platform/twips.h"

namespace userprog {

// spec_ is a reference, so spec must outlive the page; the specs from TutorialPages() sit in a
// static vector that lasts until exit.
TutorialPage::TutorialPage(platform::Program& program, const PageSpec& spec)
    : platform::Form(program, QStringLiteral("Form%1").arg(spec.number)), spec_(spec) {
  setCaption(QString::fromUtf8(spec.caption));
  setSizeTwips(spec.width, spec.height);
  SetBackBgr(this, spec.backBgr);
  for (const PagePanel& panel : spec.panels) {
    auto* area = new QWidget(this);
    area->setObjectName(QString::fromUtf8(panel.name));
    area->setGeometry(platform::TwipsRect(panel.left, panel.top, panel.width, panel.height));
    SetBackBgr(area, panel.backBgr);
  }
  for (const PagePicture& p : spec.pictures) {
    auto* picture = new platform::ClickPicture(this);
    picture->setObjectName(QString::fromUtf8(p.name));
    picture->setGeometry(platform::TwipsRect(p.left, p.top, p.width, p.height));
    picture->setPixmap(storedPicture(PagePictureRecipe(p)));
  }
  for (const PageText& t : spec.texts) {
    addLabel(QString::fromUtf8(t.name), QString::fromUtf8(t.text), t.left, t.top, t.width, t.height,
             t.style);
  }
  // Callout numbers stand on the pictures, so they come after them.
  for (const Callout& c : spec.callouts) {
    QLabel* label = addLabel(QString::fromUtf8(c.name), QString::fromUtf8(c.mark), c.left, c.top,
                             600, 600, {platform::kHei, 24, true, 0x0000FF});
    // Lets a click on a number pass through to the picture beneath it, so a callout standing on a
    // clickable picture never blocks it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Shrinks the 600 by 600 twip box to the mark's own size, so only the glyph covers the
    // picture.
    label->adjustSize();
  }
  for (const PageButton& b : spec.buttons) {
    QPushButton* button = addButton(QString::fromUtf8(b.name), QString::fromUtf8(b.caption), b.left,
                                    b.top, b.width, b.height);
    button->setFont(platform::FontFor(platform::kSong, 12, true));
  }
}

QPushButton* TutorialPage::button(const char* name) const {
  // Returns null when no QPushButton child carries this object name, for example a name absent
  // from the spec's buttons.
  return findChild<QPushButton*>(QString::fromUtf8(name));
}

platform::ClickPicture* TutorialPage::picture(const char* name) const {
  return findChild<platform::ClickPicture*>(QString::fromUtf8(name));
}

}  // namespace userprog
