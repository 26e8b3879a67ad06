/*
 * Registers the three COURSEMENU screens with the program as factories that build each screen when
 * it is asked for. Only Form1's factory receives the starter, date source and extras pointer,
 * which it captures for later use.
 */
#include "launcher/coursemenu/coursemenu_forms.h"

#include <memory>

#include "launcher/coursemenu/coursemenu_names.h"
#include "launcher/coursemenu/form2.h"
#include "launcher/coursemenu/form6.h"

namespace coursemenu {

void AddCoursemenuForms(platform::Program& program, platform::ProgramStarter& starter, Today today,
                        const ExtrasServices* extras) {
  // The lambda captures `starter` by reference and copies `today` and the `extras` pointer, so the
  // starter and extras must still be alive whenever the program builds Form1 from this factory.
  program.addForm(QString::fromLatin1(kForm1), [&starter, today, extras](platform::Program& p) {
    return std::make_unique<Form1>(p, starter, today, extras);
  });
  program.addForm(QString::fromLatin1(kForm2),
                  [](platform::Program& p) { return std::make_unique<Form2>(p); });
  program.addForm(QString::fromLatin1(kForm6),
                  [](platform::Program& p) { return std::make_unique<Form6>(p); });
}

}  // namespace coursemenu
