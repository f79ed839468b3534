// The outcome of one statement: records (possibly none), no result set (the
// statement was not a query), or an error. The three are kept apart so that
// a failure is never read as an empty result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/status.h"

namespace platform::sql {

// The error of a statement the server or the client library refused
// (kDatabase): its words as given (UTF-8), mysql_errno or a client error
// code (CR_*) in sqlErrno, its SQL state ("HY000" when the client gives
// none).
inline platform::Error StatementError(unsigned number, std::string sqlState, std::string message) {
  platform::Error error = platform::Error::Database(std::move(message));
  error.sqlErrno = number;
  error.sqlState = std::move(sqlState);
  return error;
}

// All records of a result set, read completely before it is handed out.
// Field texts stay in the connection's character set until they are read.
class ResultSet {
 public:
  ResultSet() = default;
  ResultSet(std::vector<std::string> fieldNames, std::string charset)
      : names_(std::move(fieldNames)), charset_(std::move(charset)) {}

  // A record: one optional byte text per field (nullopt for NULL).
  using Record = std::vector<std::optional<std::string>>;
  void Append(Record record) { records_.push_back(std::move(record)); }

  size_t RecordCount() const { return records_.size(); }

  // Field `name` of record `index` (0-based) as UTF-8; "" for NULL, for a
  // field the result does not have, and for an index past the end.
  std::string Text(size_t index, std::string_view name) const;
  // The same text read as a whole number: its leading number (TextToNumber)
  // truncated toward zero to 32 bits.
  int32_t WholeNumber(size_t index, std::string_view name) const;

 private:
  int FieldIndex(std::string_view name) const;

  std::vector<std::string> names_;  // UTF-8
  std::string charset_;
  std::vector<Record> records_;
};

enum class Outcome { kRows, kNoResultSet, kError };

class StatementResult {
 public:
  static StatementResult Rows(ResultSet rows) {
    StatementResult r(Outcome::kRows);
    r.rows_ = std::move(rows);
    return r;
  }
  static StatementResult NoResultSet() { return StatementResult(Outcome::kNoResultSet); }
  // `error` as StatementError makes it.
  static StatementResult Failed(platform::Error error) {
    StatementResult r(Outcome::kError);
    r.status_ = std::move(error);
    return r;
  }

  Outcome outcome() const { return outcome_; }
  // The statement ran; it may or may not have produced a result set.
  bool succeeded() const { return status_.ok(); }
  bool hasRows() const { return outcome_ == Outcome::kRows; }
  // Empty unless outcome() is kRows.
  const ResultSet& rows() const { return rows_; }
  const platform::Status& status() const { return status_; }
  // Only when !succeeded().
  const platform::Error& error() const { return status_.error(); }

 private:
  explicit StatementResult(Outcome o) : outcome_(o) {}
  Outcome outcome_;
  ResultSet rows_;
  platform::Status status_;
};

}  // namespace platform::sql
