// SRVCONF's methods: the M/M/c figures, the channel-count and equipment-count analyses of
// the configuration report, and the two calculations of the queue parameter calculator.
// Pure functions; conventions in srvconf_types.h.
#pragma once

#include <string>
#include <vector>

#include "stochastic/srvconf_types.h"

namespace stochastic {

// P0, Lq, Wq, W, L of an M/M/c queue (λ > 0, μ > 0, c >= 1, λ/(cμ) < 1, λ/μ <= 500). The
// Erlang terms (cρ)^e / e! are built one from the last in double, so no factorial is formed.
QueueFigures MmcFigures(double lambda, double mu, int c);

// The probability of n customers in the system.
double MmcStateProbability(const QueueFigures& q, int c, int n);

// The report's first part (boxes 66..69): every size from the first above λ/μ on, ten in all,
// competes; the first least total cost Cw·λ·Wq + Cs·M is chosen. Blank when the four boxes are
// blank.
ChannelPart SolveChannels(const ConfigInput& input);

// The channel part's declared limits (boxes 66..69): λ and μ above 0, Cw and Cs from 0, all
// within 1E9, a blank box read as 0, held in single precision. The part is checked when any
// of its four boxes is filled.
const std::vector<core::BoxLimit>& ChannelLimits();

// The equipment part's declared limits (boxes 1..65): u and h within ±1E9, d from 0, the
// segment count n a whole number 1..20 (held in single precision, then rounded), then the n
// segments' starts, ends (within ±1E9) and probabilities (0..1E9). Checked when box 4 is
// filled.
const std::vector<core::BoxLimit>& EquipmentLimits();

// The limits of the parts that `cells` fill: what the entry screen checks before saving and
// the report checks part by part.
std::vector<core::BoxLimit> ConfigLimits(const std::vector<std::string>& cells);

// The report's second part (boxes 1..65): the critical fractile r = (h-u)·100/(h+d-u) and the count
// where the cumulative percentage of the segments reaches r, interpolated inside that segment.
// Blank when box 4 is blank.
EquipmentPart SolveEquipment(const ConfigInput& input);

ConfigResult SolveConfiguration(const ConfigInput& input);

// "计算1": the M/M/1 figures from λ, μ and N as typed.
CalculatorOutcome SingleChannelCalculation(const std::string& lambda, const std::string& mu,
                                           const std::string& customers);

// "计算2": the M/M/c figures from λ, μ, M and N as typed.
CalculatorOutcome MultiChannelCalculation(const std::string& lambda, const std::string& mu,
                                          const std::string& channels,
                                          const std::string& customers);

}  // namespace stochastic
