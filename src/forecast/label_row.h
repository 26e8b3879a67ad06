// Labels along one line of a drawing (the values at the points of a row), each as near the
// place it asks for as the others leave room: none stands on another, they keep their order
// from left to right, and where they crowd they spread around the places asked for (the
// least sum of squared moves). Places and widths are twips; no Qt.
#pragma once

#include <vector>

namespace forecast {

struct LineLabel {
  double left = 0;   // where the label asks to start
  double width = 0;  // what its text covers
};

// The left edges of `labels`, given from left to right: each at least `gap` right of the end
// of the one before it, all within lo .. hi where they fit there (otherwise from lo on).
std::vector<double> PlaceLabels(const std::vector<LineLabel>& labels, double gap, double lo,
                                double hi);

}  // namespace forecast
