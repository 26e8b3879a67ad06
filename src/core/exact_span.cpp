#include "core/exact_span.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <mutex>

#include "core/number_text.h"

namespace core {
namespace {

using Wide = unsigned __int128;

uint64_t MulMod(uint64_t a, uint64_t b, uint64_t p) {
  return static_cast<uint64_t>(static_cast<Wide>(a) * b % p);
}

uint64_t PowMod(uint64_t base, uint64_t exponent, uint64_t p) {
  uint64_t result = 1;
  base %= p;
  for (; exponent > 0; exponent >>= 1) {
    if (exponent & 1) result = MulMod(result, base, p);
    base = MulMod(base, base, p);
  }
  return result;
}

// Miller-Rabin with the first twelve primes as witnesses, which decides every 64-bit number.
bool IsPrime(uint64_t n) {
  static constexpr uint64_t kWitnesses[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
  if (n < 2) return false;
  for (const uint64_t w : kWitnesses) {
    if (n % w == 0) return n == w;
  }
  uint64_t d = n - 1;
  int twos = 0;
  for (; (d & 1) == 0; d >>= 1) ++twos;
  for (const uint64_t w : kWitnesses) {
    uint64_t x = PowMod(w, d, n);
    if (x == 1 || x == n - 1) continue;
    bool composite = true;
    for (int r = 1; r < twos && composite; ++r) {
      x = MulMod(x, x, n);
      composite = x != n - 1;
    }
    if (composite) return false;
  }
  return true;
}

// Every prime used lies above 2^60, so `count` of them multiply to more than 2^(60·count).
constexpr double kPrimeBits = 60;

// The `count` largest primes below 2^61, found once and kept.
std::vector<uint64_t> Primes(size_t count) {
  static std::mutex guard;
  static std::vector<uint64_t> found;
  const std::lock_guard<std::mutex> lock(guard);
  uint64_t next = found.empty() ? (uint64_t{1} << 61) - 1 : found.back() - 2;
  for (; found.size() < count; next -= 2) {
    if (IsPrime(next)) found.push_back(next);
  }
  return std::vector<uint64_t>(found.begin(), found.begin() + static_cast<long>(count));
}

// A row's entry as a whole number once the row is scaled: ±digits · 10^power, power >= 0.
struct WholeEntry {
  bool negative = false;
  uint64_t digits = 0;  // 0: the entry is 0
  int power = 0;
};

// Each row multiplied by the power of ten that makes its decimals whole, which changes no rank.
std::vector<std::vector<WholeEntry>> WholeRows(const std::vector<std::vector<double>>& rows) {
  std::vector<std::vector<WholeEntry>> whole;
  for (const std::vector<double>& row : rows) {
    std::vector<PrintedDecimal> decimals;
    int least = INT_MAX;
    for (const double x : row) {
      decimals.push_back(PrintedDecimalOf(x));
      if (decimals.back().digits != 0) least = std::min(least, decimals.back().exponent);
    }
    std::vector<WholeEntry> entries;
    for (const PrintedDecimal& d : decimals) {
      entries.push_back(d.digits == 0 ? WholeEntry{}
                                      : WholeEntry{d.negative, d.digits, d.exponent - least});
    }
    whole.push_back(std::move(entries));
  }
  return whole;
}

// log2 of Hadamard's bound on every minor: the product of the columns' lengths (a column that
// is not 0 holds a whole number, so its length is at least 1 and every factor counts).
double MinorBits(const std::vector<std::vector<WholeEntry>>& rows, size_t columns) {
  double bits = 0;
  for (size_t c = 0; c < columns; ++c) {
    std::vector<double> sizes;  // log2 of each entry that is not 0
    for (const std::vector<WholeEntry>& row : rows) {
      if (row[c].digits != 0)
        sizes.push_back(std::log2(static_cast<double>(row[c].digits)) +
                        row[c].power * std::log2(10.0));
    }
    if (sizes.empty()) continue;
    const double largest = *std::max_element(sizes.begin(), sizes.end());
    double squares = 0;
    for (const double s : sizes) squares += std::exp2(2 * (s - largest));
    bits += largest + 0.5 * std::log2(squares);
  }
  return bits;
}

// The ranks modulo p of the columns but the last, and of all of them.
std::pair<size_t, size_t> RanksModulo(const std::vector<std::vector<WholeEntry>>& rows,
                                      size_t columns, uint64_t p) {
  std::vector<std::vector<uint64_t>> a;
  for (const std::vector<WholeEntry>& row : rows) {
    std::vector<uint64_t> reduced;
    for (const WholeEntry& e : row) {
      const uint64_t x = MulMod(e.digits % p, PowMod(10, static_cast<uint64_t>(e.power), p), p);
      reduced.push_back(e.negative && x != 0 ? p - x : x);
    }
    a.push_back(std::move(reduced));
  }
  size_t rank = 0, withoutLast = 0;
  for (size_t c = 0; c < columns; ++c) {
    if (c + 1 == columns) withoutLast = rank;
    size_t pivot = rank;
    while (pivot < a.size() && a[pivot][c] == 0) ++pivot;
    if (pivot == a.size()) continue;
    std::swap(a[pivot], a[rank]);
    const uint64_t inverse = PowMod(a[rank][c], p - 2, p);
    for (size_t r = rank + 1; r < a.size(); ++r) {
      if (a[r][c] == 0) continue;
      const uint64_t factor = MulMod(a[r][c], inverse, p);
      for (size_t k = c; k < columns; ++k)
        a[r][k] = (a[r][k] + p - MulMod(factor, a[rank][k], p)) % p;
    }
    ++rank;
  }
  return {withoutLast, rank};
}

}  // namespace

bool LastColumnInSpan(const std::vector<std::vector<double>>& rows) {
  if (rows.empty() || rows.front().empty()) return true;
  const size_t columns = rows.front().size();
  const std::vector<std::vector<WholeEntry>> whole = WholeRows(rows);
  const size_t count = static_cast<size_t>(MinorBits(whole, columns) / kPrimeBits) + 2;
  // No prime makes a rank larger than the exact one, and one of them keeps every minor that is
  // not 0: the largest ranks found are the exact ranks.
  size_t chosen = 0, all = 0;
  for (const uint64_t p : Primes(count)) {
    const auto [withoutLast, withLast] = RanksModulo(whole, columns, p);
    chosen = std::max(chosen, withoutLast);
    all = std::max(all, withLast);
  }
  return all == chosen;
}

}  // namespace core
