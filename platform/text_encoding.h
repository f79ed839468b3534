// GBK (code page 936) <-> UTF-8 at the module's boundaries. Inside the module
// every text is UTF-8; GBK appears only in exported routine arguments and
// results, host routine arguments and results, and SQL on a GBK connection.
//
// Malformed input never fails: each byte or sequence that cannot be converted
// becomes one replacement character ('?' towards GBK, U+FFFD towards UTF-8),
// and the rest of the text is converted as usual.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8);

// A null pointer reads as the empty text.
inline std::string GbkToUtf8(const char* gbk) {
  return gbk ? GbkToUtf8(std::string_view(gbk)) : std::string();
}

// Bytes the text takes in GBK: a Chinese character counts 2, ASCII 1.
int GbkByteLength(std::string_view utf8);

// Length of the well-formed UTF-8 sequence at text[pos] (1 to 4), with its
// code point; 0 when the bytes there are not one (overlong forms, UTF-16
// surrogates and code points past U+10FFFF are not).
size_t DecodeUtf8At(std::string_view text, size_t pos, char32_t& codePoint);

bool IsValidUtf8(std::string_view text);

// The text with every byte that starts no well-formed sequence replaced by
// U+FFFD, so that whatever a database column held can be written as UTF-8.
std::string ValidUtf8(std::string_view text);

// Converts between UTF-8 and a MySQL character set name as reported by
// mysql_character_set_name ("gbk", "utf8mb4", "utf8mb3", "utf8", "latin1"...).
// UTF-8 family and unknown names pass the text through unchanged.
std::string Utf8ToCharset(std::string_view utf8, std::string_view charset);
std::string CharsetToUtf8(std::string_view bytes, std::string_view charset);

}  // namespace platform
