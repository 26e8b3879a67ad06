// The entry screen that the assignment program (ASSIGN) and the matrix-game program
// (COMPSTRAT) share: the 141 boxes Text2(1..141) bound to a file of 27 records. Record 1 holds
// boxes 139, 140, 141, 139, 139 (fields sy1..sy5; only the first three are read back), records
// 2..27 hold boxes 1..130, five a record. Data mode 1 empties boxes 1..141. The table stands in
// two blocks of five boxes a line: boxes first..first+59 on the left (12 lines), the boxes from
// first+60 to 138 on the right. Each program adds its labels, its own places for boxes 139..141
// and the boxes below `first`, and its buttons.
#pragma once

#include <QString>

#include "shell/screen_spec.h"

namespace shell {

inline constexpr int kMatrixEntryLastRecord = 27;
inline constexpr int kMatrixEntryLastGridBox = 138;

struct MatrixEntryLayout {
  QString stem;                  // the slot file's stem: "ASSIGN", "compstrat"
  int firstGridBox = 31;         // the first box of the left block
  long long backBgr = 0xFFC0C0;  // the screen's colour (&HBBGGRR)
};

// Box sizes of the table.
inline constexpr double kMatrixBoxWidth = 975;
inline constexpr double kMatrixBoxHeight = 300;

EntryScreenSpec MatrixEntryScreen(const MatrixEntryLayout& layout);

}  // namespace shell
