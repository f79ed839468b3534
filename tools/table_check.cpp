#include "tools/table_check.h"

#include "platform/sql_connection.h"

namespace tools {

std::string CheckTablesReadable(MYSQL* connection, const std::vector<std::string>& tables) {
  for (const auto& table : tables) {
    // The name goes in as the host would pass it, exactly as the module's
    // statements insert it.
    const platform::sql::Statement probe("select * from " + table + " limit 0");
    const auto result = platform::sql::Execute(connection, probe);
    if (!result.succeeded()) return "table " + table + ": " + result.error().message;
  }
  return {};
}

}  // namespace tools
