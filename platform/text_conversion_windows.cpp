#include <windows.h>

#include "platform/text_conversion.h"

namespace platform::detail {
namespace {

UINT CodePage(Encoding e) {
  switch (e) {
    case Encoding::kUtf8: return CP_UTF8;
    case Encoding::kGbk: return 936;
    case Encoding::kGb18030: return 54936;
    case Encoding::kWindows1252: return 1252;
  }
  return CP_UTF8;
}

}  // namespace

// Through UTF-16. Without MB_ERR_INVALID_CHARS the API replaces what it
// cannot read (U+FFFD) instead of failing the whole text.
std::string Convert(std::string_view in, Encoding from, Encoding to) {
  if (in.empty()) return std::string();
  const int inLength = static_cast<int>(in.size());
  const int wideLength = MultiByteToWideChar(CodePage(from), 0, in.data(), inLength, nullptr, 0);
  if (wideLength <= 0) return std::string();
  std::wstring wide(wideLength, L'\0');
  MultiByteToWideChar(CodePage(from), 0, in.data(), inLength, wide.data(), wideLength);

  const UINT target = CodePage(to);
  // CP_UTF8 takes no default character; the others write '?'.
  const char* defaultChar = target == CP_UTF8 ? nullptr : "?";
  const int outLength =
      WideCharToMultiByte(target, 0, wide.data(), wideLength, nullptr, 0, defaultChar, nullptr);
  if (outLength <= 0) return std::string();
  std::string out(outLength, '\0');
  WideCharToMultiByte(target, 0, wide.data(), wideLength, out.data(), outLength, defaultChar,
                      nullptr);
  return out;
}

}  // namespace platform::detail
