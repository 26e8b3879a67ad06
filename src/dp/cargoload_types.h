// CARGOLOAD: how many pieces of each of N kinds of goods to load on a carrier whose load
// limit is W whole weight units, by the stage-table engine (kinds are stages, the load is
// the state, the weight of a piece is the stage's weight).
//
// Two problems, chosen by the mode flag in box 16: by weight (flag not 1) kind i has pieces
// of weight w(i) of which c(i) are available, and the loaded weight is maximised; by value
// (flag 1) kind i is one item of weight w(i) and value v(i), and the loaded value is
// maximised. Conventions: kinds i = 1..N; the model arrives as the box texts of the entry
// grid, box k in cells[k] (cells[0] unused): w(i) in box 19+2i, c(i) or v(i) in box 20+2i;
// N and W in the header (boxes 139, 140).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"
#include "core/stage_table.h"

namespace dp {

inline constexpr int kCargoLoadCells = 100;    // boxes 1..100 (slot records 2..21)
inline constexpr int kCargoLoadMaxKinds = 40;  // kinds 1..40 in boxes 21..100
inline constexpr int kCargoLoadMaxLoad = 128;  // the size of the load tables
inline constexpr int kCargoLoadCountBox = 139;
inline constexpr int kCargoLoadLimitBox = 140;
inline constexpr int kCargoLoadModeBox = 16;

inline int CargoLoadWeightBox(int i) { return 19 + 2 * i; }
inline int CargoLoadAmountBox(int i) { return 20 + 2 * i; }

// What the results screen reads from the slot file.
struct CargoLoadInput {
  std::string count;      // record 1 sy1: N as typed
  std::string limit;      // record 1 sy2: W as typed
  std::string title;      // record 1 sy3
  std::string printFlag;  // record 1 sy4: "1" asks for a printer copy
  std::vector<std::string> cells = std::vector<std::string>(kCargoLoadCells + 1);  // CellList
};

// The model as numbers, once the limits hold.
struct CargoLoadModel {
  double count = 0;  // N as read (a whole number)
  int n = 0;
  double limit = 0;  // W as read (a whole number)
  int w = 0;
  bool byValue = false;
  std::vector<float> weight;   // a(i), i = 1..n
  std::vector<double> amount;  // c(i) by weight, v(i) by value
};

enum class CargoLoadOutcome {
  kOptimal,            // the engine ran to the end
  kNegativeRemainder,  // a weight that is not whole made a remainder fall below 0: stopped
  kRefused,            // a box breaks its limit, or a weight is too small: see ::fault
};

struct CargoLoadResult {
  CargoLoadInput input;
  CargoLoadOutcome outcome = CargoLoadOutcome::kRefused;
  // The box that breaks CargoLoadLimits, or (once all hold) the first weight so small that
  // the kind could take more than kStageTableMaxDecision pieces within W.
  std::optional<core::BoxFault> fault;
  CargoLoadModel model;
  core::StageTableResult engine;  // Z* = maximum, the stage lines (kind N first), the stop
};

}  // namespace dp
