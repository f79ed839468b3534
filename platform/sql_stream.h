// Reading a large result record by record (mysql_use_result) instead of
// holding it whole: memory stays flat however many records there are.
//
// The records are handed out as the raw field bytes in the connection's
// character set, valid only during the call that receives them. A stream
// ends in one of three ways: complete, stopped by the reader (the rest of
// the result is read and dropped, so the connection is ready for the next
// statement), or failed. A failed stream's records must not be used as the
// result: they are a part of it at best.
#pragma once

#include <mysql.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sql_result.h"
#include "platform/status.h"

namespace platform::sql {

// One record of a stream: field i as bytes, NULL reading as empty.
class StreamRecord {
 public:
  StreamRecord(MYSQL_ROW row, const unsigned long* lengths) : row_(row), lengths_(lengths) {}
  std::string_view Bytes(int field) const {
    if (field < 0 || !row_[field]) return std::string_view();
    return std::string_view(row_[field], lengths_[field]);
  }

 private:
  MYSQL_ROW row_;
  const unsigned long* lengths_;
};

// Field names of a stream, UTF-8, in result order.
class StreamFields {
 public:
  explicit StreamFields(std::vector<std::string> names) : names_(std::move(names)) {}
  // Index of field `name`, -1 when the result has none (Bytes(-1) is empty).
  int Index(std::string_view name) const;

 private:
  std::vector<std::string> names_;
};

enum class StreamEnd { kComplete, kStopped };

// How a stream ended, or the error it failed with (as StatementError makes
// it).
using StreamOutcome = platform::Result<StreamEnd>;

// The stream ran to the end of its result.
inline bool Completed(const StreamOutcome& outcome) { return outcome.ok() && *outcome == StreamEnd::kComplete; }

// Called once before the first record; returns false to stop at once.
using FieldsReader = std::function<bool(const StreamFields& fields)>;
// Called per record, in result order; returns false to stop.
using RecordReader = std::function<bool(const StreamRecord& record)>;

// Runs statement bytes (already in the connection's character set) and
// streams the result.
StreamOutcome StreamBytes(MYSQL* connection, std::string_view statementBytes,
                          const FieldsReader& fields, const RecordReader& records);

// Streams the result of the statement someone else just ran on the
// connection (the host's statement routine).
StreamOutcome StreamPendingResult(MYSQL* connection, const FieldsReader& fields,
                                  const RecordReader& records);

}  // namespace platform::sql
