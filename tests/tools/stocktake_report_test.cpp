// `stocktake report` on the sample database: a PDF of the whole result with
// the print settings the user saved in the window's print dialog, and a
// statistics row over the quantity columns.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "print/print_settings.h"
#include "tests/stocktake/statistics_fixture.h"
#include "tests/support/test_database.h"
#include "tests/tools/run_program.h"

namespace {

using tools_test::RunProgram;

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class StocktakeReport : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stocktake_test::LoadSampleDatabase(db));
    dir_ = "/tmp/stocktake_report_" + db.name();
    ASSERT_EQ(std::system(("mkdir -p " + dir_).c_str()), 0);
    setenv("STOCKTAKE_SETTINGS_DIR", dir_.c_str(), 1);
  }
  void TearDown() override { std::system(("rm -rf " + dir_).c_str()); }

  tools_test::ProgramRun Report(const std::string& pdf) {
    return RunProgram("stocktake",
                      {"report", "--socket", testsupport::TestServerSocket(), "--user", "root",
                       "--database", db.name(), "--by-location", "1,2,3,4,5,6,7,8", "--output",
                       pdf},
                      {{"STOCKTAKE_PASSWORD", ""}, {"STOCKTAKE_SETTINGS_DIR", dir_}});
  }

  // The text of the PDF, page by page, as pdftotext reads it.
  std::string PdfText(const std::string& pdf) {
    const std::string txt = pdf + ".txt";
    EXPECT_EQ(std::system(("pdftotext -layout " + pdf + " " + txt).c_str()), 0);
    return Slurp(txt);
  }

  testsupport::TestDatabase db;
  std::string dir_;
};

TEST_F(StocktakeReport, UsesTheSavedSettingsAndSumsTheQuantities) {
  print::PrintSettings saved;
  saved.title = "月度盘点报表";
  saved.header = "仓库一|2024年上半年";
  saved.footer = "制表人：张三";
  saved.paper = 2;        // A4
  saved.orientation = 0;  // portrait
  saved.pageNumberPosition = 5;
  ASSERT_TRUE(print::SavePrintSettings(saved).ok);

  const std::string pdf = dir_ + "/report.pdf";
  const auto run = Report(pdf);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find(pdf), std::string::npos) << "says where the PDF is";
  EXPECT_EQ(Slurp(pdf).substr(0, 4), "%PDF");

  // Kept beside the test for a look (report_by_location.pdf).
  std::ofstream(tools_test::BinaryDirectory() + "report_by_location.pdf", std::ios::binary) << Slurp(pdf);
  const std::string text = PdfText(pdf);
  for (const char* expected : {"月度盘点报表", "仓库一", "2024年上半年", "制表人：张三", "货位编号",
                               "一号库", "待检区", "统计"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

  // The statistics row: the sums of the three quantity columns.
  const auto sums = db.Query(
      "select (select sum(truncate(数量, 0)) from cl_rkmx where 货位 in (select 类别编号 from personmanage_sort)),"
      " (select sum(truncate(数量, 0)) from kqgl_lyglmx where 货位 in (select 类别编号 from personmanage_sort))");
  ASSERT_EQ(sums.size(), 1u);
  const long in = std::stol(sums[0][0]), out = std::stol(sums[0][1]);
  std::istringstream lines(text);
  std::string line, totals;
  while (std::getline(lines, line))
    if (line.find("统计") != std::string::npos) totals = line;
  std::istringstream fields(totals);
  std::vector<std::string> words;
  for (std::string w; fields >> w;) words.push_back(w);
  ASSERT_GE(words.size(), 3u) << totals;
  EXPECT_EQ(words[words.size() - 3], std::to_string(in)) << totals;
  EXPECT_EQ(words[words.size() - 2], std::to_string(out)) << totals;
  EXPECT_EQ(words[words.size() - 1], std::to_string(in - out)) << totals;
}

TEST_F(StocktakeReport, AFileThatCannotBeWrittenIsOneLineAndExitCode1) {
  const auto run = Report("/nonexistent-dir/report.pdf");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("cannot write the PDF report to /nonexistent-dir/report.pdf"),
            std::string::npos)
      << run.err;
}

}  // namespace
