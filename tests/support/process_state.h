// What the kernel says of a process the test started, or that a program under test started (a
// program, its office): whether it has ended, and when it started.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace support {

// The fields of process pid's stat line after its name (which may hold blanks), from its state,
// the stat line's 3rd field, on; empty when there is no such process.
inline std::vector<std::string> ProcessStatFields(long long pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return {};
  const size_t close = line.rfind(')');
  if (close == std::string::npos) return {};
  std::istringstream rest(line.substr(close + 1));
  std::vector<std::string> fields;
  for (std::string field; rest >> field;) fields.push_back(field);
  return fields;
}

// Whether process pid has ended: gone, or dead and not yet reaped by its parent.
inline bool ProcessEnded(long long pid) {
  const std::vector<std::string> fields = ProcessStatFields(pid);
  return fields.empty() || fields[0] == "Z" || fields[0] == "X";
}

// When process pid started, in clock ticks after boot (the stat line's 22nd field); 0 when there
// is no such process.
inline unsigned long long ProcessStartTicks(long long pid) {
  const std::vector<std::string> fields = ProcessStatFields(pid);
  return fields.size() > 19 ? std::stoull(fields[19]) : 0;
}

}  // namespace support
