// make-slot-file DESCRIPTION.txt OUTPUT.dat
//
// Turns a readable description of slot records into a slot .dat file, for the data files
// that the suite ships beside its programs. The description is UTF-8 text:
//   - a line starting with "#" is a comment, an empty line is skipped;
//   - every other line is the next record (the first is record 1, the header) and holds
//     exactly five fields sy1|sy2|sy3|sy4|sy5, separated by "|", each kept exactly as
//     written, blanks included (so " 4" stays a blank and a 4); "||||" is an empty record.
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

#include "core/slot_file.h"

namespace {

bool ParseLine(const std::string& line, core::Record& record) {
  size_t start = 0;
  for (int field = 0; field < 5; ++field) {
    const size_t bar = line.find('|', start);
    if (field < 4) {
      if (bar == std::string::npos) return false;
      record[field] = line.substr(start, bar - start);
      start = bar + 1;
    } else {
      if (bar != std::string::npos) return false;
      record[field] = line.substr(start);
    }
  }
  return true;
}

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
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (lineNumber == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // BOM
    if (line.empty() || line[0] == '#') continue;
    core::Record record;
    if (!ParseLine(line, record)) {
      std::cerr << "make-slot-file: " << description.string() << ":" << lineNumber
                << ": a record needs exactly five fields separated by \"|\"\n";
      return 1;
    }
    records.emplace_back(static_cast<int>(records.size()) + 1, std::move(record));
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
