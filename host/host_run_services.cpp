/*
 * Carries a statistics run's statements to the connection behind the stored handle and brings back
 * results or errors. Run and Stream take the same path: look up the connection, encode the
 * statement in that connection's character set, pass the bytes to Send, then read the pending
 * result from the same connection. The channel decides only how the bytes go out, so reading the
 * result is alike for both. A failure at any step ends the call before the next one.
 */
#include "host/host_run_services.h"

#include <errmsg.h>

#include "host/host_codes.h"
#include "host/host_services.h"
#include "platform/sql_connection.h"
#include "platform/sqlaccess/sqlaccess.h"

namespace host {

using platform::sql::Statement;
using platform::sql::StatementResult;
using platform::sql::StreamOutcome;
using stocktake::Channel;

namespace {

// The host routine runs `bytes` (a statement encoded for `connection`); the
// connection's error when it did not (or one saying the host did not run
// it). The module then takes the result from the connection.
platform::Status RunOnHost(int32_t handle, MYSQL* connection, const std::string& bytes) {
  // Only 1 counts as executed. The 0 that ExecuteStatement gives for a missing routine therefore
  // lands on the error path as well.
  if (ExecuteStatement(handle, bytes) == 1) return platform::Status::Ok();
  platform::Error error = platform::sql::LastError(connection);
  // Error number 0 means the connection recorded no failure, as when the routine is missing and
  // nothing was sent. Without this substitute the caller would get an error that carries no error
  // number.
  if (error.sqlErrno == 0)
    error = platform::sql::StatementError(CR_UNKNOWN_ERROR, "HY000", "the host did not run the statement");
  return error;
}

}  // namespace

// The callable writes `refused` by reference and the value is read right after WaitForServer
// returns, so the wait must not return before the callable has finished.
platform::Status HostRunServices::Send(Channel channel, MYSQL* connection, const std::string& bytes) {
  platform::Status refused;
  WaitForServer([&] {
    refused = channel == Channel::kDirect ? platform::sql::SendBytes(connection, bytes)
                                          : RunOnHost(connection_, connection, bytes);
  });
  return refused;
}

std::optional<std::string> HostRunServices::Charset() {
  MYSQL* connection = sqlaccess_connection(connection_);
  if (!connection) return std::nullopt;
  return platform::sql::ConnectionCharset(connection);
}

// The result may be taken only after a successful Send, because it is read from the connection and
// not from anything Send returns.
StatementResult HostRunServices::Run(Channel channel, const Statement& statement) {
  MYSQL* connection = sqlaccess_connection(connection_);
  if (!connection) return StatementResult::Failed(stocktake::UnregisteredConnection());
  const std::string bytes = statement.Encode(platform::sql::ConnectionCharset(connection));
  if (platform::Status sent = Send(channel, connection, bytes); !sent) return StatementResult::Failed(sent.error());
  return platform::sql::TakeResult(connection);
}

// Both readers are handed on only after Send succeeds, so an unregistered handle or a refused
// statement returns its error without calling either of them.
StreamOutcome HostRunServices::Stream(Channel channel, const Statement& statement,
                                      const platform::sql::FieldsReader& fields,
                                      const platform::sql::RecordReader& records) {
  MYSQL* connection = sqlaccess_connection(connection_);
  if (!connection) return stocktake::UnregisteredConnection();
  const std::string bytes = statement.Encode(platform::sql::ConnectionCharset(connection));
  if (platform::Status sent = Send(channel, connection, bytes); !sent) return sent.error();
  return platform::sql::StreamPendingResult(connection, fields, records);
}

// There is no default case: a mark without a case here sends nothing, so a new RunMark needs its
// own line. The calls are qualified with host:: because the plain name would find this member.
void HostRunServices::Breadcrumb(stocktake::RunMark mark) {
  switch (mark) {
    case stocktake::RunMark::kStatisticsRun: return host::Breadcrumb(code::kStatisticsRun);
    case stocktake::RunMark::kTimeKeysBuilt: return host::Breadcrumb(code::kTimeKeysBuilt);
    case stocktake::RunMark::kTimeQuantitiesCounted: return host::Breadcrumb(code::kTimeQuantitiesCounted);
    case stocktake::RunMark::kGoodsPicked: return host::Breadcrumb(code::kGoodsPicked);
    case stocktake::RunMark::kGoodsCounted: return host::Breadcrumb(code::kGoodsCounted);
  }
}

}  // namespace host
