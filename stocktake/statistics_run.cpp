#include "stocktake/statistics_run.h"

#include <functional>
#include <string>

#include "host/host_codes.h"
#include "host/host_services.h"
#include "paging/pager.h"
#include "statistics/opening_stock.h"
#include "statistics/statistic_run.h"
#include "stocktake/as_of_choice.h"
#include "stocktake/date_checks.h"
#include "stocktake/exact_quantity_choice.h"
#include "stocktake/opening_stock_choice.h"
#include "stocktake/page_display.h"
#include "stocktake/result_list_tools.h"
#include "stocktake/stocktake_window.h"
#include "ui/busy_feedback.h"
#include "ui/progress_note.h"
#include "ui/widgets/message_box.h"

namespace stocktake {
namespace {

// True from the start of a run to its very end, after the window says it is
// no longer running: a second press that reaches the handler meanwhile (a
// host routine may let the window take input) is dropped, as the disabled
// button would drop it.
bool inRun = false;

std::string PickerDate(const ui::DatePicker& picker) {
  const ui::Date d = picker.date();
  return DateText(d.year, d.month, d.day);
}

void Finish(StocktakeWindow& w) {
  w.running = false;
  w.controls.run->setEnabled(true);
}

// The end of a run that found rows: page 1 of them; how many of its
// look-ups failed.
int EndWithRows(StocktakeWindow& w) {
  Finish(w);
  w.pager.Start();
  return ShowCurrentPage(w).failed;
}

void EndWithoutRows(StocktakeWindow& w) {
  Finish(w);
  w.pager.Start();
}

// The message a run ends with is shown once its progress note is gone: a
// note still waiting to show would come up over the message, empty.
using EndMessage = std::function<void()>;

void EndNothingPicked(StocktakeWindow& w, const char* code, EndMessage& message) {
  Finish(w);
  message = [&w, code] { host::ShowCodedMessage(w.context.connection, code); };
}

void EndNoTimeRows(StocktakeWindow& w, EndMessage& message) {
  Finish(w);
  w.pager.CountRows(w.results.byTime.size());
  w.pager.Start();
  message = [&w] { host::ShowCodedMessage(w.context.connection, host::code::kNoTimeRows); };
}

// The user stopped the run: nothing of it is kept (the engine changes the
// result only when it completes), the list and the page bar are empty, and
// the by-location row count is the pick's again. The run had already
// emptied the list and the previous by-time result, so the message says so.
void EndCancelled(StocktakeWindow& w, StatisticCategory category, EndMessage& message) {
  Finish(w);
  w.pager.CountRows(0);
  w.pager.Start();
  if (category == StatisticCategory::ByLocation) w.pager.CountRows(w.results.locations.size());
  message = [] { ui::ShowMessageBox("统计已取消，列表已清空，请重新统计。", "提示", ui::kMbIconInformation); };
}

// A run that could not give its figures (an exact quantity past the range):
// nothing of it is kept, as after a cancel, and the message names the item.
void EndFailed(StocktakeWindow& w, StatisticCategory category, const platform::Error& error,
               EndMessage& message) {
  EndCancelled(w, category, message);
  message = [text = error.message] {
    ui::ShowMessageBox(text + "，未列出统计结果。", "统计", ui::kMbIconError);
  };
}

// Ends a run that gave no result: cancelled by the user, or failed.
void EndWithoutResult(StocktakeWindow& w, StatisticCategory category, const platform::Error& error,
                      EndMessage& message) {
  if (error.code == platform::ErrorCode::kCancelled) EndCancelled(w, category, message);
  else EndFailed(w, category, error, message);
}

// Failed statements are skipped by the counting rules, which leaves numbers
// that look complete; the user is told that they are not.
void ReportIncompleteResult(int failed) {
  if (failed == 0) return;
  ui::ShowMessageBox("统计未完成：有 " + std::to_string(failed) +
                         " 条查询语句执行失败（可能是数据库连接已断开），显示的数量不完整。",
                     "警告", ui::kMbIconExclamation);
}

// Whole numbers stop at the ends of the 32-bit range: a figure there stands
// for one past it, which the user is told of (as the front end warns), with
// the way to count it exactly.
void ReportHeldFigures(const StocktakeWindow& w, StatisticCategory category) {
  const std::vector<StockRow>* rows = category == StatisticCategory::ByTime       ? &w.results.byTime
                                      : category == StatisticCategory::ByLocation ? &w.results.locations
                                      : category == StatisticCategory::ByGoods    ? &w.results.goods
                                                                                  : nullptr;
  if (!rows) return;
  const StockByGoods* opening =
      category == StatisticCategory::ByTime && w.results.opening ? &*w.results.opening : nullptr;
  if (const StockRow* row = FirstHeldAtRange(*rows, w.results.quantityRule, opening))
    ui::ShowMessageBox("“" + row->key + "”有数字停在了 32 位整数范围的边界上（±2147483647），实际的数量超出了这个范围；"
                       "请勾选“保留小数”后重新统计。",
                       "警告", ui::kMbIconExclamation);
}

// The opening stock of the period, and with 含无发生额商品 the goods items it
// has that did not move, appended to the by-time rows.
platform::Result<StockByGoods> CountOpening(StocktakeWindow& w, const Context& counted,
                                            const DateRange& range) {
  auto opening = OpeningStock(counted, range);
  if (opening)
    if (platform::Status s = CheckClosingStock(*opening, w.results.byTime, counted.quantityRule); !s)
      return s.error();
  if (opening && AllGoodsTicked(w))
    for (StockRow& row : UnmovedGoods(*opening, w.results.byTime)) w.results.byTime.push_back(std::move(row));
  return opening;
}

}  // namespace

void RunStatistics(StocktakeWindow& w) {
  host::Breadcrumb(host::code::kStatisticsRun);
  if (inRun) return;
  if (!DatesAccepted(w, "统计")) return;
  inRun = true;
  w.running = true;
  w.controls.run->setEnabled(false);
  StartRun(w.results);
  // The old totals line goes with the old rows; the sort notes its column
  // while the list still shows it.
  ResultCleared(w);
  ClearResultList(w);
  // The box counts from this run on, and the list shows this run's figures
  // by it.
  w.results.quantityRule = ExactQuantitiesTicked(w) ? QuantityRule::kExact : QuantityRule::kWhole;
  int failed = 0;
  bool listed = false;  // the run ended with rows in the list
  EndMessage message;
  {
    ui::BusyCursor busy;
    ui::ProgressNote note(&w, "统计");
    w.services.progress = [&note](int64_t records) {
      return note.Update("正在统计，已读取 " + std::to_string(records) + " 条记录……");
    };
    // A statement the server holds up says so on the note, and a cancel
    // meanwhile is taken at once.
    w.services.note = [&note](const std::string& text) { return note.Update(text); };
    struct NoteGoes {
      WindowRunServices& services;
      ~NoteGoes() {
        services.note = nullptr;
        services.progress = nullptr;
      }
    } noteGoes{w.services};
    const CategoryRule rule = CurrentCategory(w);
    const bool nothingPicked = w.controls.selection->text().empty();
    const DateRange range{PickerDate(*w.controls.dateFrom), PickerDate(*w.controls.dateTo)};
    // Under the box's rule and, with 按日期, up to 至: a value of this run;
    // the window's own context stays as it was made.
    const Context counted = CountingContext(w, w.results.quantityRule);
    const std::vector<StockRow> none;
    const std::vector<StockRow>& picks = rule.category == StatisticCategory::ByLocation ? w.results.locations
                                         : rule.category == StatisticCategory::ByGoods  ? w.results.goods
                                                                                        : none;
    w.listedRun = ListedRun{rule.category, range, counted.asOfDay, picks, ""};
    auto run = [&] {
      auto result = RunStatistic(counted, rule, range, w.results);
      // Cancelled while the server held a statement up: no step of the run
      // asked since, and what it counted after is not listed.
      if (result && note.cancelled()) return platform::Result<StockRows>(platform::Error::Cancelled("cancelled"));
      if (result) failed += result->failedStatements;
      return result;
    };
    switch (rule.category) {
      case StatisticCategory::ByTime: {
        auto result = run();
        if (result && WithOpeningTicked(w)) {
          auto opening = CountOpening(w, counted, range);
          if (opening && note.cancelled()) opening = platform::Error::Cancelled("cancelled");
          if (opening) {
            w.results.opening = std::move(*opening);
          } else {
            // Movement without its opening stock would be half a list.
            w.results.byTime.clear();
            result = platform::Result<StockRows>(opening.error());
          }
        }
        if (!result) EndWithoutResult(w, rule.category, result.error(), message);
        else if (w.results.byTime.empty()) EndNoTimeRows(w, message);
        else {
          w.pager.CountRows(w.results.byTime.size());
          failed += EndWithRows(w);
          listed = true;
        }
        break;
      }
      case StatisticCategory::ByLocation:
        if (nothingPicked) EndNothingPicked(w, host::code::kNoLocationPicked, message);
        else if (auto result = run(); !result) EndWithoutResult(w, rule.category, result.error(), message);
        else failed += EndWithRows(w), listed = true;
        break;
      case StatisticCategory::ByGoods:
        if (nothingPicked) {
          EndNothingPicked(w, host::code::kNoGoodsPicked, message);
        } else if (w.results.goods.empty()) {
          EndWithoutRows(w);
        } else if (auto result = run(); !result) {
          EndWithoutResult(w, rule.category, result.error(), message);
        } else {
          w.pager.CountRows(w.results.goods.size());
          failed += EndWithRows(w);
          listed = true;
        }
        break;
      case StatisticCategory::None:
        EndWithoutRows(w);
        break;
    }
  }
  inRun = false;
  ResultReplaced(w);
  if (message) message();
  ReportIncompleteResult(failed);
  if (listed) ReportHeldFigures(w, CurrentCategory(w).category);
}

}  // namespace stocktake
