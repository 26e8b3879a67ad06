#include "ip/equality_grid_input.h"

#include <cmath>

#include "core/number_box.h"
#include "core/number_text.h"

namespace ip {

namespace {

// Every box is read strictly: a blank box is 0, text that is not one number reads nothing.
std::optional<double> BoxValue(const std::string& text) {
  return core::BoxNumber(text, core::BlankBox::kZero);
}

std::optional<int> WholeCount(const std::string& text) {
  const std::optional<double> number = BoxValue(text);
  if (!number) return std::nullopt;
  const std::optional<int32_t> value = core::WholeNumber(*number, core::WholeWidth::k16);
  if (!value) return std::nullopt;
  return static_cast<int>(*value);
}

// The limit a number box breaks, if any.
EqualityGridLimitCheck CheckNumberBox(const EqualityGridInput& input, int box) {
  const std::string& text = input.boxes.at(box);
  const std::optional<double> value = BoxValue(text);
  if (!value && !core::IsBeyondDouble(text)) return {EqualityGridLimit::kNotNumber, box, text};
  if (!value || std::fabs(*value) > kGridMaxMagnitude)
    return {EqualityGridLimit::kNumberRange, box, {}};
  return {};
}

std::string ZeroWhenEmpty(const std::string& text) { return text.empty() ? "0" : text; }

}  // namespace

std::optional<EqualityGridInput> ReadEqualityGridInput(const core::SlotFile& file,
                                                       core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kGridLastRecord, kGridBoxes, error);
  if (!stored) return std::nullopt;
  EqualityGridInput input;
  input.nText = stored->header[0];
  input.mText = stored->header[1];
  input.title = stored->header[2];
  input.n0Text = stored->header[3];
  input.printFlagText = stored->header[4];
  input.boxes = std::move(stored->boxes);
  return input;
}

std::vector<std::pair<int, core::Record>> EqualityGridRecords(const EqualityGridInput& input) {
  std::vector<std::pair<int, core::Record>> records;
  records.emplace_back(
      1, core::Record{input.nText, input.mText, input.title, input.n0Text, input.printFlagText});
  for (int record = 2; record <= kGridLastRecord; ++record) {
    core::Record r;
    for (int f = 0; f < 5; ++f) {
      const size_t box = static_cast<size_t>(5 * record - 9 + f);
      r[f] = box < input.boxes.size() ? input.boxes[box] : std::string();
    }
    records.emplace_back(record, r);
  }
  return records;
}

EqualityGridLimitCheck CheckEqualityGridLimits(const EqualityGridInput& input,
                                               EqualityGridScreen screen) {
  // The entry screen's own check, which also refuses letters ("???" after a refusal).
  if (core::ParseNumber(input.n0Text) < 1) return {EqualityGridLimit::kN0BelowOne, 0, {}};
  if (!BoxValue(input.n0Text))
    return {EqualityGridLimit::kNotNumber, kGridN0BoxIndex, input.n0Text};
  const std::optional<int> n = WholeCount(input.nText);
  if (!n || *n < 1 || *n > kGridMaxColumns) return {EqualityGridLimit::kColumns, 0, {}};
  const std::optional<int> m = WholeCount(input.mText);
  if (!m || *m < 1 || *m > kGridMaxRows) return {EqualityGridLimit::kRows, 0, {}};
  const std::optional<int> n0 = WholeCount(input.n0Text);
  if (!n0 || *n0 > *n) return {EqualityGridLimit::kN0AboveColumns, 0, {}};
  if (screen == EqualityGridScreen::kBranching && *n0 > kBranchingMaxN0) {
    return {EqualityGridLimit::kN0AboveBranching, 0, {}};
  }
  for (int j = 1; j <= *n; ++j) {
    const EqualityGridLimitCheck check = CheckNumberBox(input, GridObjectiveBox(j));
    if (check.limit != EqualityGridLimit::kNone) return check;
  }
  for (int i = 1; i <= *m; ++i) {
    for (int k = 1; k <= *n + 1; ++k) {
      const EqualityGridLimitCheck check = CheckNumberBox(input, GridRowBox(i, k));
      if (check.limit != EqualityGridLimit::kNone) return check;
    }
  }
  return {};
}

EqualityGridProblem MakeEqualityGridProblem(const EqualityGridInput& input) {
  EqualityGridProblem problem;
  problem.n = WholeCount(input.nText).value_or(0);
  problem.m = WholeCount(input.mText).value_or(0);
  problem.n0 = WholeCount(input.n0Text).value_or(0);
  problem.title = input.title;
  problem.n0Text = input.n0Text;
  problem.printCopy = core::ParseNumber(input.printFlagText) > 0.1;
  problem.objectiveText.assign(problem.n + 1, std::string());
  problem.cost.assign(problem.n + 1, 0.0);
  for (int j = 1; j <= problem.n; ++j) {
    problem.objectiveText[j] = input.boxes.at(GridObjectiveBox(j));
    problem.cost[j] = BoxValue(problem.objectiveText[j]).value_or(0.0);
  }
  problem.rowText.assign(problem.m + 1, std::vector<std::string>());
  problem.row.assign(problem.m + 1, std::vector<double>());
  for (int i = 1; i <= problem.m; ++i) {
    problem.rowText[i].assign(problem.n + 2, std::string());
    problem.row[i].assign(problem.n + 2, 0.0);
    for (int k = 1; k <= problem.n + 1; ++k) {
      problem.rowText[i][k] = ZeroWhenEmpty(input.boxes.at(GridRowBox(i, k)));
      problem.row[i][k] = BoxValue(problem.rowText[i][k]).value_or(0.0);
    }
  }
  return problem;
}

EqualityProblem ToEqualityProblem(const EqualityGridProblem& problem) {
  EqualityProblem numbers;
  numbers.n = problem.n;
  numbers.m = problem.m;
  numbers.cost = problem.cost;
  numbers.row = problem.row;
  return numbers;
}

}  // namespace ip
