// What a statistics run reaches beyond its own figures, handed to it with
// its context by whoever runs it: the statements on the host's connection,
// the host's breadcrumbs, time for a window to repaint. The window, the
// batch front end, the benchmarks and the tests each give their own; no
// engine reaches the host, the connection table or the window itself.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/sql_result.h"
#include "platform/sql_statement.h"
#include "platform/sql_stream.h"
#include "platform/status.h"

namespace stocktake {

// The two ways a statement reaches the host's connection:
//   host channel:   the host routine 外部接口_执行语句 runs the statement; the
//                   module then takes its result from the same connection;
//   direct channel: the module runs it through the MySQL client itself.
enum class Channel { kHost, kDirect };

// The points of a run the host hears of (its breadcrumbs).
enum class RunMark {
  kStatisticsRun,          // a period's documents were read
  kTimeKeysBuilt,          // by time: the goods rows are built
  kTimeQuantitiesCounted,  // by time: their quantities are counted
  kGoodsPicked,            // a goods pick was looked up
  kGoodsCounted,           // by goods number: the quantities are counted
};

class RunServices {
 public:
  virtual ~RunServices() = default;

  // The character set the statements are encoded in (the connection's);
  // nullopt when there is no connection to run them on.
  virtual std::optional<std::string> Charset() = 0;
  // Runs `statement` on `channel`, its records stored; the host routine
  // answering 0 is an error.
  virtual platform::sql::StatementResult Run(Channel channel,
                                             const platform::sql::Statement& statement) = 0;
  // Runs `statement` on `channel` and streams its records.
  virtual platform::sql::StreamOutcome Stream(Channel channel,
                                              const platform::sql::Statement& statement,
                                              const platform::sql::FieldsReader& fields,
                                              const platform::sql::RecordReader& records) = 0;
  // Sees every statement of the run's channels after it ran (a streamed one
  // with a result that holds no records); the probes of the batched engine
  // are not among them. The front end counts them for its progress line.
  virtual void Ran(const platform::sql::Statement& statement,
                   const platform::sql::StatementResult& result) {
    (void)statement;
    (void)result;
  }
  virtual void Breadcrumb(RunMark mark) = 0;
  // Called after every statement and every 8,192 streamed records: a window
  // keeps itself painted (input waits until the run has ended).
  virtual void KeepResponsive() {}
  // Hears how many records the run has read, now and then (about every
  // 8,192 records and at every new statement); false cancels the run. The
  // window shows it on the run's progress note, the front end on its
  // progress line.
  virtual bool ReportProgress(int64_t recordsRead) {
    (void)recordsRead;
    return true;
  }

  // Runs `send`, the part of a statement that waits for the server (the
  // statement sent, the server's first answer back): as it stands, or
  // through whoever wraps these services meanwhile (a window waits off its
  // own thread and stays painted, with a note of what it waits for).
  using ServerWait = std::function<void(const std::function<void()>& send)>;
  void SetServerWait(ServerWait wait) { serverWait_ = std::move(wait); }

 protected:
  void WaitForServer(const std::function<void()>& send) {
    if (serverWait_) serverWait_(send);
    else send();
  }

 private:
  ServerWait serverWait_;
};

// The error of a statement when the run has no connection (the host's is
// not registered).
platform::Error UnregisteredConnection();

// The services of a context made without any: no connection (every
// statement fails as unregistered), no breadcrumbs.
RunServices& NoRunServices();

}  // namespace stocktake
