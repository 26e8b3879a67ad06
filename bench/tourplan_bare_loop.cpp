// tourplan_bare_loop closed|open DESCRIPTION.txt
//
// The yardstick for TOURPLAN0's whole-process figure (bench/tourplan_vs_bare_loop.sh): reads
// the distance table from the same slot description that make-slot-file turns into the LX
// file, prices every order of the movable stations by std::next_permutation, summing each
// route's legs in the method's order, and prints the least cost rounded to a whole number.
// Nothing else: no similar routes, no report. Standard C++ only, built with g++ -O2.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kGridColumns = 30;  // the grid cell (r, c) is box 30(r-1)+c

// Record 1's fields and the grid boxes 1.. as the description lists them.
struct Description {
  std::vector<std::string> header;
  std::vector<std::string> boxes{""};  // boxes[0] unused
};

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, '|');) fields.push_back(field);
  if (!line.empty() && line.back() == '|') fields.emplace_back();
  return fields;
}

Description Read(std::istream& in) {
  Description d;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] == '#') continue;
    const std::vector<std::string> fields = Fields(line);
    if (d.header.empty()) {
      d.header = fields;
    } else {
      d.boxes.insert(d.boxes.end(), fields.begin(), fields.end());
    }
  }
  return d;
}

double Number(const std::string& text) {
  return text.empty() ? 0 : std::strtod(text.c_str(), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::string(argv[1]) != "closed" && std::string(argv[1]) != "open")) {
    std::cerr << "usage: tourplan_bare_loop closed|open DESCRIPTION.txt\n";
    return 2;
  }
  const bool closed = std::string(argv[1]) == "closed";
  std::ifstream file(argv[2]);
  if (!file) {
    std::cerr << "tourplan_bare_loop: cannot read " << argv[2] << "\n";
    return 2;
  }
  const Description desc = Read(file);
  const int n = static_cast<int>(std::lround(Number(desc.header.at(0))));
  const bool equalDirections = Number(desc.header.at(1)) == 0;
  std::vector<std::vector<double>> d(n + 1, std::vector<double>(n + 1, 0.0));
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      const size_t box = static_cast<size_t>(kGridColumns * (r - 1) + c);
      if (box < desc.boxes.size()) d[r][c] = Number(desc.boxes[box]);
    }
  }
  if (equalDirections) {
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c < r; ++c) d[c][r] = d[r][c];
    }
  }
  // Stations 2..N round back to 1, or 2..N-1 on to N.
  const int end = closed ? 1 : n;
  std::vector<int> a{0};
  for (int s = 2; s <= (closed ? n : n - 1); ++s) a.push_back(s);
  const int m = static_cast<int>(a.size()) - 1;
  double best = std::numeric_limits<double>::infinity();
  do {
    double cost = d[a[m]][end] + d[1][a[1]];
    for (int k = 1; k < m; ++k) cost += d[a[k]][a[k + 1]];
    best = std::min(best, cost);
  } while (std::next_permutation(a.begin() + 1, a.end()));
  std::printf("%.0f\n", std::nearbyint(best));
  return 0;
}
