// A database of the test's own on the private server that the test run
// started (ctest fixture "db"), dropped again when the object goes. The
// connection is registered in the connection table, as a host would do.
#pragma once

#include <mysql.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// Socket of the test run's server, from STOCKTAKE_TEST_DB_DIR/socket-path.
std::string TestServerSocket();

class TestDatabase {
 public:
  // charset: the connection's character set ("gbk" like the host, or
  // "utf8mb4"). The database itself is created with `databaseCharset`.
  explicit TestDatabase(const std::string& charset = "gbk",
                        const std::string& databaseCharset = "gbk");
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  MYSQL* mysql() const { return mysql_; }
  int32_t handle() const { return handle_; }
  const std::string& name() const { return name_; }
  bool ok() const { return mysql_ != nullptr; }

  // UTF-8 statement, converted to the connection's character set. A failure
  // is a test failure (ADD_FAILURE) and returns false.
  bool Exec(std::string_view utf8Sql);
  // Runs every statement of a UTF-8 SQL file (statements end with ";" at a
  // line end).
  bool ExecFile(const std::string& path);
  // The same, leaving out the file's own CREATE DATABASE and USE lines, so
  // that its tables land in this database.
  bool ExecFileHere(const std::string& path);
  // Rows of a query as UTF-8 texts; NULL reads as "".
  std::vector<std::vector<std::string>> Query(std::string_view utf8Sql);

 private:
  bool ExecLines(const std::string& path, bool ownDatabase);

  MYSQL* mysql_ = nullptr;
  int32_t handle_ = 0;
  std::string name_;
  std::string charset_;
};

}  // namespace testsupport
