// Shared state of the stand-in sibling libraries: what they were called with
// and what they are told to answer. All six libraries link this one shared
// library, so a test that links it too reads and steers the same state as
// the module's calls produce.
//
// Texts are UTF-8 here; the stand-ins convert from and to GBK.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/export.h"

namespace hostkit {

struct Call {
  std::string routine;                          // e.g. "外部接口_错误报告"
  std::vector<std::optional<std::string>> args;  // nullopt for a null text
};

__attribute__((visibility("default"))) void Reset();
__attribute__((visibility("default"))) void Record(Call call);
__attribute__((visibility("default"))) std::vector<Call> Calls();
// Calls of one routine, in order.
__attribute__((visibility("default"))) std::vector<Call> CallsOf(const std::string& routine);

// Answers by key (the routine name, or "外部接口_执行语句.fail" for a text
// whose presence in a statement makes the host channel fail). nullopt makes
// a text routine return a null pointer.
__attribute__((visibility("default"))) void SetAnswer(const std::string& key,
                                                      std::optional<std::string> value);
__attribute__((visibility("default"))) bool HasAnswer(const std::string& key);
__attribute__((visibility("default"))) std::optional<std::string> Answer(const std::string& key);

}  // namespace hostkit
