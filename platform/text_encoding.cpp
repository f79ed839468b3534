#include "platform/text_encoding.h"

#include <cerrno>
#include <iconv.h>

namespace platform {
namespace {

// Converts with iconv, replacing what cannot be converted by `replacement`
// and skipping one input byte, so that no input is lost silently and none
// stops the conversion.
std::string Convert(std::string_view in, const char* from, const char* to,
                    std::string_view replacement) {
  std::string out;
  if (in.empty()) return out;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  out.reserve(in.size() * 2);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char buffer[4096];
  while (srcLeft > 0) {
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer, dst - buffer);
    if (rc != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL (cut off at the end): replace one byte and go on.
    out.append(replacement);
    ++src;
    --srcLeft;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
  return Convert(gbk, "GBK", "UTF-8", "\xEF\xBF\xBD");
}

std::string Utf8ToGbk(std::string_view utf8) {
  return Convert(utf8, "UTF-8", "GBK", "?");
}

int GbkByteLength(std::string_view utf8) {
  return static_cast<int>(Utf8ToGbk(utf8).size());
}

std::string Utf8ToCharset(std::string_view utf8, std::string_view charset) {
  if (charset == "gbk") return Utf8ToGbk(utf8);
  if (charset == "gb18030") return Convert(utf8, "UTF-8", "GB18030", "?");
  if (charset == "latin1") return Convert(utf8, "UTF-8", "CP1252", "?");
  return std::string(utf8);
}

std::string CharsetToUtf8(std::string_view bytes, std::string_view charset) {
  if (charset == "gbk") return GbkToUtf8(bytes);
  if (charset == "gb18030") return Convert(bytes, "GB18030", "UTF-8", "\xEF\xBF\xBD");
  if (charset == "latin1") return Convert(bytes, "CP1252", "UTF-8", "\xEF\xBF\xBD");
  return std::string(bytes);
}

}  // namespace platform
