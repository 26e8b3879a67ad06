// What AHPEVAL0's entry screen does to the boxes before it saves: the checks of the two solve
// buttons and the reciprocal fill of the upper triangles. Pure functions over the box texts;
// the screen colours, speaks and saves.
//
// A solve goes on only when every check passes: the counts are whole numbers 2..10 and 2..5,
// every lower-triangle judgement of a matrix in use reads (as a number or a fraction "1/3")
// at least kLeastJudgement, and in the mixed model every criteria weight of row 1 of A is a
// positive number. Nothing is written into the boxes by a failed check. The fill then
// rebuilds every upper triangle from its lower triangle (the standard model A and B1..B(nc);
// the mixed model only B1..B(nc): its A row holds the weights) and writes "1" into a blank
// diagonal box.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "decision/ahpeval_types.h"

namespace decision {

struct AhpEntryCheck {
  bool criteriaCount = true;      // Text1 holds a whole number 2..10
  bool alternativesCount = true;  // Text3 holds a whole number 2..5
  std::vector<int> failing;       // the boxes that failed, in index order
  std::string message;            // why the solve is refused; empty when it goes on

  bool passed() const { return message.empty(); }
};

AhpEntryCheck CheckAhpEntry(const AhpInput& entry, AhpModel model);

// The boxes the fill writes and their new texts (call only after a passed check): the mirror
// (j, i) of every lower entry (i, j) gets the general text of 1/v, a blank diagonal gets "1".
std::vector<std::pair<int, std::string>> ReciprocalFill(const AhpInput& entry, AhpModel model);

// `entry` with the fill written into its boxes.
void ApplyReciprocalFill(AhpInput& entry, AhpModel model);

}  // namespace decision
