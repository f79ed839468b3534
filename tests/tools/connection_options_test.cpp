#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/connection/connection_options.h"

namespace tools {
namespace {

OptionResult ParseAll(std::vector<std::string> args, ConnectionOptions& o, std::string& error) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  OptionResult last = OptionResult::NotMine;
  for (int i = 0; i < static_cast<int>(argv.size()); ++i) {
    last = ParseConnectionOption(static_cast<int>(argv.size()), argv.data(), i, o, error);
    if (last != OptionResult::Taken) return last;
  }
  return last;
}

TEST(ConnectionOptions, ReadsSeparateAndInlineValues) {
  ConnectionOptions o;
  std::string error;
  ASSERT_EQ(ParseAll({"--host", "db.example", "--port=3307", "--user=stock", "--database", "erp",
                      "--charset", "UTF-8", "--tables=kg_rk,kg_rkmx,kg_ck,kg_ckmx",
                      "--category-item", "仓库", "--employee", "0042"},
                     o, error),
            OptionResult::Taken)
      << error;
  EXPECT_EQ(o.host, "db.example");
  EXPECT_EQ(o.port, 3307u);
  EXPECT_EQ(o.user, "stock");
  EXPECT_EQ(o.database, "erp");
  EXPECT_EQ(o.charset, "utf8mb4");
  EXPECT_EQ(o.tables[3], "kg_ckmx");
  EXPECT_EQ(o.categoryItem, "仓库");
  EXPECT_EQ(o.employee, "0042");
}

TEST(ConnectionOptions, LeavesOtherArgumentsToTheCaller) {
  ConnectionOptions o;
  std::string error;
  EXPECT_EQ(ParseAll({"--by-time"}, o, error), OptionResult::NotMine);
  EXPECT_EQ(ParseAll({"--socket"}, o, error), OptionResult::Bad);
  EXPECT_EQ(ParseAll({"--password=x"}, o, error), OptionResult::Bad);
  EXPECT_NE(error.find("STOCKTAKE_PASSWORD"), std::string::npos);
}

}  // namespace
}  // namespace tools
