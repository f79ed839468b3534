// Quantities of the stock on hand (statistics, count sheets, variances) as whole
// numbers of ten-thousandths in 64 bits, so that sums are exact and do not
// depend on the order the server returns lines in.
//
// Two rules read a `数量` text (its leading number, as platform::TextToNumber
// reads it):
//   whole  each line counts its number truncated toward zero (2.9 counts 2),
//          the rule the host's users know;
//   exact  each line counts its number exactly, to four decimal places
//          (a fifth place and beyond is rounded half away from zero).
// A sum that would leave the range stays at the range's end and says so
// (QuantitySum::overflowed), so a caller can report it instead of showing a
// wrong figure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace stocktake {

enum class QuantityRule { kWhole, kExact };

inline constexpr int64_t kQuantityScale = 10000;  // units per whole item

// The whole rule's reading of one line: the leading number truncated toward
// zero and held within 32 bits (LineQuantity under kWhole is this x scale).
int32_t WholeLineQuantity(std::string_view text);

// A figure in units, saturated at the range's ends; `overflowed` when it
// lay beyond them.
struct CheckedUnits {
  int64_t value = 0;
  bool overflowed = false;
};

// The `数量` text as units under `rule`.
CheckedUnits LineQuantity(std::string_view text, QuantityRule rule);

// What a typed text reads as: a quantity, or none, and then whether it was a
// quantity's text with a number beyond the range.
struct TypedQuantity {
  std::optional<int64_t> units;
  bool tooLarge = false;  // only without units
};

// A typed quantity: optional blanks, an optional sign, digits with at most
// one decimal point and at most four decimal places, blanks. No units for
// any other text (also for "", "1e3", "12kg", "1.23456"), nor for a number
// beyond the range (tooLarge).
TypedQuantity ParseQuantity(std::string_view text);

// Up to four decimal places, trailing zeros trimmed: 12, -0.5, 3.1416.
std::string FormatQuantity(int64_t units);

// The quantity as a floating-point number (for a spreadsheet cell): exact
// for whole items, the nearest double otherwise.
double QuantityAsNumber(int64_t units);

// a + b and a - b, saturated (overflowed then).
CheckedUnits AddQuantities(int64_t a, int64_t b);
CheckedUnits SubtractQuantities(int64_t a, int64_t b);

class QuantitySum {
 public:
  void Add(int64_t units) { Keep(AddQuantities(value_, units)); }
  void Subtract(int64_t units) { Keep(SubtractQuantities(value_, units)); }
  void MarkOverflowed() { overflowed_ = true; }
  int64_t value() const { return value_; }
  bool overflowed() const { return overflowed_; }

 private:
  // Once held at an end, the sum says so for good.
  void Keep(CheckedUnits sum) {
    value_ = sum.value;
    overflowed_ = overflowed_ || sum.overflowed;
  }

  int64_t value_ = 0;
  bool overflowed_ = false;
};

}  // namespace stocktake
