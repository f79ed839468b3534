// The services a test hands a run (statistics/run_services.h): the host's
// on the test's connection, with every statement of the run shown to
// `watch`, and any call (statement or stream, the probes included) made to
// fail on plan, as a lost connection or as records that cannot be read, so
// that tests drive every failure path of a run on a real server.
#pragma once

#include <cstdint>
#include <functional>

#include "host/host_run_services.h"

namespace testsupport {

enum class Fault {
  kServerGone,        // 2006, the statement never reaches the server
  kLostDuringQuery,   // 2013, likewise
  kUnreadableResult,  // 2027, the statement runs, its records are lost
};

class TestRunServices final : public host::HostRunServices {
 public:
  using HostRunServices::HostRunServices;

  // Sees each statement of the run after it ran, as the front end's
  // progress line does; none when empty.
  std::function<void(const platform::sql::Statement&, const platform::sql::StatementResult&)> watch;
  // Hears the run's reports of the records read; false cancels the run.
  // None when empty: the run goes on.
  std::function<bool(int64_t recordsRead)> progress;

  // Calls count from 1 after Fail: call n fails as `fault`, and with
  // `fromThenOn` every later one too, which is what a connection that is
  // really gone does.
  void Fail(int n, Fault fault, bool fromThenOn);
  // No call fails; the count starts again.
  void Heal();
  // Calls since the last Fail or Heal.
  int calls() const { return calls_; }

  platform::sql::StatementResult Run(stocktake::Channel channel,
                                     const platform::sql::Statement& statement) override;
  platform::sql::StreamOutcome Stream(stocktake::Channel channel,
                                      const platform::sql::Statement& statement,
                                      const platform::sql::FieldsReader& fields,
                                      const platform::sql::RecordReader& records) override;
  void Ran(const platform::sql::Statement& statement,
           const platform::sql::StatementResult& result) override {
    if (watch) watch(statement, result);
  }
  bool ReportProgress(int64_t recordsRead) override { return !progress || progress(recordsRead); }

 private:
  // Counts one call; true when it must fail.
  bool NextCallFails();

  int calls_ = 0;
  int failAt_ = 0;  // 0: none
  Fault fault_ = Fault::kServerGone;
  bool fromThenOn_ = false;
};

}  // namespace testsupport
