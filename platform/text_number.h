// The text-to-number conversion used wherever a typed text or a text read
// from the database stands for a number: the leading number of the text.
//
//   optional blanks (space, tab), an optional sign, digits with at most one
//   decimal point (at least one digit in all), and an optional exponent
//   ("e" or "E", optional sign, digits) count; reading stops at the first
//   character that does not fit. "12kg" is 12, " -1.5" is -1.5, ".5" is 0.5,
//   "1e3" is 1000, "1e" is 1. A text without such a leading number ("",
//   "abc", "-", ".", "inf", "0x10" is 0 then stops at x) gives 0. Only the
//   ASCII decimal point counts, whatever the locale.
//
// A number too large for a double reads as plus or minus infinity; callers
// that need a 32-bit whole number use TruncateToInt32.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

double TextToNumber(std::string_view text);

// Toward zero; values beyond the 32-bit range saturate at its ends, NaN is 0.
int32_t TruncateToInt32(double value);

}  // namespace platform
