// How a statement of the statistics runs: on one of the two channels of
// the run's services (run_services.h), its outcome records, no result set,
// or an error. Every statement of one piece of work (a run, a pick, a page)
// is noted in that work's StatementLog.
#pragma once

#include <optional>
#include <string_view>

#include "platform/sql_result.h"
#include "platform/sql_statement.h"
#include "platform/status.h"
#include "statistics/context.h"
#include "statistics/run_services.h"

namespace stocktake {

// What the statements of one piece of work came to.
struct StatementLog {
  // Statements that failed and whose records were skipped.
  int failed = 0;
  // The first statement that failed, skipped or handed over to the
  // statement-by-statement count.
  std::optional<platform::Error> firstFailure;

  // Notes a failure; `skipped` counts it among `failed`.
  void NoteFailure(const platform::sql::Statement& statement, const platform::Error& error, bool skipped);
};

// Runs `statement` on `channel` of the context's services, which see it
// with its outcome (RunServices::Ran) and then keep the run responsive.
platform::sql::StatementResult RunStatement(const Context& context, Channel channel,
                                            const platform::sql::Statement& statement,
                                            StatementLog& log);

// A statement that ran on a channel outside RunStatement (the batched engine
// streams its records instead of storing them): the services see it like
// the others, with a result that holds no records, and the run is kept
// responsive. A streamed statement that failed (`streamed` not ok) is handed
// over to the statement-by-statement count, whose statements count for
// themselves: it is noted as the first failure, neither counted nor seen.
void NoteStreamedStatement(const Context& context, const platform::sql::Statement& statement,
                           const platform::Status& streamed, StatementLog& log);

// select * from <table> where `<field>`=<value>: the table name as the host
// passed it, the value as a string value.
platform::sql::Statement SelectWhereEquals(std::string_view table, std::string_view field,
                                           std::string_view value);

}  // namespace stocktake
