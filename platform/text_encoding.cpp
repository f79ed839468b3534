#include "platform/text_encoding.h"

#include "platform/text_conversion.h"

namespace platform {
namespace {

using detail::Convert;
using detail::Encoding;

// MySQL character set names the module meets; UTF-8 and unknown ones pass
// the text through unchanged.
bool EncodingOf(std::string_view charset, Encoding* encoding) {
  if (charset == "gbk") *encoding = Encoding::kGbk;
  else if (charset == "gb18030") *encoding = Encoding::kGb18030;
  else if (charset == "latin1") *encoding = Encoding::kWindows1252;
  else return false;
  return true;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) { return Convert(gbk, Encoding::kGbk, Encoding::kUtf8); }

std::string Utf8ToGbk(std::string_view utf8) { return Convert(utf8, Encoding::kUtf8, Encoding::kGbk); }

int GbkByteLength(std::string_view utf8) { return static_cast<int>(Utf8ToGbk(utf8).size()); }

std::string Utf8ToCharset(std::string_view utf8, std::string_view charset) {
  Encoding e;
  return EncodingOf(charset, &e) ? Convert(utf8, Encoding::kUtf8, e) : std::string(utf8);
}

std::string CharsetToUtf8(std::string_view bytes, std::string_view charset) {
  Encoding e;
  return EncodingOf(charset, &e) ? Convert(bytes, e, Encoding::kUtf8) : std::string(bytes);
}

}  // namespace platform
