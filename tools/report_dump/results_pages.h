// Every results screen that report-dump knows, by program and screen name.
#pragma once

#include <string_view>
#include <vector>

#include "core/results_page.h"

namespace report_dump {

const std::vector<core::ResultsPage>& AllResultsPages();

const core::ResultsPage* FindResultsPage(std::string_view program, std::string_view screen);

}  // namespace report_dump
