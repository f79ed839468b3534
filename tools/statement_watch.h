// Watches the statements of a batch run through the module's statement
// channels: each one moves the progress line on, and the first that fails
// is kept, because a scheduled report must not pass off a result with
// skipped statements as complete (the window skips them silently).
#pragma once

#include <optional>
#include <string>

#include "tools/progress_meter.h"

namespace tools {

class StatementWatch {
 public:
  explicit StatementWatch(ProgressMeter& progress);
  ~StatementWatch();
  StatementWatch(const StatementWatch&) = delete;
  StatementWatch& operator=(const StatementWatch&) = delete;

  // From now on a statement the server refuses (as opposed to a lost
  // connection) is left to the caller, who reports it as a warning.
  void TolerateRefusals() { tolerateRefusals_ = true; }

  // "SQL failed (<server's message>): <statement>" for the first failure.
  const std::optional<std::string>& firstFailure() const { return firstFailure_; }

 private:
  std::optional<std::string> firstFailure_;
  bool tolerateRefusals_ = false;
};

}  // namespace tools
