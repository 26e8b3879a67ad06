// USERPROG: the six tutorial pages registered with their program, their paging, and page
// 1's two pictures: the description document (opened with the desktop's application for it)
// and the development environment (started with an argument list when it is there).
//
// The development environment is a setting: the path under DevEnvironment in USERPROG.ini
// in the program folder (read only), /usr/bin/qtcreator when none is set. A document or
// program that is not there gets a message, and the page stays as it is.
#pragma once

#include <QString>

#include "platform/program.h"
#include "platform/program_starter.h"
#include "platform/url_opener.h"

namespace userprog {

// The development environment's path for the program folder `folder`.
QString DevEnvironmentPath(const QString& folder);

// `starter` and `opener` must outlive `program`.
void AddUserprogForms(platform::Program& program, platform::ProgramStarter& starter,
                      platform::UrlOpener& opener);

}  // namespace userprog
