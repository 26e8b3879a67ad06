#include "spreadsheet/edition_pages.h"

#include "spreadsheet/netplan1_edition.h"
#include "spreadsheet/nlprog1_edition.h"
#include "spreadsheet/resalloc1_edition.h"
#include "spreadsheet/resalloc1_results.h"
#include "spreadsheet/tourplan1_edition.h"

namespace spreadsheet {

std::vector<WorkbookResultsPage> EditionPages() {
  return {
      {"RESALLOC1", "Form2", kResallocStem, &ResallocResults},
      {"NLPROG1", "Form4", kNlprogStem, &NlprogResults},
      {"TOURPLAN1", "Form2", kTourStem, &TourResults},
      {"NETPLAN1", "Form2", kNetplanStem, &NetplanResults},
      {"NETPLAN1", "Form2_Command1", kNetplanStem, &NetplanCriticalResults},
      {"NETPLAN1", "Form2_Command3", kNetplanStem, &NetplanShortestResults},
  };
}

}  // namespace spreadsheet
