// How quantities are added up, the same in every category. A `数量` text
// counts with its leading number (platform::TextToNumber; a text without a
// number counts 0), truncated toward zero to a 32-bit whole number, line by
// line; the lines' whole numbers are then added exactly, and only the total
// is held at the end of the 32-bit range it passed. So 2.9 + 2.9 is 2 + 2 = 4,
// 2.5 - 0.5 is 2 + 0 = 2, and no total depends on the order the server
// returns the lines in.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/sql_result.h"

namespace stocktake {

// The `数量` text as a number, not yet truncated.
double QuantityOf(std::string_view text);

// One line's quantity: QuantityOf truncated toward zero, saturated to 32 bits.
int32_t LineQuantity(double quantity);

// A sum of line quantities in any order.
class QuantityTotal {
 public:
  QuantityTotal() = default;
  explicit QuantityTotal(int32_t start) : sum_(start) {}
  void Add(int32_t line) { sum_ += line; }
  // The total, held within the 32-bit range.
  int32_t value() const;

 private:
  int64_t sum_ = 0;  // exact: fewer than 2^32 lines of 32 bits each
};

// The total of field `数量` over all records of `rows`; 0 for no record.
int32_t QuantitySum(const platform::sql::ResultSet& rows);

}  // namespace stocktake
