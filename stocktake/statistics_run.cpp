#include "stocktake/statistics_run.h"

#include <string>

#include "host/host_services.h"
#include "module/module_globals.h"
#include "paging/pager.h"
#include "stocktake/by_time_statistics.h"
#include "stocktake/location_goods_counts.h"
#include "stocktake/page_display.h"
#include "stocktake/statement_channels.h"
#include "stocktake/statistic_category.h"
#include "stocktake/stocktake_window.h"
#include "ui/busy_feedback.h"
#include "ui/widgets/date_picker.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/window.h"

namespace stocktake {
namespace {

// True from the start of a run to its end: a second press that reaches the
// handler meanwhile (a host routine may let the window take input) is
// dropped, as the disabled button would drop it.
bool running = false;

void SetRunButtonEnabled(bool enabled) {
  if (ui::Window* w = OpenStocktakeWindow())
    if (auto* b = w->find<ui::ImageButton>("超级按钮_统计")) b->setEnabled(enabled);
}

std::string SelectionText() {
  ui::Window* w = OpenStocktakeWindow();
  auto* box = w ? w->find<ui::EditBox>("编辑框_部门") : nullptr;
  return box ? box->text() : std::string();
}

std::string PickerDate(const char* name) {
  ui::Window* w = OpenStocktakeWindow();
  auto* picker = w ? w->find<ui::DatePicker>(name) : nullptr;
  const ui::Date d = picker ? picker->date() : ui::Date{};
  return DateText(d.year, d.month, d.day);
}

void CountPagesOf(size_t rows) {
  if (Pager* p = Globals().PagerInstance.get()) p->CountRows(rows);
}

void StartPager() {
  if (Pager* p = Globals().PagerInstance.get()) p->Start();
}

void Finish() {
  Globals().Ready = 1;
  SetRunButtonEnabled(true);
}

void EndWithRows() {
  Finish();
  StartPager();
  ShowCurrentPage();
}

void EndWithoutRows() {
  Finish();
  StartPager();
}

void EndNothingPicked(const char* code) {
  Finish();
  host::ShowCodedMessage(Globals().Connection, code);
}

void EndNoTimeRows() {
  Finish();
  CountPagesOf(Globals().TimeKeys.size());
  StartPager();
  host::ShowCodedMessage(Globals().Connection, "001_053_00002");
}

// Failed statements are skipped by the counting rules, which leaves numbers
// that look complete; the user is told that they are not.
void ReportIncompleteResult() {
  const int failed = FailedStatementCount();
  if (failed == 0) return;
  ui::ShowMessageBox("统计未完成：有 " + std::to_string(failed) +
                         " 条查询语句执行失败（可能是数据库连接已断开），显示的数量不完整。",
                     "警告", ui::kMbIconExclamation);
}

}  // namespace

void RunStatistics() {
  host::Breadcrumb("1001_053_1001_008");
  if (running) return;
  running = true;
  ModuleGlobals& g = Globals();
  SetRunButtonEnabled(false);
  g.LocationInQty.clear();
  g.LocationOutQty.clear();
  g.TimeKeys.clear();
  g.Ready = 0;
  ClearResultList();
  ResetFailedStatementCount();
  {
    ui::BusyCursor busy;
    switch (CurrentCategory().category) {
      case StatisticCategory::ByTime:
        if (RunByTimeStatistics(PickerDate("日期框_从"), PickerDate("日期框_至"))) {
          CountPagesOf(g.TimeKeys.size());
          EndWithRows();
        } else {
          EndNoTimeRows();
        }
        break;
      case StatisticCategory::ByLocation:
        if (SelectionText().empty()) {
          EndNothingPicked("001_053_00003");
        } else {
          CountLocations();
          EndWithRows();
        }
        break;
      case StatisticCategory::ByGoods:
        if (SelectionText().empty()) {
          EndNothingPicked("001_053_00001");
        } else if (!g.GoodsNos.empty()) {
          CountGoodsQuantities();
          CountPagesOf(g.GoodsNos.size());
          EndWithRows();
        } else {
          EndWithoutRows();
        }
        break;
      case StatisticCategory::None:
        EndWithoutRows();
        break;
    }
  }
  running = false;
  ReportIncompleteResult();
}

}  // namespace stocktake
