// DYNPROG: maximise F = c_1*x_1^p_1 + ... + c_n*x_n^p_n subject to
// a_1*x_1 + ... + a_n*x_n <= b, every x_j a whole number >= 0, by stage tables.
//
// Conventions: stages and variables are 1-based (j = 1..n). The model arrives as the box
// texts of the entry grid, box k in cells[k] (cells[0] unused): a_j in box j, b in box n+1,
// c_j in box 19+2j and p_j in box 20+2j. The objective is maximised.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/box_limits.h"
#include "core/stage_table.h"

namespace dp {

inline constexpr int kDynprogMaxVariables = 19;  // b must stand before c_1 in box 21
inline constexpr int kDynprogMaxCapacity = 64;   // the size of the decision table
inline constexpr int kDynprogCountBox = 139;
inline constexpr int kDynprogCells = 100;  // boxes 1..100 (slot records 2..21)

inline int DynprogCoefficientBox(int j) { return 19 + 2 * j; }
inline int DynprogExponentBox(int j) { return 20 + 2 * j; }

// What the results screen reads from the slot file.
struct DynprogInput {
  std::string count;      // record 1 sy1: N as typed
  std::string title;      // record 1 sy3
  std::string printFlag;  // record 1 sy4: "1" asks for a printer copy
  std::vector<std::string> cells = std::vector<std::string>(kDynprogCells + 1);  // CellList
};

// The model as numbers, once the limits hold.
struct DynprogModel {
  double count = 0;  // N as read (a whole number)
  int n = 0;
  double capacity = 0;  // b as read (a whole number)
  int b = 0;
  std::vector<float> a;  // a[j], j = 1..n
  std::vector<int> c;    // c[j]
  std::vector<int> p;    // p[j]
};

enum class Outcome {
  kOptimal,  // the engine ran; every problem within the limits has an answer (x = 0 fits)
  kRefused,  // a box breaks its limit (DynprogResult::fault), or a term's values pass single
             // precision (DynprogResult::termBeyondSingle)
};

struct DynprogResult {
  DynprogInput input;
  Outcome outcome = Outcome::kRefused;
  std::optional<core::BoxFault> fault;
  // Every box holds, but the values of terms 1..j at their largest decisions, added up, pass
  // single precision: j, the term where they do (a fault of the whole model). 0: none.
  int termBeyondSingle = 0;
  DynprogModel model;
  core::StageTableResult engine;  // maximum F, s*, the stage lines (stage n first)
};

}  // namespace dp
