#include "spreadsheet/workbook/workbook_name.h"

#include <filesystem>
#include <system_error>

namespace sheet {

namespace {

bool IsLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool SameIgnoringAsciiCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> WorkbookNumberFault(const std::string& number) {
  bool good = !number.empty() && number.size() <= 2;
  for (char c : number) good = good && IsLetterOrDigit(c);
  if (good) return std::nullopt;
  return "EXCEL工作表编号必须是1到2个字母或数字（现为\"" + number + "\"）";
}

std::string WorkbookFileName(const std::string& stem, const std::string& number) {
  return stem + number + ".XLS";
}

std::string FindWorkbook(const std::string& folder, const std::string& stem,
                         const std::string& number) {
  namespace fs = std::filesystem;
  const std::string base = stem + number;
  const fs::path exact = fs::path(folder) / WorkbookFileName(stem, number);
  std::error_code error;
  if (fs::is_regular_file(exact, error)) return exact.string();
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path name = it->path().filename();
    if (name.stem().string() == base && SameIgnoringAsciiCase(name.extension().string(), ".xls") &&
        it->is_regular_file(error)) {
      return it->path().string();
    }
  }
  return exact.string();
}

}  // namespace sheet
