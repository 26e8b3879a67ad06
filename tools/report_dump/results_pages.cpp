#include "results_pages.h"

#include "dp/cargoload_results.h"
#include "dp/dynprog_results.h"
#include "dp/investalloc_results.h"
#include "dp/lotsize_results.h"
#include "ip/gomory_results.h"
#include "ip/intprog_old_results.h"
#include "lp/linprog_results.h"
#include "transport/assign_results.h"
#include "transport/transport_results.h"
#include "routes/tourplan_results.h"
#include "transport/sitesel_results.h"
#include "transport/vehsched_results.h"

namespace report_dump {

namespace {

using PagesFn = std::vector<core::ResultsPage> (*)();

// One line per program. To add a results screen: give the family a function that returns
// the program's pages (as dp::DynprogPages in dp/dynprog_results.h does), include its
// header above, link the family's library in CMakeLists.txt, and add the function here.
constexpr PagesFn kPrograms[] = {
    &dp::DynprogPages,
    &dp::InvestAllocPages,
    &dp::CargoLoadPages,
    &dp::LotSizePages,
    &lp::LinprogPages,
    &ip::IntprogOldPages,
    &ip::IntprogGomoryPages,
    &transport::TransportPages,
    &transport::AssignPages,
    &routes::TourPlanPages,
    &transport::SiteselPages,
    &transport::VehSchedPages,
};

}  // namespace

const std::vector<core::ResultsPage>& AllResultsPages() {
  static const std::vector<core::ResultsPage> pages = [] {
    std::vector<core::ResultsPage> all;
    for (PagesFn fn : kPrograms) {
      for (const core::ResultsPage& page : fn()) all.push_back(page);
    }
    return all;
  }();
  return pages;
}

const core::ResultsPage* FindResultsPage(std::string_view program, std::string_view screen) {
  for (const core::ResultsPage& page : AllResultsPages()) {
    if (page.program == program && page.screen == screen) return &page;
  }
  return nullptr;
}

}  // namespace report_dump
