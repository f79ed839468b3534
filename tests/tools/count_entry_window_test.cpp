// 盘点录入 on the sample database, driven through its real widgets: counts
// typed and scanned, kept when the process dies and continued in the next,
// imported from CSV and from a workbook another program wrote, a blind
// count, and the window's 盘盈盘亏表 against `stocktake variance` on the same
// counts file, down to the exported PDF.
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPixmap>
#include <QTableWidget>
#include <QTest>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "hostkit/state/hostkit_state.h"
#include "statistics/stock_quantity.h"
#include "stocktake/count_entry_window.h"
#include "stocktake/variance_window.h"
#include "tests/stocktake/statistics_window_fixture.h"
#include "tests/support/pdf_words.h"
#include "tests/support/private_settings_dir.h"
#include "tests/tools/csv_rows.h"
#include "tests/tools/run_program.h"
#include "ui/widgets/focus.h"
#include "ui/widgets/save_file_dialog.h"
#include "ui/windows/count_entry_window_definition.h"
#include "ui/windows/stocktake_control_names.h"

using namespace ui::stocktake_controls;

namespace stocktake_test {
namespace {

using stocktake::CountEntryWindow;
using stocktake::kEntryBook;
using stocktake::kEntryCounted;
using stocktake::kEntryDifference;
using stocktake::kEntryGoodsNo;
using stocktake::kEntryLocation;

// Set in the child process that enters counts and dies.
constexpr char kChildVariable[] = "STOCKTAKE_COUNT_ENTRY_CHILD";

class CountEntry : public SampleWindowFixture {
 protected:
  void SetUp() override {
    SampleWindowFixture::SetUp();
    const char* shared = std::getenv("STOCKTAKE_COUNTS_DIR");
    if (!std::getenv(kChildVariable)) {
      settings.emplace("stocktake-count-entry-" + db.name());
      dir = settings->path();
      setenv("STOCKTAKE_COUNTS_DIR", (dir / "counts").c_str(), 1);
    } else {
      dir = std::filesystem::path(shared).parent_path();
    }
    ui::SetMessageBoxResponder([this](const ui::MessageBoxRecord& r) {
      boxes.push_back(r);
      return (r.flags & 0x0F) == ui::kMbOk ? ui::kIdOk : answer;
    });
    OpenOn("cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx");
    ChooseCategory(1);
    hostkit::SetAnswer("外部接口_添加人员", "4,1");
    Click(kSelectButton);
  }
  void TearDown() override {
    stocktake::CloseCountEntry();
    ui::SetOpenFileResponder({});
    ui::SetSaveFileResponder({});
    SampleWindowFixture::TearDown();
    if (settings) unsetenv("STOCKTAKE_COUNTS_DIR");
    settings.reset();
  }

  CountEntryWindow& Open() {
    Click(kCountEntryButton);
    QApplication::processEvents();
    CountEntryWindow* e = stocktake::CurrentCountEntry();
    if (!e) throw std::runtime_error("盘点录入 did not open");
    return *e;
  }
  QTableWidget* Table(CountEntryWindow& e) { return qobject_cast<QTableWidget*>(e.list->widget()); }
  // The open cell's editor, as the keyboard reaches it.
  QLineEdit* Editor(CountEntryWindow& e) {
    for (QLineEdit* l : Table(e)->findChildren<QLineEdit*>())
      if (l->isVisible()) return l;
    return nullptr;
  }
  // Types into the open cell and presses Enter, as the user does.
  void TypeAndEnter(CountEntryWindow& e, const std::string& text) {
    QLineEdit* editor = Editor(e);
    ASSERT_NE(editor, nullptr) << "no cell open for typing";
    QTest::keyClicks(editor, QString::fromStdString(text));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    QApplication::processEvents();
  }
  void Scan(CountEntryWindow& e, const std::string& location, const std::string& goodsNo) {
    e.location->setText(location);
    auto* box = qobject_cast<QLineEdit*>(e.scan->widget());
    QTest::keyClicks(box, QString::fromStdString(goodsNo));
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
  }
  Cells EntryCells(CountEntryWindow& e) {
    Cells cells;
    for (int r = 0; r < e.list->rowCount(); ++r) {
      auto& row = cells.emplace_back();
      for (int c = 0; c < e.list->columnCount(); ++c) row.push_back(e.list->cellText(r, c));
    }
    return cells;
  }
  int RowOf(CountEntryWindow& e, const std::string& location, const std::string& goodsNo) {
    for (int r = 0; r < e.list->rowCount(); ++r)
      if (e.list->cellText(r, kEntryLocation) == location && e.list->cellText(r, kEntryGoodsNo) == goodsNo)
        return r;
    return -1;
  }
  // A goods number of HW04's sheet that HW01's does not list.
  std::string NotAtHw01(CountEntryWindow& e) {
    for (int r = 0; r < e.list->rowCount(); ++r)
      if (e.list->cellText(r, kEntryLocation) == "HW04" &&
          RowOf(e, "HW01", e.list->cellText(r, kEntryGoodsNo)) < 0)
        return e.list->cellText(r, kEntryGoodsNo);
    return "";
  }

  // The counts a clerk enters: three rows by the keyboard from the first,
  // one by its goods number, one found on the shelf and not on the sheet.
  void EnterCounts(CountEntryWindow& e) {
    ASSERT_NE(Editor(e), nullptr) << "the first row's 实盘数量 is open";
    TypeAndEnter(e, "30");
    TypeAndEnter(e, "2");
    TypeAndEnter(e, "0");
    const int last = e.list->rowCount() - 1;
    Scan(e, e.list->cellText(last, kEntryLocation), e.list->cellText(last, kEntryGoodsNo));
    EXPECT_EQ(e.list->editedRow(), last) << "the scan puts the cursor in the item's 实盘数量";
    TypeAndEnter(e, "7");
    EXPECT_EQ(e.list->editedRow(), -1);
    EXPECT_TRUE(ui::HasFocus(*e.scan)) << "after the last row, the goods number box";
    const std::string extra = NotAtHw01(e);
    ASSERT_FALSE(extra.empty());
    Scan(e, "HW01", extra);
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes.back().text.find("盘盈（无账面记录）"), std::string::npos) << boxes.back().text;
    TypeAndEnter(e, "4");
  }

  // `stocktake variance` on a counts file, as CSV rows.
  Cells Tool(const std::string& counts, const std::string& format = "csv") {
    const auto run = tools_test::RunProgram(
        "stocktake",
        {"variance", "--socket", testsupport::TestServerSocket(), "--user", "root", "--database", db.name(),
         "--tables", "cl_rk,cl_rkmx,kqgl_lygl,kqgl_lyglmx", "--counts", counts, "--format", format},
        {{"STOCKTAKE_PASSWORD", ""}});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return format == "csv" ? tools_test::CsvRows(run.out) : Cells{{run.out}};
  }

  std::optional<testsupport::PrivateSettingsDir> settings;
  std::filesystem::path dir;
  int answer = ui::kIdYes;
};

// Run only as the child of the next test: enters the counts, then the
// process ends at once, windows open, as when the host is killed.
TEST_F(CountEntry, ChildEntersCountsAndDies) {
  if (!std::getenv(kChildVariable)) GTEST_SKIP() << "the child of EnteredCountsOutliveTheProcess";
  CountEntryWindow& e = Open();
  EnterCounts(e);
  std::ofstream(dir / "child-cells.txt") << [&] {
    std::string s;
    for (const auto& row : EntryCells(e)) {
      for (const auto& cell : row) s += cell + "\t";
      s += "\n";
    }
    return s;
  }();
  std::_Exit(testing::Test::HasFailure() ? 3 : 0);
}

TEST_F(CountEntry, EnteredCountsOutliveTheProcess) {
  const auto child = tools_test::RunProgram(
      "tools_count_entry_tests",
      {"--gtest_filter=CountEntry.ChildEntersCountsAndDies"},
      {{kChildVariable, "1"}, {"STOCKTAKE_COUNTS_DIR", (dir / "counts").string()}});
  ASSERT_EQ(child.exitCode, 0) << child.out << child.err;
  const std::string seen = tools_test::Slurp((dir / "child-cells.txt").string());
  ASSERT_FALSE(seen.empty());

  CountEntryWindow& e = Open();
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.back().text.find("已录入 5 项"), std::string::npos) << boxes.back().text;
  std::string shown;
  for (const auto& row : EntryCells(e)) {
    for (const auto& cell : row) shown += cell + "\t";
    shown += "\n";
  }
  EXPECT_EQ(shown, seen) << "every figure as the child left it";
  EXPECT_NE(shown.find("无账面记录"), std::string::npos);
  EXPECT_EQ(e.list->cellText(0, kEntryCounted), "30");
  EXPECT_EQ(e.list->cellText(1, kEntryCounted), "2");
  EXPECT_EQ(e.list->editedRow(), 3) << "counting goes on at the first row not counted";

  // Going on, and a figure that is not one, or has decimals where the book
  // counts whole numbers: refused, the cell stays open.
  for (const auto& [typed, why] : {std::pair{"1,5", "不是数字"}, std::pair{"1.5", "保留小数"}}) {
    TypeAndEnter(e, typed);
    EXPECT_EQ(e.list->cellText(3, kEntryCounted), "");
    EXPECT_EQ(e.list->editedRow(), 3);
    EXPECT_NE(e.note->caption().find(why), std::string::npos) << e.note->caption();
    Editor(e)->clear();
  }
  TypeAndEnter(e, "11");
  EXPECT_EQ(e.list->cellText(3, kEntryCounted), "11");
  const std::string book = e.list->cellText(3, kEntryBook);
  EXPECT_EQ(e.list->cellText(3, kEntryDifference),
            stocktake::FormatQuantity(stocktake::SubtractQuantities(
                11 * stocktake::kQuantityScale, *stocktake::ParseQuantity(book).units).value));
  e.window->widget()->grab().save(QString::fromStdString(testing::TempDir() + "stocktake_count_entry.png"));

  // Starting anew instead clears the day's counts.
  stocktake::CloseCountEntry();
  answer = ui::kIdNo;
  CountEntryWindow& fresh = Open();
  for (int r = 0; r < fresh.list->rowCount(); ++r) EXPECT_EQ(fresh.list->cellText(r, kEntryCounted), "") << r;
  EXPECT_FALSE(std::filesystem::exists(fresh.path)) << "nothing counted, nothing kept";
}

TEST_F(CountEntry, VarianceAsTheFrontEndGivesItAndOnPaper) {
  CountEntryWindow& e = Open();
  EnterCounts(e);
  // Something counted at every picked location, so the front end, which
  // knows only the counts, lists the same locations.
  ASSERT_GE(RowOf(e, "HW04", e.list->cellText(e.list->rowCount() - 1, kEntryGoodsNo)), 0);
  stocktake::VarianceClicked(e);
  ASSERT_NE(e.variance, nullptr);
  stocktake::VarianceWindow& v = *e.variance;
  Cells shown;
  {
    auto& titles = shown.emplace_back();
    for (int c = 0; c < v.list->columnCount(); ++c) titles.push_back(v.list->columnTitle(c));
    for (int r = 0; r < v.list->rowCount(); ++r) {
      auto& row = shown.emplace_back();
      for (int c = 0; c < v.list->columnCount(); ++c) row.push_back(v.list->cellText(r, c));
    }
  }
  const Cells tool = Tool(e.path);
  EXPECT_EQ(shown, tool);
  // The summary: the front end's four lines, two to a line.
  const std::string table = Tool(e.path, "table")[0][0];
  std::vector<std::string> lines;
  {
    std::istringstream in(table);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  ASSERT_GE(lines.size(), 4u);
  const size_t n = lines.size();
  EXPECT_EQ(v.summary->caption(),
            lines[n - 4] + "    " + lines[n - 3] + "\n" + lines[n - 2] + "    " + lines[n - 1]);

  // Exported as CSV: the same rows again.
  const std::string csv = (dir / "variance.csv").string(), pdf = (dir / "variance.pdf").string();
  std::string target = csv;
  size_t type = 0;
  ui::SetSaveFileResponder([&](const ui::SaveFileQuestion&) {
    return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{target, type});
  });
  stocktake::ExportVariance(v);
  EXPECT_EQ(tools_test::CsvRows(tools_test::Slurp(csv)), tool);

  // On paper: the title, what was counted and the day, every row's goods
  // number beside its figures, the summary and the signature line.
  target = pdf;
  type = 2;
  stocktake::ExportVariance(v);
  const testsupport::PdfWords words = testsupport::ReadPdfWords(pdf);
  std::string text;
  for (const auto& w : words.words) text += w.text + " ";
  for (const char* expected : {"盘盈盘亏表", "货位：HW04", "截至", "盘点人：", "复核人：", "盘亏", "盘盈"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  for (size_t r = 1; r < tool.size(); ++r) {
    // The row's goods number and its difference on one line of the page.
    bool found = false;
    for (const auto& w : words.words) {
      if (w.text != tool[r][1]) continue;
      for (const auto& d : words.words)
        if (d.page == w.page && std::abs(d.yMin - w.yMin) < 2 && d.xMin > w.xMax &&
            d.text == (tool[r][5].empty() ? tool[r][6] : tool[r][5]))
          found = true;
    }
    EXPECT_TRUE(found) << tool[r][0] << " " << tool[r][1];
  }
}

TEST_F(CountEntry, BlindCountHidesTheBookUntilTheVariance) {
  CountEntryWindow& e = Open();
  e.blind->click();
  QApplication::processEvents();
  EXPECT_TRUE(e.list->isColumnHidden(kEntryBook));
  EXPECT_TRUE(e.list->isColumnHidden(kEntryDifference)) << "the difference gives the book away";
  EXPECT_FALSE(e.list->isColumnHidden(kEntryCounted));
  // What the screen shows: no heading of the book or the difference.
  QHeaderView* header = Table(e)->horizontalHeader();
  for (int c = 0; c < header->count(); ++c) {
    const std::string title = Table(e)->horizontalHeaderItem(c)->text().toStdString();
    EXPECT_TRUE(header->isSectionHidden(c) || (title != "账面数量" && title != "差异")) << title;
  }
  TypeAndEnter(e, "1");
  // A blind count opened again (after a crash, too) is still blind.
  stocktake::CloseCountEntry();
  CountEntryWindow& again = Open();
  EXPECT_TRUE(again.blind->isChecked());
  EXPECT_TRUE(again.list->isColumnHidden(kEntryBook));
  EXPECT_TRUE(again.list->isColumnHidden(kEntryDifference));
  stocktake::VarianceClicked(again);
  ASSERT_NE(again.variance, nullptr);
  EXPECT_EQ(again.variance->list->columnTitle(3), "账面数量");
  EXPECT_FALSE(again.variance->list->cellText(0, 3).empty());
}

TEST_F(CountEntry, NumbersFindTheirRowAsTheServerMatchesThem) {
  CountEntryWindow& e = Open();
  const int row = 2;
  std::string location = e.list->cellText(row, kEntryLocation), goods = e.list->cellText(row, kEntryGoodsNo);
  for (char& c : location) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : goods) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const size_t asked = boxes.size();
  Scan(e, location, goods + " ");
  EXPECT_EQ(boxes.size(), asked) << "not offered as a new item";
  EXPECT_EQ(e.list->editedRow(), row);
  const int rows = e.list->rowCount();
  TypeAndEnter(e, "3");
  EXPECT_EQ(e.list->rowCount(), rows);
  EXPECT_EQ(e.list->cellText(row, kEntryCounted), "3");
}

TEST_F(CountEntry, GoesWithTheStocktakingWindowItsCountsKept) {
  CountEntryWindow& e = Open();
  TypeAndEnter(e, "30");
  const std::string path = e.path;
  ReopenWindow();
  QApplication::processEvents();
  EXPECT_EQ(stocktake::CurrentCountEntry(), nullptr);
  const std::string kept = tools_test::Slurp(path);
  EXPECT_NE(kept.find(",30\r\n"), std::string::npos) << kept;
}

void WriteWorkbook(const std::string& path, const std::vector<std::vector<std::string>>& rows) {
  lxw_workbook* book = workbook_new(path.c_str());
  lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const auto row = static_cast<lxw_row_t>(r);
      const auto col = static_cast<lxw_col_t>(c);
      if (r > 0 && c == 2) {
        worksheet_write_number(sheet, row, col, std::stod(rows[r][c]), nullptr);
      } else {
        worksheet_write_string(sheet, row, col, rows[r][c].c_str(), nullptr);
      }
    }
  ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
}

TEST_F(CountEntry, ImportsWholeOrNotAtAll) {
  CountEntryWindow& e = Open();
  TypeAndEnter(e, "30");
  const std::string kept = tools_test::Slurp(e.path);
  const std::string g0 = e.list->cellText(0, kEntryGoodsNo), g1 = e.list->cellText(1, kEntryGoodsNo);
  const std::string l0 = e.list->cellText(0, kEntryLocation), l1 = e.list->cellText(1, kEntryLocation);
  std::string file;
  ui::SetOpenFileResponder([&](const ui::OpenFileQuestion& q) {
    EXPECT_EQ(q.types.size(), 2u);
    return std::optional<std::string>(file);
  });

  // A line the front end refuses: named with its line, nothing taken.
  file = (dir / "bad.csv").string();
  std::ofstream(file, std::ios::binary) << "货位,商品编号,实盘数量\r\n" << l1 << "," << g1 << ",5\r\n"
                                        << l0 << "," << g0 << ",十二\r\n";
  stocktake::ImportClicked(e);
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.back().text.find("没有导入任何盘点数"), std::string::npos) << boxes.back().text;
  EXPECT_NE(boxes.back().text.find("3"), std::string::npos) << boxes.back().text;
  EXPECT_NE(boxes.back().text.find("十二"), std::string::npos) << boxes.back().text;
  EXPECT_EQ(e.list->cellText(1, kEntryCounted), "");
  EXPECT_EQ(e.list->cellText(0, kEntryCounted), "30");
  EXPECT_EQ(tools_test::Slurp(e.path), kept);

  // One item twice as the server compares them (another case): refused too.
  std::string lower0 = g0;
  for (char& c : lower0) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::ofstream(file, std::ios::binary) << "货位,商品编号,实盘数量\r\n" << l0 << "," << g0 << ",5\r\n"
                                        << l0 << "," << lower0 << ",6\r\n";
  stocktake::ImportClicked(e);
  EXPECT_NE(boxes.back().text.find("没有导入任何盘点数"), std::string::npos) << boxes.back().text;
  EXPECT_EQ(e.list->cellText(0, kEntryCounted), "30");

  // A CSV, then a workbook another program wrote: taken whole and kept.
  file = (dir / "good.csv").string();
  std::ofstream(file, std::ios::binary) << "货位,商品编号,实盘数量\r\n" << l1 << "," << g1 << ",5\r\n";
  stocktake::ImportClicked(e);
  EXPECT_EQ(e.list->cellText(1, kEntryCounted), "5");
  file = (dir / "handheld.xlsx").string();
  WriteWorkbook(file, {{"货位", "商品编号", "实盘数量"}, {l0, g0, "31.5"}, {"HW01", "CL9999", "2"}});
  stocktake::ImportClicked(e);
  EXPECT_NE(boxes.back().text.find("没有导入任何盘点数"), std::string::npos)
      << "decimals where whole numbers are compared: " << boxes.back().text;
  EXPECT_EQ(e.list->cellText(0, kEntryCounted), "30");
  WriteWorkbook(file, {{"货位", "商品编号", "实盘数量"}, {l0, g0, "31"}, {"HW01", "CL9999", "2"}});
  stocktake::ImportClicked(e);
  EXPECT_NE(boxes.back().text.find("已导入 2 项"), std::string::npos) << boxes.back().text;
  EXPECT_EQ(e.list->cellText(0, kEntryCounted), "31");
  const int added = RowOf(e, "HW01", "CL9999");
  ASSERT_GE(added, 0);
  EXPECT_EQ(e.list->cellText(added, kEntryBook), "无账面记录");
  const Cells tool = Tool(e.path);
  bool listed = false;
  for (const auto& row : tool) listed = listed || (row[1] == "CL9999" && row[6] == "盘盈（无账面记录）");
  EXPECT_TRUE(listed) << "the file the window keeps is what the front end reads";
}

}  // namespace
}  // namespace stocktake_test
