/*
 * Builds each spreadsheet edition's list of results pages, pairing the program name, screen name
 * and workbook stem with the function that computes its report. Editions with a results screen
 * give only that compute function and leave writeBack and refusal null; editions that write back
 * also name their write-back and refusal functions.
 */
#include "spreadsheet/edition_pages.h"

#include "spreadsheet/assign1_edition.h"
#include "spreadsheet/forecast1_edition.h"
#include "spreadsheet/intprog1_cells.h"
#include "spreadsheet/linprog1_edition.h"
#include "spreadsheet/netplan1_edition.h"
#include "spreadsheet/nlprog1_edition.h"
#include "spreadsheet/resalloc1_edition.h"
#include "spreadsheet/resalloc1_results.h"
#include "spreadsheet/tourplan1_edition.h"
#include "spreadsheet/transport1_edition.h"

namespace spreadsheet {

std::vector<WorkbookResultsPage> Resalloc1Pages() {
  return {{"RESALLOC1", "Form2", kResallocStem, &ResallocResults}};
}

std::vector<WorkbookResultsPage> Nlprog1Pages() {
  return {{"NLPROG1", "Form4", kNlprogStem, &NlprogResults}};
}

std::vector<WorkbookResultsPage> Tourplan1Pages() {
  return {{"TOURPLAN1", "Form2", kTourStem, &TourResults}};
}

std::vector<WorkbookResultsPage> Forecast1Pages() {
  return {{"FORECAST1", "Form2", kForecastStem, &Forecast1Results}};
}

// Two pages on one workbook stem, one for each algorithm's screen.
std::vector<WorkbookResultsPage> Linprog1Pages() {
  return {
      {"LINPROG1", "Form15_1", kLinprogStem, &Linprog1ResultsOne},  // "算法1"
      {"LINPROG1", "Form15_2", kLinprogStem, &Linprog1ResultsTwo},  // "算法2"
  };
}

// The first entry is the Form2 load; the other two are path-button presses, each with its own
// report.
std::vector<WorkbookResultsPage> Netplan1Pages() {
  return {
      {"NETPLAN1", "Form2", kNetplanStem, &NetplanResults},
      {"NETPLAN1", "Form2_Command1", kNetplanStem, &NetplanCriticalResults},
      {"NETPLAN1", "Form2_Command3", kNetplanStem, &NetplanShortestResults},
  };
}

// Write-back shape: compute reports the cells written, writeBack runs the solve press, refusal
// checks the stored data.
std::vector<WorkbookResultsPage> Intprog1Pages() {
  return {{"INTPROG1", "Form1", kIntprogStem, &IntprogWrittenCells, &IntprogWriteBack,
           &IntprogRefusal}};
}

std::vector<WorkbookResultsPage> Transport1Pages() {
  return {{"TRANSPORT1", "Form1", kTransportStem, &Transport1Written, &Transport1WriteBack,
           &Transport1Refusal}};
}

// Form1 is the start screen, because a write-back edition has no results screen.
std::vector<WorkbookResultsPage> Assign1Pages() {
  return {{"ASSIGN1", "Form1", kAssignStem, &Assign1Written, &Assign1WriteBack, &Assign1Refusal}};
}

}  // namespace spreadsheet
