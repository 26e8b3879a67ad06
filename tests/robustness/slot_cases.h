// Slot-file cases for the robustness test of the results screens: the worked examples read
// from their readable descriptions, and a seeded maker of bad records and damaged bytes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/number_text.h"
#include "core/slot_description.h"
#include "core/slot_file.h"
#include "support/slot_test_support.h"

namespace robustness {

using Records = std::vector<std::pair<int, core::Record>>;

// The worked examples, read from the descriptions that make-slot-file turns into the
// shipped slot files.

using slot_test::ReadDescription;

// The records that hold any text, for a failure message: " r2=[3|2|||]".
inline std::string Describe(const Records& records) {
  std::string out;
  for (const auto& [n, record] : records) {
    bool empty = true;
    for (const std::string& field : record) empty = empty && field.empty();
    if (empty) continue;
    out += " r" + std::to_string(n) + "=[";
    for (int f = 0; f < 5; ++f) out += (f ? "|" : "") + record[f];
    out += "]";
  }
  return out;
}

// Case makers. Every text comes from the maker's own generator with a fixed seed.

// Texts that every number reader must survive: letters, blanks, lone signs, values beyond
// double, single and 16/32-bit ranges, NaN, Chinese text.
// clang-format off
inline const std::vector<std::string> kNastyTexts = {
    "a",       "x1",     "abc",        "",          " ",         "-",          "+",
    ".",       "1E400",  "-1E400",     "1E-400",    "NaN",       "nan",        "inf",
    "-inf",    "999999999", "-32769",  "32768",     "32767",     "-32768",     "2147483648",
    "-2147483649", "0",  "-1",         "0.5",       "-0.5",      "1.5",        "1E308",
    "-1E308",  "1D5",    "五",          "中文文字",   "1,5",       "1 2",        "\t",
    "65535",   "65536",  "1E9",        "3.4E38",    "-3.4E38",   "1E-45",      "4.5",
    "1E15",    "1E16",   "0.0000001",  "<",         ">",         "=",          "<=",
    "9.99999E14", "123456789012345678901234567890",
};
// clang-format on

// Counts for the header: beyond every limit, just beyond, at it, fractions, letters.
// clang-format off
inline const std::vector<std::string> kCountTexts = {
    "99999", "1E9", "2147483648", "65536", "32768", "-1", "0", "1", "2", "3", "5", "18",
    "19",    "20",  "21",         "22",    "23",    "27", "28", "29", "30", "31", "64",
    "65",    "95",  "96",         "100",   "139",   "400", "690", "1E400", "NaN", "2.5",
    "abc",   "",    " ",          "-0",    "0.4",   "五"};
// clang-format on

// Numbers that are valid but awkward: tiny, fractional, large within the limits.
inline const std::vector<std::string> kOddNumbers = {
    "0.001", "1E-5",  "0.333333", "7.5", "-0.25", "1E5", "99999", "1E10", "-1E10", "1E14",
    "0.1",   "2.675", "1E-9",     "-0",  "+3",    ".5",  "5.",    "1e2",  "1d2"};

class Maker {
 public:
  explicit Maker(uint32_t seed) : rng_(seed) {}

  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  template <typename T>
  const T& Pick(const std::vector<T>& from) {
    return from[static_cast<size_t>(Int(0, static_cast<int>(from.size()) - 1))];
  }

  // A plausible number text: a small whole number, a decimal, or a relation sign.
  std::string SmallNumber() {
    switch (Int(0, 6)) {
      // clang-format off
      case 0: return std::to_string(Int(-3, 3));
      case 1: return std::to_string(Int(0, 12));
      case 2: return std::to_string(Int(-20, 40));
      case 3: return std::to_string(Int(-9, 9)) + "." + std::to_string(Int(0, 99));
      case 4: return std::string(1, "<>="[Int(0, 2)]);
      case 5: return Pick(kOddNumbers);
      default: return "";
        // clang-format on
    }
  }

  // Random characters from digits, signs, points, exponents, letters, blanks and Chinese.
  std::string RandomText() {
    static const std::vector<std::string> kPieces = {
        "0", "1", "2", "3", "4", "5", "6", "7", "8",  "9",  "+",  "-", ".", "E",
        "e", "D", "a", "x", " ", "<", ">", "=", "\t", "中", "五", ",", "9"};
    std::string text;
    const int length = Int(0, 9);
    for (int i = 0; i < length; ++i) text += Pick(kPieces);
    return text;
  }

  // The worked example with one to four boxes or header fields replaced (now and then many
  // more, so that several bad texts meet in one problem).
  std::pair<Records, std::string> Mutated(const Records& example) {
    Records records = example;
    std::vector<std::pair<size_t, int>> filled;  // (record index, field) of the example's data
    for (size_t r = 1; r < records.size(); ++r) {
      for (int f = 0; f < 5; ++f) {
        if (!records[r].second[f].empty()) filled.emplace_back(r, f);
      }
    }
    std::string what = "mutated:";
    const int changes = Chance(0.15) ? Int(5, 30) : Int(1, 4);
    for (int i = 0; i < changes; ++i) {
      size_t r = 0;
      int f = 0;
      std::string text;
      if (Chance(0.3)) {  // a header field: counts, title, flags
        f = Int(0, 4);
        text = f == 2 ? (Chance(0.5) ? "中文标题文字" : RandomText()) : Pick(kCountTexts);
      } else {
        if (!filled.empty() && Chance(0.7)) {
          std::tie(r, f) = filled[static_cast<size_t>(Int(0, static_cast<int>(filled.size()) - 1))];
        } else {
          r = static_cast<size_t>(Int(1, static_cast<int>(records.size()) - 1));
          f = Int(0, 4);
        }
        text = Chance(0.65) ? Pick(kNastyTexts) : SmallNumber();
      }
      records[r].second[f] = text;
      what += " r" + std::to_string(r + 1) + ".sy" + std::to_string(f + 1) + "=\"" + text + "\"";
    }
    return {records, what};
  }

  // Records of random texts: plausible numbers most of the time, so the methods run on them.
  std::pair<Records, std::string> RandomRecords(int exampleRecords) {
    Records records;
    const int count = Int(1, exampleRecords + 2);
    const bool plausible = Chance(0.6);
    for (int n = 1; n <= count; ++n) {
      core::Record record;
      for (int f = 0; f < 5; ++f) {
        if (n == 1 && (f == 0 || f == 1 || f == 4) && plausible) {
          record[f] = std::to_string(Int(0, 8));
        } else if (n == 1 && f == 2) {
          record[f] = Chance(0.5) ? "标题" : "";
        } else if (Chance(0.35)) {
          record[f] = "";
        } else {
          record[f] = plausible && Chance(0.85) ? SmallNumber() : RandomText();
        }
      }
      records.emplace_back(n, std::move(record));
    }
    return {records, "random records:" + Describe(records)};
  }

  // The example's header with counts at, near and beyond the programs' limits, and every
  // box filled densely with small numbers: big problems that the methods really solve.
  std::pair<Records, std::string> Dense(const Records& example, bool relations) {
    // clang-format off
    static const std::vector<int> kCounts = {1,  2,  3,  4,  5,  8,  13, 14, 15, 18,
                                             19, 20, 21, 22, 23, 28, 29, 40, 41, 64, 65, 95, 96};
    // clang-format on
    Records records = example;
    const int n = Chance(0.5) ? Pick(kCounts) : Int(1, 8);
    const int m = Chance(0.5) ? Pick(kCounts) : Int(1, 8);
    core::Record& header = records[0].second;
    header[0] = std::to_string(n);
    header[1] = std::to_string(m);
    if (header[4] == example[0].second[0] && !relations) header[4] = header[0];
    // The integer equality grid's N0 (a number 1 or more in sy4): up to N, or beyond it.
    if (!relations && core::ParseNumber(header[3]) >= 1) header[3] = std::to_string(Int(1, n + 1));
    const double density = Pick(std::vector<double>{0.3, 0.7, 0.95, 1.0});
    const int spread = Int(0, 2);  // 0: -2..2 (ties, zeros, degenerate rows), 1: 0..9, 2: wide
    const bool wide = spread == 2;
    for (size_t r = 1; r < records.size(); ++r) {
      for (int f = 0; f < 5; ++f) {
        std::string& box = records[r].second[f];
        // clang-format off
        box = !Chance(density) ? ""
              : wide           ? (Chance(0.85) ? std::to_string(Int(-1000, 1000)) : Pick(kOddNumbers))
              : spread == 0    ? std::to_string(Int(-2, 2))
                               : std::to_string(Int(Chance(0.2) ? -5 : 0, 9));
        // clang-format on
      }
    }
    if (relations) {
      for (int row = 1; row <= m && row <= 22; ++row) {
        const int box = 30 * row + n + 1;
        const size_t r = static_cast<size_t>((box - 1) / 5 + 1);
        if (r < records.size())
          records[r].second[(box - 1) % 5] = std::string(1, "<<<>="[Int(0, 4)]);
      }
    }
    return {records,
            "dense n=" + std::to_string(n) + " m=" + std::to_string(m) + ":" + Describe(records)};
  }

  // Raw damage to the worked example's bytes, or random bytes.
  std::pair<std::vector<uint8_t>, std::string> Damaged(std::vector<uint8_t> bytes) {
    switch (Int(0, 4)) {
      case 0: {
        const size_t keep = static_cast<size_t>(Int(0, static_cast<int>(bytes.size())));
        bytes.resize(keep);
        return {bytes, "cut off at byte " + std::to_string(keep)};
      }
      case 1: {  // a field count of 0xFFFF (or another count past the record)
        const int records = std::max<int>(1, static_cast<int>(bytes.size()) / core::kRecordBytes);
        const int record = Int(0, std::min(records - 1, 24));
        const uint16_t count = Chance(0.5) ? 0xFFFF : static_cast<uint16_t>(Int(0, 300));
        // Walk to the chosen field so the count replaces a real one.
        size_t at = static_cast<size_t>(record) * core::kRecordBytes;
        const int field = Int(0, 4);
        for (int f = 0; f < field && at + 1 < bytes.size(); ++f) {
          at += 2 + (bytes[at] | (bytes[at + 1] << 8));
        }
        if (at + 1 >= bytes.size()) bytes.resize(at + 2, 0);
        bytes[at] = static_cast<uint8_t>(count & 0xFF);
        bytes[at + 1] = static_cast<uint8_t>(count >> 8);
        return {bytes, "record " + std::to_string(record + 1) + " field " +
                           std::to_string(field + 1) + " count " + std::to_string(count)};
      }
      case 2: {
        std::string what = "flipped bytes:";
        const int flips = Int(1, 12);
        for (int i = 0; i < flips && !bytes.empty(); ++i) {
          const size_t at = static_cast<size_t>(
              Int(0, static_cast<int>(std::min<size_t>(bytes.size(), 640)) - 1));
          bytes[at] = static_cast<uint8_t>(Int(0, 255));
          what += " " + std::to_string(at);
        }
        return {bytes, what};
      }
      case 3: {
        std::vector<uint8_t> random(static_cast<size_t>(Int(0, 3000)));
        for (uint8_t& b : random) b = static_cast<uint8_t>(Int(0, 255));
        return {random, "random bytes, " + std::to_string(random.size())};
      }
      default: {  // a length that is not a whole number of records
        bytes.resize(bytes.size() + static_cast<size_t>(Int(1, 127)), 0x20);
        return {bytes, "trailing part record, " + std::to_string(bytes.size()) + " bytes"};
      }
    }
  }

 private:
  std::mt19937 rng_;
};

}  // namespace robustness
