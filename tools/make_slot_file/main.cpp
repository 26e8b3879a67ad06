// make-slot-file DESCRIPTION.txt OUTPUT.dat
//
// Turns a readable description of slot records into a slot .dat file, for the data files
// that the suite ships beside its programs. The description is UTF-8 text:
// one record a line, five fields separated by "|" (core/slot_description.h).
// The output is written afresh through core::SlotFile (code page 936, 128-byte records).
// Any fault (a line without five fields, a record that does not fit in 128 bytes, a file
// that cannot be read or written) is reported on stderr with exit code 1, and no output
// file is left behind.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "core/slot_description.h"
#include "core/slot_file.h"

namespace {

int Fail(const std::filesystem::path& output, const std::string& message) {
  std::cerr << "make-slot-file: " << message << "\n";
  std::error_code ignored;
  std::filesystem::remove(output, ignored);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make-slot-file DESCRIPTION.txt OUTPUT.dat\n";
    return 1;
  }
  const std::filesystem::path description = argv[1];
  const std::filesystem::path output = argv[2];
  std::ifstream in(description, std::ios::binary);
  if (!in) {
    std::cerr << "make-slot-file: cannot read " << description << "\n";
    return 1;
  }

  std::vector<std::pair<int, core::Record>> records;
  if (const auto fault = core::ParseSlotDescription(in, records)) {
    std::cerr << "make-slot-file: " << description.string() << ":" << fault->line << ": "
              << fault->message << "\n";
    return 1;
  }

  std::error_code ec;
  std::filesystem::remove(output, ec);
  if (ec) return Fail(output, "cannot replace " + output.string() + ": " + ec.message());
  core::SlotError error;
  std::optional<core::SlotFile> file = core::SlotFile::Open(output, &error);
  if (!file) return Fail(output, output.string() + ": " + error.message);
  if (const auto failure = file->Write(records)) {
    return Fail(output, output.string() + ": " + failure->message);
  }
  return 0;
}
