// Helpers shared by the stand-in sibling libraries: argument recording and
// text results that stay owned by the library until its next call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hostkit/state/hostkit_state.h"
#include "platform/export.h"
#include "platform/text_encoding.h"

namespace hostkit {

inline std::optional<std::string> Text(const char* gbk) {
  if (!gbk) return std::nullopt;
  return platform::GbkToUtf8(gbk);
}

inline std::optional<std::string> Number(int32_t n) { return std::to_string(n); }

// Keeps the GBK text of a result until the same slot is used again; null
// for nullopt.
inline const char* Hold(std::string& slot, const std::optional<std::string>& utf8) {
  if (!utf8) return nullptr;
  slot = platform::Utf8ToGbk(*utf8);
  return slot.c_str();
}

// The configured answer of `routine`, or `fallback` when none is set.
inline std::optional<std::string> AnswerOr(const std::string& routine,
                                           std::optional<std::string> fallback) {
  return HasAnswer(routine) ? Answer(routine) : fallback;
}

}  // namespace hostkit
