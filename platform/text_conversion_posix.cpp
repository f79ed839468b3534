#include <cerrno>
#include <iconv.h>

#include "platform/text_conversion.h"

namespace platform::detail {
namespace {

const char* IconvName(Encoding e) {
  switch (e) {
    case Encoding::kUtf8: return "UTF-8";
    case Encoding::kGbk: return "GBK";
    case Encoding::kGb18030: return "GB18030";
    case Encoding::kWindows1252: return "CP1252";
  }
  return "UTF-8";
}

}  // namespace

std::string Convert(std::string_view in, Encoding from, Encoding to) {
  std::string out;
  if (in.empty()) return out;
  iconv_t cd = iconv_open(IconvName(to), IconvName(from));
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  const std::string_view replacement = to == Encoding::kUtf8 ? "\xEF\xBF\xBD" : "?";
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
    // EILSEQ or EINVAL (cut off at the end): replace one byte and go on, so
    // no bad byte stops the conversion or loses the rest of the text.
    out.append(replacement);
    ++src;
    --srcLeft;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(cd);
  return out;
}

}  // namespace platform::detail
