// QUEUESIM's worked examples, each once, for the numeric, golden and screen tests.
#pragma once

#include <string>
#include <vector>

#include "stochastic/simulation_examples.h"

namespace stochastic {

// The shipped example (slot 5): inter-arrival times 1..4 minutes with 25, 40, 20 and 15
// percent, service times 1..4 with 20, 40, 30 and 10 percent, 10 customers, no printer.
inline std::vector<std::string> QueueExampleTexts() {
  std::vector<std::string> texts = BlankTexts();
  PutTable(texts, QueueLayout().first, {{"1", "25"}, {"2", "40"}, {"3", "20"}, {"4", "15"}});
  PutTable(texts, QueueLayout().second, {{"1", "20"}, {"2", "40"}, {"3", "30"}, {"4", "10"}});
  texts[53] = "0";
  texts[kCountBox] = "10";
  return texts;
}

// Six customers of the shipped tables with these draws (after the warm-up) give, worked by
// hand: inter-arrival 3 1 4 1 1 1, service 2 1 1 4 1 1; customer 2 waits 1, customer 3
// finds the server idle for 2, customer 4 arrives exactly as 3 finishes, customers 5 and
// 6 wait 3 each. Averages: service 10/6, idle 2/6, wait 7/6, queue 3/6.
inline std::vector<float> QueueScriptedDraws() {
  return {0.7055f, 0.1203f, 0.95f, 0.0995f, 0.5f, 0.0512345f};
}

inline std::vector<std::string> QueueScriptedTexts() {
  std::vector<std::string> texts = QueueExampleTexts();
  texts[kCountBox] = "6";
  return texts;
}

}  // namespace stochastic
