// How quantities are added up. Every quantity is a 32-bit whole number; a
// `数量` text counts with its leading number (platform::TextToNumber, a text
// without a number counts 0).
//
// A running sum adds in double precision and is truncated toward zero after
// every record, so 2.9 + 2.9 is trunc(2.9) = 2, then trunc(2 + 2.9) = 4, and
// -1.5 + 1.5 is -1, then 0. A sum beyond the 32-bit range stays at the end
// of the range it passed (saturates) instead of wrapping around.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/sql_result.h"

namespace stocktake {

// trunc(sum + value), saturated to 32 bits.
int32_t AddQuantity(int32_t sum, double value);

// The `数量` text as a number, not yet truncated.
double QuantityOf(std::string_view text);

// Running sum of field `数量` over all records of `rows`; 0 for no record.
int32_t QuantitySum(const platform::sql::ResultSet& rows);

}  // namespace stocktake
