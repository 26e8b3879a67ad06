/*
 * Connects the stored ahpeval file to the report. Form4 and Form16 read the file, solve in their
 * own model and return the screen text, and AhpevalPages registers both under the program name. A
 * read failure puts the slot error's message on the screen in place of a report.
 */
#include "decision/ahpeval_results.h"

#include "decision/ahpeval_method.h"
#include "decision/ahpeval_report.h"

namespace decision {
namespace {

core::ResultsOutput FromFile(const core::SlotFile& file, AhpModel model) {
  core::SlotError error;
  const std::optional<AhpInput> input = ReadAhpInput(file, &error);
  if (!input) {
    core::ResultsOutput output;
    output.screen.error(error.message);
    return output;
  }
  return AhpResultsFor(*input, model);
}

}  // namespace

std::optional<AhpInput> ReadAhpInput(const core::SlotFile& file, core::SlotError* error) {
  std::optional<core::StoredEntry> stored =
      core::ReadStoredEntry(file, kAhpLastRecord, kAhpBoxes, error);
  if (!stored) return std::nullopt;
  AhpInput input;
  // Header fields 0, 1 and 4 are nc, na and the title; fields 2 and 3 repeat the counts and are
  // not read.
  input.criteria = stored->header[0];
  input.alternatives = stored->header[1];
  input.title = stored->header[4];
  input.boxes = std::move(stored->boxes);
  // The records fill boxes 1..350 only, so box 0 takes the title here.
  input.boxes[0] = input.title;
  return input;
}

core::ResultsOutput AhpResultsFor(const AhpInput& input, AhpModel model) {
  core::ResultsOutput output;
  WriteAhpReport(SolveAhp(input, model), output.screen);
  return output;
}

core::ResultsOutput AhpevalForm4(const core::SlotFile& file) {
  return FromFile(file, AhpModel::kStandard);
}
core::ResultsOutput AhpevalForm16(const core::SlotFile& file) {
  return FromFile(file, AhpModel::kMixed);
}

std::vector<core::ResultsPage> AhpevalPages() {
  return {core::ResultsPage{"AHPEVAL0", "Form4", &AhpevalForm4},
          core::ResultsPage{"AHPEVAL0", "Form16", &AhpevalForm16}};
}

}  // namespace decision
