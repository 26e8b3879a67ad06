// Finds a result shown as a number that is not finite. The suite's number texts write
// infinity and NaN as "Inf", "-Inf" and "NaN" (other writers as "inf", "nan", "1.#INF"); a
// page must refuse what would lead there, never show it. A word counts when a run of ASCII
// letters of its own spells it (so "information" or "Infeasible" do not), in any case and
// after any sign; a run that the case typed itself may be an echo of the input and is passed
// over when it matches exactly.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "core/report.h"
#include "core/results_page.h"

namespace robustness {

// The runs of ASCII letters in `text`: "X(1)=-Inf" gives "X" and "Inf".
inline std::vector<std::string_view> LetterRuns(std::string_view text) {
  std::vector<std::string_view> runs;
  size_t i = 0;
  while (i < text.size()) {
    if (!std::isalpha(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    const size_t start = i;
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
    runs.push_back(text.substr(start, i - start));
  }
  return runs;
}

inline bool IsNonFiniteWord(std::string_view word) {
  std::string lower(word);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "inf" || lower == "infinity" || lower == "nan";
}

// The first word of `shown` that spells a non-finite number and is not a run of `typed`;
// empty when there is none.
inline std::string NonFiniteWord(std::string_view shown, std::string_view typed) {
  const std::vector<std::string_view> echoes = LetterRuns(typed);
  for (const std::string_view run : LetterRuns(shown)) {
    if (IsNonFiniteWord(run) && std::find(echoes.begin(), echoes.end(), run) == echoes.end()) {
      return std::string(run);
    }
  }
  return {};
}

// Where a page's output shows a non-finite number: "report: <line>", "box NAME: TEXT" or
// "printer copy: <line>"; empty when nowhere. `typed` holds the texts the case typed.
inline std::string NonFiniteShown(const core::ResultsOutput& output, std::string_view typed) {
  const auto inReport = [&](const core::Report& report, const std::string& where) {
    const std::string text = core::ReportToText(report);
    size_t start = 0;
    while (start < text.size()) {
      const size_t end = std::min(text.find('\n', start), text.size());
      const std::string_view line = std::string_view(text).substr(start, end - start);
      if (!NonFiniteWord(line, typed).empty()) return where + ": " + std::string(line);
      start = end + 1;
    }
    return std::string();
  };
  if (std::string found = inReport(output.screen, "report"); !found.empty()) return found;
  for (const auto& [name, text] : output.boxes) {
    if (!NonFiniteWord(text, typed).empty()) return "box " + name + ": " + text;
  }
  if (output.printer) return inReport(*output.printer, "printer copy");
  return {};
}

}  // namespace robustness
