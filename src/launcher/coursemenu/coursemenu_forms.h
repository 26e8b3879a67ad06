// Registers COURSEMENU's screens with its program: Form1 (main), Form2 (help), Form6
// (developer), in that order, which is also the order in which "退出" closes them.
#pragma once

#include "launcher/coursemenu/extras_services.h"
#include "launcher/coursemenu/form1.h"
#include "platform/program.h"
#include "platform/program_starter.h"

namespace coursemenu {

// `starter` starts the launched programs and must outlive `program`; `today` gives the
// date line's date (the system date when empty); `extras`, when given, are the services of
// the main screen's extras and must outlive `program` too.
void AddCoursemenuForms(platform::Program& program, platform::ProgramStarter& starter,
                        Today today = {}, const ExtrasServices* extras = nullptr);

}  // namespace coursemenu
