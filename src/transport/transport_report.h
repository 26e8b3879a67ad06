// TRANSPORT0's reports: every text that its results screen and printer copy show lives in
// transport_report.cpp. A report is written from a TransportResult only.
#pragma once

#include <string>

#include "core/report.h"
#include "transport/transport_types.h"

namespace transport {

// The message of an unbalanced table, with the demand total (as a single while its 7 digits
// hold it) and the supply total.
std::string UnbalancedText(double demandTotal, double supplyTotal);

// The message of a table within the balance tolerance whose equations have no common solution.
std::string InfeasibleText();

// The entry screen's refusal of an assignment whose row and column counts differ.
std::string AssignmentNotSquareText();
// The results page's refusal of the same, naming the counts the slot file holds: "指派问题的
// 行数必须等于列数（行数为 3，列数为 4）".
std::string AssignmentNotSquareText(int m, int n);

void WriteTransportReport(const TransportResult& result, core::Report& screen);

// The printer copy, due when the print flag reads 1 and the problem passed the limits, the
// assignment's square table and the balance test.
bool TransportWantsPrinterCopy(const TransportResult& result);
void WriteTransportPrinterReport(const TransportResult& result, core::Report& printer);

}  // namespace transport
