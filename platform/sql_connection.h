// Statements on a MySQL connection that somebody else opened (the host's).
// Nothing here connects, reconnects, closes or changes a setting of the
// connection; a lost connection is reported as an error and stays lost.
//
// Every result set is read completely (mysql_store_result) and released
// before the outcome is returned; a result whose reading failed is an error,
// never a shorter list of records.
#pragma once

#include <mysql.h>

#include <string>
#include <string_view>

#include "platform/sql_result.h"
#include "platform/sql_statement.h"
#include "platform/status.h"

namespace platform::sql {

// The character set statements are written in and results come back in, as
// the client library knows it (it follows SET NAMES).
std::string ConnectionCharset(MYSQL* connection);

// Encodes `statement` for the connection, runs it and takes its result.
StatementResult Execute(MYSQL* connection, const Statement& statement);
// Runs statement bytes already in the connection's character set.
StatementResult ExecuteBytes(MYSQL* connection, std::string_view statementBytes);

// Sends statement bytes and waits for the server's first answer, leaving
// the result on the connection for TakeResult or StreamPendingResult; the
// error when the server refused it or could not be reached.
platform::Status SendBytes(MYSQL* connection, std::string_view statementBytes);

// Takes the result of the statement that was just run on the connection by
// someone else (the host's statement routine): records, no result set, or
// the error the connection reports.
StatementResult TakeResult(MYSQL* connection);

// The error the connection reports now (errno, SQL state, message), as
// StatementError makes it.
platform::Error LastError(MYSQL* connection);

}  // namespace platform::sql
