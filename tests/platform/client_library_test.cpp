// Statements on the host's connection go through the client library that
// opened it. The host's library here is a second copy of Connector/C under
// another file name, loaded beside the module's own as a host that links it
// would have it; each case runs in a process of its own, since the library
// is bound once per process.
#include <dlfcn.h>
#include <mysql.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/settings_store.h"
#include "platform/sql_client.h"
#include "platform/sql_connection.h"
#include "platform/sql_stream.h"
#include "tests/support/private_settings_dir.h"
#include "tests/support/test_database.h"

namespace {

namespace fs = std::filesystem;
using platform::sql::Statement;

fs::path ModulesOwnClient() {
  Dl_info info{};
  dladdr(reinterpret_cast<void*>(&mysql_init), &info);
  return fs::canonical(info.dli_fname);
}

// The host's client library: Connector/C copied to `fileName` and loaded
// from there, with a connection of its own to the test server.
class HostClient {
 public:
  HostClient(const fs::path& dir, const std::string& fileName) : path_(dir / fileName) {
    fs::copy_file(ModulesOwnClient(), path_, fs::copy_options::overwrite_existing);
    library_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library_) {
      ADD_FAILURE() << dlerror();
      return;
    }
    auto init = Routine<decltype(&mysql_init)>("mysql_init");
    auto options = Routine<decltype(&mysql_options)>("mysql_options");
    auto connect = Routine<decltype(&mysql_real_connect)>("mysql_real_connect");
    close_ = Routine<decltype(&mysql_close)>("mysql_close");
    mysql_ = init(nullptr);
    options(mysql_, MYSQL_SET_CHARSET_NAME, "gbk");
    const std::string socket = testsupport::TestServerSocket();
    if (!connect(mysql_, nullptr, "root", nullptr, nullptr, 0, socket.c_str(), 0)) {
      ADD_FAILURE() << "the host's library cannot connect";
      close_(mysql_);
      mysql_ = nullptr;
    }
  }
  ~HostClient() {
    if (mysql_) close_(mysql_);
    // Left loaded: the binding holds a reference until the process ends.
  }
  MYSQL* mysql() const { return mysql_; }
  const fs::path& path() const { return path_; }
  template <typename Fn>
  Fn Routine(const char* name) const {
    return reinterpret_cast<Fn>(dlsym(library_, name));
  }

 private:
  fs::path path_;
  void* library_ = nullptr;
  MYSQL* mysql_ = nullptr;
  decltype(&mysql_close) close_ = nullptr;
};

class HostClientLibrary : public ::testing::Test {
 protected:
  testsupport::PrivateSettingsDir settings_{"stocktake-client-library-" +
                                            std::to_string(getpid())};
};

// What the module reads through the binding, on the host's connection.
void ExpectStatementsWork(MYSQL* connection) {
  auto rows = platform::sql::Execute(
      connection, Statement("SELECT '货位' AS 名称, 42 AS n UNION ALL SELECT NULL, 7"));
  ASSERT_TRUE(rows.hasRows()) << rows.error().message;
  ASSERT_EQ(rows.rows().RecordCount(), 2u);
  EXPECT_EQ(rows.rows().Text(0, "名称"), "货位");
  EXPECT_EQ(rows.rows().Text(0, "n"), "42");
  EXPECT_EQ(rows.rows().Text(1, "名称"), "");
  EXPECT_EQ(rows.rows().Text(1, "n"), "7");

  int column = -2;
  std::vector<std::string> seen;
  auto streamed = platform::sql::StreamBytes(
      connection, "SELECT 'a' AS x, 'b' AS y UNION ALL SELECT 'c', 'd'",
      [&](const platform::sql::StreamFields& f) {
        column = f.Index("y");
        return true;
      },
      [&](const platform::sql::StreamRecord& r) {
        seen.push_back(std::string(r.Bytes(column)));
        return true;
      });
  EXPECT_TRUE(platform::sql::Completed(streamed));
  EXPECT_EQ(column, 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"b", "d"}));

  auto failed = platform::sql::Execute(connection, Statement("SELECT * FROM no_such_db.no_such"));
  ASSERT_FALSE(failed.succeeded());
  EXPECT_EQ(failed.error().sqlErrno, 1146u);
  EXPECT_EQ(failed.error().sqlState, "42S02");
  EXPECT_NE(failed.error().message.find("no_such"), std::string::npos);
  EXPECT_EQ(platform::sql::ConnectionCharset(connection), "gbk");
}

TEST_F(HostClientLibrary, StatementsGoThroughTheLibraryThatOpenedTheConnection) {
  HostClient host(settings_.path(), "libmysqlclient.so.21");
  ASSERT_NE(host.mysql(), nullptr);
  ExpectStatementsWork(host.mysql());
  EXPECT_EQ(platform::sql::client::BoundLibraryPath(), host.path().string());
  // The connection is as the host left it, and still the host's.
  auto ping = host.Routine<decltype(&mysql_ping)>("mysql_ping");
  EXPECT_EQ(ping(host.mysql()), 0);
}

TEST_F(HostClientLibrary, TheSettingNamesTheLibrary) {
  ASSERT_TRUE(platform::StoreSettings({{platform::sql::client::kClientLibrarySetting,
                                        std::string("libhostclient.so")}})
                  .ok());
  HostClient host(settings_.path(), "libhostclient.so");
  ASSERT_NE(host.mysql(), nullptr);
  ExpectStatementsWork(host.mysql());
  EXPECT_EQ(platform::sql::client::BoundLibraryPath(), host.path().string());
}

TEST_F(HostClientLibrary, ASettingNamingNoLoadedLibraryLeavesTheUsualChoice) {
  ASSERT_TRUE(platform::StoreSettings({{platform::sql::client::kClientLibrarySetting,
                                        std::string("libnotloaded.so")}})
                  .ok());
  HostClient host(settings_.path(), "libmysqlclient.so.21");
  ASSERT_NE(host.mysql(), nullptr);
  ExpectStatementsWork(host.mysql());
  EXPECT_EQ(platform::sql::client::BoundLibraryPath(), host.path().string());
}

TEST_F(HostClientLibrary, WithoutAnotherTheModulesOwnConnectorIsUsed) {
  testsupport::TestDatabase db;
  ASSERT_TRUE(db.ok());
  ExpectStatementsWork(db.mysql());
  EXPECT_EQ(fs::canonical(platform::sql::client::BoundLibraryPath()), ModulesOwnClient());
}

}  // namespace
