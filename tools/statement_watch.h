// The services of a batch run (statistics/run_services.h): the host's
// connection's, and each statement of the run moves the progress line on,
// and the first that fails is kept, because a scheduled report must not pass off a result with
// skipped statements as complete (the window skips them silently).
#pragma once

#include <optional>
#include <string>

#include "host/host_run_services.h"
#include "platform/status.h"
#include "tools/progress_meter.h"

namespace tools {

class StatementWatch final : public host::HostRunServices {
 public:
  // On the registered connection `connection`.
  StatementWatch(int32_t connection, ProgressMeter& progress)
      : HostRunServices(connection), progress_(progress) {}

  void Ran(const platform::sql::Statement& statement,
           const platform::sql::StatementResult& result) override;
  // The records read so far go on the progress line; a batch run is never
  // cancelled from here.
  bool ReportProgress(int64_t recordsRead) override;

  // From now on a statement the server refuses (as opposed to a lost
  // connection) is left to the caller, who reports it as a warning.
  void TolerateRefusals() { tolerateRefusals_ = true; }

  // The first failure: the server's message and the statement.
  const std::optional<platform::Error>& firstFailure() const { return firstFailure_; }

 private:
  ProgressMeter& progress_;
  std::optional<platform::Error> firstFailure_;
  bool tolerateRefusals_ = false;
};

}  // namespace tools
