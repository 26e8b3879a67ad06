// Where a refused box's text came from, as its message says: typed, or, while a screen computes
// from the slot file in the data mode that saves nothing, the file's, with the word that edits
// are not saved in that mode; boxes typed on the computing screen itself are said as typed.
#include "core/stored_data_scope.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "core/box_limits.h"

namespace core {
namespace {

const std::vector<BoxLimit> kTable = {
    {.box = 1, .name = "结点总数", .holds = BoxHolds::kWhole, .lo = 2, .hi = 25},
    {.box = 2, .name = "第{k}个数据", .runCountBox = 1},
};

BoxFault FaultOf(std::string count, std::string first = "1") {
  std::vector<std::string> cells = {"", std::move(count), std::move(first), "1", "1"};
  return *CheckBoxes(kTable, cells);
}

struct MessageCase {
  const char* name;
  BoxFault fault;
  FaultText text;
  std::string message;
};

class FaultMessages : public testing::TestWithParam<MessageCase> {};

TEST_P(FaultMessages, SayWhereTheTextCameFrom) {
  EXPECT_EQ(BoxFaultMessage(GetParam().fault, GetParam().text), GetParam().message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    StoredDataScope, FaultMessages,
    testing::Values(
        MessageCase{"typed", FaultOf("26"), FaultText::kTyped,
                    "结点总数必须是 2 到 25 的整数（输入的是“26”）"},
        MessageCase{"stored", FaultOf("26"), FaultText::kStoredUnsaved,
                    "结点总数必须是 2 到 25 的整数（数据文件中存的是“26”；“调用磁盘数据”方式不保存修改）"},
        MessageCase{"typed_unsaved", FaultOf("27"), FaultText::kTypedUnsaved,
                    "结点总数必须是 2 到 25 的整数（输入的是“27”；“调用磁盘数据”方式不保存修改）"},
        MessageCase{"blank_typed", FaultOf("3", ""), FaultText::kTyped, "第1个数据未填写"},
        MessageCase{"blank_stored", FaultOf("3", ""), FaultText::kStoredUnsaved,
                    "第1个数据未填写（数据文件中这一项是空的；“调用磁盘数据”方式不保存修改）"},
        MessageCase{"blank_typed_unsaved", FaultOf("3", ""), FaultText::kTypedUnsaved,
                    "第1个数据未填写（“调用磁盘数据”方式不保存修改）"}),
    [](const testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(StoredDataScope, BoxFaultMessageSaysTheTextAsTheScopeHasIt) {
  const BoxFault count = FaultOf("26");
  EXPECT_EQ(BoxFaultMessage(count), BoxFaultMessage(count, FaultText::kTyped));
  {
    const StoredDataScope stored;
    EXPECT_EQ(BoxFaultMessage(count), BoxFaultMessage(count, FaultText::kStoredUnsaved));
  }
  // Gone with its scope: a later page in a mode that saves reads what was typed.
  EXPECT_EQ(BoxFaultMessage(count), BoxFaultMessage(count, FaultText::kTyped));
}

TEST(StoredDataScope, BoxesTypedOnTheComputingScreenAreSaidAsTyped) {
  const StoredDataScope stored({2, 7});
  EXPECT_EQ(StoredDataScope::TextOf(2), FaultText::kTyped);
  EXPECT_EQ(StoredDataScope::TextOf(7), FaultText::kTyped);
  EXPECT_EQ(StoredDataScope::TextOf(1), FaultText::kStoredUnsaved);
  EXPECT_EQ(BoxFaultMessage(FaultOf("3", "")), "第1个数据未填写");
}

TEST(StoredDataScope, TheInnermostScopeCounts) {
  const StoredDataScope outer;
  {
    const StoredDataScope inner({1});
    EXPECT_EQ(StoredDataScope::TextOf(1), FaultText::kTyped);
  }
  EXPECT_EQ(StoredDataScope::TextOf(1), FaultText::kStoredUnsaved);
}

TEST(StoredDataScope, APageComputedOnAnotherThreadIsNotInTheScope) {
  const StoredDataScope stored;
  std::optional<FaultText> there;
  std::thread other([&there] { there = StoredDataScope::TextOf(1); });
  other.join();
  EXPECT_EQ(there, FaultText::kTyped);
  EXPECT_EQ(StoredDataScope::TextOf(1), FaultText::kStoredUnsaved);
}

}  // namespace
}  // namespace core
