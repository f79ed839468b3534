#include "tools/statement_watch.h"

#include <errmsg.h>

#include "stocktake/statement_channels.h"

namespace tools {

StatementWatch::StatementWatch(ProgressMeter& progress, unsigned readTimeout) {
  stocktake::SetStatementObserver([this, &progress, readTimeout](
                                      const platform::sql::Statement& statement,
                                      const platform::sql::StatementResult& result) {
    progress.Step();
    if (result.succeeded() || firstFailure_) return;
    if (tolerateRefusals_ && result.error().number < CR_MIN_ERROR) return;
    std::string why = result.error().message;
    // A stopped server and a dropped connection both end the wait this way.
    if (result.error().number == CR_SERVER_LOST || result.error().number == CR_SERVER_GONE_ERROR)
      why += "; no answer within " + std::to_string(readTimeout) + " seconds, or the server went away";
    firstFailure_ = "SQL failed (" + why + "): " + statement.Describe();
  });
}

StatementWatch::~StatementWatch() { stocktake::SetStatementObserver(nullptr); }

}  // namespace tools
