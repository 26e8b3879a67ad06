// SRVCONF's texts: the configuration report (its channel part, then its equipment part), the
// calculator's refusals and "通道太少!".
#pragma once

#include <string>
#include <string_view>

#include "core/report.h"
#include "stochastic/srvconf_types.h"

namespace stochastic {

void WriteConfigReport(const ConfigResult& r, core::Report& out);

std::string TooFewChannelsText();
// The calculator's refusal of box `name` (λ, μ, M or N) holding `text`.
std::string CalculatorFaultText(std::string_view name, const std::string& text);
std::string CalculatorLoadText();

}  // namespace stochastic
