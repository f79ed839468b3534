// The batch front end as a scheduler runs it: a separate process on the
// sample database, judged by its exit status and what it prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/tools/cli_fixture.h"

namespace {

using tools_test::RunProgram;

using StocktakeCli = tools_test::CliTest;

size_t Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

TEST_F(StocktakeCli, BadArgumentsGiveTheUsageAndExitCode2) {
  const std::vector<std::vector<std::string>> cases = {
      {"stats"},
      {"stats", "--by-time", "2024-01-01"},
      {"stats", "--by-time", "2024-13-01", "2024-06-30"},
      {"stats", "--by-goods", "CL0001", "--format", "xml"},
      {"stats", "--by-location", "1", "--tables", "kg_rk,kg_rkmx,kg_ck,kg_ckmx"},
      {"report", "--by-goods", "CL0001", "--format", "csv"},
      {"stats", "--by-goods", "CL0001", "--password", "x"},
      {"export", "--by-goods", "CL0001"},
  };
  for (const auto& args : cases) {
    const auto run = Run(args);
    EXPECT_EQ(run.exitCode, 2) << args[1] << " " << run.err;
    EXPECT_NE(run.err.find("usage: stocktake"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.rfind("stocktake: ", 0), 0u) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
  const auto help = RunProgram("stocktake", {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--by-location"), std::string::npos);
}

// Each subcommand names the formats it writes when refusing another.
TEST_F(StocktakeCli, EachSubcommandNamesTheFormatsItWrites) {
  const struct {
    std::vector<std::string> args;
    const char* refusal;
  } cases[] = {
      {{"stats", "--by-goods", "CL0001", "--format", "xml"}, "--format must be table, csv, json or xlsx, not \"xml\""},
      {{"ledger", "--goods", "CL0001", "--from", "2024-04-01", "--to", "2024-04-30", "--format", "xml"},
       "--format must be table, csv, json, xlsx or pdf, not \"xml\""},
      {{"count-sheet", "--by-goods", "CL0001", "--format", "json"},
       "--format must be pdf, csv, xlsx or table, not \"json\""},
      {{"variance", "--counts", "counts.csv", "--format", "xml"},
       "--format must be table, csv, json, xlsx or pdf, not \"xml\""},
  };
  for (const auto& c : cases) {
    const auto run = Run(c.args);
    EXPECT_EQ(run.exitCode, 2) << c.args[0] << " " << run.err;
    EXPECT_EQ(run.err.rfind(std::string("stocktake: ") + c.refusal + "\n", 0), 0u) << run.err;
  }
}

TEST_F(StocktakeCli, WrongPasswordIsOneLineAndExitCode1) {
  const std::string user = "u" + db.name();
  ASSERT_TRUE(db.Exec("CREATE USER '" + user + "'@'localhost' IDENTIFIED BY 'right-Pw1'"));
  ASSERT_TRUE(db.Exec("GRANT SELECT ON `" + db.name() + "`.* TO '" + user + "'@'localhost'"));
  std::vector<std::string> args = {"stats", "--socket", testsupport::TestServerSocket(),
                                   "--user", user, "--database", db.name(),
                                   "--tables", "cl_rk,cl_rkmx,nosuch_lygl,kqgl_lyglmx",
                                   "--by-goods", "CL0001"};

  const auto wrong = RunProgram("stocktake", args, {{"STOCKTAKE_PASSWORD", "wrong-Pw2"}});
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_EQ(Lines(wrong.err), 1u) << wrong.err;
  EXPECT_NE(wrong.err.find("cannot connect"), std::string::npos) << wrong.err;
  EXPECT_NE(wrong.err.find("Access denied"), std::string::npos) << wrong.err;
  EXPECT_EQ(wrong.err.find("wrong-Pw2"), std::string::npos) << "the password was shown";
  EXPECT_TRUE(wrong.out.empty());

  // The right password from an option file's [client] group gets past the
  // login and on to the tables (one of which is missing here).
  const std::string optionFile = "/tmp/" + db.name() + ".cnf";
  std::ofstream(optionFile) << "[client]\npassword=right-Pw1\n";
  args.insert(args.begin() + 1, {"--defaults-file", optionFile});
  const auto right = RunProgram("stocktake", args, {{"STOCKTAKE_PASSWORD", std::nullopt}});
  std::remove(optionFile.c_str());
  EXPECT_EQ(right.exitCode, 1);
  EXPECT_NE(right.err.find("nosuch_lygl"), std::string::npos) << right.err;
  EXPECT_EQ(right.err.find("cannot connect"), std::string::npos) << right.err;
  db.Exec("DROP USER '" + user + "'@'localhost'");
}

TEST_F(StocktakeCli, ResultOnStdoutNoProgressLineWhenStderrIsNoTerminal) {
  const auto run = Run({"stats", "--by-time", "2024-01-01", "2024-06-30", "--format", "csv"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Lines(run.out), 49u) << "the header and 48 materials";
  EXPECT_EQ(run.err.find('\r'), std::string::npos) << run.err;
}

// What a spreadsheet gets: CSV with the byte order mark on standard output or
// in a file, and .xlsx read back with Python's zipfile.
TEST_F(StocktakeCli, SpreadsheetFilesCsvWithByteOrderMarkAndXlsx) {
  const std::vector<std::string> byTime = {"stats", "--by-time", "2024-01-01", "2024-06-30"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> args = byTime;
    args.insert(args.end(), more.begin(), more.end());
    return Run(args);
  };
  const auto plain = with({"--format", "csv"});
  const auto marked = with({"--format", "csv", "--bom"});
  ASSERT_EQ(marked.exitCode, 0) << marked.err;
  EXPECT_EQ(marked.out, "\xEF\xBB\xBF" + plain.out);
  // The CSV is for programs: the titles and the 48 rows, nothing said
  // about them and no totals (those are the workbook's).
  EXPECT_EQ(plain.out.substr(0, plain.out.find('\n') + 1),
            "开票日期\\领用日期,商品编号,商品名称,入库数量,出库数量,当前库存\r\n");
  EXPECT_EQ(std::count(plain.out.begin(), plain.out.end(), '\n'), 49);
  EXPECT_EQ(plain.out.find("合计"), std::string::npos);
  EXPECT_EQ(plain.out.find("按时间类别显示"), std::string::npos);

  const std::string dir = ::testing::TempDir() + "cli-" + db.name();
  std::filesystem::create_directories(dir);
  const auto csvFile = with({"--format", "csv", "--bom", "--output", dir + "/盘点.csv"});
  ASSERT_EQ(csvFile.exitCode, 0) << csvFile.err;
  EXPECT_TRUE(csvFile.out.empty());
  std::ifstream in(dir + "/盘点.csv", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), marked.out);

  const auto xlsx = with({"--format", "xlsx", "--output", dir + "/盘点.xlsx"});
  ASSERT_EQ(xlsx.exitCode, 0) << xlsx.err;
  EXPECT_NE(xlsx.err.find("wrote 48 rows"), std::string::npos) << xlsx.err;
  const auto cells = RunProgram("/usr/bin/env", {"python3", STOCKTAKE_XLSX_CELLS, dir + "/盘点.xlsx"});
  ASSERT_EQ(cells.exitCode, 0) << cells.err;
  // What the rows are of, then the titles, the rows and their totals.
  EXPECT_NE(cells.out.find("盘点\tA1\ts\t按时间类别显示　从 "), std::string::npos) << cells.out;
  EXPECT_NE(cells.out.find("盘点\tA2\ts\t开票日期\\领用日期\n"), std::string::npos) << cells.out;
  EXPECT_NE(cells.out.find("盘点\tF2\ts\t当前库存\n"), std::string::npos);
  EXPECT_NE(cells.out.find("盘点\tB50\ts\t"), std::string::npos) << "48 rows under the titles";
  EXPECT_NE(cells.out.find("盘点\tA51\ts\t合计 48 行\n"), std::string::npos) << cells.out;
  EXPECT_EQ(cells.out.find("\tB51\t"), std::string::npos);
  EXPECT_EQ(cells.out.find("\tA52\t"), std::string::npos);
  // Each row's numbers, as numbers, equal the CSV's texts.
  std::istringstream csvLines(plain.out);
  std::string line;
  std::getline(csvLines, line);
  int64_t total = 0;
  for (int row = 3; std::getline(csvLines, line); ++row) {
    line.pop_back();  // CR
    const std::string stock = line.substr(line.rfind(',') + 1);
    EXPECT_NE(cells.out.find("盘点\tF" + std::to_string(row) + "\tn\t" + stock + "\n"), std::string::npos)
        << row << " " << line;
    total += std::stoll(stock);
  }
  EXPECT_NE(cells.out.find("盘点\tF51\tn\t" + std::to_string(total) + "\n"), std::string::npos);

  const auto blocked = with({"--format", "xlsx", "--output", dir + "/no/such/dir.xlsx"});
  EXPECT_EQ(blocked.exitCode, 1);
  EXPECT_EQ(Lines(blocked.err), 1u) << blocked.err;
  std::filesystem::remove_all(dir);
}

TEST_F(StocktakeCli, SameResultOverGbkAndUtf8ConnectionsWhateverTheOptionFileSays) {
  const std::vector<std::string> selection = {"stats", "--by-goods", "CL0001,CL0006,CL0031",
                                              "--format", "csv"};
  const auto gbk = Run(selection);
  ASSERT_EQ(gbk.exitCode, 0) << gbk.err;
  EXPECT_NE(gbk.out.find("CL0006,六角螺栓M8,"), std::string::npos) << gbk.out;

  auto utf8 = selection;
  utf8.insert(utf8.end(), {"--charset", "utf8mb4"});
  const auto overUtf8 = Run(utf8);
  EXPECT_EQ(overUtf8.exitCode, 0) << overUtf8.err;
  EXPECT_EQ(overUtf8.out, gbk.out);

  // An option file's default character set does not replace the one asked for.
  const std::string optionFile = "/tmp/" + db.name() + "-latin1.cnf";
  std::ofstream(optionFile) << "[client]\ndefault-character-set=latin1\n";
  auto withFile = selection;
  withFile.insert(withFile.begin() + 1, {"--defaults-file", optionFile});
  const auto overFile = Run(withFile);
  std::remove(optionFile.c_str());
  EXPECT_EQ(overFile.exitCode, 0) << overFile.err;
  EXPECT_EQ(overFile.out, gbk.out);
}

TEST_F(StocktakeCli, HostProgramTakesTheSameOptions) {
  const auto bad = RunProgram("stocktake-host", {"--port", "99999"});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.err.find("usage: stocktake-host"), std::string::npos) << bad.err;
  const auto wrong = RunProgram("stocktake-host",
                                {"--socket", testsupport::TestServerSocket(), "--user",
                                 "nobody_" + db.name(), "--database", db.name()},
                                {{"STOCKTAKE_PASSWORD", "not-this-one"}});
  EXPECT_EQ(wrong.exitCode, 1);
  // The stand-in host speaks the source language.
  EXPECT_NE(wrong.err.find("无法连接到"), std::string::npos) << wrong.err;
  EXPECT_EQ(wrong.err.find("not-this-one"), std::string::npos);
  const auto info = RunProgram("stocktake-host", {"--info"});
  EXPECT_EQ(info.exitCode, 0);
  EXPECT_NE(info.out.find("2.0.00.07.0123"), std::string::npos) << info.out;
}

// A statement that fails while the run reads (here a detail table whose
// quantity cannot be computed for one material) stops the batched read; the
// run goes on statement by statement, where it fails again, and the batched
// statement that failed first is named, with nothing on standard output.
// Both sides: the incoming lines are read by the module itself, the
// outgoing ones through the host's routine.
TEST_F(StocktakeCli, AStatementFailingInTheRunIsNamedWithExitCode1) {
  for (const char* detail : {"cl_rkmx", "kqgl_lyglmx"}) {
    const std::string broken = std::string(detail) + "_broken";
    ASSERT_TRUE(db.Exec("CREATE VIEW " + broken + " AS SELECT 序号, 单据号, 商品编号, CASE WHEN "
                        "商品编号 = 'CL0003' THEN (SELECT 1 UNION ALL SELECT 2) ELSE 数量 END AS 数量, "
                        "单价, 货位 FROM " + detail));
  }
  // What follows the table's name in each category's batched statement.
  const std::vector<std::pair<std::vector<std::string>, std::string>> categories = {
      {{"--by-time", "2024-01-01", "2024-12-31"}, " l join ("},
      {{"--by-location", "1,2,3,4,5,6,7,8"}, " l where l.`货位` in ('"},
      {{"--by-goods", "CL0001,CL0003", "--goods-table", "kg_hpgl"}, " l where l.`商品编号` in ('CL0001'"},
  };
  for (const std::string tables : {"cl_rk,cl_rkmx_broken,kqgl_lygl,kqgl_lyglmx",
                                   "cl_rk,cl_rkmx,kqgl_lygl,kqgl_lyglmx_broken"}) {
    const std::string broken = tables.find("cl_rkmx_broken") != std::string::npos ? "cl_rkmx_broken"
                                                                                    : "kqgl_lyglmx_broken";
    for (const auto& [category, where] : categories) {
      std::vector<std::string> args = {"stats", "--tables", tables};
      args.insert(args.end(), category.begin(), category.end());
      const auto run = Run(args);
      EXPECT_EQ(run.exitCode, 1) << tables << " " << category[0] << "\n" << run.out;
      EXPECT_EQ(Lines(run.err), 1u) << run.err;
      EXPECT_EQ(run.err.find("stocktake: SQL failed (\"Subquery returns more than 1 row\"): \"select "), 0u)
          << run.err;
      EXPECT_NE(run.err.find(broken + where), std::string::npos) << run.err;
      EXPECT_EQ(run.err.find("select * from " + broken), std::string::npos)
          << "not the statement-by-statement one: " << run.err;
      EXPECT_TRUE(run.out.empty()) << run.out;
    }
  }
}

TEST_F(StocktakeCli, MissingTableIsNamedWithExitCode1) {
  for (const char* action : {"stats", "report"}) {
    const auto run = Run({action, "--tables", "cl_rk,cl_rkmx_gone,kqgl_lygl,kqgl_lyglmx",
                          "--by-time", "2024-01-01", "2024-06-30"});
    EXPECT_EQ(run.exitCode, 1) << action;
    EXPECT_EQ(Lines(run.err), 1u) << run.err;
    EXPECT_NE(run.err.find("table cl_rkmx_gone"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("doesn't exist"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
}

// The picker returns only ids of personmanage_sort; one typed that names no
// location is said, instead of a row of an empty code that would count the
// lines without a location.
TEST_F(StocktakeCli, AnUnknownLocationIdIsNamedWithExitCode1) {
  const auto run = Run({"stats", "--by-location", "1,99"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "stocktake: no location has the id 99 in personmanage_sort\n");
  EXPECT_TRUE(run.out.empty()) << run.out;
}

}  // namespace
