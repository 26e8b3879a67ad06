/*
 * Finds a program in the Programs() list, by its executable name or by its launcher button, and
 * returns a pointer into that list or nullptr.
 */
#include "core/program_manifest.h"

namespace core::manifest {

const Program* FindProgram(std::string_view name) {
  for (const Program& program : Programs()) {
    if (program.name == name) return &program;
  }
  return nullptr;
}

const Program* ProgramLaunchedBy(std::string_view control) {
  // Programs with no launch button have an empty launchControl, so an empty control must not match
  // any of them.
  if (control.empty()) return nullptr;
  for (const Program& program : Programs()) {
    if (program.launchControl == control) return &program;
  }
  return nullptr;
}

}  // namespace core::manifest
