// The one conversion primitive behind text_encoding.h, implemented per
// platform (iconv on POSIX, the code-page API on Windows). What cannot be
// converted becomes one replacement per bad byte: U+FFFD towards UTF-8, '?'
// towards the others.
#pragma once

#include <string>
#include <string_view>

namespace platform::detail {

enum class Encoding { kUtf8, kGbk, kGb18030, kWindows1252 };

std::string Convert(std::string_view in, Encoding from, Encoding to);

}  // namespace platform::detail
