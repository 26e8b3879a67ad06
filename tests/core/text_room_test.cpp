// The room a box's text has in its slot-file record, and how a box is told that its text does
// not fit: in characters a student counts (a Chinese character two bytes, a letter one).
#include "core/text_room.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/slot_file.h"

namespace core {
namespace {

std::string Repeat(std::string_view piece, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += piece;
  return s;
}

// Whether `record` fits its 128 bytes, as a save encodes it.
bool Fits(const Record& record) {
  std::array<uint8_t, kRecordBytes> bytes{};
  return !EncodeRecord(record, bytes).has_value();
}

// ------------------------------------------------------------------ FieldRoom

struct RoomCase {
  std::string name;
  Record record;
  unsigned fields;
  size_t room;
};
void PrintTo(const RoomCase& c, std::ostream* os) { *os << c.name; }

class FieldRoomTest : public testing::TestWithParam<RoomCase> {};

TEST_P(FieldRoomTest, IsWhatTheOtherTextsLeave) {
  EXPECT_EQ(FieldRoom(GetParam().record, GetParam().fields), GetParam().room);
}

INSTANTIATE_TEST_SUITE_P(
    Records, FieldRoomTest,
    testing::Values(
        // 118 bytes of text in all; "3", "0", "3" take 3 of them, whatever the title holds.
        RoomCase{"TitleBesideCounts", {"3", "", "whatever", "0", "3"}, 1u << 2, 115},
        // A title stored twice shares what "2", "2" and "0" leave: (118 - 3) / 2.
        RoomCase{"TitleStoredTwice", {"2", "2", "t", "0", "t"}, (1u << 2) | (1u << 4), 57},
        // A Chinese character beside it takes two bytes.
        RoomCase{"ChineseBeside", {"题", "", "", "", ""}, 1u << 4, 116},
        RoomCase{"OthersFillIt", {std::string(118, 'x'), "", "", "", ""}, 1u << 1, 0},
        RoomCase{"OthersOverfillIt", {std::string(200, 'x'), "", "", "", ""}, 1u << 1, 0},
        RoomCase{"NoField", {"", "", "", "", ""}, 0, 0}),
    [](const testing::TestParamInfo<RoomCase>& info) { return info.param.name; });

// Against brute force: the room is the longest text that, put into every field of the mask,
// still lets the record fit; one byte more does not.
TEST(FieldRoom, IsTheLongestTextThatStillFits) {
  std::mt19937 rng(61);
  std::uniform_int_distribution<int> length(0, 40), mask(1, 31), chinese(0, 1);
  for (int round = 0; round < 500; ++round) {
    Record record;
    for (std::string& text : record) {
      text = chinese(rng) ? Repeat("题", length(rng) / 2) : std::string(length(rng), 'a');
    }
    const auto fields = static_cast<unsigned>(mask(rng));
    size_t longest = 0;
    bool any = false;
    for (size_t n = 0; n <= 118; ++n) {
      Record tried = record;
      for (int f = 0; f < 5; ++f) {
        if (fields & (1u << f)) tried[static_cast<size_t>(f)] = std::string(n, 'x');
      }
      if (!Fits(tried)) break;
      longest = n;
      any = true;
    }
    EXPECT_EQ(FieldRoom(record, fields), any ? longest : 0) << "round " << round;
  }
}

// ------------------------------------------------------------------ CharactersOver

struct OverCase {
  std::string name;
  std::string text;
  size_t room;
  int over;
};
void PrintTo(const OverCase& c, std::ostream* os) { *os << c.name; }

class CharactersOverTest : public testing::TestWithParam<OverCase> {};

TEST_P(CharactersOverTest, CountsTheCharactersToDropFromTheEnd) {
  EXPECT_EQ(CharactersOver(GetParam().text, GetParam().room), GetParam().over);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CharactersOverTest,
    testing::Values(OverCase{"FitsExactly", Repeat("题", 5), 10, 0},
                    OverCase{"ChineseOverByOneByte", Repeat("题", 5), 9, 1},
                    OverCase{"ChineseOverByThreeBytes", Repeat("题", 60), 117, 2},
                    OverCase{"Letters", std::string(130, 'x'), 109, 21},
                    // The last character, a Chinese one, is what does not fit.
                    OverCase{"MixedEndingInChinese", "ab题", 3, 1},
                    OverCase{"MixedEndingInLetters", "题ab", 2, 2}, OverCase{"Empty", "", 0, 0},
                    OverCase{"NoRoom", "abc", 0, 3}),
    [](const testing::TestParamInfo<OverCase>& info) { return info.param.name; });

// Against brute force: dropping that many characters from the end makes the text fit, and one
// fewer does not.
TEST(CharactersOver, IsTheFewestCharactersToDrop) {
  std::mt19937 rng(936);
  std::uniform_int_distribution<int> pieces(0, 30), kind(0, 2), room(0, 60);
  // The last: a character that code page 936 does not hold, stored as one "?".
  const char* const kinds[] = {"a", "题", "\U0001F600"};
  for (int round = 0; round < 500; ++round) {
    std::vector<std::string> chars;
    for (int i = pieces(rng); i > 0; --i) chars.emplace_back(kinds[kind(rng)]);
    const auto r = static_cast<size_t>(room(rng));
    const auto joined = [&](size_t count) {
      std::string s;
      for (size_t i = 0; i < count; ++i) s += chars[i];
      return s;
    };
    int fewest = 0;
    while (Cp936Size(joined(chars.size() - static_cast<size_t>(fewest))) > r) ++fewest;
    EXPECT_EQ(CharactersOver(joined(chars.size()), r), fewest) << "round " << round;
  }
}

// ------------------------------------------------------------------ TextRoomSaid

TEST(TextRoomSaid, SaysTheRoomInCharactersAndWhatIsOver) {
  EXPECT_EQ(TextRoomSaid("标题", 109, Repeat("题", 60)),
            "标题最多可写 54 个汉字或 109 个字母、数字（现在多出 6 个字）");
  EXPECT_EQ(TextRoomSaid("题目", 57, std::string(60, 't')),
            "题目最多可写 28 个汉字或 57 个字母、数字（现在多出 3 个字）");
}

TEST(TextRoomSaid, WithNoRoomAtAllSaysThatTheTextsBesideItTakeIt) {
  const std::string said = TextRoomSaid("这个文本框", 0, "12");
  EXPECT_EQ(said.rfind("这个文本框放不下", 0), 0u) << said;
  EXPECT_EQ(said.find("最多可写"), std::string::npos) << said;
}

}  // namespace
}  // namespace core
