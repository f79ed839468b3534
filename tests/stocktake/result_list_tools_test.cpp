// StocktakeWindow on the sample database as a clerk uses it: typed dates,
// headings clicked, the find box, the totals line, export to files read back,
// and the choices found again in a reopened window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "hostkit/state/hostkit_state.h"
#include "module/module_globals.h"
#include "paging/pager.h"
#include "platform/calendar_date.h"
#include "platform/sql_statement.h"
#include "print/busy_window.h"
#include "print/print_setup_dialog.h"
#include "print/print_setup_window.h"
#include "statistics/statement_channels.h"
#include "stocktake/result_list_tools.h"
#include "tests/stocktake/statistics_window_fixture.h"
#include "tests/support/watchdog.h"
#include "tests/support/xlsx_cells.h"
#include "ui/widgets/button.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/check_list_box.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/date_picker.h"
#include "ui/widgets/list_view.h"
#include "ui/widgets/push_button.h"
#include "ui/widgets/save_file_dialog.h"
#include "ui/windows/stocktake_control_names.h"

using namespace ui::stocktake_controls;

namespace stocktake_test {
namespace {

class ListToolsTest : public SampleWindowFixture {
 protected:
  void Open() { OpenOn("cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx"); }

  QWidget* Widget(const char* name) { return window().findControl(name)->widget(); }

  // Clicks into a date box and types, as the user does; Enter takes it.
  void TypeDate(const char* box, const char* keys) {
    auto* edit = qobject_cast<QLineEdit*>(Widget(box));
    ASSERT_TRUE(edit);
    window().widget()->activateWindow();
    QApplication::setActiveWindow(window().widget());
    Widget(kCategoryBox)->setFocus();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(20, edit->height() / 2));
    QTest::keyClicks(edit, keys);
    QTest::keyClick(edit, Qt::Key_Return);
  }

  void RunFirstHalfOf2024() {
    TypeDate(kFromDateBox, "20240101");
    TypeDate(kToDateBox, "2024-06-30");
    Click(kRunButton);
  }

  void ClickHeading(int column) {
    auto* tree = qobject_cast<QTreeWidget*>(Widget(kResultList));
    QHeaderView* header = tree->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
  }

  void TypeFind(const char* keys) {
    auto* box = qobject_cast<QLineEdit*>(Widget(kFindBox));
    box->selectAll();
    const QString text = QString::fromUtf8(keys);
    if (text.isEmpty()) {
      QTest::keyClick(box, Qt::Key_Delete);
    } else if (text.toLatin1() == text.toUtf8()) {
      QTest::keyClicks(box, text);
    } else {
      // Chinese comes from an input method, committed as a whole.
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(box, &commit);
    }
  }

  static void ClosePreviewAndDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle() == QString("打印预览")) w->close();
    print::ClosePrintSetup();
    QApplication::processEvents();
  }

  // Runs the event loop until `done` or the time is up; false when it is up.
  static bool ProcessEventsUntil(const std::function<bool()>& done, int milliseconds = 3000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
      if (clock.elapsed() > milliseconds) return false;
      QApplication::processEvents(QEventLoop::AllEvents, 20);
      QTest::qSleep(5);
    }
    return true;
  }

  QImage HeaderPicture() {
    auto* tree = qobject_cast<QTreeWidget*>(Widget(kResultList));
    QApplication::processEvents();
    return tree->header()->grab().toImage();
  }

  // Whether the heading of `column` shows an arrow, as its pixels say: 1
  // pointing up (narrowest at its top), -1 down, 0 none. The arrow is
  // drawn at the heading's right end (the title moves left for it).
  int ArrowDirection(int column) {
    auto* tree = qobject_cast<QTreeWidget*>(Widget(kResultList));
    const QImage now = HeaderPicture();
    const int right = std::min(now.width(), tree->header()->sectionViewportPosition(column) +
                                                tree->header()->sectionSize(column)) - 1;
    const int left = right - 13;
    auto brightness = [&now](int x, int y) { return qGray(now.pixel(x, y)); };
    int paper = 0;
    for (int y = 0; y < now.height(); ++y)
      for (int x = left; x < right; ++x) paper = std::max(paper, brightness(x, y));
    std::vector<int> widths;
    for (int y = 0; y < now.height(); ++y) {
      int width = 0;
      for (int x = left; x < right; ++x) width += brightness(x, y) < paper - 60 ? 1 : 0;
      // A row inked all along is the header's border.
      if (width > 0 && width < right - left) widths.push_back(width);
    }
    if (widths.size() < 2 || widths.front() == widths.back()) return 0;
    return widths.front() < widths.back() ? 1 : -1;
  }

  int SortArrowColumn() { return window().find<ui::ListView>(kResultList)->sortIndicatorColumn(); }

  static long long Number(const std::string& s) { return std::stoll(s); }
};

std::vector<std::string> ColumnOf(const Cells& rows, size_t c) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(r[c]);
  return out;
}

// Names of the sample in the order of their pinyin (an1 quan, an4 niu,
// bao, bu, chi ... zi), which is not their code points' (不 U+4E0D comes
// first by code point, 按 U+6309 before 安 U+5B89), and numbers in them as
// numbers (M8 before M10).
const std::vector<std::string> kPinyinOrder = {
    "安全帽", "按钮开关", "包装纸箱", "不锈钢管", "齿轮油", "打包带", "电缆线", "镀锌钢板",
    "防锈漆", "焊丝", "焊条", "绝缘胶带", "口罩", "冷轧钢板", "链轮", "链条",
    "六角螺栓M8", "六角螺栓M10", "铝合金型材", "木托盘", "内六角螺钉", "膨胀螺栓", "三角带", "砂轮片",
    "稀释剂", "液压油", "油封", "指示灯", "轴承6204", "轴承6205", "自攻螺钉"};

// The sample's names in `names` come in kPinyinOrder.
bool InPinyinOrder(const std::vector<std::string>& names) {
  std::vector<std::string> seen;
  for (const std::string& n : names)
    if (std::find(kPinyinOrder.begin(), kPinyinOrder.end(), n) != kPinyinOrder.end()) seen.push_back(n);
  std::vector<std::string> expected;
  for (const std::string& n : kPinyinOrder)
    if (std::find(seen.begin(), seen.end(), n) != seen.end()) expected.push_back(n);
  return seen.size() >= 20 && seen == expected;
}

TEST_F(ListToolsTest, HeadingsSortTheWholeResultAndThePagesFollow) {
  Open();
  RunFirstHalfOf2024();
  const Cells collected = AllPages();
  ASSERT_EQ(collected.size(), 48u);

  EXPECT_EQ(ArrowDirection(2), 0);
  ClickHeading(5);  // 当前库存, ascending
  EXPECT_EQ(SortArrowColumn(), 5);
  EXPECT_EQ(ArrowDirection(5), 1) << "ascending points up";
  EXPECT_EQ(ArrowDirection(2), 0);
  EXPECT_EQ(Caption(kRowLabel), "20/48");
  const Cells up = AllPages();
  ASSERT_EQ(up.size(), 48u);
  EXPECT_TRUE(std::is_sorted(up.begin(), up.end(),
                             [](const auto& a, const auto& b) { return Number(a[5]) < Number(b[5]); }))
      << "numbers, across all pages";
  Cells same = up;
  std::sort(same.begin(), same.end());
  Cells original = collected;
  std::sort(original.begin(), original.end());
  EXPECT_EQ(same, original) << "every row once";

  ClickHeading(5);  // descending
  EXPECT_EQ(ArrowDirection(5), -1) << "descending points down";
  const Cells down = AllPages();
  EXPECT_EQ(Number(down.front()[5]), Number(up.back()[5]));
  EXPECT_TRUE(std::is_sorted(down.begin(), down.end(),
                             [](const auto& a, const auto& b) { return Number(a[5]) > Number(b[5]); }));

  ClickHeading(2);  // 商品名称: text, ascending
  EXPECT_EQ(ArrowDirection(2), 1);
  const std::vector<std::string> names = ColumnOf(AllPages(), 2);
  EXPECT_TRUE(InPinyinOrder(names));
  window().widget()->grab().save(QString::fromStdString(testing::TempDir() + "stocktake_pinyin_order.png"));
  ClickHeading(2);
  std::vector<std::string> reversed = ColumnOf(AllPages(), 2);
  std::reverse(reversed.begin(), reversed.end());
  EXPECT_EQ(reversed, names) << "descending, the same order backwards (the names differ)";

  window().find<ui::Button>(kOriginalOrderButton)->click();
  EXPECT_EQ(SortArrowColumn(), -1);
  EXPECT_EQ(AllPages(), collected) << "原顺序 gives the collection order back";
  ClickHeading(1);
  ClickHeading(1);
  ClickHeading(1);
  EXPECT_EQ(AllPages(), collected) << "so does a third click";

  // Another category empties the list and drops the sort; coming back
  // shows nothing until the next run, whatever is clicked.
  ClickHeading(3);
  ChooseCategory(2);
  ChooseCategory(0);
  EXPECT_EQ(ListColumns(), 0);
  EXPECT_EQ(SortArrowColumn(), -1);
  Click(kExportButton);
  EXPECT_EQ(boxes.back().text, "还没有可导出的结果：请先统计。");
  EXPECT_EQ(Caption(kTotalsLabel), "");
}

// A run whose columns move (含期初期末 ticked or unticked since) keeps the
// sort on the column of the same title, or drops it with its column: never
// on whichever column took its place.
TEST_F(ListToolsTest, ARunWithOtherColumnsSortsByTheSameColumn) {
  Open();
  RunFirstHalfOf2024();
  ClickHeading(3);  // 入库数量
  ClickHeading(3);  // descending
  const auto sortedBy = [this] {
    const int c = SortArrowColumn();
    return c < 0 ? std::string("-") : window().find<ui::ListView>(kResultList)->columnTitle(c);
  };
  ASSERT_EQ(sortedBy(), "入库数量");
  window().find<ui::CheckBox>(kWithOpeningBox)->click();
  Click(kRunButton);
  ASSERT_EQ(ListTitles().at(3), "期初数量");
  EXPECT_EQ(sortedBy(), "入库数量");
  const Cells rows = AllPages();
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(),
                             [](const auto& a, const auto& b) { return Number(a[4]) > Number(b[4]); }))
      << "入库数量 descending";

  ClickHeading(3);  // 期初数量, gone with 含期初期末
  ASSERT_EQ(sortedBy(), "期初数量");
  window().find<ui::CheckBox>(kWithOpeningBox)->click();
  Click(kRunButton);
  EXPECT_EQ(sortedBy(), "-");
  EXPECT_FALSE(window().find<ui::Button>(kOriginalOrderButton)->isEnabled()) << "the collection order";
}

TEST_F(ListToolsTest, FindFiltersTheWholeResultAndTheTotalsFollow) {
  Open();
  RunFirstHalfOf2024();
  const Cells all = AllPages();
  long long in = 0, out = 0, stock = 0;
  for (const auto& r : all) in += Number(r[3]), out += Number(r[4]), stock += Number(r[5]);
  const std::string whole = "合计 48 行：入库数量 " + std::to_string(in) + "，出库数量 " + std::to_string(out) +
                            "，当前库存 " + std::to_string(stock);
  EXPECT_EQ(Caption(kTotalsLabel), whole);

  TypeFind("螺");
  const Cells found = AllPages();
  ASSERT_FALSE(found.empty());
  Cells expected;
  for (const auto& r : all)
    if (r[2].find("螺") != std::string::npos) expected.push_back(r);
  EXPECT_EQ(found, expected) << "the collection order, only the rows whose name holds it";
  EXPECT_EQ(Caption(kRowLabel), std::to_string(found.size()) + "/" + std::to_string(found.size()));
  long long fin = 0, fout = 0, fstock = 0;
  for (const auto& r : found) fin += Number(r[3]), fout += Number(r[4]), fstock += Number(r[5]);
  EXPECT_EQ(Caption(kTotalsLabel),
            "筛选 " + std::to_string(found.size()) + "/48 行：入库数量 " + std::to_string(fin) + "/" +
                std::to_string(in) + "，出库数量 " + std::to_string(fout) + "/" + std::to_string(out) +
                "，当前库存 " + std::to_string(fstock) + "/" + std::to_string(stock));

  TypeFind("cl001");  // goods numbers, Latin letters in either case
  std::vector<std::string> numbers = ColumnOf(AllPages(), 1);
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers,
            (std::vector<std::string>{"CL0010", "CL0011", "CL0012", "CL0013", "CL0014", "CL0015",
                                      "CL0016", "CL0017", "CL0018", "CL0019"}));
  TypeFind("m8");
  EXPECT_EQ(ColumnOf(AllPages(), 2), (std::vector<std::string>{"六角螺栓M8"}));
  TypeFind("没有这种东西");
  EXPECT_TRUE(ListCells().empty());
  EXPECT_EQ(Caption(kRowLabel), "0/0");
  TypeFind("");
  EXPECT_EQ(AllPages(), all);
  EXPECT_EQ(Caption(kTotalsLabel), whole);
}

// The whole result looks the names up in batches, the pages one by one: each
// row shows the same name either way, also for goods with two records (the
// first counts) and goods without any (an empty name), and a batch the
// server does not answer gives the same rows one look-up at a time.
TEST_F(ListToolsTest, SortedAndFilteredRowsShowThePagesOwnNames) {
  Open();
  RunFirstHalfOf2024();
  const std::vector<stocktake::StockRow>& byTime = window().results.byTime;
  ASSERT_FALSE(byTime.empty());
  const std::string twice = byTime.front().key;
  auto other = std::find_if(byTime.begin(), byTime.end(), [&](const auto& r) { return r.key != twice; });
  ASSERT_NE(other, byTime.end());
  const std::string missing = other->key;
  ASSERT_TRUE(db.Exec("alter table kg_hpgl drop primary key"));
  ASSERT_TRUE(db.Exec("insert into kg_hpgl (货品编号, 品名) values ('" + twice + "', '第二条')"));
  ASSERT_TRUE(db.Exec("delete from kg_hpgl where 货品编号 = '" + missing + "'"));
  Click(kRunButton);  // the first page shows the names as they are now
  const Cells pages = AllPages();
  ASSERT_EQ(pages.size(), byTime.size());

  int lookUps = 0;
  services.watch = [&](const platform::sql::Statement& s, const auto&) {
    if (s.Describe().find("kg_hpgl") != std::string::npos) ++lookUps;
  };
  ClickHeading(1);  // 商品编号
  services.watch = nullptr;
  EXPECT_EQ(lookUps, 1) << "one statement for the whole result";
  Cells sorted = AllPages();
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(),
                             [](const auto& a, const auto& b) { return a[1] < b[1]; }));
  std::sort(sorted.begin(), sorted.end());
  Cells expected = pages;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sorted, expected);

  const auto rowsHolding = [&](const std::string& text) {
    Cells rows;
    for (const auto& r : pages)
      if (r[1].find(text) != std::string::npos || r[2].find(text) != std::string::npos) rows.push_back(r);
    return rows;
  };
  window().find<ui::Button>(kOriginalOrderButton)->click();
  TypeFind(missing.c_str());
  const Cells found = rowsHolding(missing);
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found.front()[2], "");
  EXPECT_EQ(AllPages(), found);
  TypeFind("第二条");
  EXPECT_TRUE(ListCells().empty()) << "the second record's name shows nowhere";

  // A new run drops the cells; the batch fails and the rows come one by one.
  TypeFind("");
  Click(kRunButton);
  services.Fail(1, testsupport::Fault::kServerGone, false);
  TypeFind(twice.c_str());
  services.Heal();
  EXPECT_EQ(AllPages(), rowsHolding(twice));
}

class ListExportTest : public ListToolsTest {
 protected:
  void SetUp() override {
    ListToolsTest::SetUp();
    dir = std::filesystem::temp_directory_path() / ("stocktake-window-export-" + db.name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    ui::SetSaveFileResponder({});
    std::filesystem::remove_all(dir);
    ListToolsTest::TearDown();
  }
  // The user names `file` of type `type` in the dialog.
  void AnswerSaveWith(const std::string& file, size_t type) {
    ui::SetSaveFileResponder([this, file, type](const ui::SaveFileQuestion& q) {
      asked = q;
      return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{(dir / file).string(), type});
    });
  }
  std::filesystem::path dir;
  ui::SaveFileQuestion asked;
};

std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(ListExportTest, ExportWritesTheRowsAsShownToCsvAndXlsx) {
  Open();
  RunFirstHalfOf2024();
  TypeFind("螺");
  ClickHeading(3);
  ClickHeading(3);  // 入库数量, descending
  const Cells shown = AllPages();
  ASSERT_GE(shown.size(), 3u);
  // For the eye: the list sorted, filtered and totalled, at the design size
  // and wider.
  QApplication::processEvents();
  window().widget()->grab().save(QString::fromStdString(testing::TempDir() + "stocktake_list_tools_634.png"));
  window().setClientSize(800, 448);
  QApplication::processEvents();
  window().widget()->grab().save(QString::fromStdString(testing::TempDir() + "stocktake_list_tools.png"));

  AnswerSaveWith("盘点", 1);  // CSV chosen, no extension typed
  Click(kExportButton);
  EXPECT_EQ(asked.folder, ui::DocumentsFolder());
  EXPECT_EQ(asked.types.size(), 2u);
  const std::string csv = Slurp(dir / "盘点.csv");
  ASSERT_FALSE(csv.empty()) << "the name got the type's extension";
  EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
  std::string expected = "开票日期\\领用日期,商品编号,商品名称,入库数量,出库数量,当前库存\r\n";
  for (const auto& r : shown) {
    for (size_t c = 0; c < r.size(); ++c) expected += (c ? "," : "") + r[c];
    expected += "\r\n";
  }
  EXPECT_EQ(csv.substr(3), expected);
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.back().text.find("已导出 " + std::to_string(shown.size()) + " 行"), std::string::npos);
  EXPECT_EQ(boxes.back().over, &window()) << "the box is centred on the window exported from";

  AnswerSaveWith("盘点.xlsx", 1);  // the typed extension picks the type
  Click(kExportButton);
  EXPECT_EQ(asked.folder, dir.string()) << "the next save starts where the last one went";
  const std::string cells = testsupport::XlsxCells((dir / "盘点.xlsx").string());
  // What the rows are of first, the titles under it, frozen with it.
  EXPECT_NE(cells.find("盘点\tA1\ts\t按时间类别显示　从 2024-01-01 至 2024-06-30　查找：螺\n"), std::string::npos)
      << cells;
  EXPECT_EQ(cells.find("\tB1\t"), std::string::npos);
  EXPECT_NE(cells.find("盘点\tC2\ts\t商品名称\n"), std::string::npos) << cells;
  EXPECT_NE(cells.find("frozen\tA3"), std::string::npos);
  int64_t in = 0, out = 0, stock = 0;
  for (size_t r = 0; r < shown.size(); ++r) {
    const std::string row = std::to_string(r + 3);
    EXPECT_NE(cells.find("盘点\tB" + row + "\ts\t" + shown[r][1] + "\n"), std::string::npos) << row;
    EXPECT_NE(cells.find("盘点\tD" + row + "\tn\t" + shown[r][3] + "\n"), std::string::npos) << row;
    in += std::stoll(shown[r][3]);
    out += std::stoll(shown[r][4]);
    stock += std::stoll(shown[r][5]);
  }
  // The shown rows' totals, as the line under the list has them; the date,
  // number and name columns hold no sum.
  const std::string totals = std::to_string(shown.size() + 3);
  EXPECT_NE(cells.find("盘点\tA" + totals + "\ts\t合计 " + std::to_string(shown.size()) + " 行\n"),
            std::string::npos)
      << cells;
  EXPECT_EQ(cells.find("\tB" + totals + "\t"), std::string::npos);
  EXPECT_EQ(cells.find("\tC" + totals + "\t"), std::string::npos);
  EXPECT_NE(cells.find("盘点\tD" + totals + "\tn\t" + std::to_string(in) + "\n"), std::string::npos);
  EXPECT_NE(cells.find("盘点\tE" + totals + "\tn\t" + std::to_string(out) + "\n"), std::string::npos);
  EXPECT_NE(cells.find("盘点\tF" + totals + "\tn\t" + std::to_string(stock) + "\n"), std::string::npos);
  EXPECT_NE(Caption(kTotalsLabel).find("入库数量 " + std::to_string(in) + "/"), std::string::npos)
      << Caption(kTotalsLabel);
  EXPECT_EQ(cells.find("\tA" + std::to_string(shown.size() + 4) + "\t"), std::string::npos);

  // A file that cannot be written says why; nothing else happens.
  AnswerSaveWith("no/such/dir/x.csv", 1);
  Click(kExportButton);
  EXPECT_NE(boxes.back().text.find("无法写入文件"), std::string::npos) << boxes.back().text;
  EXPECT_EQ(boxes.back().flags & 0xF0, ui::kMbIconError);
}

TEST_F(ListExportTest, SaveDialogsStartInTheFolderLastSavedToAlsoAfterARestart) {
  Open();
  RunFirstHalfOf2024();
  const std::filesystem::path elsewhere = dir / "月末";
  std::filesystem::create_directories(elsewhere);
  AnswerSaveWith("月末/盘点.csv", 1);
  Click(kExportButton);
  ASSERT_TRUE(std::filesystem::exists(elsewhere / "盘点.csv"));

  ReopenWindow();
  RunFirstHalfOf2024();
  AnswerSaveWith("盘点.csv", 1);
  Click(kExportButton);
  EXPECT_EQ(asked.folder, elsewhere.string()) << "kept in the user's settings";
  // The count sheet's dialog too, and it remembers as well.
  ChooseCategory(1);
  hostkit::SetAnswer("外部接口_添加人员", "1");
  Click(kSelectButton);
  AnswerSaveWith("盘点表.pdf", 0);
  Click(kCountSheetButton);
  EXPECT_EQ(asked.caption, "保存盘点表");
  EXPECT_EQ(asked.folder, dir.string());
  EXPECT_EQ(boxes.back().over, &window());

  // A folder that is gone: the documents folder again.
  std::filesystem::remove_all(dir);
  ui::SetSaveFileResponder([this](const ui::SaveFileQuestion& q) {
    asked = q;
    return std::optional<ui::SaveFileAnswer>();
  });
  Click(kCountSheetButton);
  EXPECT_EQ(asked.folder, ui::DocumentsFolder());
}

TEST_F(ListToolsTest, AReopenedWindowBringsBackDatesSortAndPick) {
  Open();
  const platform::CalendarDate today = platform::Today();
  auto* from = window().find<ui::DatePicker>(kFromDateBox);
  auto* to = window().find<ui::DatePicker>(kToDateBox);
  EXPECT_EQ(from->date(), platform::FirstDayOfMonth(today)) << "the first time: this month";
  EXPECT_EQ(to->date(), platform::LastDayOfMonth(today));

  TypeDate(kFromDateBox, "20240301");
  TypeDate(kToDateBox, "2024-03-31");
  Click(kRunButton);
  ClickHeading(4);
  ClickHeading(4);  // 出库数量, descending
  const Cells sorted = AllPages();

  ReopenWindow();
  EXPECT_EQ(window().find<ui::DatePicker>(kFromDateBox)->date(), (platform::CalendarDate{2024, 3, 1}));
  EXPECT_EQ(window().find<ui::DatePicker>(kToDateBox)->date(), (platform::CalendarDate{2024, 3, 31}));
  EXPECT_EQ(SortArrowColumn(), 4);
  Click(kRunButton);
  EXPECT_EQ(AllPages(), sorted) << "the sort applies to the new run";

  // Materials picked (category 3, 按商品编号显示), then the window closed.
  ChooseCategory(2);
  hostkit::SetAnswer("外部接口_材料选段", "CL0006,CL0001");
  Click(kSelectButton);
  ASSERT_EQ(SelectionText(), "CL0006,CL0001");
  ReopenWindow();
  EXPECT_EQ(window().find<ui::ComboBox>(kCategoryBox)->selectedIndex(), 2);
  EXPECT_EQ(SelectionText(), "CL0006,CL0001");
  EXPECT_FALSE(window().findControl(kFromDateBox)->isShown());
  EXPECT_EQ(ListColumns(), 0) << "a pick alone lists nothing";
  Click(kRunButton);
  EXPECT_EQ(ColumnOf(ListCells(), 0), (std::vector<std::string>{"CL0006", "CL0001"}));
}

// The preview closed, its watch lets BusyWindow go, and the window goes on
// working: the ticks come back and a second preview opens.
TEST_F(ListToolsTest, TheColumnsTickedForPrintComeBackAfterAPreview) {
  testsupport::Watchdog watchdog("a preview and the work after it", std::chrono::seconds(120));
  Open();
  RunFirstHalfOf2024();
  Click(kPrintButton);
  print::PrintSetupDialog* dialog = print::CurrentPrintSetupDialog();
  ASSERT_TRUE(dialog);
  EXPECT_FALSE(dialog->printColumns->isChecked(1)) << "nothing ticked the first time";
  dialog->printColumns->setChecked(1, true);
  dialog->printColumns->setChecked(5, true);
  dialog->preview->click();
  ASSERT_NE(print::CurrentBusyWindow(), nullptr);
  ClosePreviewAndDialog();
  EXPECT_TRUE(ProcessEventsUntil([] { return print::CurrentBusyWindow() == nullptr; }))
      << "the watch keeps BusyWindow after the preview has gone";
  ProcessEventsUntil([] { return false; }, 300);

  ReopenWindow();
  Click(kRunButton);
  EXPECT_EQ(Caption(kRowLabel), "20/48");
  Click(kPrintButton);
  dialog = print::CurrentPrintSetupDialog();
  ASSERT_TRUE(dialog);
  for (int i = 0; i < dialog->printColumns->count(); ++i)
    EXPECT_EQ(dialog->printColumns->isChecked(i), i == 1 || i == 5) << dialog->printColumns->itemText(i);
  dialog->preview->click();
  EXPECT_NE(print::CurrentBusyWindow(), nullptr) << "a second preview";
  ClosePreviewAndDialog();
  EXPECT_TRUE(ProcessEventsUntil([] { return print::CurrentBusyWindow() == nullptr; }));
}

// 打印预览 over a list with nothing in it says so, and the columns the
// clerk ticked before are still ticked once there is a result again.
TEST_F(ListToolsTest, AnEmptyListHasItsOwnMessageAndLosesNoPrintColumns) {
  testsupport::Watchdog watchdog("previews over an empty list", std::chrono::seconds(120));
  Open();
  RunFirstHalfOf2024();
  Click(kPrintButton);
  print::PrintSetupDialog* dialog = print::CurrentPrintSetupDialog();
  ASSERT_TRUE(dialog);
  dialog->printColumns->setChecked(1, true);
  dialog->printColumns->setChecked(5, true);
  dialog->preview->click();
  ClosePreviewAndDialog();
  ProcessEventsUntil([] { return print::CurrentBusyWindow() == nullptr; });

  ReopenWindow();  // nothing counted yet
  Click(kPrintButton);
  dialog = print::CurrentPrintSetupDialog();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->printColumns->count(), 0) << "a list without columns";
  boxes.clear();
  dialog->preview->click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "列表中没有要打印的行！");
  EXPECT_EQ(print::CurrentBusyWindow(), nullptr);
  ClosePreviewAndDialog();

  Click(kRunButton);
  Click(kPrintButton);
  dialog = print::CurrentPrintSetupDialog();
  ASSERT_TRUE(dialog);
  ASSERT_GT(dialog->printColumns->count(), 5);
  for (int i = 0; i < dialog->printColumns->count(); ++i)
    EXPECT_EQ(dialog->printColumns->isChecked(i), i == 1 || i == 5) << dialog->printColumns->itemText(i);
  ClosePreviewAndDialog();
}

// A typed day that does not exist stays as typed and is refused, at Enter
// and at 统计; a range that ends before it starts is refused too; the list
// shown stays as it was each time.
TEST_F(ListToolsTest, DatesThatAreNoDaysOrRunBackwardsAreRefused) {
  Open();
  RunFirstHalfOf2024();
  const Cells shown = AllPages();
  for (const char* typed : {"2024-02-30", "abc"}) {
    const std::string refusal = std::string("“") + typed + "”不是有效的日期，请按 2024-01-31 的样式输入。";
    boxes.clear();
    TypeDate(kToDateBox, typed);
    ASSERT_EQ(boxes.size(), 1u) << typed;
    EXPECT_EQ(boxes[0].text, refusal);
    EXPECT_EQ(qobject_cast<QLineEdit*>(Widget(kToDateBox))->text().toStdString(), typed) << "not put back silently";
    Click(kRunButton);
    ASSERT_EQ(boxes.size(), 2u) << typed;
    EXPECT_EQ(boxes[1].text, refusal);
    EXPECT_EQ(AllPages(), shown);
  }
  boxes.clear();
  TypeDate(kToDateBox, "2023-12-31");
  EXPECT_TRUE(boxes.empty());
  Click(kRunButton);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "开始日期 2024-01-01 晚于结束日期 2023-12-31，请重新选择日期。");
  EXPECT_EQ(AllPages(), shown);
}

// The page bar of a new window tells of its own empty list, not of the last
// window's result; a category keeps its pick while the window is open.
TEST_F(ListToolsTest, ANewWindowHasAnEmptyPageBarAndEachCategoryKeepsItsPick) {
  Open();
  RunFirstHalfOf2024();
  ASSERT_EQ(Caption(kRowLabel), "20/48");
  ReopenWindow();
  EXPECT_EQ(Caption(kRowLabel), "0/0");
  EXPECT_EQ(Caption(kPageLabel), "0/0");

  ChooseCategory(2);
  hostkit::SetAnswer("外部接口_材料选段", "CL0006,CL0001");
  Click(kSelectButton);
  ASSERT_EQ(SelectionText(), "CL0006,CL0001");
  ChooseCategory(0);
  ChooseCategory(2);
  EXPECT_EQ(SelectionText(), "CL0006,CL0001");
  Click(kRunButton);
  EXPECT_EQ(ListCells().size(), 2u);
  // Opened straight into that category, 统计 stands on 选择's line.
  ReopenWindow();
  ASSERT_EQ(window().controls.category->selectedIndex(), 2);
  EXPECT_EQ(window().controls.run->top(), window().controls.select->top());
  EXPECT_EQ(window().controls.run->top(), window().controls.category->top());
}

// The window opens again at the size the clerk left it, and maximised if
// it was.
TEST_F(ListToolsTest, TheWindowsSizeAndMaximisedStateComeBack) {
  Open();
  window().setClientSize(700, 500);  // within the test screen's work area
  QApplication::processEvents();
  ReopenWindow();
  QApplication::processEvents();
  EXPECT_EQ(window().clientWidth(), 700);
  EXPECT_EQ(window().clientHeight(), 500);
  EXPECT_FALSE(window().isMaximised());
  window().setMaximised(true);
  QApplication::processEvents();
  ASSERT_TRUE(window().isMaximised());
  ReopenWindow();
  QApplication::processEvents();
  EXPECT_TRUE(window().isMaximised());
  window().setMaximised(false);
  QApplication::processEvents();
  EXPECT_EQ(window().clientWidth(), 700) << "the size it had before it was maximised";
}

}  // namespace
}  // namespace stocktake_test
