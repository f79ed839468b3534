// A process whose host has no client library of its own: the first use of
// a connection loads the module's own Connector/C from the folder of the
// binary holding the platform code, and nothing else.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/sql_client.h"
#include "exe_folder.h"

namespace {

TEST(ClientBinding, WithoutAHostLibraryTheModulesOwnIsLoadedFromItsFolder) {
  ASSERT_EQ(GetModuleHandleA("libmariadb.dll"), nullptr);
  ASSERT_EQ(GetModuleHandleA("libmysql.dll"), nullptr);
  const platform::Result<const platform::sql::client::Api*> api = platform::sql::client::Bound();
  ASSERT_TRUE(api.ok()) << api.error().message;
  EXPECT_NE((*api)->sqlState, nullptr);
  EXPECT_EQ(platform::sql::client::BoundLibraryPath(), ExeFolder() + "libmariadb.dll");
  EXPECT_EQ(GetModuleHandleA("libmysql.dll"), nullptr);
}

}  // namespace
