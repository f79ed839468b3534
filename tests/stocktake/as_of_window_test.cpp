// 按日期 in StocktakeWindow on a real server: the by-location and by-goods
// counts up to 至's day against the server's own sums, the date shown and
// hidden with the box, every control where it was while the box is unticked,
// the box remembered, and 盘点表 counting up to the same day.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "hostkit/state/hostkit_state.h"
#include "stocktake/as_of_choice.h"
#include "stocktake/count_sheet_button.h"
#include "tests/stocktake/statistics_window_fixture.h"
#include "tests/support/pdf_words.h"
#include "tests/support/private_settings_dir.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/date_picker.h"
#include "ui/widgets/save_file_dialog.h"
#include "ui/windows/stocktake_control_names.h"

using namespace ui::stocktake_controls;

namespace stocktake_test {
namespace {

constexpr char kDay[] = "2024-03-15";

class AsOfWindow : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    settings.emplace("stocktake-as-of-window-" + db.name());
    dir = settings->path();
    ASSERT_TRUE(db.Exec("create table personmanage_sort (id int, 类别编号 varchar(20), 类别名称 varchar(20))"));
    ASSERT_TRUE(db.Exec("insert into personmanage_sort values (1, 'L1', '一号'), (2, 'L2', '二号')"));
    ASSERT_TRUE(db.Exec("create table kg_hpgl (货品编号 varchar(20), 品名 varchar(20))"));
    ASSERT_TRUE(db.Exec("insert into kg_hpgl values ('G1', '螺栓'), ('G2', '垫圈')"));
    // Documents before, on and after the day; outgoing ones late on the
    // day and just after midnight; one line without its document.
    AddIncoming("R1", "2024-03-01", {{"G1", "5.9", "L1"}, {"G2", "3", "L2"}});
    AddIncoming("R2", kDay, {{"G1", "2.5", "L1"}, {"G2", "4", "L1"}});
    AddIncoming("R3", "2024-03-16", {{"G1", "100", "L1"}, {"G2", "50", "L2"}});
    AddIncomingLines({{"G1", "7", "L2"}});
    AddOutgoing("O1", "2024-03-10 08:00:00", {{"G1", "1.7", "L1"}});
    AddOutgoing("O2", "2024-03-15 23:59:59", {{"G1", "2", "L1"}, {"G2", "1", "L2"}});
    AddOutgoing("O3", "2024-03-16 00:00:00", {{"G1", "30", "L1"}});
    OpenWindow();
  }
  void TearDown() override {
    ui::SetSaveFileResponder({});
    WindowFixture::TearDown();
    settings.reset();
  }

  ui::CheckBox& Box() { return *window().find<ui::CheckBox>(kAsOfBox); }
  bool Shown(const char* name) { return window().findControl(name)->isShown(); }
  ui::Rect Place(const char* name) { return window().findControl(name)->geometry(); }

  // The server's sum of one side's lines of `key`, each truncated; with
  // `upToDay` only of documents dated up to kDay.
  std::string ServerSum(const char* field, const std::string& key, bool incoming, bool upToDay) {
    const std::string detail = incoming ? "cl_rkmx" : "kqgl_lyglmx";
    std::string sql = "select coalesce(sum(truncate(数量, 0)), 0) from " + detail + " where " + field +
                      " = '" + key + "'";
    if (upToDay)
      sql += std::string(" and 单据号 in (select 单据号 from ") + (incoming ? "cl_rk" : "kqgl_lygl") +
             " where date(" + (incoming ? "开票日期" : "领用时间") + ") <= '" + kDay + "')";
    return db.Query(sql).at(0).at(0);
  }

  // Geometry and visibility of every named widget of the window.
  std::map<std::string, std::pair<QRect, bool>> Arrangement() {
    std::map<std::string, std::pair<QRect, bool>> all;
    QWidget* top = window().widget();
    for (QWidget* w : top->findChildren<QWidget*>())
      if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
        all[w->objectName().toStdString() + "@" + std::to_string(reinterpret_cast<uintptr_t>(w))] = {
            w->geometry(), w->isVisibleTo(top)};
    return all;
  }
  // The names of the widgets placed or shown otherwise in `now`.
  static std::string Moved(const std::map<std::string, std::pair<QRect, bool>>& was,
                           const std::map<std::string, std::pair<QRect, bool>>& now) {
    std::string moved;
    for (const auto& [name, place] : now) {
      const auto it = was.find(name);
      if (it != was.end() && it->second == place) continue;
      const QRect r = place.first;
      moved += name.substr(0, name.find('@')) + " " + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
               std::to_string(r.width()) + "x" + std::to_string(r.height()) + (place.second ? " shown; " : " hidden; ");
    }
    return moved;
  }
  QImage Screen() {
    QApplication::processEvents();
    return window().widget()->grab().toImage();
  }
  void SaveScreen(const std::string& name) {
    if (const char* shots = std::getenv("STOCKTAKE_SCREENSHOT_DIR"))
      window().widget()->grab().save(QString::fromStdString(std::string(shots) + "/" + name + ".png"));
  }

  std::optional<testsupport::PrivateSettingsDir> settings;
  std::filesystem::path dir;
};

TEST_F(AsOfWindow, LocationsAndGoodsCountUpToTheDayAsTheServerSums) {
  stocktake::SetAsOfDate(window(), {2024, 3, 15});
  const struct {
    int index;
    const char* picker;
    const char* answer;
    const char* field;
    std::vector<std::string> keys;
  } cases[] = {{1, "外部接口_添加人员", "1,2", "货位", {"L1", "L2"}},
               {2, "外部接口_材料选段", "G1,G2", "商品编号", {"G1", "G2"}}};
  for (const auto& c : cases) {
    ChooseCategory(c.index);
    hostkit::SetAnswer(c.picker, c.answer);
    Click(kSelectButton);
    for (const bool ticked : {true, false}) {
      if (Box().isChecked() != ticked) Box().click();
      Click(kRunButton);
      const Cells cells = ListCells();
      ASSERT_EQ(cells.size(), c.keys.size()) << c.index;
      for (size_t r = 0; r < cells.size(); ++r) {
        const std::string& key = c.keys[r];
        ASSERT_EQ(cells[r].at(0), key);
        const std::string in = ServerSum(c.field, key, true, ticked), out = ServerSum(c.field, key, false, ticked);
        EXPECT_EQ(cells[r].at(2), in) << key << " up to the day: " << ticked;
        EXPECT_EQ(cells[r].at(3), out) << key << " up to the day: " << ticked;
        EXPECT_EQ(std::stol(cells[r].at(4)), std::stol(in) - std::stol(out)) << key;
      }
      EXPECT_TRUE(boxes.empty());
    }
    // The fixture has documents after the day on both sides.
    Box().click();
    Click(kRunButton);
    const Cells upTo = ListCells();
    Box().click();
    Click(kRunButton);
    EXPECT_NE(ListCells(), upTo) << c.index;
  }
  EXPECT_EQ(window().context.asOfDay, "") << "the window's own context counts every document";
}

// Unticked, every control stands and shows as without the box; ticked, 至
// and its date sit before 选择 and 从 stays hidden; by time never changes.
TEST_F(AsOfWindow, TheDateShowsOnlyWhileTickedAndNothingElseMoves) {
  EXPECT_FALSE(Box().isChecked()) << "off the first time";
  EXPECT_FALSE(Shown(kAsOfBox)) << "by time has its own range";
  // The list's first height is measured from its design top; from the
  // second layout on it is one pixel taller, box or no box.
  ChooseCategory(1);
  ChooseCategory(0);
  const auto byTime = Arrangement();
  const QImage byTimeScreen = Screen();

  for (int index : {1, 2}) {
    ChooseCategory(index);
    EXPECT_TRUE(Shown(kAsOfBox));
    EXPECT_FALSE(Shown(kToDateBox));
    const auto unticked = Arrangement();
    const QImage untickedScreen = Screen();
    const ui::Rect before = Place(kSelectionBox);
    SaveScreen("as-of-unticked-" + std::to_string(index));

    Box().click();
    SaveScreen("as-of-ticked-" + std::to_string(index));
    EXPECT_TRUE(Shown(kAsOfDateBox));
    EXPECT_FALSE(Shown(kToDateBox)) << "the by-time range stays apart";
    EXPECT_TRUE(Shown(kToLabel));
    EXPECT_FALSE(Shown(kFromDateBox));
    EXPECT_FALSE(Shown(kFromLabel));
    const ui::Rect date = Place(kAsOfDateBox), label = Place(kToLabel), select = Place(kSelectButton),
                   selection = Place(kSelectionBox);
    EXPECT_EQ(date.left + date.width + 5, select.left);
    EXPECT_EQ(date.top, Place(kCategoryBox).top);
    EXPECT_EQ(label.left + label.width + 6, date.left) << "as in the date range";
    EXPECT_EQ(selection.left + selection.width + 5, label.left);
    EXPECT_EQ(selection.left, before.left);
    EXPECT_EQ(selection.top, before.top);
    // Wider, the group follows the right edge.
    window().setClientSize(734, 448);
    QApplication::processEvents();
    EXPECT_EQ(Place(kAsOfDateBox).left, date.left + 100);
    EXPECT_EQ(Place(kSelectionBox).width, selection.width + 100);
    window().setClientSize(634, 448);
    QApplication::processEvents();

    Box().click();
    EXPECT_EQ(Moved(unticked, Arrangement()), "") << index;
    EXPECT_TRUE(Screen() == untickedScreen) << "pixel for pixel as before ticking, " << index;
  }

  // Ticked and back to by time: the range and 统计 where they always are.
  Box().click();
  ChooseCategory(0);
  EXPECT_EQ(Moved(byTime, Arrangement()), "");
  EXPECT_TRUE(Screen() == byTimeScreen);
  EXPECT_EQ(Place(kRunButton).left, 416);

  // The box comes back ticked, and with it the date.
  hostkit::SetAnswer("外部接口_添加人员", "1");
  ChooseCategory(1);
  Click(kSelectButton);
  ReopenWindow();
  EXPECT_TRUE(Box().isChecked());
  EXPECT_TRUE(Shown(kAsOfDateBox));
  EXPECT_FALSE(Shown(kFromDateBox));
}

TEST_F(AsOfWindow, CountSheetCountsUpToTheSameDay) {
  ui::SetSaveFileResponder([this](const ui::SaveFileQuestion&) {
    return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{(dir / "sheet.pdf").string(), 0});
  });
  stocktake::SetAsOfDate(window(), {2024, 3, 15});
  ChooseCategory(1);
  hostkit::SetAnswer("外部接口_添加人员", "1");
  Click(kSelectButton);
  Box().click();
  Click(kCountSheetButton);
  const auto pdf = testsupport::ReadPdfWords((dir / "sheet.pdf").string());
  const auto has = [&](const std::string& text) {
    return std::any_of(pdf.words.begin(), pdf.words.end(), [&](const auto& w) { return w.text == text; });
  };
  EXPECT_TRUE(has(kDay));
  // L1 holds G1 as 5 + 2 - 1 - 2 up to the day, 74 with the documents after it.
  const auto g1 = std::find_if(pdf.words.begin(), pdf.words.end(), [](const auto& w) { return w.text == "G1"; });
  ASSERT_NE(g1, pdf.words.end());
  std::vector<std::string> row;
  for (const auto& w : pdf.words)
    if (w.page == g1->page && std::abs(w.yMin - g1->yMin) < 1) row.push_back(w.text);
  EXPECT_EQ(row, (std::vector<std::string>{"L1", "G1", "螺栓", "4"}));
  EXPECT_FALSE(has("74"));
}

// 按日期's day is a date of its own: choosing it leaves the by-time range
// as it was, and both come back when the window opens again.
TEST_F(AsOfWindow, TheDayIsApartFromTheRangeAndBothComeBack) {
  ASSERT_TRUE(window().controls.dateFrom->setDate({2024, 4, 1}));
  ASSERT_TRUE(window().controls.dateTo->setDate({2024, 4, 30}));
  ChooseCategory(1);
  Box().click();
  ASSERT_TRUE(window().find<ui::DatePicker>(kAsOfDateBox)->setDate({2024, 3, 31}));
  EXPECT_EQ(stocktake::AsOfDay(window()), "2024-03-31");
  EXPECT_EQ(window().controls.dateTo->date(), (platform::CalendarDate{2024, 4, 30}));
  ChooseCategory(0);
  EXPECT_EQ(window().controls.dateFrom->date(), (platform::CalendarDate{2024, 4, 1}));
  EXPECT_EQ(window().controls.dateTo->date(), (platform::CalendarDate{2024, 4, 30}));
  ReopenWindow();
  EXPECT_EQ(window().controls.dateFrom->date(), (platform::CalendarDate{2024, 4, 1}));
  EXPECT_EQ(window().controls.dateTo->date(), (platform::CalendarDate{2024, 4, 30}));
  EXPECT_EQ(stocktake::AsOfDate(window()), (platform::CalendarDate{2024, 3, 31}));
}

}  // namespace
}  // namespace stocktake_test
