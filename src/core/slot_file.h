// Slot data files: one problem per file beside the program, in a fixed 128-byte record format
// (code page 936 text) kept byte for byte, so existing data files stay readable.
//
// Record n (1-based) is bytes (n-1)*128 .. n*128-1: five fields, each an unsigned 16-bit
// little-endian byte count and that many bytes of code page 936 text, then zero padding.
// In memory a record is five UTF-8 texts. Record 1 is the header; record k >= 2 holds boxes
// 5k-9 .. 5k-5. Characters that code page 936 cannot hold are stored as "?".
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

inline constexpr int kRecordBytes = 128;
// The largest slot file read or saved: 8192 records, far more than any program's largest
// problem fills (under 150). A larger file is no slot file of ours, and is refused with a message
// before a byte of it is read or copied (a save copies the whole file).
inline constexpr long kMaxSlotFileBytes = 1024L * 1024;
using Record = std::array<std::string, 5>;  // sy1 .. sy5

// What went wrong, said in a student's words: the data file and what is wrong with it, never
// a record number or a field's internal name. `record` and `field` say where, for a caller
// that names the box concerned in its own words.
struct SlotError {
  std::string message;  // Chinese, for the red line on the results screen or a message box
  int record = 0;       // the record concerned (1-based); 0: none
  int field = -1;       // the field concerned (0-based); -1: none
};

inline constexpr int kMaxTypedFileNumber = 99;

// The text that stands in the file name for the slot: "1".."5" for a slot, or a typed file
// number, which is accepted only as a whole number 1 to 99 (written without blanks or
// leading zeros); anything else is refused, never joined into a path.
// SlotDigit gives the first digit of the slot's magnitude, taken as the second
// character of the slot's number text (" 5" -> "5", " 0" -> "0").
// TypedFileNumber accepts digits only, with blanks or tabs around them: " 12 " -> "12",
// "01" -> "1" (the number one, the same file as slot 1); "0", "100", "-1", "1.5", "1E2",
// "1/", "" and the like are refused.
std::string SlotDigit(int slot);
std::optional<std::string> TypedFileNumber(std::string_view typed);
// A typed file code used whole: one or two ASCII letters or digits, blanks or tabs around them
// dropped (" 7a" -> "7a", "12" -> "12"); "", "123", "1/", "../x", "1 2" and letters beyond
// ASCII are refused, so the text never becomes a path.
std::optional<std::string> TypedFileCode(std::string_view typed);

// folder / (stem + slotText + ".dat"), e.g. ("/opt/orc", "DT", "5") -> /opt/orc/DT5.dat.
// A leading "\" or "/" of the stem (some stems are written "\DT") is dropped. slotText must
// come from SlotDigit, TypedFileNumber or TypedFileCode.
std::filesystem::path SlotFilePath(const std::filesystem::path& folder, std::string_view stem,
                                   std::string_view slotText);

// Encoding of one record; exposed for tests and for checking before a save.
// EncodeRecord fills all 128 bytes (zero padding) or says that the texts do not fit (the
// error's field: the first that runs past the record).
// DecodeRecord looks at no more than min(size, 128) bytes: a count that runs past them is
// an error (its field: the one whose count runs past), and `out` is left with five empty
// texts.
std::optional<SlotError> EncodeRecord(const Record& record, std::array<uint8_t, kRecordBytes>& out);
std::optional<SlotError> DecodeRecord(const uint8_t* bytes, size_t size, Record& out);

// The bytes of code page 936 text that each field of `fields` (bit f for field f, 0-based) of
// `record` may hold when they all hold one text (a title stored twice), the other fields
// keeping theirs: what 128 bytes leave after the five counts and the other texts, shared
// among them; 0 when the other texts alone do not fit. An entry screen says from it how long
// a box's text may be.
size_t FieldRoom(const Record& record, unsigned fields);

// How a slot file is opened. Reading never asks for write access, so a program folder on
// read-only media or installed for every user still shows its examples; only a save does.
enum class SlotAccess {
  kUse,   // an existing file is opened for reading; a missing one is created empty
  kRead,  // an existing file is opened for reading; a missing one is an error
};

class SlotFile {
 public:
  // Checks that the file can be read (kUse: creating it empty when it does not exist): a
  // regular file of at most kMaxSlotFileBytes; anything else is refused with a message.
  // Nothing is held open: every Read opens the file for reading only, every Write for
  // writing.
  static std::optional<SlotFile> Open(const std::filesystem::path& path, SlotError* error,
                                      SlotAccess access = SlotAccess::kUse);

  const std::filesystem::path& path() const { return path_; }

  // Record n; a record past the end of the file reads as five empty texts. A damaged record
  // (a byte count running past the record, or past the end of a cut-off last record) is an
  // error, never read past. n < 1 is an error.
  std::optional<Record> Read(int n, SlotError* error) const;

  // Stores the given records: every record is encoded and checked first, and when one does
  // not fit in 128 bytes nothing at all is written. The file's other records keep their
  // bytes, and saving never shortens the file. The new bytes are written beside the file and
  // take its place in one step once they are on the disk, so a save that fails part-way (a
  // full disk, an I/O error, a killed program, a power loss) leaves the file as it was. A
  // file or folder that refuses writing (read-only media, no write permission) is reported
  // as such, and the file is left as it was.
  std::optional<SlotError> Write(const std::vector<std::pair<int, Record>>& records);

  // Number of whole records the file holds.
  int RecordCount() const;

 private:
  explicit SlotFile(std::filesystem::path path) : path_(std::move(path)) {}
  std::filesystem::path path_;
};

// The results screens' CellList: reads records 2..lastRecord into cells[1 .. 5*(lastRecord-1)]
// (cells[0] stays empty), box k in cells[k].
std::optional<SlotError> ReadCells(const SlotFile& file, int lastRecord,
                                   std::vector<std::string>& cells);

// What a results screen reads back of an entry screen's file: record 1 (the header) and the
// boxes of records 2..lastRecord as ReadCells gives them, sized to boxes 0..lastBox.
struct StoredEntry {
  Record header;
  std::vector<std::string> boxes;
};
// Empty when a record cannot be read; the reason goes to *error when `error` is given.
std::optional<StoredEntry> ReadStoredEntry(const SlotFile& file, int lastRecord, int lastBox,
                                           SlotError* error);

// What an entry screen writes, the inverse of ReadCells: `header` as record 1, then records
// 2..lastRecord holding cells[1 .. 5*(lastRecord-1)] (a box the list does not have is empty).
std::vector<std::pair<int, Record>> CellRecords(const Record& header,
                                                const std::vector<std::string>& cells,
                                                int lastRecord);

}  // namespace core
