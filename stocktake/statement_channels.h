// The two ways a statement of the statistics reaches the host's connection
// (ModuleGlobals Connection):
//   host channel:   the host routine 外部接口_执行语句 runs the statement; the
//                   module then takes its result from the same connection;
//   direct channel: the module runs it through the MySQL client itself.
// Either way the outcome is records, no result set, or an error; the host
// routine answering 0 is an error.
#pragma once

#include <functional>
#include <string_view>

#include "platform/sql_result.h"
#include "platform/sql_statement.h"

namespace stocktake {

enum class Channel { kHost, kDirect };

platform::sql::StatementResult RunStatement(Channel channel,
                                            const platform::sql::Statement& statement);

// Sees every statement of the channels with its outcome, after it ran; none
// by default. The batch front end counts statements for its progress line
// and reports a failure that the window skips silently.
using StatementObserver = std::function<void(const platform::sql::Statement& statement,
                                             const platform::sql::StatementResult& result)>;
void SetStatementObserver(StatementObserver observer);

// A statement that ran on a channel outside RunStatement and succeeded (the
// fast engine streams its records instead of storing them): the observer
// sees it like the others, with a result that holds no records, and the
// windows are kept painted. A streamed statement that fails is handed over
// to the statement-by-statement branch, whose statements count for
// themselves.
void NoteStreamedStatement(const platform::sql::Statement& statement);

// Statements of the channels that failed since the last reset. A run resets
// the count at its start and tells the user when its result is incomplete.
int FailedStatementCount();
void ResetFailedStatementCount();

// select * from <table> where `<field>`=<value>: the table name as the host
// passed it, the value as a string value.
platform::sql::Statement SelectWhereEquals(std::string_view table, std::string_view field,
                                           std::string_view value);

}  // namespace stocktake
