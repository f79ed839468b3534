// 规格 and 单位 in StocktakeWindow on the sample database: off the first time
// and then the statements are those of the plain list; ticked, the goods
// table's fields stand in the list, the print dialog's columns, the printed
// report, the workbook and the count sheet, and come back after a restart;
// a goods table without such a field leaves its column blank.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "print/print_setup_dialog.h"
#include "print/print_setup_window.h"
#include "report/report_builder.h"
#include "statistics/printed_result.h"
#include "stocktake/count_sheet_button.h"
#include "stocktake/goods_detail_choice.h"
#include "stocktake/result_list_tools.h"
#include "tests/stocktake/statistics_window_fixture.h"
#include "tests/support/pdf_words.h"
#include "tests/support/private_settings_dir.h"
#include "tests/support/xlsx_cells.h"
#include "hostkit/state/hostkit_state.h"
#include "ui/report/report_output.h"
#include "ui/report/report_text_width.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/check_list_box.h"
#include "ui/widgets/list_view.h"
#include "ui/widgets/save_file_dialog.h"
#include "ui/widgets/window.h"
#include "ui/windows/stocktake_control_names.h"

namespace stocktake_test {
namespace {

using namespace ui::stocktake_controls;

struct Details {
  std::string specification, unit;
};

class GoodsDetailsWindow : public SampleWindowFixture {
 protected:
  void SetUp() override {
    SampleWindowFixture::SetUp();
    settings.emplace("stocktake-goods-details-" + db.name());
    dir = settings->path();
    OpenOn("cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx");
    SetDates(2024, 1, 1, 2024, 6, 30);
  }
  void TearDown() override {
    ui::SetSaveFileResponder({});
    SampleWindowFixture::TearDown();
    settings.reset();
  }
  ui::CheckBox& Box(const char* name) { return *window().find<ui::CheckBox>(name); }
  void TickBoth() {
    Box(kSpecificationBox).click();
    Box(kUnitBox).click();
  }
  std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    auto* list = window().find<ui::ListView>(kResultList);
    for (int i = 0; i < list->columnCount(); ++i) titles.push_back(list->columnTitle(i));
    return titles;
  }
  // 规格 and 单位 of each goods number as the server holds them.
  std::map<std::string, Details> ServerDetails(const std::string& table) {
    std::map<std::string, Details> d;
    for (const auto& r : db.Query("select 货品编号, 规格, 单位 from " + table)) d[r.at(0)] = {r.at(1), r.at(2)};
    return d;
  }
  // What the window sends to the server while `work` runs.
  template <typename Work>
  std::vector<std::string> Sent(Work work) {
    std::vector<std::string> sent;
    services.watch = [&](const platform::sql::Statement& s, const auto&) { sent.push_back(s.Describe()); };
    work();
    services.watch = nullptr;
    return sent;
  }
  // The user saves to `file` of type `type` when asked.
  void AnswerSaveWith(const std::filesystem::path& file, size_t type) {
    ui::SetSaveFileResponder([file, type](const ui::SaveFileQuestion&) {
      return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{file.string(), type});
    });
  }

  std::optional<testsupport::PrivateSettingsDir> settings;
  std::filesystem::path dir;
};

// The words of a PDF on the first line holding the word `key`, each under
// the heading whose centre is nearest its own: {heading: word}. The
// headings are the words on the line of the first `heading`.
std::map<std::string, std::string> PdfRowOf(const testsupport::PdfWords& pdf, const std::string& key,
                                            const std::string& heading) {
  const auto centre = [](const testsupport::PdfWord& w) { return (w.xMin + w.xMax) / 2; };
  const auto onLine = [](const testsupport::PdfWord& a, const testsupport::PdfWord& b) {
    return a.page == b.page && std::abs(a.yMin - b.yMin) < 1.0;
  };
  std::map<std::string, std::string> row;
  const testsupport::PdfWord* k = nullptr;
  for (const auto& w : pdf.words)
    if (w.text == key && !k) k = &w;
  if (!k) return row;
  const testsupport::PdfWord* h = nullptr;
  for (const auto& w : pdf.words)
    if (w.text == heading && w.page == k->page && !h) h = &w;
  if (!h) return row;
  for (const auto& w : pdf.words) {
    if (!onLine(w, *k)) continue;
    const testsupport::PdfWord* nearest = nullptr;
    for (const auto& t : pdf.words)
      if (onLine(t, *h) && (!nearest || std::abs(centre(t) - centre(w)) < std::abs(centre(*nearest) - centre(w))))
        nearest = &t;
    row[nearest->text] = w.text;
  }
  return row;
}

TEST_F(GoodsDetailsWindow, OffTheFirstTimeTickedTheStatementsOnlyWidenToAllFields) {
  EXPECT_FALSE(Box(kSpecificationBox).isChecked()) << "off the first time";
  EXPECT_FALSE(Box(kUnitBox).isChecked());
  // In the bottom row after 千分位, the totals line after them.
  const ui::Rect thousands = window().findControl(kThousandsBox)->geometry();
  const ui::Rect spec = Box(kSpecificationBox).geometry(), unit = Box(kUnitBox).geometry();
  EXPECT_EQ(spec.top, thousands.top);
  EXPECT_EQ(unit.top, thousands.top);
  EXPECT_GE(spec.left, thousands.left + thousands.width);
  EXPECT_GE(unit.left, spec.left + spec.width);
  EXPECT_GE(window().findControl(kTotalsLabel)->geometry().left, unit.left + unit.width);
  const auto listEverything = [this] {
    Click(kRunButton);
    AllPages();
    stocktake::ShownResult(window());  // the whole result: the names in batches
  };
  const std::vector<std::string> off = Sent(listEverything);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"开票日期\\领用日期", "商品编号", "商品名称", "入库数量",
                                                "出库数量", "当前库存"}));
  for (const auto& s : off) EXPECT_EQ(s.find("g.*"), std::string::npos) << s;

  TickBoth();
  const std::vector<std::string> on = Sent(listEverything);
  // The same statements but the batch reading every field of the records:
  // the per-row look-ups of the pages already do.
  int widened = 0;
  std::vector<std::string> asOff;
  for (std::string s : on) {
    if (const size_t at = s.find("select d.i, g.* from"); at != std::string::npos) {
      s.replace(at, 20, "select d.i, g.`品名` from");
      ++widened;
    }
    asOff.push_back(s);
  }
  EXPECT_EQ(widened, 1) << "one statement for the whole result";
  EXPECT_EQ(asOff, off);

  // By goods number the plain list asks nothing of the goods table; ticked,
  // one statement a page.
  hostkit::SetAnswer("外部接口_材料选段", "CL0005,CL0001,CL0003");
  ChooseCategory(2);
  Click(kSelectButton);
  const auto run = [this] { Click(kRunButton); };
  const auto countLookUps = [](const std::vector<std::string>& sent) {
    int n = 0;
    for (const auto& s : sent) n += s.find("join kg_hpgl g") != std::string::npos;
    return n;
  };
  EXPECT_EQ(countLookUps(Sent(run)), 1);
  TickBoth();
  EXPECT_EQ(countLookUps(Sent(run)), 0) << "unticked: the statements of the plain list";
}

TEST_F(GoodsDetailsWindow, TickedTheSamplesDetailsStandInTheListThePrintTheWorkbookAndTheCountSheet) {
  const std::map<std::string, Details> server = ServerDetails("kg_hpgl");
  TickBoth();
  Click(kRunButton);
  ASSERT_TRUE(boxes.empty()) << boxes.front().text;
  EXPECT_EQ(Titles(), (std::vector<std::string>{"开票日期\\领用日期", "商品编号", "商品名称", "规格", "单位",
                                                "入库数量", "出库数量", "当前库存"}));
  QApplication::processEvents();
  window().widget()->grab().save(QString::fromStdString(testing::TempDir() + "stocktake_goods_details.png"));
  const Cells pages = AllPages();
  ASSERT_GT(pages.size(), 20u);
  std::set<std::string> units;
  for (const auto& row : pages) {
    ASSERT_EQ(row.size(), 8u);
    const Details& d = server.at(row[1]);
    EXPECT_EQ(row[3], d.specification) << row[1];
    EXPECT_EQ(row[4], d.unit) << row[1];
    units.insert(row[4]);
  }
  EXPECT_GT(units.size(), 3u) << "the sample's goods have units of their own";
  // The print dialog offers them among the columns to print.
  Click(kPrintButton);
  print::PrintSetupDialog* dialog = print::CurrentPrintSetupDialog();
  ASSERT_TRUE(dialog);
  std::vector<std::string> offered;
  for (int i = 0; i < dialog->printColumns->count(); ++i) offered.push_back(dialog->printColumns->itemText(i));
  EXPECT_EQ(offered, Titles());
  print::ClosePrintSetup();
  QApplication::processEvents();

  // The printed report of the whole result, as the print dialog gets it.
  stocktake::ApplySort(window(), -1, false);
  const stocktake::ListedResult shown = stocktake::ShownResult(window());
  const report::ReportSource source = stocktake::PrintedResult(shown, 9);
  report::ReportSettings s;
  s.title = "库存盘点";
  for (size_t c = 0; c < source.columns.size(); ++c) s.printColumns.push_back(static_cast<int>(c));
  s.lineType = 1;
  s.paper = 2;  // A4
  s.orientation = 1;
  s.fontSize = 30;
  auto built = report::BuildReportTable(source, s, ui::ReportTextWidth());
  ASSERT_TRUE(built.ok());
  // Kept for the eye beside the list's picture.
  const std::string pdf = testing::TempDir() + "stocktake_goods_details_report.pdf";
  ASSERT_TRUE(ui::WriteReportPdf(built->table, pdf).ok());
  const testsupport::PdfWords words = testsupport::ReadPdfWords(pdf);
  int checked = 0;
  for (const auto& row : shown.rows) {
    // A goods number stands on several lines (one per day): the first.
    if (row != *std::find_if(shown.rows.begin(), shown.rows.end(), [&](const auto& r) { return r[1] == row[1]; }))
      continue;
    const auto printed = PdfRowOf(words, row[1], "规格");
    ASSERT_FALSE(printed.empty()) << row[1];
    EXPECT_EQ(printed.count("单位") ? printed.at("单位") : "", row[4]) << row[1];
    EXPECT_EQ(printed.count("规格") ? printed.at("规格") : "", row[3]) << row[1];
    ++checked;
  }
  EXPECT_GT(checked, 10);

  // 导出 to a workbook: the details as texts under their titles.
  AnswerSaveWith(dir / "盘点.xlsx", 0);
  Click(kExportButton);
  const std::string cells = testsupport::XlsxCells((dir / "盘点.xlsx").string());
  std::map<std::string, std::string> at;  // "D1" -> "s\t规格"
  for (size_t start = 0; start < cells.size();) {
    size_t end = cells.find('\n', start);
    if (end == std::string::npos) end = cells.size();
    const std::string line = cells.substr(start, end - start);
    const size_t a = line.find('\t'), b = line.find('\t', a + 1);
    if (a != std::string::npos && b != std::string::npos) at[line.substr(a + 1, b - a - 1)] = line.substr(b + 1);
    start = end + 1;
  }
  int header = 0;
  for (int r = 1; r < 10 && !header; ++r)
    if (at["D" + std::to_string(r)] == "s\t规格") header = r;
  ASSERT_GT(header, 0) << cells;
  EXPECT_EQ(at["E" + std::to_string(header)], "s\t单位");
  for (size_t r = 0; r < shown.rows.size(); ++r) {
    const std::string n = std::to_string(header + 1 + static_cast<int>(r));
    EXPECT_EQ(at["B" + n], "s\t" + shown.rows[r][1]);
    EXPECT_EQ(at["D" + n], "s\t" + shown.rows[r][3]);
    EXPECT_EQ(at["E" + n], "s\t" + shown.rows[r][4]);
    EXPECT_EQ(at["F" + n].substr(0, 2), "n\t") << "the quantities stay numbers";
  }

  // 盘点表 of picked goods: each line with its goods item's details.
  hostkit::SetAnswer("外部接口_材料选段", "CL0005,CL0002");
  ChooseCategory(2);
  Click(kSelectButton);
  Click(kRunButton);
  const std::string sheet = testing::TempDir() + "stocktake_goods_details_sheet.pdf";
  AnswerSaveWith(sheet, 0);
  Click(kCountSheetButton);
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.back().text.find("已写出盘点表"), std::string::npos) << boxes.back().text;
  const testsupport::PdfWords sheetWords = testsupport::ReadPdfWords(sheet);
  for (const char* goods : {"CL0005", "CL0002"}) {
    const auto printed = PdfRowOf(sheetWords, goods, "规格");
    EXPECT_EQ(printed.count("单位") ? printed.at("单位") : "", server.at(goods).unit) << goods;
    EXPECT_EQ(printed.count("规格") ? printed.at("规格") : "", server.at(goods).specification) << goods;
  }

  // The choice comes back with the window's others.
  ReopenWindow();
  EXPECT_TRUE(Box(kSpecificationBox).isChecked());
  EXPECT_TRUE(Box(kUnitBox).isChecked());
}

TEST_F(GoodsDetailsWindow, AGoodsTableWithoutTheFieldsLeavesTheirColumnsBlank) {
  ASSERT_TRUE(db.Exec("alter table kg_hpgl drop column 单位"));
  const std::map<std::string, std::string> specifications = [&] {
    std::map<std::string, std::string> m;
    for (const auto& r : db.Query("select 货品编号, 规格 from kg_hpgl")) m[r.at(0)] = r.at(1);
    return m;
  }();
  TickBoth();
  std::vector<std::string> sent = Sent([this] {
    Click(kRunButton);
    EXPECT_EQ(AllPages(), stocktake::ShownResult(window()).rows) << "the pages and the whole result agree";
  });
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  const Cells pages = AllPages();
  ASSERT_GT(pages.size(), 20u);
  for (const auto& row : pages) {
    EXPECT_EQ(row[3], specifications.at(row[1])) << row[1];
    EXPECT_EQ(row[4], "") << row[1];
  }
  int batches = 0;
  for (const auto& s : sent) batches += s.find("g.*") != std::string::npos;
  EXPECT_EQ(batches, 1) << "no failed batch looked up again row by row";

  // The count sheet too.
  hostkit::SetAnswer("外部接口_材料选段", "CL0005");
  ChooseCategory(2);
  Click(kSelectButton);
  Click(kRunButton);
  EXPECT_EQ(ListCells().at(0).at(2), specifications.at("CL0005"));
  EXPECT_EQ(ListCells().at(0).at(3), "");
  const std::string sheet = (dir / "sheet.pdf").string();
  AnswerSaveWith(sheet, 0);
  Click(kCountSheetButton);
  EXPECT_NE(boxes.back().text.find("已写出盘点表"), std::string::npos) << boxes.back().text;
}

}  // namespace
}  // namespace stocktake_test
