// SRVCONF: how many service channels an M/M/c system should have (the report's channel
// part), how many units of equipment to keep (its equipment part), and the queue parameter
// calculator.
//
// SYSCONFIG<slot>.dat, boxes 1..75 in records 2..16. Equipment: own equipment's use cost u in
// box 1, idle cost d in box 2, renting cost h in box 3, the segment count n (1..20) in box
// 4, a free note in box 5; segment k (k = 1..20) runs from N0 in box 3k+3 to N1 in box
// 3k+4 with probability P (percent) in box 3k+5. Channels: arrival rate λ in box 66, service
// rate μ of one channel in box 67, waiting cost Cw in box 68, channel cost Cs in box 69.
// Inputs are single precision; the queue figures are computed in double, and the equipment
// part's fractile, running sums and count from the inputs' printed decimals.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"

namespace stochastic {

inline constexpr int kConfigCells = 75;
inline constexpr int kConfigLastRecord = 16;
inline constexpr int kConfigMaxSegments = 20;
inline constexpr int kSegmentCountBox = 4;
inline constexpr int kArrivalBox = 66;
inline constexpr int kServiceBox = 67;
inline constexpr int kWaitingCostBox = 68;
inline constexpr int kChannelCostBox = 69;
inline constexpr int kChannelSizes = 10;  // the sizes compared, from the first above λ/μ
inline constexpr double kMaxLoad = 500;   // λ/μ: the Erlang terms stay within a double
inline constexpr double kConfigMaxValue = 1e9;

inline int SegmentStartBox(int k) { return 3 * k + 3; }
inline int SegmentEndBox(int k) { return 3 * k + 4; }
inline int SegmentPercentBox(int k) { return 3 * k + 5; }

struct ConfigInput {
  std::vector<std::string> cells = std::vector<std::string>(kConfigCells + 1);
};

// The steady-state figures of an M/M/c queue with arrival rate λ, service rate μ a channel
// and c channels; ρ = λ/(cμ) is held in single precision. `erlangTail` is (cρ)^c / c!.
struct QueueFigures {
  float rho = 0;
  double p0 = 0, lq = 0, wq = 0, w = 0, l = 0;
  double erlangTail = 0;
};

enum class PartState { kSolved, kBlank, kRefused };

struct ChannelRow {
  int m = 0;
  QueueFigures q;
  double cost = 0;
};

struct ChannelPart {
  PartState state = PartState::kBlank;
  std::optional<core::BoxFault> fault;
  float lambda = 0, mu = 0, cw = 0, cs = 0;
  int c0 = 0;
  std::vector<ChannelRow> rows;
  int chosen = 0;  // index into rows: the first least cost
};

struct Segment {
  float n0 = 0, n1 = 0, p = 0;
};

struct EquipmentPart {
  PartState state = PartState::kBlank;
  std::optional<core::BoxFault> fault;
  float u = 0, d = 0, h = 0;
  std::vector<Segment> segments;  // the n segments in use
  double r = 0;                   // the critical fractile in percent
  double reached = 0;             // the cumulative percentage of all n segments
  std::optional<double> count;    // empty: the percentages never reach r
};

struct ConfigResult {
  ChannelPart channels;
  EquipmentPart equipment;
};

// The calculator's inputs, in the order a half's boxes stand.
enum class CalculatorInput { kLambda, kMu, kChannels, kCustomers };

// The calculator's seven outputs in screen order: ρ, P0, P_N, L, Lq, W, Wq. A refused input
// leaves them empty, names the box in `fault` and says which it is in `faultIn` (a load λ/μ
// beyond its limit names λ).
struct CalculatorOutcome {
  std::optional<std::string> fault;
  CalculatorInput faultIn = CalculatorInput::kLambda;
  std::vector<std::string> texts = std::vector<std::string>(7);
};

inline constexpr int kCalculatorMaxChannels = 999;
inline constexpr int kCalculatorMaxCustomers = 99999;
inline constexpr double kCalculatorMinRate = 1e-6;

}  // namespace stochastic
