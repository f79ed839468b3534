// The statistics' two channels (statement_channels.h) for statements whose
// result is read record by record instead of stored whole: the batched
// engine's batched statements, whose results run to a million records.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/sql_stream.h"
#include "statistics/statement_channels.h"

namespace stocktake {

// Runs `statement` on `channel` of the context's services and streams its
// records. The host routine answering 0 is a failure. Every statement is
// noted in `log` (NoteStreamedStatement).
platform::sql::StreamOutcome StreamStatement(const Context& context, Channel channel,
                                             const platform::sql::Statement& statement,
                                             const platform::sql::FieldsReader& fields,
                                             const platform::sql::RecordReader& records,
                                             StatementLog& log);

// Counts one record read into `records`; every 8,192 records keeps the
// context responsive and reports the count (RunServices). False when the
// run is to stop.
bool CountStreamedRecord(const Context& context, int64_t& records);

}  // namespace stocktake
