// TRANSPORT0's method: the table becomes an equality programme, the programme a big-M
// tableau of text cells, and the shared engine solves it. Pure functions; conventions in
// transport_types.h.
#pragma once

#include <optional>

#include "transport/equality_bigm.h"
#include "transport/transport_types.h"

namespace transport {

// M (sy1) or N (sy2) as the method reads them: a number (blanks aside) rounded to the
// nearest whole number, halves to the even neighbour; empty when the text is no number.
std::optional<int> ReadCount(const std::string& text);

// The first limit of the data model that the input breaks: M, then N, then the boxes of the
// table in index order (costs, and for a transportation problem the supplies and demands);
// empty when every limit holds.
std::optional<TransportLimitFault> CheckLimits(const TransportInput& input);

// The programme of a checked input: x(i,j) in column (i-1)N+j, supply rows then demand rows.
EqualityProgramme BuildProgramme(int m, int n, const std::vector<std::vector<double>>& cost,
                                 const std::vector<double>& supply, const std::vector<double>& demand);

// Checks the limits and the balance, then solves. `cap` replaces the pivot cap when above 0
// (tests).
TransportResult SolveTransport(const TransportInput& input, int cap = 0);

}  // namespace transport
