#include "results_pages.h"

#include "decision/ahpeval_results.h"
#include "decision/compstrat_results.h"
#include "decision/eqreplace_results.h"
#include "decision/gamean_results.h"
#include "decision/inveval_results.h"
#include "dp/cargoload_results.h"
#include "dp/dynprog_results.h"
#include "dp/investalloc_results.h"
#include "dp/lotsize_results.h"
#include "forecast/eqsolve_results.h"
#include "forecast/forecast_results.h"
#include "forecast/qualctl_results.h"
#include "forecast/statdist_results.h"
#include "forecast/theofcst_results.h"
#include "ip/equality_grid_results.h"
#include "ip/gomory_results.h"
#include "lp/linprog_results.h"
#include "routes/netplan_results.h"
#include "routes/tourplan_results.h"
#include "stochastic/simulation_results.h"
#include "stochastic/srvconf_results.h"
#include "stochastic/stockan_results.h"
#include "transport/assign_results.h"
#include "transport/sitesel_results.h"
#include "transport/transport_results.h"
#include "transport/vehsched_results.h"

namespace report_dump {

// One line per program. To add a results screen: give the family a function that returns
// the program's pages (as dp::DynprogPages in dp/dynprog_results.h does), include its header
// above, link the family's library in CMakeLists.txt, and list it here with the examples the
// program ships and the golden report of each page on them. A screen that computes into its
// own boxes is a page too (its text is the boxes it fills); where it stores no file, its
// example is a description of its boxes beside its tests.
const std::vector<ListedProgram>& ListedPrograms() {
  // clang-format off
  static const std::vector<ListedProgram> programs = {
      {&dp::DynprogPages,
       {{"src/dp/dynprog/data/DT5.txt", 15, false,
         {{"Form4", "tests/dp/dynprog_worked_example.txt"}}}}},
      {&dp::InvestAllocPages,
       {{"src/dp/investalloc/data/investalloc5.txt", 21, false,
         {{"Form4", "tests/dp/investalloc_worked_example.txt"}}}}},
      {&dp::CargoLoadPages,
       {{"src/dp/cargoload/data/CARGOLOAD5.txt", 21, false,
         {{"Form4", "tests/dp/cargoload_by_weight.txt"}}}}},
      {&dp::LotSizePages,
       {{"src/dp/lotsize/data/LOTSIZE5.txt", 21, false,
         {{"Form4", "tests/dp/lotsize_worked_example.txt"}}}}},
      {&lp::LinprogPages,
       {{"src/lp/linprog0/data/gh5.txt", 139, true,
         {{"Form9", "tests/lp/tableau_worked_example.txt"},
          {"Form12", "tests/lp/display_worked_example.txt"},
          {"Form4", "tests/lp/bigm_worked_example.txt"},
          {"Form5", "tests/lp/corrected_worked_example.txt"}}}}},
      {&ip::IntprogEqualityGridPages,
       {{"src/ip/intprog0/data/Zghs5.txt", 81, false,
         {{"Form4", "tests/ip/form4_two_rows.txt"}, {"Form5", "tests/ip/form5_two_rows.txt"}}}}},
      {&ip::IntprogGomoryPages,
       {{"src/ip/intprog0/data/Zgh5.txt", 139, true,
         {{"Form9", "tests/ip/form9_worked_example.txt"},
          {"Form10", "tests/ip/form10_worked_example.txt"},
          {"Form11", "tests/ip/form11_worked_example.txt"}}}}},
      {&transport::TransportPages,
       {{"src/transport/transport0/data/Ty5.txt", 139, false,
         {{"Form4", "tests/transport/transport_worked_example.txt"}, {"Form4_assign", ""}}}}},
      {&transport::AssignPages,
       {{"src/transport/assign/data/ASSIGN5.txt", 27, false,
         {{"Form4", "tests/transport/assign_worked_example.txt"}}}}},
      {&routes::TourPlanPages,
       {{"src/routes/tourplan0/data/LX5.txt", 139, false,
         {{"Form7", "tests/routes/closed_worked_example.txt"}, {"Form8", ""}}},
        {"src/routes/tourplan0/data/TRIPROUTE5.txt", 28, false,
         {{"Form4", "tests/routes/old_open_unique_8.txt"}, {"Form5", ""}}}}},
      {&transport::SiteselPages,
       {{"src/transport/sitesel/data/LOCATOR15.txt", 17, false,
         {{"Form4_4", "tests/transport/sitesel_gravity_five_nodes.txt"}, {"Form4", ""},
          {"Form4_20", ""}}},
        {"src/transport/sitesel/data/LOCATOR5.txt", 54, false,
         {{"Form6", "tests/transport/sitesel_cost_first_form.txt"},
          {"Form7", "tests/transport/sitesel_cost_second_form.txt"}}}}},
      {&routes::NetPlanPages,
       {{"src/routes/netplan0/data/TC5.txt", 21, false,
         {{"Form4", "tests/routes/netplan_help_network.txt"},
          {"Form4_Command1", "tests/routes/netplan_help_critical.txt"},
          {"Form4_Command3", "tests/routes/netplan_help_shortest.txt"}}}}},
      {&transport::VehSchedPages,
       {{"src/transport/vehsched0/data/CLDD5.txt", 88, false,
         {{"Form5", "tests/transport/vehsched_veh_no_customer_twice.txt"}}}}},
      {&stochastic::QueuesimPages,
       {{"src/stochastic/queuesim/data/QUEUESIM5.txt", 16, false,
         {{"Form4", "tests/stochastic/queuesim_shipped_form4.txt"},
          {"Form5", "tests/stochastic/queuesim_shipped_form5.txt"}}}}},
      {&stochastic::StocksimPages,
       {{"src/stochastic/stocksim/data/STOCKSIM5.txt", 16, false,
         {{"Form4", "tests/stochastic/stocksim_shipped_form4.txt"},
          {"Form5", "tests/stochastic/stocksim_shipped_form5.txt"}}}}},
      {&stochastic::StockanPages,
       {{"src/stochastic/stockan/data/STOCKAN5.txt", 21, false,
         {{"Form4", "tests/stochastic/safety_three_rows.txt"},
          {"Form3_Command3", "tests/stochastic/stockan_quick_order.txt"}}},
        {"src/stochastic/stockan/data/STOCKANX5.txt", 6, false,
         {{"Form5", "tests/stochastic/stockan_general_model.txt"},
          {"Form6_model2", "tests/stochastic/stockan_model2.txt"},
          {"Form6_model3", "tests/stochastic/stockan_model3.txt"},
          {"Form7", "tests/stochastic/stockan_model1.txt"}}},
        {"src/stochastic/stockan/data/STOCKANY5.txt", 7, false,
         {{"Form8", "tests/stochastic/stockan_single_period.txt"}}}}},
      {&stochastic::SrvconfPages,
       {{"src/stochastic/srvconf/data/SYSCONFIG5.txt", 16, false,
         {{"Form4", "tests/stochastic/config_worked_example.txt"}}},
        {"tests/stochastic/srvconf_calculator_boxes.txt", 4, false,
         {{"Form5_single", "tests/stochastic/srvconf_calculator_single.txt"},
          {"Form5_multi", "tests/stochastic/srvconf_calculator_multi.txt"}}}}},
      {&forecast::QualctlPages,
       {{"src/forecast/qualctl/data/QUALCTL5.txt", 27, false,
         {{"Form4", "tests/forecast/qualctl_shaft_diameters.txt"}}}}},
      {&forecast::StatdistPages,
       {{"src/forecast/statdist0/data/statdist5.txt", 26, false,
         {{"Form4_classes", "tests/forecast/statdist_examination_marks.txt"}, {"Form4", ""}}}}},
      {&forecast::EqsolvePages,
       {{"src/forecast/eqsolve/data/Eqsolve5.txt", 43, false,
         {{"Form4", "tests/forecast/eqsolve_echo.txt"},
          {"Form4_direct", "tests/forecast/eqsolve_direct.txt"},
          {"Form4_gauss", "tests/forecast/eqsolve_gauss.txt"}}},
        {"tests/forecast/eqsolve_quadratic_boxes.txt", 2, false,
         {{"Form5", "tests/forecast/eqsolve_quadratic_two_roots.txt"}}},
        {"tests/forecast/eqsolve_golden_boxes.txt", 2, false,
         {{"Form2", "tests/forecast/eqsolve_golden_two_drops.txt"}}},
        {"tests/forecast/eqsolve_golden_start_boxes.txt", 2, false,
         {{"Form2", "tests/forecast/eqsolve_golden_start.txt"}}}}},
      {&forecast::ForecastPages,
       {{"src/forecast/forecast0/data/SJNH5.txt", 27, false,
         {{"Form4", "tests/forecast/forecast_worked_example.txt"}}}}},
      {&forecast::TheofcstPages,
       {{"src/forecast/theofcst/data/THEOFCST5.txt", 27, false,
         {{"Form4", "tests/forecast/theofcst_worked_example_form4.txt"},
          {"Form5", "tests/forecast/theofcst_worked_example_form5.txt"}}}}},
      {&decision::InvevalPages,
       {{"src/decision/inveval/data/LSE5.txt", 21, false,
         {{"Form4", "tests/decision/inveval_worked_example.txt"}}},
        {"src/decision/inveval/data/JJXY5.txt", 21, false,
         {{"Form2", "tests/decision/inveval_ratios_worked_example.txt"}}}}},
      {&decision::GameanPages,
       {{"src/decision/gamean/data/GAMEAN5.txt", 21, false,
         {{"Form4", "tests/decision/gamean_worked_example.txt"}}}}},
      {&decision::EqreplacePages,
       {{"src/decision/eqreplace/data/RENEWAL5.txt", 10, false,
         {{"Form4", "tests/decision/eqreplace_worked_example.txt"}}}}},
      {&decision::AhpevalPages,
       {{"src/decision/ahpeval0/data/ahpeval5.txt", 71, false,
         {{"Form4", "tests/decision/ahpeval_worked_example.txt"}}},
        {"src/decision/ahpeval0/data/ahpeval4.txt", 71, false,
         {{"Form16", "tests/decision/ahpeval_mixed_worked_example.txt"}}}}},
      {&decision::CompstratPages,
       {{"src/decision/compstrat/data/compstrat5.txt", 27, false,
         {{"Form4", "tests/decision/compstrat_worked_example.txt"}}}}},
  };
  // clang-format on
  return programs;
}

// One line per spreadsheet edition's page: the example workbook it ships and its golden.
const std::vector<ListedWorkbookPage>& ListedWorkbookPages() {
  static const std::vector<ListedWorkbookPage> pages = [] {
    // clang-format off
    const std::vector<std::pair<std::string_view, std::pair<std::string_view, std::string_view>>> examples = {
        {"RESALLOC1", {"src/spreadsheet/resalloc1/data/RESALLOC0.txt", "tests/spreadsheet/resalloc1_worked_example.txt"}},
        {"NLPROG1",   {"src/spreadsheet/nlprog1/data/NLPROG0.txt",     "tests/spreadsheet/nlprog1_worked_example.txt"}},
        {"TOURPLAN1", {"src/spreadsheet/tourplan1/data/TOURPLAN0.txt", "tests/spreadsheet/tourplan1_worked_example.txt"}},
        {"FORECAST1", {"src/spreadsheet/forecast1/data/FORECAST0.txt", "tests/spreadsheet/forecast1_worked_example.txt"}},
        {"LINPROG1",  {"src/spreadsheet/linprog1/data/LINPROG0.txt",   "tests/spreadsheet/linprog1_worked_example.txt"}},
        {"NETPLAN1",  {"src/spreadsheet/netplan1/data/NETPLAN0.txt",   "tests/spreadsheet/netplan1_worked_example.txt"}},
        {"INTPROG1",  {"src/spreadsheet/intprog1/data/INTPROG0.txt",   "tests/spreadsheet/intprog1_worked_example.txt"}},
        {"TRANSPORT1", {"src/spreadsheet/transport1/data/TRANSPORT0.txt", "tests/spreadsheet/transport1_worked_example.txt"}},
        {"ASSIGN1",    {"src/spreadsheet/assign1/data/ASSIGN0.txt",       "tests/spreadsheet/assign1_worked_example.txt"}},
    };
    // Pages beyond an edition's load (its buttons' presses): the same example, their own golden.
    const std::vector<std::pair<std::pair<std::string_view, std::string_view>, std::string_view>> pressGoldens = {
        {{"NETPLAN1", "Form2_Command1"}, "tests/spreadsheet/netplan1_critical_path.txt"},
        {{"NETPLAN1", "Form2_Command3"}, "tests/spreadsheet/netplan1_shortest_path.txt"},
    };
    // clang-format on
    std::vector<ListedWorkbookPage> listed;
    for (const spreadsheet::WorkbookResultsPage& page : spreadsheet::EditionPages()) {
      for (const auto& [program, files] : examples) {
        if (program != page.program) continue;
        std::string_view golden = files.second;
        for (const auto& [where, pressGolden] : pressGoldens) {
          if (where.first == page.program && where.second == page.screen) golden = pressGolden;
        }
        listed.push_back({page, files.first, golden});
      }
    }
    return listed;
  }();
  return pages;
}

const ListedWorkbookPage* FindWorkbookPage(std::string_view program, std::string_view screen) {
  for (const ListedWorkbookPage& listed : ListedWorkbookPages()) {
    if (listed.page.program == program && listed.page.screen == screen) return &listed;
  }
  return nullptr;
}

const std::vector<core::ResultsPage>& AllResultsPages() {
  static const std::vector<core::ResultsPage> pages = [] {
    std::vector<core::ResultsPage> all;
    for (const ListedProgram& program : ListedPrograms()) {
      for (const core::ResultsPage& page : program.pages()) all.push_back(page);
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

const ShippedExample* ShippedExampleOf(std::string_view program, std::string_view screen) {
  for (const ListedProgram& listed : ListedPrograms()) {
    for (const core::ResultsPage& page : listed.pages()) {
      if (page.program != program || page.screen != screen) continue;
      for (const ShippedExample& example : listed.examples) {
        for (const auto& golden : example.goldens) {
          if (golden.first == screen) return &example;
        }
      }
      return listed.examples.empty() ? nullptr : &listed.examples.front();
    }
  }
  return nullptr;
}

}  // namespace report_dump
