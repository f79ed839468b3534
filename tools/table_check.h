// Before a batch run: every table the run will read must exist and be
// readable, so that a misspelt table name is an error naming that table
// rather than a result of zeros (the module's own statements skip a failing
// statement silently, as the window does).
#pragma once

#include <mysql.h>

#include <string>
#include <vector>

namespace tools {

// Empty when all tables can be read; else "table X: <server's message>".
std::string CheckTablesReadable(MYSQL* connection, const std::vector<std::string>& tables);

// Empty when every id names a row of personmanage_sort. The window's picker
// returns only such ids; an id typed on the command line that names none
// would become a row of an empty location code, counting the lines that
// have no location.
std::string CheckLocationIds(MYSQL* connection, const std::vector<std::string>& ids);

}  // namespace tools
