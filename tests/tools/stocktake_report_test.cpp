// `stocktake report` on the sample database: a PDF of the whole result with
// the print settings the user saved in the window's print dialog, and a
// statistics row over the quantity columns.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <tuple>

#include "print/print_settings.h"
#include "tests/support/pdf_words.h"
#include "tests/tools/cli_fixture.h"
#include "tests/tools/run_program.h"

namespace {

using tools_test::RunProgram;
using tools_test::Slurp;

using testsupport::PdfWord;

class StocktakeReport : public tools_test::CliTest {
 protected:
  tools_test::ProgramRun Report(const std::string& pdf, const Environment& environment = {}) {
    return Run({"report", "--by-location", "1,2,3,4,5,6,7,8", "--output", pdf}, environment);
  }

  // The text of the PDF, page by page, as pdftotext reads it.
  std::string PdfText(const std::string& pdf) {
    const std::string txt = pdf + ".txt";
    EXPECT_EQ(std::system(("pdftotext -layout " + pdf + " " + txt).c_str()), 0);
    return Slurp(txt);
  }

  std::vector<PdfWord> FirstPageWords(const std::string& pdf) {
    std::vector<PdfWord> words;
    for (auto& w : testsupport::ReadPdfWords(pdf).words)
      if (w.page == 0) words.push_back(std::move(w));
    return words;
  }

  void SaveHeaderAndFooter(const std::string& header, const std::string& footer) {
    print::PrintSettings saved;
    saved.title = "月度盘点报表";
    saved.header = header;
    saved.footer = footer;
    saved.paper = 2;  // A4
    ASSERT_TRUE(print::SavePrintSettings(saved).ok());
  }
};

TEST_F(StocktakeReport, UsesTheSavedSettingsAndSumsTheQuantities) {
  print::PrintSettings saved;
  saved.title = "月度盘点报表";
  saved.header = "仓库一|2024年上半年";
  saved.footer = "制表人：张三";
  saved.paper = 2;        // A4
  saved.orientation = 0;  // portrait
  saved.pageNumberPosition = 5;
  ASSERT_TRUE(print::SavePrintSettings(saved).ok());

  const std::string pdf = dir + "/report.pdf";
  const auto run = Report(pdf);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find(pdf), std::string::npos) << "says where the PDF is";
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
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

// What the report shows, on a line of its own between the title and the
// header line, centred under the title; off in the settings, the header
// line follows the title as before.
TEST_F(StocktakeReport, SaysWhatItShowsUnderTheTitleUnlessTurnedOff) {
  std::optional<double> headerGapWithLine;
  for (const bool off : {false, true}) {
    print::PrintSettings saved;
    saved.title = "月度盘点报表";
    saved.header = "仓库一|2024年上半年";
    saved.paper = 2;
    saved.noSubjectLine = off;
    ASSERT_TRUE(print::SavePrintSettings(saved).ok());
    const std::string pdf = dir + (off ? "/bare.pdf" : "/subject.pdf");
    const auto run = Run({"report", "--by-location", "1,4", "--as-of", "2024-03-31", "--output", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    if (!off)
      std::ofstream(tools_test::BinaryDirectory() + "report_subject_line.pdf", std::ios::binary) << Slurp(pdf);
    const auto words = FirstPageWords(pdf);
    auto find = [&](const std::string& text) {
      const auto w = std::find_if(words.begin(), words.end(), [&](const PdfWord& x) { return x.text == text; });
      return w == words.end() ? std::optional<PdfWord>() : std::optional<PdfWord>(*w);
    };
    const auto title = find("月度盘点报表"), header = find("仓库一"), heading = find("货位编号");
    ASSERT_TRUE(title && header && heading);
    const char* line[] = {"按货位显示", "截至", "2024-03-31", "货位：HW01", "一号库、HW04", "原料区"};
    if (off) {
      for (const char* text : line) EXPECT_TRUE(std::string(text) == "原料区" || !find(text)) << text;
      ASSERT_TRUE(headerGapWithLine);
      EXPECT_LT(header->yMin - title->yMax, *headerGapWithLine - 8) << "the line's room is gone too";
      continue;
    }
    // 原料区 is in the table too: each word is looked for on the line.
    const auto first = find(line[0]);
    ASSERT_TRUE(first);
    double left = 1e9, right = 0;
    for (const char* text : line) {
      const auto w = std::find_if(words.begin(), words.end(), [&](const PdfWord& x) {
        return x.text == text && std::abs(x.yMin - first->yMin) < 0.5;
      });
      ASSERT_NE(w, words.end()) << text << " is not on the one line";
      EXPECT_GT(w->yMin, title->yMax) << text;
      EXPECT_LT(w->yMax, header->yMin) << text;
      left = std::min(left, w->xMin);
      right = std::max(right, w->xMax);
    }
    EXPECT_NEAR((left + right) / 2, (title->xMin + title->xMax) / 2, 3) << "centred under the title";
    EXPECT_LT(header->yMax, heading->yMin);
    headerGapWithLine = header->yMin - title->yMax;
  }
}

// The right-hand part of a three-part header ends at the table's right edge,
// whole, however long it is; the middle part stands between the others.
TEST_F(StocktakeReport, ThreePartHeaderKeepsItsRightPartWholeAtTheTableEdge) {
  SaveHeaderAndFooter("左|中|2024年上半年", "制表人|审核|2024年06月30日");
  const std::string pdf = dir + "/parts.pdf";
  const auto run = Report(pdf);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto words = FirstPageWords(pdf);
  auto find = [&](const std::string& text) {
    const auto w = std::find_if(words.begin(), words.end(), [&](const PdfWord& x) { return x.text == text; });
    return w == words.end() ? std::optional<PdfWord>() : std::optional<PdfWord>(*w);
  };
  // The table's edges: the left-aligned codes of the first column start it, the
  // right-aligned stocks of the last column end it.
  double tableLeft = 1e9, tableRight = 0;
  for (const auto& w : words) {
    if (w.text.rfind("HW0", 0) == 0 || w.text == "货位编号") tableLeft = std::min(tableLeft, w.xMin);
    tableRight = std::max(tableRight, w.xMax);
  }
  const double width = tableRight - tableLeft;
  ASSERT_GT(width, 100);
  for (const auto& [left, middle, right] :
       {std::tuple{"左", "中", "2024年上半年"}, std::tuple{"制表人", "审核", "2024年06月30日"}}) {
    const auto l = find(left), m = find(middle), r = find(right);
    ASSERT_TRUE(l && m && r) << right << " is not whole on the page";
    EXPECT_LT(l->xMax, m->xMin);
    EXPECT_LT(m->xMax, r->xMin);
    EXPECT_LE(l->xMin, tableLeft + 1) << left;
    EXPECT_LE(r->xMax, tableRight + 1) << right << " runs past the table";
    EXPECT_GE(r->xMax, tableRight - width / 10) << right << " stops short of the right edge";
  }
}

// A spread line is laid out in byte columns; a font whose digits are wider
// than half an em must not push one word into the next.
TEST_F(StocktakeReport, WordsOfASpreadLineDoNotRunIntoEachOther) {
  SaveHeaderAndFooter("样例||2024-01-01 至 2024-06-30", "");
  const std::string pdf = dir + "/words.pdf";
  const auto run = Report(pdf);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto words = FirstPageWords(pdf);
  std::vector<PdfWord> line;
  for (const char* text : {"2024-01-01", "至", "2024-06-30"}) {
    const auto w = std::find_if(words.begin(), words.end(), [&](const PdfWord& x) { return x.text == text; });
    ASSERT_NE(w, words.end()) << text;
    line.push_back(*w);
  }
  EXPECT_LE(line[0].xMax, line[1].xMin);
  EXPECT_LE(line[1].xMax, line[2].xMin);
}

// What the preview command refuses: a line of more than three parts. The
// store can still hold one; the report is not made from it.
TEST_F(StocktakeReport, MoreThanThreeHeaderOrFooterPartsAreRefused) {
  const std::string pdf = dir + "/refused.pdf";
  for (const auto& [header, footer, message] :
       {std::tuple{"甲|乙|丙|丁", "", "页眉中设置的“|”不能多于3个！"},
        std::tuple{"甲|乙|丙", "一|二|三|四|五", "页脚中设置的“|”不能多于3个！"}}) {
    SaveHeaderAndFooter(header, footer);
    // In Chinese, the words of the print dialog itself.
    const auto run = Report(pdf, {{"LANG", "zh_CN.UTF-8"}});
    EXPECT_EQ(run.exitCode, 1) << header;
    EXPECT_NE(run.err.find(std::string("stocktake: 保存的打印设置不能使用：") + message), std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("已写入"), std::string::npos) << run.err;
    EXPECT_EQ(access(pdf.c_str(), F_OK), -1) << "no PDF for a refused report";
  }
}

TEST_F(StocktakeReport, AFileThatCannotBeWrittenIsOneLineAndExitCode1) {
  const auto run = Report("/nonexistent-dir/report.pdf");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find("cannot write the file \"/nonexistent-dir/report.pdf\""),
            std::string::npos)
      << run.err;
}

// A write that fails on the way (a full device, a full disk) is a failure,
// and the report that was there before stays whole.
TEST_F(StocktakeReport, AWriteFailingOnTheWayIsExitCode1AndKeepsTheOldReport) {
  const auto full = Report("/dev/full");
  EXPECT_EQ(full.exitCode, 1) << full.err;
  EXPECT_EQ(std::count(full.err.begin(), full.err.end(), '\n'), 1) << full.err;
  EXPECT_NE(full.err.find("cannot write the file \"/dev/full\""), std::string::npos) << full.err;
  EXPECT_EQ(full.err.find("wrote"), std::string::npos) << full.err;

  const std::string pdf = dir + "/kept.pdf";
  ASSERT_EQ(Report(pdf).exitCode, 0);
  const std::string before = Slurp(pdf);
  // A disk that fills up after 4 KB: the file size limit, its signal ignored
  // as a full disk gives no signal.
  std::vector<std::string> args = {"-c", "trap '' XFSZ; ulimit -f 8; exec \"$0\" \"$@\"",
                                   tools_test::BinaryDirectory() + "stocktake", "report",
                                   "--socket", testsupport::TestServerSocket(), "--user", "root",
                                   "--database", db.name(), "--by-location", "1,2,3", "--output", pdf};
  const auto cut = RunProgram("/bin/sh", args,
                              {{"STOCKTAKE_PASSWORD", ""}, {"STOCKTAKE_SETTINGS_DIR", dir}});
  EXPECT_EQ(cut.exitCode, 1) << cut.err;
  EXPECT_NE(cut.err.find("cannot write the file \"" + pdf + "\""), std::string::npos) << cut.err;
  EXPECT_EQ(Slurp(pdf), before);
  // No temporary file is left beside it.
  EXPECT_EQ(std::system(("test $(ls -A " + dir + " | grep -c '^\\.') -eq 0").c_str()), 0);
}

// A scheduled report over damaged settings still prints, and says why it
// looks bare.
TEST_F(StocktakeReport, DamagedSettingsAreNamedInAWarning) {
  const std::string settings = dir + "/打印设置.conf";
  std::ofstream(settings, std::ios::binary) << "stocktake-settings 1\nN\tID\t1\nS\t标题\t月";
  const auto run = Report(dir + "/bare.pdf");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("stocktake: warning: "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(settings), std::string::npos) << run.err;
}

}  // namespace
