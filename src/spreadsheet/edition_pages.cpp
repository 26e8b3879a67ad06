#include "spreadsheet/edition_pages.h"

#include "spreadsheet/assign1_edition.h"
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
      {"TRANSPORT1", "Form1", kTransportStem, &Transport1Written, &Transport1WriteBack},
      {"ASSIGN1", "Form1", kAssignStem, &Assign1Written, &Assign1WriteBack},
  };
}

}  // namespace spreadsheet
