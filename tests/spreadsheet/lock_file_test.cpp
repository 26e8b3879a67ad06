// What the messages say of a lock another office left beside a workbook: who took it (the
// office's user name, else the system user), on which machine (this one marked), since when (as
// a date a Chinese reader reads), and the ways on (read-only, a new number), whatever the lock
// holds: a whole line, a Chinese name, fields missing, escaped or overlong, an empty or damaged
// file, or none that could be read. Never "close it": the office that took the lock may be gone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <ostream>
#include <string>

#include "spreadsheet/workbook/lock_file.h"

namespace spreadsheet {
namespace {

constexpr const char* kThisHost = "<this machine>";  // stands for this machine's name

std::string ThisHost() {
  char name[256] = {};
  gethostname(name, sizeof name - 1);
  return name;
}

// `text` with kThisHost replaced by this machine's name.
std::string OnThisMachine(std::string text) {
  for (size_t at = text.find(kThisHost); at != std::string::npos; at = text.find(kThisHost))
    text.replace(at, std::string(kThisHost).size(), ThisHost());
  return text;
}

struct LockCase {
  const char* name;
  std::optional<std::string> lock;  // the lock file's text; none: none could be read
  std::string said;                 // what the messages say of it, between their first
                                    // sentence and the ways on
};

// A failing case is named, not dumped as bytes.
void PrintTo(const LockCase& c, std::ostream* out) { *out << c.name; }

const std::string kTwentyFive(25, 'x');
const std::string kTwentyThree(23, 'x');

// clang-format off
const LockCase kLocks[] = {
    {"WholeLine",         ",wang,labpc-17,01.02.2024 10:11,file:///home/wang/.config/libreoffice/4;",
                          "锁定者 wang，计算机 labpc-17，锁定于 2024-02-01 10:11。"},
    {"ChineseUserName",   "王同学,wang,labpc-17,14.12.2024 09:05,file:///home/wang/.config/libreoffice/4;",
                          "锁定者 王同学，计算机 labpc-17，锁定于 2024-12-14 09:05。"},
    {"ThisMachine",       ",wang,<this machine>,14.12.2024 09:05,file:///home/wang/.config/libreoffice/4;",
                          "锁定者 wang，计算机 <this machine>（本机），锁定于 2024-12-14 09:05。"},
    {"EscapedSeparators", "Li\\, Lei,li,lab\\;pc,01.02.2024 10:11,file:///x;",
                          "锁定者 Li, Lei，计算机 lab;pc，锁定于 2024-02-01 10:11。"},
    {"NoTime",            ",wang,labpc-17;",
                          "锁定者 wang，计算机 labpc-17。"},
    {"LoginOnly",         ",wang;",
                          "锁定者 wang。"},
    {"CutShort",          ",wang,labpc-17,01.02.20",
                          "锁定者 wang，计算机 labpc-17，锁定于 01.02.20。"},
    {"TimeNoDate",        ",wang,labpc-17,31.13.2024 25:61,file:///x;",
                          "锁定者 wang，计算机 labpc-17，锁定于 31.13.2024 25:61。"},
    {"NamesNoOne",        ",,,,;",
                          "锁定文件没有写明锁定者。"},
    {"Empty",             "",
                          "锁定文件是空的。"},
    {"BlankLine",         " \n",
                          "锁定文件是空的。"},
    {"Damaged",           "lock",
                          "锁定文件已损坏，读不出锁定者。"},
    {"Binary",            std::string("\x01\xff\x00\x7f", 4),
                          "锁定文件已损坏，读不出锁定者。"},
    {"ControlCharacters", "\twa\nng\x1b,w,lab\rpc,01.02.2024 10:11,file:///x;",
                          "锁定者 wang，计算机 labpc，锁定于 2024-02-01 10:11。"},
    {"Overlong",          "王同学王同学王同学王同学," + kTwentyFive + "," + kTwentyFive + kTwentyFive + ",01.02.2024 10:11,file:///x;",
                          "锁定者 王同学王同学王同学…，计算机 " + kTwentyThree + "…，锁定于 2024-02-01 10:11。"},
    {"NoneCouldBeRead",   std::nullopt,
                          ""},
};
// clang-format on

class ForeignLockMessage : public testing::TestWithParam<LockCase> {};

TEST_P(ForeignLockMessage, SaysWhatTheLockSaysAndTheWaysOn) {
  const LockCase& c = GetParam();
  const std::optional<std::string> lock =
      c.lock ? std::optional<std::string>(OnThisMachine(*c.lock)) : std::nullopt;
  const std::string said = OnThisMachine(c.said);
  EXPECT_EQ(sheet::ForeignLockWriteBackMessage("/home/s/TRANSPORT7.XLS", lock),
            "工作簿 /home/s/TRANSPORT7.XLS 已被锁定，结果没有写入。" + said +
                "请用“数据输入”只读打开，另存为新的编号后再求解");
  EXPECT_EQ(sheet::ForeignLockNote(lock),
            "该EXCEL工作表已被锁定，已以只读方式打开。" + said + "要保存修改，请另存为新的编号");
}

INSTANTIATE_TEST_SUITE_P(Locks, ForeignLockMessage, testing::ValuesIn(kLocks),
                         [](const testing::TestParamInfo<LockCase>& info) {
                           return std::string(info.param.name);
                         });

// The fields of a lock line as the stale-lock check takes them: whole only with five fields and
// the closing ";".
TEST(LockLine, IsWholeOnlyWithFiveFieldsAndItsEnd) {
  const std::optional<sheet::LockOwner> whole =
      sheet::ParseLockOwner("王同学,wang,labpc\\,17,01.02.2024 10:11,file:///x;rest");
  ASSERT_TRUE(whole);
  EXPECT_EQ(*whole, (sheet::LockOwner{"王同学", "wang", "labpc,17", "01.02.2024 10:11", "file:///x",
                                      true}));
  for (const char* cut :
       {",wang,labpc,01.02.2024 10:11,file:///x", ",wang,labpc;", "a,b,c,d,e,f;"}) {
    SCOPED_TRACE(cut);
    const std::optional<sheet::LockOwner> owner = sheet::ParseLockOwner(cut);
    ASSERT_TRUE(owner);
    EXPECT_FALSE(owner->complete);
  }
  EXPECT_FALSE(sheet::ParseLockOwner("lock;"));
}

}  // namespace
}  // namespace spreadsheet
