#include "stocktake/statistics_run.h"

#include <string>

#include "host/host_services.h"
#include "module/module_globals.h"
#include "paging/pager.h"
#include "stocktake/by_time_statistics.h"
#include "stocktake/fast_statistics.h"
#include "stocktake/location_goods_counts.h"
#include "stocktake/page_display.h"
#include "stocktake/statement_channels.h"
#include "stocktake/statistic_category.h"
#include "stocktake/stocktake_window.h"
#include "ui/busy_feedback.h"
#include "ui/progress_note.h"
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

// The user stopped the run: nothing of it is kept (the engine changes the
// result only when it completes), the list and the page bar are empty, and
// the by-location row count is the pick's again.
void EndCancelled(StatisticCategory category) {
  Finish();
  CountPagesOf(0);
  StartPager();
  if (category == StatisticCategory::ByLocation) CountPagesOf(Globals().LocationNos.size());
  ui::ShowMessageBox("统计已取消，统计结果未更新。", "提示", ui::kMbIconInformation);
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
    ui::ProgressNote note(OpenStocktakeWindow(), "统计");
    const RunProgress progress{[&note](int64_t records) {
      return note.Update("正在统计，已读取 " + std::to_string(records) + " 条记录……");
    }};
    const StatisticCategory category = CurrentCategory().category;
    switch (category) {
      case StatisticCategory::ByTime:
        switch (FastByTimeStatistics(PickerDate("日期框_从"), PickerDate("日期框_至"), progress)) {
          case FastRunOutcome::kRows:
            CountPagesOf(g.TimeKeys.size());
            EndWithRows();
            break;
          case FastRunOutcome::kNoRows:
            EndNoTimeRows();
            break;
          case FastRunOutcome::kCancelled:
            EndCancelled(category);
            break;
        }
        break;
      case StatisticCategory::ByLocation:
        if (SelectionText().empty()) {
          EndNothingPicked("001_053_00003");
        } else if (FastCountLocations(progress) == FastRunOutcome::kCancelled) {
          EndCancelled(category);
        } else {
          EndWithRows();
        }
        break;
      case StatisticCategory::ByGoods:
        if (SelectionText().empty()) {
          EndNothingPicked("001_053_00001");
        } else if (!g.GoodsNos.empty()) {
          if (FastCountGoodsQuantities(progress) == FastRunOutcome::kCancelled) {
            EndCancelled(category);
            break;
          }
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
