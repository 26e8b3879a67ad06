// Slot data files: the on-disk record format, the code page, reading past the end, saving
// in place, refusing records that do not fit, damaged and cut-off files, and typed file
// numbers.
#include "core/slot_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "core/codepage.h"
#include "support/read_only_support.h"

namespace core {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Turns hex pairs such as "0100 33" into the bytes 0x01, 0x00, 0x33. Blanks only separate groups,
// and each group must hold whole pairs, since a digit is always read together with the one after
// it.
Bytes Hex(std::string_view hex) {
  Bytes out;
  // Or-ing 0x20 folds 'A'..'F' onto 'a'..'f', so 'F' and 'f' both give 15.
  auto nibble = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  for (size_t i = 0; i < hex.size();) {
    if (hex[i] == ' ') {
      ++i;
      continue;
    }
    out.push_back(static_cast<uint8_t>(nibble(hex[i]) * 16 + nibble(hex[i + 1])));
    i += 2;
  }
  return out;
}

// Encodes into a zeroed kRecordBytes buffer and returns all of it, padding included. A refused
// record fails the calling test but still yields the buffer, so the comparisons after it still
// run.
Bytes Encoded(const Record& record) {
  std::array<uint8_t, kRecordBytes> out{};
  auto error = EncodeRecord(record, out);
  EXPECT_FALSE(error.has_value()) << (error ? error->message : "");
  return Bytes(out.begin(), out.end());
}

Bytes FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes the bytes raw and truncates any earlier file, so a test can plant damaged or cut-off
// records that EncodeRecord would never produce.
void PutFileBytes(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Whether a message a student reads names the file's inner parts: a record number or a field's
// internal name ("sy3"). The random name of a test's temporary folder, which a message quoting
// the file's path holds, is left out: it can spell anything.
bool NamesInternals(std::string message) {
  // Appending "" makes the temp path end with a separator, e.g. "/tmp/". Each hit is erased up to
  // the next '/', so "/tmp/slotfile_test_Ab3xYz/DT3.dat" becomes "/DT3.dat" and the random folder
  // name cannot match a word below. The search resumes at the same place because the erased text
  // is gone.
  const std::string temp = (fs::temp_directory_path() / "").string();
  for (size_t at = message.find(temp); at != std::string::npos; at = message.find(temp, at)) {
    const size_t folderEnd = message.find('/', at + temp.size());
    message.erase(at, folderEnd == std::string::npos ? std::string::npos : folderEnd - at);
  }
  // The Chinese word is the one a record number would be shown with; the others are the five
  // internal field names.
  for (const char* word : {"记录", "sy1", "sy2", "sy3", "sy4", "sy5"}) {
    if (message.find(word) != std::string::npos) return true;
  }
  return false;
}

// Record k holds boxes 5k-9 to 5k-5, each with a leading blank. BoxRecord(2) is " 1".." 5",
// BoxRecord(15) ends at " 70", and BoxRecord(21) is " 96".." 100", the numbering the ReadCells
// tests expect.
Record BoxRecord(int k) {
  Record r;
  for (int f = 0; f < 5; ++f) r[static_cast<size_t>(f)] = " " + std::to_string(5 * k - 9 + f);
  return r;
}

// ---------------------------------------------------------------- record encoding

TEST(SlotRecord, EncodesTheWorkedRecordByteForByte) {
  // Each field is a two-byte count, low byte first, followed by that many bytes. "0100 33" is
  // count 1 and "3", "0000" is the empty sy2, and "0300 616263" is "abc". The 19 bytes are then
  // zero-padded to the full record.
  Bytes expected = Hex("0100 33 0000 0300 616263 0100 30 0100 33");
  expected.resize(kRecordBytes, 0);
  EXPECT_EQ(Encoded({"3", "", "abc", "0", "3"}), expected);
}

struct TextCase {
  std::string name;
  std::string text;      // UTF-8, stored in sy3
  std::string stored;    // hex of the count and bytes of sy3 on disk
  std::string readBack;  // UTF-8
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class SlotTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(SlotTextTest, StoresAndReadsBack) {
  const TextCase& c = GetParam();
  // Short fixed neighbours keep sy3 at byte 5. sy5 holding "1" checks that the fields after the
  // text still decode in the right place.
  const Bytes bytes = Encoded({"1", "", c.text, "", "1"});
  const Bytes field = Hex(c.stored);
  // sy1 "1" takes bytes 0..2, empty sy2 bytes 3..4, so sy3 starts at byte 5.
  ASSERT_GE(bytes.size(), 5 + field.size());
  // Only sy3's count and bytes are compared, so a case need not spell out the rest of the 128
  // bytes.
  EXPECT_EQ(Bytes(bytes.begin() + 5, bytes.begin() + 5 + static_cast<long>(field.size())), field);
  Record back;
  ASSERT_FALSE(DecodeRecord(bytes.data(), bytes.size(), back).has_value());
  // A character with no code page 936 form, or an invalid or cut-off UTF-8 sequence, is stored as
  // one '?' byte. So "a😀b" takes a count of 3 and reads back as "a?b".
  EXPECT_EQ(back[2], c.readBack);
  EXPECT_EQ(back[0], "1");
  EXPECT_EQ(back[1], "");
  EXPECT_EQ(back[4], "1");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, SlotTextTest,
    testing::Values(
        TextCase{"Empty", "", "0000", ""},
        TextCase{"TwoBlanks", "  ", "0200 2020", "  "},
        TextCase{"SignAndBlanks", " -1.5 ", "0600 202d312e3520", " -1.5 "},
        TextCase{"ChineseTitle", "动态规划", "0800 b6afccacb9e6bbae", "动态规划"},
        TextCase{"MixedTitle", "例1 DP", "0600 c0fd3120 4450", "例1 DP"},
        TextCase{"EmojiBecomesQuestionMark", "a😀b", "0300 613f62", "a?b"},
        TextCase{"OnlyEmoji", "😀", "0100 3f", "?"},
        TextCase{"InvalidUtf8BecomesQuestionMark", "x\xC3(y", "0400 783f2879", "x?(y"},
        TextCase{"CutUtf8AtEnd", "ab\xE5\x8A", "0300 61623f", "ab?"}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });
// clang-format on

TEST(SlotRecord, FieldsFillingExactly128BytesFit) {
  // 118 text bytes plus their 2-byte count make 120, and the four empty fields add 2 bytes each:
  // exactly 128, with no room left and nothing refused.
  Record r{std::string(118, 'x'), "", "", "", ""};
  const Bytes bytes = Encoded(r);
  // The count is stored low byte first, so 118 appears whole in byte 0.
  EXPECT_EQ(bytes[0], 118);
  EXPECT_EQ(bytes[127], 0);  // the last empty count
  Record back;
  ASSERT_FALSE(DecodeRecord(bytes.data(), bytes.size(), back).has_value());
  EXPECT_EQ(back, r);
}

// A record whose encoded length passes 128 bytes. For example, "LastFieldTipsOver" is 4 × (24 + 2)
// = 104 bytes, and its last field adds 23 + 2 = 25 more, 129 in all.
struct OversizeCase {
  std::string name;
  Record record;
  int field;  // the field the error points at (0-based), never named in the message
};
void PrintTo(const OversizeCase& c, std::ostream* os) { *os << c.name; }

class SlotOversizeTest : public testing::TestWithParam<OversizeCase> {};

TEST_P(SlotOversizeTest, RefusesAndPointsAtTheField) {
  std::array<uint8_t, kRecordBytes> out{};
  auto error = EncodeRecord(GetParam().record, out);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->field, GetParam().field);
  // The message gives the 128-byte limit but, like every message a student reads, names no field
  // and no record number.
  EXPECT_NE(error->message.find("128"), std::string::npos) << error->message;
  EXPECT_FALSE(NamesInternals(error->message)) << error->message;
}

// Repeats one character count times; each is two bytes in code page 936, so Chinese(60) is 120
// bytes before its count.
std::string Chinese(int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += "题";
  return s;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Records, SlotOversizeTest,
    testing::Values(OversizeCase{"FirstFieldOneByteTooMany", {std::string(119, 'x'), "", "", "", ""}, 0},
                    OversizeCase{"LongChineseTitle", {"3", "", Chinese(60), "0", "3"}, 2},
                    OversizeCase{"LastFieldTipsOver", {std::string(24, 'a'), std::string(24, 'b'),
                                                       std::string(24, 'c'), std::string(24, 'd'),
                                                       std::string(23, 'e')},
                                 4},
                    OversizeCase{"HugeText", {"", "", "", std::string(70000, 'z'), ""}, 3}),
    [](const testing::TestParamInfo<OversizeCase>& info) { return info.param.name; });
// clang-format on

struct DamagedCase {
  // In "LastCountOneTooMany", 2 + 118 bytes and three empty counts fill 126 bytes, so sy5's count
  // of 1 would need byte 128, one past the record. In "ThirdCountRunsPastRecord", sy3's count 0x7b
  // = 123 starts text at byte 7, running to byte 129.
  std::string name;
  std::string head;  // hex of the record's first bytes; the rest up to `size` is zero
  // The buffer length handed to DecodeRecord: 128 for a full record, less for one cut off by the
  // end of a file. In "CutOffInsideText", the count 10 at bytes 5..6 needs text up to byte 16, but
  // only 11 bytes exist.
  size_t size;
  int field;  // the field the error points at as damaged (0-based)
};
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class SlotDamagedTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(SlotDamagedTest, IsReportedNeverReadPast) {
  const DamagedCase& c = GetParam();
  Bytes bytes = Hex(c.head);
  // Zero padding makes each buffer exactly size bytes long; "CutOffInsideCount" keeps 4 bytes, so
  // sy2's count has only its first byte.
  bytes.resize(c.size, 0);
  // Exactly `size` bytes on the heap, so the sanitizer catches a read past them.
  std::vector<uint8_t> exact(bytes.begin(), bytes.end());
  // Stale text is put in first so the last check proves a failed decode clears every field instead
  // of leaving old values behind.
  Record out{"stale", "stale", "stale", "stale", "stale"};
  auto error = DecodeRecord(exact.data(), exact.size(), out);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->message.find("损坏"), std::string::npos) << error->message;
  EXPECT_EQ(error->field, c.field);
  EXPECT_FALSE(NamesInternals(error->message)) << error->message;
  EXPECT_EQ(out, Record{});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Records, SlotDamagedTest,
    testing::Values(DamagedCase{"CountFFFF", "ffff", 128, 0},
                    DamagedCase{"ThirdCountRunsPastRecord", "0100 33 0000 7b00", 128, 2},
                    DamagedCase{"LastCountOneTooMany", "7600" + std::string(236, '0') + "0000 0000 0000 0100", 128,
                                4},
                    DamagedCase{"CutOffInsideText", "0100 33 0000 0a00 6162", 11, 2},
                    DamagedCase{"CutOffInsideCount", "0100 33 00", 4, 1},
                    DamagedCase{"EmptyBuffer", "", 0, 0}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return info.param.name; });
// clang-format on

TEST(SlotRecord, ShortBufferWithEveryCountInsideDecodes) {
  // All five counts and texts end within byte 19, so a buffer shorter than 128 decodes when
  // nothing it points at is missing, unlike "CutOffInsideCount".
  Bytes bytes = Hex("0100 33 0000 0300 616263 0100 30 0100 33");  // 19 bytes, no padding
  std::vector<uint8_t> exact(bytes.begin(), bytes.end());
  Record out;
  ASSERT_FALSE(DecodeRecord(exact.data(), exact.size(), out).has_value());
  EXPECT_EQ(out, (Record{"3", "", "abc", "0", "3"}));
}

TEST(SlotRecord, BytesBeyond128AreNeverUsed) {
  // A count that would fit in a larger buffer still runs past the record.
  Bytes bytes = Hex("ffff");
  // 70000 bytes could hold a count of 65535, but decoding looks only at the first kRecordBytes, so
  // the count still runs past the record.
  bytes.resize(70000, 'x');
  Record out;
  EXPECT_TRUE(DecodeRecord(bytes.data(), bytes.size(), out).has_value());
}

TEST(SlotRecord, InvalidCodePageBytesBecomeQuestionMarks) {
  // 0xFF is no lead byte; 0x81 followed by 0x7F is no character; 0x81 at the end is cut off.
  Bytes bytes = Hex("0300 41ff42 0300 817f43 0200 4481");
  bytes.resize(kRecordBytes, 0);
  Record out;
  ASSERT_FALSE(DecodeRecord(bytes.data(), bytes.size(), out).has_value());
  EXPECT_EQ(out[0], "A?B");
  // Only the ends are checked, so what becomes of 0x7F after the bad lead byte is left open.
  EXPECT_EQ(out[1].front(), '?');
  EXPECT_EQ(out[1].back(), 'C');
  EXPECT_EQ(out[2], "D?");
}

// Random buffers: decoding never reads past them, and whatever decodes encodes again.
TEST(SlotRecord, RandomBuffersDecodeSafely) {
  // A fixed seed gives the same buffers on every run, so a failure can be reproduced.
  std::mt19937 rng(20240601);
  std::uniform_int_distribution<int> byte(0, 255);
  int decoded = 0;
  for (int round = 0; round < 20000; ++round) {
    // Every third round takes a size from 0 to 128, so cut-off buffers mix with full records; the
    // other rounds use 128.
    const size_t size = static_cast<size_t>(round % 3 == 0 ? byte(rng) % 129 : 128);
    std::vector<uint8_t> buffer(size);
    for (auto& b : buffer) b = static_cast<uint8_t>(byte(rng));
    if (round % 2 == 0) {
      // Plausible counts, so the text path is exercised as often as the damaged path.
      size_t pos = 0;
      for (int f = 0; f < 5 && pos + 2 <= size; ++f) {
        const size_t room = size - pos - 2;
        // Each count is at most a third of the room left after its own two bytes, so early fields
        // usually fit. The loop stops once fewer than two bytes remain for a count, leaving later
        // fields to the random bytes.
        const size_t count = room == 0 ? 0 : static_cast<size_t>(byte(rng)) % (room / 3 + 1);
        buffer[pos] = static_cast<uint8_t>(count);
        buffer[pos + 1] = 0;
        pos += 2 + count;
      }
    }
    Record out;
    // A failed decode must leave the record empty. A successful one must encode again, so decoded
    // text converted back never outgrows the 128 bytes it came from.
    if (DecodeRecord(buffer.data(), buffer.size(), out).has_value()) {
      EXPECT_EQ(out, Record{});
      continue;
    }
    ++decoded;
    std::array<uint8_t, kRecordBytes> again{};
    EXPECT_FALSE(EncodeRecord(out, again).has_value());
  }
  // With half the rounds given plausible counts, well over 1000 of 20000 should decode; fewer
  // would mean the success path was barely tested.
  EXPECT_GT(decoded, 1000);
}

// Random bytes as UTF-8 text: conversion never fails or overruns, and whatever comes out
// is code page 936 text that converts back without loss of length.
TEST(SlotRecord, RandomTextsEncodeSafely) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 5000; ++round) {
    // Up to 39 random bytes, mostly invalid UTF-8.
    std::string text(static_cast<size_t>(byte(rng) % 40), '\0');
    for (auto& c : text) c = static_cast<char>(byte(rng));
    const std::string cp = Utf8ToCp936(text);
    // Conversion may replace or shorten but never lengthen, so a field is never longer in code
    // page 936 than in UTF-8.
    EXPECT_LE(cp.size(), text.size());
    const std::string back = Cp936ToUtf8(cp);
    // Converting back to UTF-8 and again to code page 936 must give the same bytes, so a field
    // that is read and saved unchanged is stored unchanged.
    EXPECT_EQ(Utf8ToCp936(back), cp);
  }
}

// ---------------------------------------------------------------- names

TEST(SlotName, SlotDigitIsTheDigitOfTheSlot) {
  // SlotDigit writes the number in decimal, and 0 is not refused here.
  EXPECT_EQ(SlotDigit(1), "1");
  EXPECT_EQ(SlotDigit(5), "5");
  EXPECT_EQ(SlotDigit(0), "0");
}

TEST(SlotName, PathJoinsFolderStemDigitAndExtension) {
  EXPECT_EQ(SlotFilePath("/opt/orc", "DT", "5"), fs::path("/opt/orc/DT5.dat"));
  // The path is folder / (stem + digit + ".dat"). A leading backslash on the stem is dropped, and
  // the digit may have two characters, as in "investalloc12.dat".
  EXPECT_EQ(SlotFilePath("/opt/orc", "\\DT", "3"), fs::path("/opt/orc/DT3.dat"));
  EXPECT_EQ(SlotFilePath("/opt/orc", "investalloc", "12"), fs::path("/opt/orc/investalloc12.dat"));
}

struct TypedCase {
  std::string name;
  std::string typed;
  // The normalised text, or nullopt when the typed text is refused.
  std::optional<std::string> expected;
};
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class TypedFileNumberTest : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedFileNumberTest, AcceptsOnlyWholeNumbersOneTo99) {
  // Blanks and tabs around the number are trimmed and leading zeros removed, so a 20-digit "…42"
  // gives "42". Then only 1 to 99 pass. Signs, points, exponents, inner blanks, full-width digits,
  // slashes, backslashes, 0 and 100 are all refused.
  EXPECT_EQ(TypedFileNumber(GetParam().typed), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedFileNumberTest,
    testing::Values(TypedCase{"One", "1", "1"}, TypedCase{"BlanksAround", " 12 ", "12"},
                    TypedCase{"TabsAround", "\t7\t", "7"}, TypedCase{"NinetyNine", "99", "99"},
                    TypedCase{"LeadingZeroIsTheNumber", "01", "1"},
                    TypedCase{"ManyLeadingZeros", "00000000000000000042", "42"},
                    TypedCase{"Slash", "1/", std::nullopt}, TypedCase{"ParentFolder", "../x", std::nullopt},
                    TypedCase{"Exponent", "1E400", std::nullopt}, TypedCase{"Zero", "0", std::nullopt},
                    TypedCase{"Hundred", "100", std::nullopt}, TypedCase{"Minus", "-1", std::nullopt},
                    TypedCase{"Plus", "+1", std::nullopt}, TypedCase{"Empty", "", std::nullopt},
                    TypedCase{"OnlyBlanks", "   ", std::nullopt}, TypedCase{"Letter", "a", std::nullopt},
                    TypedCase{"Point", "1.5", std::nullopt}, TypedCase{"TrailingPoint", "1.", std::nullopt},
                    TypedCase{"InnerBlank", "1 2", std::nullopt},
                    TypedCase{"Huge", "99999999999999999999999", std::nullopt},
                    TypedCase{"FullWidthDigit", "１", std::nullopt},
                    TypedCase{"Backslash", "1\\", std::nullopt}),
    [](const testing::TestParamInfo<TypedCase>& info) { return info.param.name; });
// clang-format on

class TypedFileCodeTest : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedFileCodeTest, AcceptsOneOrTwoLettersOrDigitsWhole) {
  // After trimming, the text is kept as typed: leading zeros and letter case stay ("01", "Ab").
  // Only one or two ASCII letters or digits pass.
  EXPECT_EQ(TypedFileCode(GetParam().typed), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedFileCodeTest,
    testing::Values(
        TypedCase{"Digit", "1", "1"}, TypedCase{"TwoDigits", " 12 ", "12"},
        TypedCase{"DigitAndLetter", "7a", "7a"}, TypedCase{"LeadingZeroKept", "01", "01"},
        TypedCase{"Letters", "Ab", "Ab"}, TypedCase{"Three", "123", std::nullopt},
        TypedCase{"Path", "1/../../x", std::nullopt}, TypedCase{"Slash", "1/", std::nullopt},
        TypedCase{"Dot", "1.", std::nullopt}, TypedCase{"InnerBlank", "1 2", std::nullopt},
        TypedCase{"Empty", "", std::nullopt}, TypedCase{"FullWidthDigit", "１", std::nullopt},
        TypedCase{"Backslash", "1\\", std::nullopt}),
    [](const testing::TestParamInfo<TypedCase>& info) { return info.param.name; });

// ---------------------------------------------------------------- files

class SlotFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "slotfile_test_XXXXXX").string();
    // mkdtemp replaces the X's in place and creates the folder, so each test gets its own empty
    // folder; path_ is DT3.dat in it, not yet created.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = SlotFilePath(dir_, "DT", "3");
  }
  void TearDown() override {
    std::error_code ec;
    // A test may have narrowed the folder's rights, so owner rights are added back before
    // remove_all. The error_code forms keep TearDown from throwing.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }

  SlotFile OpenOrFail() {
    SlotError error;
    std::optional<SlotFile> file = SlotFile::Open(path_, &error);
    EXPECT_TRUE(file.has_value()) << error.message;
    // On failure the test is marked failed but still gets a file, opened on fallback.dat beside
    // it, so the caller's later steps still run.
    return file ? *file : *SlotFile::Open(dir_ / "fallback.dat", nullptr);
  }

  Record ReadOrFail(const SlotFile& file, int n) {
    SlotError error;
    std::optional<Record> r = file.Read(n, &error);
    EXPECT_TRUE(r.has_value()) << "record " << n << ": " << error.message;
    // A failed read gives an empty record, which the caller's comparison then reports next to the
    // failure above.
    return r.value_or(Record{});
  }

  void WriteOrFail(SlotFile& file, const std::vector<std::pair<int, Record>>& records) {
    auto error = file.Write(records);
    // The streamed message is built only when the assertion fails, that is when error holds a
    // value. ASSERT here ends only this helper, not the calling test.
    ASSERT_FALSE(error.has_value()) << error->message;
  }

  // The DYNPROG save: header and records 2..15 of boxes.
  std::vector<std::pair<int, Record>> FifteenRecords() {
    std::vector<std::pair<int, Record>> records{{1, {" 3", "", "动态规划", "0", " 3"}}};
    // Record 1 is the header, and records 2..15 hold boxes 1..70, so the file is 15 × 128 = 1920
    // bytes.
    for (int k = 2; k <= 15; ++k) records.emplace_back(k, BoxRecord(k));
    return records;
  }

  fs::path dir_;
  fs::path path_;
};

TEST_F(SlotFileTest, OpenCreatesAnEmptyFile) {
  ASSERT_FALSE(fs::exists(path_));
  // Open in its default mode creates a missing file with no bytes; record 1 then lies past the end
  // and reads empty.
  SlotFile file = OpenOrFail();
  EXPECT_TRUE(fs::exists(path_));
  EXPECT_EQ(fs::file_size(path_), 0u);
  EXPECT_EQ(file.RecordCount(), 0);
  EXPECT_EQ(ReadOrFail(file, 1), Record{});
}

TEST_F(SlotFileTest, OpenKeepsAnExistingFile) {
  PutFileBytes(path_, Encoded({"3", "", "abc", "0", "3"}));
  SlotFile file = OpenOrFail();
  // An existing file is opened without truncation, so its 128 bytes stay.
  EXPECT_EQ(fs::file_size(path_), 128u);
  EXPECT_EQ(ReadOrFail(file, 1), (Record{"3", "", "abc", "0", "3"}));
}

TEST_F(SlotFileTest, SavingFifteenRecordsGives1920BytesThatReadBack) {
  SlotFile file = OpenOrFail();
  const auto records = FifteenRecords();
  WriteOrFail(file, records);
  EXPECT_EQ(fs::file_size(path_), 1920u);

  // A second opening, as the results screen of a later run would.
  SlotFile again = OpenOrFail();
  // RecordCount is the number of whole records: 1920 / 128 = 15.
  EXPECT_EQ(again.RecordCount(), 15);
  for (const auto& [n, record] : records) EXPECT_EQ(ReadOrFail(again, n), record) << "record " << n;
  // The bytes on disk are the encoded records one after another.
  const Bytes bytes = FileBytes(path_);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 128), Encoded(records[0].second));
  // Record 15 starts at 14 × 128 = 1792 and runs to the end of the file, with nothing after it.
  EXPECT_EQ(Bytes(bytes.begin() + 14 * 128, bytes.end()), Encoded(records[14].second));
}

TEST_F(SlotFileTest, RecordsPastTheEndReadEmpty) {
  SlotFile file = OpenOrFail();
  WriteOrFail(file, FifteenRecords());
  // Any number past the last record, up to INT_MAX, reads as an empty record rather than an error.
  for (int n : {16, 17, 21, 1000, 2147483647})
    EXPECT_EQ(ReadOrFail(file, n), Record{}) << "record " << n;
  EXPECT_EQ(fs::file_size(path_), 1920u);  // reading never extends the file
}

TEST_F(SlotFileTest, ReadCellsFillsBoxesAndLeavesUnwrittenOnesEmpty) {
  SlotFile file = OpenOrFail();
  WriteOrFail(file, FifteenRecords());
  std::vector<std::string> cells(1000, "old");
  // ReadCells(file, 21, …) takes records 2..21, five boxes each: field f of record k goes to box
  // 5(k - 2) + f + 1, giving boxes 1..100. Record 15 ends at box 70, and records 16..21 lie past
  // the end and give empty boxes.
  ASSERT_FALSE(ReadCells(file, 21, cells).has_value());
  EXPECT_EQ(cells.size(), 1000u);
  // Box 0 and entries after box 100 are left as they were, and a larger vector is not shrunk.
  EXPECT_EQ(cells[0], "old");
  for (int k = 1; k <= 70; ++k)
    EXPECT_EQ(cells[static_cast<size_t>(k)], " " + std::to_string(k)) << k;
  for (int k = 71; k <= 100; ++k) EXPECT_EQ(cells[static_cast<size_t>(k)], "") << k;
  EXPECT_EQ(cells[101], "old");

  std::vector<std::string> small;
  ASSERT_FALSE(ReadCells(file, 21, small).has_value());
  // A vector that is too small grows to 5 × (21 - 1) + 1 = 101 entries, box 0 included.
  EXPECT_EQ(small.size(), 101u);
  EXPECT_EQ(small[66], " 66");
}

TEST_F(SlotFileTest, WritingPastTheEndFillsTheGapWithEmptyRecords) {
  SlotFile file = OpenOrFail();
  const Record third{"a", "b", "c", "d", "e"};
  WriteOrFail(file, {{3, third}});
  // Record 3 ends at 3 × 128 = 384 bytes. The gap before it is zero bytes, and an all-zero record
  // decodes as five empty fields.
  EXPECT_EQ(fs::file_size(path_), 384u);
  EXPECT_EQ(file.RecordCount(), 3);
  EXPECT_EQ(ReadOrFail(file, 1), Record{});
  EXPECT_EQ(ReadOrFail(file, 2), Record{});
  EXPECT_EQ(ReadOrFail(file, 3), third);
  const Bytes bytes = FileBytes(path_);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 256), Bytes(256, 0));
}

TEST_F(SlotFileTest, RewritingRecordOneLeavesTheRestAndNeverShortens) {
  SlotFile file = OpenOrFail();
  WriteOrFail(file, FifteenRecords());
  WriteOrFail(file, {{21, BoxRecord(21)}});
  const Bytes before = FileBytes(path_);
  // 21 × 128 = 2688 bytes, because record 21 was written past the end of the fifteen.
  ASSERT_EQ(before.size(), 21u * 128);

  const Record header{" 2", "", "新标题", "1", " 2"};
  WriteOrFail(file, {{1, header}});
  const Bytes after = FileBytes(path_);
  // Saving only record 1 overwrites its 128 bytes in place; the file keeps its length and every
  // later byte.
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(Bytes(after.begin(), after.begin() + 128), Encoded(header));
  EXPECT_EQ(Bytes(after.begin() + 128, after.end()), Bytes(before.begin() + 128, before.end()));
  EXPECT_EQ(ReadOrFail(file, 1), header);
}

TEST_F(SlotFileTest, AnOversizeRecordRefusesTheWholeSave) {
  SlotFile file = OpenOrFail();
  WriteOrFail(file, FifteenRecords());
  const Bytes before = FileBytes(path_);

  auto records = FifteenRecords();
  records[0].second[0] = " 9";                   // would change record 1
  records.emplace_back(16, BoxRecord(16));       // would extend the file
  // The bad record sits between a change to record 1 and an extension to record 16, and neither of
  // those reaches the file.
  records[5].second[2] = std::string(130, '7');  // record 6 does not fit
  auto error = file.Write(records);
  ASSERT_TRUE(error.has_value());
  // records[5] is record 6. The error names record 6 and field 2 for the caller, while the message
  // gives the path and says the text is too long, without those internals.
  EXPECT_EQ(error->record, 6);
  EXPECT_EQ(error->field, 2);
  EXPECT_NE(error->message.find(path_.string()), std::string::npos) << error->message;
  EXPECT_NE(error->message.find("太长"), std::string::npos) << error->message;
  EXPECT_FALSE(NamesInternals(error->message)) << error->message;
  EXPECT_EQ(FileBytes(path_), before);
}

TEST_F(SlotFileTest, ARecordNumberBelowOneIsRefused) {
  SlotFile file = OpenOrFail();
  SlotError error;
  EXPECT_FALSE(file.Read(0, &error).has_value());
  EXPECT_FALSE(error.message.empty());
  // A record number 0 anywhere refuses the whole save: record 1, listed before it, is not written
  // either, so the file stays at 0 bytes.
  EXPECT_TRUE(file.Write({{1, BoxRecord(2)}, {0, BoxRecord(2)}}).has_value());
  EXPECT_EQ(fs::file_size(path_), 0u);
}

TEST_F(SlotFileTest, ADamagedRecordIsReported) {
  Bytes bytes = Encoded({" 3", "", "t", "0", " 3"});
  // Record 1 is sound, record 2 begins with a count of 0xFFFF, and record 3 at byte 256 holds
  // boxes 6..10.
  const Bytes damaged = Hex("ffff 41");
  bytes.insert(bytes.end(), damaged.begin(), damaged.end());
  bytes.resize(3 * 128, 0);
  const Bytes third = Encoded(BoxRecord(3));
  std::copy(third.begin(), third.end(), bytes.begin() + 256);
  PutFileBytes(path_, bytes);

  SlotFile file = OpenOrFail();
  SlotError error;
  EXPECT_FALSE(file.Read(2, &error).has_value());
  EXPECT_NE(error.message.find("损坏"), std::string::npos) << error.message;
  EXPECT_NE(error.message.find(path_.string()), std::string::npos) << error.message;
  // error.record is the damaged record 2; record 1 still reads, so one bad record does not make
  // the whole file unreadable.
  EXPECT_EQ(error.record, 2);
  EXPECT_FALSE(NamesInternals(error.message)) << error.message;
  EXPECT_EQ(ReadOrFail(file, 1)[2], "t");

  std::vector<std::string> cells;
  // ReadCells reports the damage but still fills what it can: record 2's boxes 1..5 stay empty,
  // and record 3's boxes 6..10 are read.
  auto cellsError = ReadCells(file, 3, cells);
  ASSERT_TRUE(cellsError.has_value());
  EXPECT_NE(cellsError->message.find("损坏"), std::string::npos);
  EXPECT_EQ(cells[1], "");
  EXPECT_EQ(cells[6], " 6");  // the sound record after it is still read
}

TEST_F(SlotFileTest, ACutOffFileReadsWhatIsThere) {
  // Record 1 with its texts inside the first 100 bytes, then the file ends.
  Bytes bytes = Encoded({" 3", "", "动态规划", "1", " 3"});
  // Record 1's fields take 4 + 2 + 10 + 3 + 4 = 23 bytes, with the title's four characters at two
  // bytes each, so all of them lie within the first 100.
  bytes.resize(100);
  PutFileBytes(path_, bytes);
  SlotFile file = OpenOrFail();
  // RecordCount counts whole records only, so 100 bytes make 0. Read(1) still decodes the partial
  // record, because every count and text is present.
  EXPECT_EQ(file.RecordCount(), 0);
  EXPECT_EQ(ReadOrFail(file, 1), (Record{" 3", "", "动态规划", "1", " 3"}));
  EXPECT_EQ(ReadOrFail(file, 2), Record{});

  // Saving record 2 completes record 1 with zero padding and keeps its texts.
  WriteOrFail(file, {{2, BoxRecord(2)}});
  // Writing record 2 first pads record 1 out to 128 bytes with zeros and keeps its 100 bytes, so
  // the file becomes 2 × 128 = 256 bytes.
  EXPECT_EQ(fs::file_size(path_), 256u);
  EXPECT_EQ(ReadOrFail(file, 1), (Record{" 3", "", "动态规划", "1", " 3"}));
  EXPECT_EQ(ReadOrFail(file, 2), BoxRecord(2));
}

TEST_F(SlotFileTest, ACutOffFileWhoseCountRunsIntoTheMissingBytesIsDamaged) {
  Bytes bytes = Encoded({std::string(60, 'x'), "", std::string(50, 'y'), "", ""});
  // Field 0 takes bytes 0..61, sy2's empty count 62..63 and sy3's count 64..65, so sy3's 50 bytes
  // would run to byte 115, past the 100 that remain: damage at record 1, field 2.
  bytes.resize(100);
  PutFileBytes(path_, bytes);
  SlotFile file = OpenOrFail();
  SlotError error;
  EXPECT_FALSE(file.Read(1, &error).has_value());
  EXPECT_EQ(error.record, 1);
  EXPECT_EQ(error.field, 2);
  EXPECT_FALSE(NamesInternals(error.message)) << error.message;
}

TEST_F(SlotFileTest, AFileThatCannotBeWrittenAnyMoreGivesAnError) {
  SlotFile file = OpenOrFail();
  // The file is replaced by a folder after opening: neither reading nor saving can succeed.
  fs::remove(path_);
  // Open succeeded earlier, so the failures come from Write and Read themselves; the save message
  // names the path.
  fs::create_directory(path_);
  auto error = file.Write({{1, BoxRecord(2)}});
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->message.find(path_.string()), std::string::npos) << error->message;
  SlotError readError;
  EXPECT_FALSE(file.Read(1, &readError).has_value());
  EXPECT_FALSE(readError.message.empty());
}

// make may return an empty path to skip a case this user cannot build. reasons lists each accepted
// reason, since the same case can fail for different causes depending on the system and the user.
struct OpenFailureCase {
  std::string name;
  std::function<fs::path(const fs::path& dir)> make;  // builds the situation, gives the path
  std::vector<std::string> reasons;                   // the bracketed reason is one of these
};
void PrintTo(const OpenFailureCase& c, std::ostream* os) { *os << c.name; }

class SlotOpenFailureTest : public SlotFileTest,
                            public testing::WithParamInterface<OpenFailureCase> {};

TEST_P(SlotOpenFailureTest, GivesAClearMessageNamingTheFile) {
  const fs::path path = GetParam().make(dir_);
  if (path.empty()) GTEST_SKIP() << "not possible for this user";
  readonly_test::PermissionsBind bind;  // a read-only folder refuses root too
  SlotError error;
  std::optional<SlotFile> file = SlotFile::Open(path, &error);
  EXPECT_FALSE(file.has_value());
  // Every message starts with the same prefix followed by a blank.
  EXPECT_EQ(error.message.rfind("无法打开数据文件 ", 0), 0u) << error.message;
  EXPECT_NE(error.message.find(path.string()), std::string::npos) << error.message;
  const std::vector<std::string>& reasons = GetParam().reasons;
  EXPECT_TRUE(std::any_of(reasons.begin(), reasons.end(), [&](const std::string& reason) {
    // The whole message is exactly the prefix, the path and one reason in full-width brackets,
    // with nothing after.
    return error.message == "无法打开数据文件 " + path.string() + "（" + reason + "）";
  })) << error.message;
  // A null error pointer is allowed: the open still fails, just without a message.
  EXPECT_FALSE(SlotFile::Open(path, nullptr).has_value());  // no error slot: no crash
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Paths, SlotOpenFailureTest,
    testing::Values(
        OpenFailureCase{"MissingFolder", [](const fs::path& dir) { return dir / "nowhere" / "DT1.dat"; },
                        {"文件夹不存在"}},
        OpenFailureCase{"ParentIsAFile",
                        [](const fs::path& dir) {
                          // A one-byte ordinary file stands where a folder in the path should be.
                          PutFileBytes(dir / "plain", Bytes{1});
                          return dir / "plain" / "DT1.dat";
                        },
                        {"路径中有一项不是文件夹"}},
        OpenFailureCase{"PathIsAFolder",
                        [](const fs::path& dir) {
                          fs::create_directory(dir / "DT1.dat");
                          return dir / "DT1.dat";
                        },
                        {"这不是一个普通文件"}},
        OpenFailureCase{"SystemFolderNoOneCanWrite", [](const fs::path&) { return fs::path("/proc/DT1.dat"); },
                        {"文件夹不存在", "没有访问权限"}},
        OpenFailureCase{"ReadOnlyFolder",
                        [](const fs::path& dir) {
                          // With owner read and search only, the folder can be listed, but no file
                          // can be created in it.
                          fs::create_directory(dir / "ro");
                          fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
                          return dir / "ro" / "DT1.dat";
                        },
                        {"没有访问权限", "文件夹是只读的"}}),
    [](const testing::TestParamInfo<OpenFailureCase>& info) { return info.param.name; });
// clang-format on

}  // namespace
}  // namespace core

namespace {

// What an entry screen writes comes back through the results screens' reader, box for box.
TEST(CellRecords, WrittenBoxesReadBackThroughReadCells) {
  std::vector<std::string> cells(13);
  for (size_t k = 1; k < cells.size(); ++k) cells[k] = " " + std::to_string(k);
  // With boxes 1..12 and a record count of 4, CellRecords gives the header as record 1 and records
  // 2..4 with five boxes each, boxes 1..15. Boxes 13..15 do not exist and come out empty.
  const auto records = core::CellRecords({"2", "", "题目", "0", "2"}, cells, 4);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0], (std::pair<int, core::Record>{1, {"2", "", "题目", "0", "2"}}));
  EXPECT_EQ(records[3].first, 4);
  EXPECT_EQ(records[3].second, (core::Record{" 11", " 12", "", "", ""}));  // boxes 13..15 absent

  // A fixed folder under the temporary directory, emptied first so that files left by an earlier
  // run cannot change the result.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "cell_records_test";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  core::SlotError error;
  auto file = core::SlotFile::Open(folder / "X1.dat", &error);
  ASSERT_TRUE(file);
  ASSERT_FALSE(file->Write(records));
  std::vector<std::string> back;
  ASSERT_FALSE(core::ReadCells(*file, 4, back));
  // ReadCells sizes the vector to 5 × (4 - 1) + 1 = 16 entries: box 0 and boxes 1..15.
  ASSERT_EQ(back.size(), 16u);
  for (size_t k = 1; k < cells.size(); ++k) EXPECT_EQ(back[k], cells[k]) << k;
  EXPECT_EQ(back[13], "");
  std::filesystem::remove_all(folder);
}

// A results screen's reader: the header as written, the boxes sized to the screen's last box,
// and nothing at all when a record is damaged.
TEST(ReadStoredEntry, GivesHeaderAndBoxesOrNothingOnADamagedRecord) {
  std::vector<std::string> cells(8);
  for (size_t k = 1; k < cells.size(); ++k) cells[k] = " " + std::to_string(k);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "read_stored_entry_test";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  core::SlotError error;
  auto file = core::SlotFile::Open(folder / "X1.dat", &error);
  ASSERT_TRUE(file);
  // Three records from seven boxes: boxes 1..7 hold text, and boxes 8..10 are written empty.
  ASSERT_FALSE(file->Write(core::CellRecords({"3", "", "题目", "1", ""}, cells, 3)));

  const std::optional<core::StoredEntry> entry = core::ReadStoredEntry(*file, 3, 12, &error);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->header, (core::Record{"3", "", "题目", "1", ""}));
  // boxes is sized to the last box plus one, 13 entries, though the three records hold only boxes
  // 1..10; box 0 and boxes 11..12 come back empty.
  ASSERT_EQ(entry->boxes.size(), 13u);
  for (size_t k = 1; k < cells.size(); ++k) EXPECT_EQ(entry->boxes[k], cells[k]) << k;
  EXPECT_EQ(entry->boxes[0], "");
  EXPECT_EQ(entry->boxes[12], "");

  // Record 3 says its first field runs past the record's 128 bytes.
  {
    // Opened for both input and output, so the stream changes two bytes in place without
    // truncating the file; record 3 starts at 2 × 128 = 256.
    std::fstream raw(folder / "X1.dat", std::ios::in | std::ios::out | std::ios::binary);
    raw.seekp(2 * 128);
    // Low byte first, this count is 255, far past the record's 128 bytes.
    const char count[2] = {char(0xFF), char(0x00)};
    raw.write(count, 2);
  }
  // A fresh SlotFile on the changed file, as a later results screen would open it.
  auto damaged = core::SlotFile::Open(folder / "X1.dat", &error);
  ASSERT_TRUE(damaged);
  core::SlotError why;
  // One damaged record makes ReadStoredEntry give no entry at all, with a message in why, rather
  // than a partial header and boxes.
  EXPECT_FALSE(core::ReadStoredEntry(*damaged, 3, 12, &why));
  EXPECT_FALSE(why.message.empty());
  std::filesystem::remove_all(folder);
}

}  // namespace
