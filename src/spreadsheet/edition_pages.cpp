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

std::vector<WorkbookResultsPage> EditionPages() {
  return {
      {"RESALLOC1", "Form2", kResallocStem, &ResallocResults},
      {"NLPROG1", "Form4", kNlprogStem, &NlprogResults},
      {"TOURPLAN1", "Form2", kTourStem, &TourResults},
      {"FORECAST1", "Form2", kForecastStem, &Forecast1Results},
      {"LINPROG1", "Form15_1", kLinprogStem, &Linprog1ResultsOne},  // "算法1"
      {"LINPROG1", "Form15_2", kLinprogStem, &Linprog1ResultsTwo},  // "算法2"
      {"NETPLAN1", "Form2", kNetplanStem, &NetplanResults},
      {"NETPLAN1", "Form2_Command1", kNetplanStem, &NetplanCriticalResults},
      {"NETPLAN1", "Form2_Command3", kNetplanStem, &NetplanShortestResults},
      {"INTPROG1", "Form1", kIntprogStem, &IntprogWrittenCells, &IntprogWriteBack, &IntprogRefusal},
      {"TRANSPORT1", "Form1", kTransportStem, &Transport1Written, &Transport1WriteBack,
       &Transport1Refusal},
      {"ASSIGN1", "Form1", kAssignStem, &Assign1Written, &Assign1WriteBack, &Assign1Refusal},
  };
}

}  // namespace spreadsheet
