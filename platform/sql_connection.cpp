#include "platform/sql_connection.h"

#include <errmsg.h>

#include "platform/sql_fault_injection.h"
#include "platform/text_encoding.h"

namespace platform::sql {
namespace {

SqlError ClientError(unsigned number, std::string message) {
  return SqlError{number, "HY000", std::move(message)};
}

SqlError InjectedError(faults::Fault fault) {
  switch (fault) {
    case faults::Fault::kServerGone:
      return ClientError(CR_SERVER_GONE_ERROR, "MySQL server has gone away (injected)");
    case faults::Fault::kLostDuringQuery:
      return ClientError(CR_SERVER_LOST, "Lost connection to server during query (injected)");
    case faults::Fault::kUnreadableResult:
      break;
  }
  return ClientError(CR_MALFORMED_PACKET, "Malformed packet (injected)");
}

// Reads and drops whatever result the last statement left, so that the
// connection is ready for the next statement after an injected failure.
void DrainPending(MYSQL* connection) {
  if (MYSQL_RES* res = mysql_store_result(connection)) mysql_free_result(res);
}

StatementResult StoreResult(MYSQL* connection) {
  const std::string charset = ConnectionCharset(connection);
  MYSQL_RES* res = mysql_store_result(connection);
  if (!res) {
    // No result set: either the statement was not a query, or reading it
    // failed (then the connection reports an error).
    if (mysql_errno(connection) != 0) return StatementResult::Error(LastError(connection));
    if (mysql_field_count(connection) != 0)
      return StatementResult::Error(
          ClientError(CR_UNKNOWN_ERROR, "the result set of the statement could not be read"));
    return StatementResult::NoResultSet();
  }
  const unsigned fieldCount = mysql_num_fields(res);
  std::vector<std::string> names;
  names.reserve(fieldCount);
  MYSQL_FIELD* fields = mysql_fetch_fields(res);
  for (unsigned i = 0; i < fieldCount; ++i)
    names.push_back(CharsetToUtf8(std::string_view(fields[i].name, fields[i].name_length), charset));
  ResultSet rows(std::move(names), charset);
  while (MYSQL_ROW row = mysql_fetch_row(res)) {
    const unsigned long* lengths = mysql_fetch_lengths(res);
    ResultSet::Record record(fieldCount);
    for (unsigned i = 0; i < fieldCount; ++i)
      if (row[i]) record[i] = std::string(row[i], lengths[i]);
    rows.Append(std::move(record));
  }
  // A stored result reads from memory; an error here means the records
  // above are not the whole result.
  const bool incomplete = mysql_errno(connection) != 0;
  mysql_free_result(res);
  if (incomplete) return StatementResult::Error(LastError(connection));
  return StatementResult::Rows(std::move(rows));
}

}  // namespace

std::string ConnectionCharset(MYSQL* connection) {
  if (!connection) return std::string();
  const char* name = mysql_character_set_name(connection);
  return name ? name : std::string();
}

SqlError LastError(MYSQL* connection) {
  if (!connection) return ClientError(CR_UNKNOWN_ERROR, "no connection");
  const char* state = mysql_sqlstate(connection);
  return SqlError{mysql_errno(connection), state && *state ? state : "HY000",
                  CharsetToUtf8(mysql_error(connection), ConnectionCharset(connection))};
}

StatementResult Execute(MYSQL* connection, const Statement& statement) {
  if (!connection) return StatementResult::Error(LastError(connection));
  return ExecuteBytes(connection, statement.Encode(ConnectionCharset(connection)));
}

StatementResult ExecuteBytes(MYSQL* connection, std::string_view statementBytes) {
  if (!connection) return StatementResult::Error(LastError(connection));
  faults::Fault fault;
  if (faults::NextCallFails(&fault)) {
    if (fault != faults::Fault::kUnreadableResult) return StatementResult::Error(InjectedError(fault));
    // The statement runs, its records are lost on the way.
    if (mysql_real_query(connection, statementBytes.data(), statementBytes.size()) == 0)
      DrainPending(connection);
    return StatementResult::Error(InjectedError(fault));
  }
  if (mysql_real_query(connection, statementBytes.data(), statementBytes.size()) != 0)
    return StatementResult::Error(LastError(connection));
  return TakeResult(connection);
}

StatementResult TakeResult(MYSQL* connection) {
  if (!connection) return StatementResult::Error(LastError(connection));
  faults::Fault fault;
  if (faults::NextCallFails(&fault)) {
    DrainPending(connection);
    return StatementResult::Error(InjectedError(fault));
  }
  return StoreResult(connection);
}

}  // namespace platform::sql
