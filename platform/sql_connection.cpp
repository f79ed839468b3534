/*
 * Runs statements on a connection owned by the caller and turns the client library's answers into
 * a StatementResult. Execute encodes the statement and passes it to ExecuteBytes, which sends it
 * with SendBytes and, only if that succeeded, collects the outcome with TakeResult. All library
 * calls go through the table from client::Bound, and failures reported by the connection are read
 * by LastError.
 */
#include "platform/sql_connection.h"

#include <errmsg.h>

#include "platform/sql_client.h"
#include "platform/text_encoding.h"

namespace platform::sql {
namespace {

platform::Error ClientError(unsigned number, std::string message) {
  return StatementError(number, "HY000", std::move(message));
}

StatementResult StoreResult(const client::Api& api, MYSQL* connection) {
  const std::string charset = ConnectionCharset(connection);
  MYSQL_RES* res = api.storeResult(connection);
  if (!res) {
    // No result set: either the statement was not a query, or reading it
    // failed (then the connection reports an error).
    if (api.errorNumber(connection) != 0) return StatementResult::Failed(LastError(connection));
    // The field count tells a lost result from none: after a SELECT of 3 columns it is 3, so a
    // missing result is a failure, while after an UPDATE it is 0.
    if (api.fieldCount(connection) != 0)
      return StatementResult::Failed(
          ClientError(CR_UNKNOWN_ERROR, "the result set of the statement could not be read"));
    return StatementResult::NoResultSet();
  }
  platform::Result<std::vector<std::string>> names = client::FieldNames(api, res, charset);
  if (!names) {
    // FieldNames leaves the result with its caller, so this early return has to free it.
    api.freeResult(res);
    return StatementResult::Failed(names.error());
  }
  const unsigned fieldCount = static_cast<unsigned>(names->size());
  ResultSet rows(std::move(*names), charset);
  while (MYSQL_ROW row = api.fetchRow(res)) {
    // The lengths belong to the row fetched last, so they are asked for again after each fetch.
    const unsigned long* lengths = api.fetchLengths(res);
    // All fields start as nullopt and a null pointer in the row leaves them so, which keeps NULL
    // distinct from an empty text. Copying by length preserves zero bytes inside a value.
    ResultSet::Record record(fieldCount);
    for (unsigned i = 0; i < fieldCount; ++i)
      if (row[i]) record[i] = std::string(row[i], lengths[i]);
    rows.Append(std::move(record));
  }
  // A stored result reads from memory; an error here means the records
  // above are not the whole result.
  const bool incomplete = api.errorNumber(connection) != 0;
  api.freeResult(res);
  if (incomplete) return StatementResult::Failed(LastError(connection));
  return StatementResult::Rows(std::move(rows));
}

}  // namespace

std::string ConnectionCharset(MYSQL* connection) {
  if (!connection) return std::string();
  const platform::Result<const client::Api*> api = client::Bound();
  if (!api) return std::string();
  const char* name = (*api)->characterSetName(connection);
  return name ? name : std::string();
}

platform::Error LastError(MYSQL* connection) {
  if (!connection) return ClientError(CR_UNKNOWN_ERROR, "no connection");
  // Without a bound library the connection cannot be asked, so the reason the binding failed is
  // returned instead.
  const platform::Result<const client::Api*> bound = client::Bound();
  if (!bound) return bound.error();
  const client::Api* api = *bound;
  // Both a library without this call and an empty state end up as "HY000".
  const char* state = api->sqlState ? api->sqlState(connection) : nullptr;
  return StatementError(api->errorNumber(connection), state && *state ? state : "HY000",
                        CharsetToUtf8(api->errorText(connection), ConnectionCharset(connection)));
}

StatementResult Execute(MYSQL* connection, const Statement& statement) {
  if (!connection) return StatementResult::Failed(LastError(connection));
  // The character set is asked for at each statement, since SET NAMES may have changed it in
  // between.
  return ExecuteBytes(connection, statement.Encode(ConnectionCharset(connection)));
}

StatementResult ExecuteBytes(MYSQL* connection, std::string_view statementBytes) {
  if (platform::Status sent = SendBytes(connection, statementBytes); !sent)
    return StatementResult::Failed(sent.error());
  return TakeResult(connection);
}

platform::Status SendBytes(MYSQL* connection, std::string_view statementBytes) {
  if (!connection) return LastError(connection);
  const platform::Result<const client::Api*> api = client::Bound();
  if (!api) return api.error();
  // The length is passed along, so the bytes need no terminator and may contain zeros. Any
  // non-zero return means failure, with the details left on the connection.
  if ((*api)->realQuery(connection, statementBytes.data(), statementBytes.size()) != 0) return LastError(connection);
  return platform::Status::Ok();
}

StatementResult TakeResult(MYSQL* connection) {
  if (!connection) return StatementResult::Failed(LastError(connection));
  const platform::Result<const client::Api*> api = client::Bound();
  if (!api) return StatementResult::Failed(api.error());
  return StoreResult(**api, connection);
}

}  // namespace platform::sql
