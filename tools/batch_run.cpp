#include "tools/batch_run.h"

#include <iostream>

#include "hostkit/host/connection_options.h"
#include "platform/sqlaccess/sqlaccess.h"
#include "tools/table_check.h"

namespace tools {

int RunBatch(int argc, char** argv, const BatchCommand& c) {
  std::string error;
  MYSQL* mysql = hostkit::OpenConnection(c.connection, error);
  if (!mysql) {
    std::cerr << "stocktake: " << error << "\n";
    return 1;
  }
  std::vector<std::string> tables(c.connection.tables.begin(), c.connection.tables.end());
  error = CheckTablesReadable(mysql, tables);
  mysql_close(mysql);
  if (!error.empty()) {
    std::cerr << "stocktake: " << error << "\n";
    return 1;
  }
  std::cerr << "stocktake: the statistics are not wired in yet\n";
  return 1;
}

}  // namespace tools
