#include <windows.h>

#include <optional>
#include <string>
#include <utility>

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

bool Trail(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

// Bytes of the character starting at in[0] as the source encoding frames
// it, or 0 when in[0] cannot start one. The code-page API alone would read
// a bad byte together with its neighbour ("\x81 " as one '?', losing the
// space) and takes 0x80 and 0xFF as GBK characters, which GBK lacks.
size_t CharacterLength(std::string_view in, Encoding from) {
  const auto c = static_cast<unsigned char>(in[0]);
  if (c < 0x80) return 1;
  auto at = [&in](size_t i) { return i < in.size() ? static_cast<unsigned char>(in[i]) : 0; };
  switch (from) {
    case Encoding::kWindows1252: return 1;
    case Encoding::kUtf8: {
      const size_t n = c > 0xF4 ? 0 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
      if (n == 0) return 0;
      for (size_t i = 1; i < n; ++i)
        if (!Trail(at(i))) return 0;
      return n;
    }
    case Encoding::kGbk:
    case Encoding::kGb18030: {
      if (c == 0x80 || c == 0xFF) return 0;
      const unsigned char second = at(1);
      if (from == Encoding::kGb18030 && second >= 0x30 && second <= 0x39) {
        const unsigned char third = at(2), fourth = at(3);
        return third >= 0x81 && third <= 0xFE && fourth >= 0x30 && fourth <= 0x39 ? 4 : 0;
      }
      return second >= 0x40 && second <= 0xFE && second != 0x7F ? 2 : 0;
    }
  }
  return 0;
}

std::wstring Decode(std::string_view in, UINT codePage) {
  const int n = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, in.data(), int(in.size()), nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring wide(size_t(n), L'\0');
  MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, in.data(), int(in.size()), wide.data(), n);
  return wide;
}

// The text in `codePage`; nullopt when the target lacks a character (the
// API would write '?').
std::optional<std::string> Encode(std::wstring_view wide, UINT codePage) {
  // UTF-8 and GB18030 hold every character; the API refuses a default
  // character for them and fails the call outright.
  const bool whole = codePage == CP_UTF8 || codePage == 54936;
  BOOL usedDefault = FALSE;
  BOOL* used = whole ? nullptr : &usedDefault;
  const DWORD flags = whole ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  const int n = WideCharToMultiByte(codePage, flags, wide.data(), int(wide.size()), nullptr, 0, nullptr, used);
  if (n <= 0 || usedDefault) return std::nullopt;
  std::string out(size_t(n), '\0');
  WideCharToMultiByte(codePage, flags, wide.data(), int(wide.size()), out.data(), n, nullptr, nullptr);
  return out;
}

}  // namespace

// Character by character through UTF-16, with the same replacements as the
// iconv version: one per byte that cannot be read, and one per source byte
// of a character the target lacks. A text without any goes in one call.
std::string Convert(std::string_view in, Encoding from, Encoding to) {
  std::string out;
  if (in.empty()) return out;
  const UINT source = CodePage(from), target = CodePage(to);
  const char* replacement = to == Encoding::kUtf8 ? "\xEF\xBF\xBD" : "?";

  bool clean = true;
  for (size_t i = 0; i < in.size() && clean;) {
    const size_t n = CharacterLength(in.substr(i), from);
    clean = n > 0;
    i += n;
  }
  if (clean) {
    const std::wstring wide = Decode(in, source);
    std::optional<std::string> encoded = wide.empty() ? std::nullopt : Encode(wide, target);
    if (encoded) return std::move(*encoded);
  }

  out.reserve(in.size() * 2);
  for (size_t i = 0; i < in.size();) {
    const size_t n = CharacterLength(in.substr(i), from);
    const std::wstring wide = n > 0 ? Decode(in.substr(i, n), source) : std::wstring();
    if (wide.empty()) {
      out += replacement;
      ++i;
      continue;
    }
    if (const std::optional<std::string> encoded = Encode(wide, target)) out += *encoded;
    else
      for (size_t k = 0; k < n; ++k) out += replacement;
    i += n;
  }
  return out;
}

}  // namespace platform::detail
