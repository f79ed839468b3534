// What the fast engine asks the server's information_schema about the
// host's tables, which the host names as "table" or "schema.table".
#pragma once

#include <mysql.h>

#include <string>

#include "platform/sql_statement.h"

namespace stocktake::fast {

// " where table_schema=<schema or database()> and table_name=<table>" for
// `table` as the host names it.
platform::sql::Statement& WhereTableIs(platform::sql::Statement& s, const std::string& table);

// Whether the server truncates `column` of `table` to whole numbers exactly
// as the module reads its text (LineQuantity of QuantityOf): integer
// columns, and decimals of at most 4 places (their text reads as a double
// close enough that truncation cannot differ). False when unknown.
bool ServerTruncatesLikeModule(MYSQL* connection, const std::string& table, const char* column);

}  // namespace stocktake::fast
