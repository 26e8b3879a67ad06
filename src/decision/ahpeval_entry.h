// What AHPEVAL0's entry screen does to the boxes before it saves, once a solve button's
// declared limits (AhpEntryLimits) hold: the reciprocal fill of the upper triangles. A pure
// function over the box texts; the screen checks, speaks and saves.
//
// The fill rebuilds every upper triangle from its lower triangle (the standard model A and
// B1..B(nc); the mixed model only B1..B(nc): its A row holds the weights) and writes "1" into
// a blank diagonal box.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "decision/ahpeval_types.h"

namespace decision {

// The boxes the fill writes and their new texts (call only after a passed check): the mirror
// (j, i) of every lower entry (i, j) gets the general text of 1/v, a blank diagonal gets "1".
std::vector<std::pair<int, std::string>> ReciprocalFill(const AhpInput& entry, AhpModel model);

// `entry` with the fill written into its boxes.
void ApplyReciprocalFill(AhpInput& entry, AhpModel model);

}  // namespace decision
