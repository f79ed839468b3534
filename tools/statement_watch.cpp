#include "tools/statement_watch.h"

#include <errmsg.h>

namespace tools {

void StatementWatch::Ran(const platform::sql::Statement& statement,
                         const platform::sql::StatementResult& result) {
  progress_.Step();
  if (result.succeeded() || firstFailure_) return;
  // Client errors (CR_*) are a lost or broken connection, never a refusal.
  if (tolerateRefusals_ && result.error().sqlErrno < CR_MIN_ERROR) return;
  platform::Error failure = result.error();
  failure.statement = statement.Describe();
  firstFailure_ = std::move(failure);
}

bool StatementWatch::ReportProgress(int64_t recordsRead) {
  progress_.SetRecords(recordsRead);
  return true;
}

}  // namespace tools
