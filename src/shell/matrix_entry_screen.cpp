/*
 * Builds the spec that the matrix entry screens share: the grid boxes in two blocks of five
 * columns, the boxes data mode 1 empties, the boxes record 1's five fields come from, and the
 * screen colour.
 */
#include "shell/matrix_entry_screen.h"

#include "shell/shell_screen.h"
#include "shell/standard_screens.h"

namespace shell {

EntryScreenSpec MatrixEntryScreen(const MatrixEntryLayout& layout) {
  EntryScreenSpec spec;
  spec.caption = QStringLiteral(" ");
  spec.stem = layout.stem;
  // The left block always takes 60 boxes; with first 31 it holds 31..90 and the right block
  // 91..138, 48 boxes in ten lines.
  const int rightFirst = layout.firstGridBox + 60;
  for (int k = layout.firstGridBox; k < rightFirst; ++k) {
    // E.g. k = first + 7 gives row 1, column 2, placed at 1080 + 1920 = 3000 twips across and 3360
    // down.
    const int r = (k - layout.firstGridBox) / 5, c = (k - layout.firstGridBox) % 5;
    spec.boxes.push_back(Box(k, 1080 + 960.0 * c, 3000 + 360.0 * r, kMatrixBoxWidth,
                             kMatrixBoxHeight, QStringLiteral(" ")));
  }
  for (int k = rightFirst; k <= kMatrixEntryLastGridBox; ++k) {
    const int r = (k - rightFirst) / 5, c = (k - rightFirst) % 5;
    spec.boxes.push_back(Box(k, 6480 + 960.0 * c, 3720 + 360.0 * r, kMatrixBoxWidth,
                             kMatrixBoxHeight, QStringLiteral(" ")));
  }
  spec.clearRanges = {{1, 141}};
  spec.header = {HeaderField{QStringLiteral("Text2_139")}, HeaderField{QStringLiteral("Text2_140")},
                 HeaderField{QStringLiteral("Text2_141")},
                 HeaderField{QStringLiteral("Text2_139"), false},
                 HeaderField{QStringLiteral("Text2_139"), false}};
  spec.lastRecord = kMatrixEntryLastRecord;
  // The colour is copied into the build step, which runs later and need not find the layout still
  // alive.
  const long long bgr = layout.backBgr;
  spec.build = [bgr](ShellScreen& screen) {
    platform::Form::SetBackBgr(&screen, static_cast<uint32_t>(bgr));
  };
  return spec;
}

}  // namespace shell
