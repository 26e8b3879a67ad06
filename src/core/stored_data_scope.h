// Where the text of a refused box came from, as the student is told. In the data mode that
// reads the slot file and saves nothing ("调用磁盘数据"), the entry screen shows the stored
// boxes and lets the student type over them, but a save writes nothing and the results are
// computed from the file: a value refused there is the file's, whatever the box shows now,
// and editing the box will not change it. A screen that computes from the file in that mode
// holds a StoredDataScope while it does; core::BoxFaultMessage then says that the text comes
// from the file and that edits are not saved in this mode. No Qt.
#pragma once

#include <vector>

namespace core {

enum class FaultText {
  kTyped,          // typed (and saved, where the mode saves): "（输入的是“26”）"
  kStoredUnsaved,  // read from the file in the mode that saves nothing:
                   // "（数据文件中存的是“26”；“调用磁盘数据”方式不保存修改）"
  kTypedUnsaved,  // typed over the stored data in that mode:
                  // "（输入的是“27”；“调用磁盘数据”方式不保存修改）"
};

// Held while a screen computes from the slot file in the mode that saves nothing; per thread,
// the innermost scope counts. Nothing holds one in the other modes nor in report-dump, whose
// file holds what was typed.
class StoredDataScope {
 public:
  // `typedHere`: the boxes, by the numbers the page's limits give them, whose texts the
  // computing screen takes from its own boxes in place of the stored ones (a run's parameters
  // typed on the results screen): they are said as typed. Their numbers are no stored box's.
  explicit StoredDataScope(std::vector<int> typedHere = {});
  ~StoredDataScope();
  StoredDataScope(const StoredDataScope&) = delete;
  StoredDataScope& operator=(const StoredDataScope&) = delete;

  // How a refused text of box `box` came to the check computing now.
  static FaultText TextOf(int box);

 private:
  std::vector<int> typedHere_;
  const StoredDataScope* outer_;
};

}  // namespace core
