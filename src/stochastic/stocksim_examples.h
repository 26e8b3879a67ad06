// STOCKSIM's worked examples, each once, for the numeric, golden and screen tests.
#pragma once

#include <string>
#include <vector>

#include "stochastic/simulation_examples.h"

namespace stochastic {

// The shipped example (slot 5): daily demand 100..300 in steps of 50 with 10, 20, 40, 20
// and 10 percent, lead times of 1, 2 and 3 days with 20, 50 and 30 percent; reorder level
// 600, order quantity 1200, 20 days, no printer.
inline std::vector<std::string> StockExampleTexts() {
  std::vector<std::string> texts = BlankTexts();
  PutTable(texts, StockLayout().first,
           {{"100", "10"}, {"150", "20"}, {"200", "40"}, {"250", "20"}, {"300", "10"}});
  PutTable(texts, StockLayout().second, {{"1", "20"}, {"2", "50"}, {"3", "30"}});
  texts[51] = "0";
  texts[52] = "600";
  texts[53] = "1200";
  texts[kCountBox] = "20";
  return texts;
}

// A small run worked by hand: demand 100, 200, 300 with 30, 50, 20 percent, lead times
// 0, 1, 2 days with 50, 30, 20 percent, R = 250, Q = 500, 8 days.
inline std::vector<std::string> StockScriptedTexts() {
  std::vector<std::string> texts = BlankTexts();
  PutTable(texts, StockLayout().first, {{"100", "30"}, {"200", "50"}, {"300", "20"}});
  PutTable(texts, StockLayout().second, {{"0", "50"}, {"1", "30"}, {"2", "20"}});
  texts[51] = "0";
  texts[52] = "250";
  texts[53] = "500";
  texts[kCountBox] = "8";
  return texts;
}

// Demands 200 300 100 300 200 100 200 200; orders on day 2 (lead 1, received on day 4)
// and day 5 (lead 2, received on day 8); lost sales 100 on days 3 and 6, 200 on day 7.
// Totals: demand 1600, cumulative stock 800, lost 400, 2 orders.
inline std::vector<float> StockScriptedDraws() {
  return {0.4510f, 0.8566f, 0.2090f, 0.9012f, 0.3399f, 0.0501f, 0.6075f, 0.7777f};
}

}  // namespace stochastic
