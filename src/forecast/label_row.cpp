#include "forecast/label_row.h"

#include <algorithm>

namespace forecast {

std::vector<double> PlaceLabels(const std::vector<LineLabel>& labels, double gap, double lo,
                                double hi) {
  if (labels.empty()) return {};
  // Label i starts `offset[i]` right of where label 0 would start were they packed tight; so
  // the labels stand apart exactly when their starts less those offsets never decrease.
  std::vector<double> offset(labels.size());
  double packed = 0;
  for (size_t i = 0; i < labels.size(); ++i) {
    offset[i] = packed;
    packed += labels[i].width + gap;
  }
  // The nearest non-decreasing run (pooling adjacent violators): a group of labels that would
  // stand on each other moves as one, to the mean of the places its members ask for.
  struct Group {
    double sum = 0;
    int count = 0;
    double place() const { return sum / count; }
  };
  std::vector<Group> groups;
  for (size_t i = 0; i < labels.size(); ++i) {
    groups.push_back({labels[i].left - offset[i], 1});
    while (groups.size() > 1 && groups[groups.size() - 2].place() > groups.back().place()) {
      groups[groups.size() - 2].sum += groups.back().sum;
      groups[groups.size() - 2].count += groups.back().count;
      groups.pop_back();
    }
  }
  // Within lo .. hi: the last label ends by hi, the first starts at lo or later (lo wins when
  // the labels are wider than the room).
  const double latest = hi - (offset.back() + labels.back().width);
  std::vector<double> lefts;
  for (const Group& g : groups) {
    const double place = std::max(lo, std::min(g.place(), latest));
    for (int k = 0; k < g.count; ++k) lefts.push_back(place + offset[lefts.size()]);
  }
  return lefts;
}

}  // namespace forecast
