// A streamed statement on the direct channel read as texts: the module's
// own reading of small result rows (book stock, opening stock, names),
// record by record, memory flat however many records there are.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/sql_statement.h"
#include "platform/status.h"
#include "statistics/context.h"

namespace stocktake {

// Streams `statement`, handing the first `fieldCount` fields of each record
// (UTF-8) to `take`. A failed statement is the error (kDatabase, with the
// statement); a run its services stop is kCancelled.
platform::Status StreamTexts(const Context& context, const platform::sql::Statement& statement,
                             int fieldCount,
                             const std::function<void(const std::vector<std::string>&)>& take);

// The error of `statement` that failed with `failure` (as StatementError
// makes it): the server's words quoted, its number, SQL state and the
// statement kept.
platform::Error StatementFailed(const platform::sql::Statement& statement, const platform::Error& failure);

}  // namespace stocktake
