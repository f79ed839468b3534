#include "stocktake/page_display.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/host_services.h"
#include "module/module_globals.h"
#include "paging/page_rule.h"
#include "paging/pager.h"
#include "stocktake/goods_name_lookup.h"
#include "stocktake/result_columns.h"
#include "stocktake/statistic_category.h"
#include "stocktake/stocktake_window.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/label.h"
#include "ui/widgets/list_view.h"
#include "ui/widgets/window.h"

namespace stocktake {

namespace {

struct ResultView {
  const std::vector<std::string>& keys;
  const std::vector<std::string>& seconds;
  const std::vector<int32_t>& in;
  const std::vector<int32_t>& out;
};

// Parallel arrays may be shorter than the key array if a run broke off; a
// missing entry reads as empty or 0 rather than past the end.
template <class T>
T At(const std::vector<T>& v, size_t i) {
  return i < v.size() ? v[i] : T{};
}

// The rows the by-time and by-location layouts list.
ResultView CollectedResult() {
  const ModuleGlobals& g = Globals();
  if (!g.TimeKeys.empty()) return {g.TimeKeys, g.TimeDates, g.TimeInQty, g.TimeOutQty};
  return {g.LocationNos, g.LocationNames, g.LocationInQty, g.LocationOutQty};
}

ResultView GoodsResult() {
  const ModuleGlobals& g = Globals();
  return {g.GoodsNos, g.GoodsNames, g.GoodsInQty, g.GoodsOutQty};
}

paging::RowRange CurrentPageOf(const ResultView& result) {
  const ModuleGlobals& g = Globals();
  return paging::RowsOfPage(g.CurrentPageNumber, g.PageSize, result.keys.size());
}

std::string Stock(int32_t in, int32_t out) {
  const double difference = static_cast<double>(in) - static_cast<double>(out);
  return std::to_string(static_cast<long long>(difference));
}

void InsertColumns(ui::ListView& list, const std::vector<std::string>& titles,
                   const std::vector<int32_t>& widths) {
  for (size_t i = 0; i < titles.size(); ++i)
    list.insertColumn(static_cast<int>(i), titles[i], At(widths, i), ResultColumnFormat(i, titles.size()));
}

void AppendRow(ui::ListView& list, const std::vector<std::string>& cells) {
  const int row = list.appendRow();
  for (size_t c = 0; c < cells.size(); ++c) list.setCellText(row, static_cast<int>(c), cells[c]);
}

void SetRowLabel(ui::Window& w, size_t rowsOnPage) {
  if (auto* label = w.find<ui::Label>("标签_行"))
    label->setCaption(std::to_string(rowsOnPage) + "/" + std::to_string(Globals().TotalRowCount));
}

ui::ListView* ResultList(ui::Window* w) { return w ? w->find<ui::ListView>("超级列表框_统计") : nullptr; }

Pager* ThePager() { return Globals().PagerInstance.get(); }

}  // namespace

void ClearResultList() {
  host::Breadcrumb("1001_053_1001_014");
  ui::ListView* list = ResultList(OpenStocktakeWindow());
  if (!list) return;
  list->deleteAllRows();
  for (int n = list->columnCount(); n > 0; --n) list->deleteColumn(list->columnCount() - 1);
}

std::vector<std::vector<std::string>> ResultRowCells(const CategoryRule& rule, size_t first,
                                                     size_t last,
                                                     std::vector<std::string>* unnamed) {
  std::vector<std::vector<std::string>> rows;
  if (rule.category == StatisticCategory::None) return rows;
  const ResultView result = rule.category == StatisticCategory::ByGoods ? GoodsResult() : CollectedResult();
  last = std::min(last, result.keys.size());
  for (size_t i = first; i < last; ++i) {
    const std::string& key = result.keys[i];
    const std::string second = At(result.seconds, i);
    const int32_t in = At(result.in, i);
    const int32_t out = At(result.out, i);
    if (rule.category == StatisticCategory::ByTime) {
      // Without a goods table there is nothing to look the name up in.
      if (rule.goodsTable.empty()) continue;
      std::optional<std::string> name = LookUpGoodsName(rule.goodsTable, key);
      if (!name) {
        if (!unnamed) continue;
        unnamed->push_back(key);
        name.emplace();
      }
      rows.push_back({second, key, *name, std::to_string(in), std::to_string(out), Stock(in, out)});
    } else {
      rows.push_back({key, second, std::to_string(in), std::to_string(out), Stock(in, out)});
    }
  }
  return rows;
}

void ShowCurrentPage() {
  host::Breadcrumb("1001_053_1001_010");
  ClearResultList();
  ModuleGlobals& g = Globals();
  if (g.CurrentPageNumber == 0) g.CurrentPageNumber = 1;
  ui::Window* w = OpenStocktakeWindow();
  ui::ListView* list = ResultList(w);
  if (!list) return;

  const paging::RowRange page = CurrentPageOf(CollectedResult());
  SetRowLabel(*w, page.size());
  const CategoryRule rule = CurrentCategory();
  switch (rule.category) {
    case StatisticCategory::ByTime:
      InsertColumns(*list, g.TimeColumnTitles, g.TimeColumnWidths);
      for (const auto& cells : ResultRowCells(rule, page.first, page.last)) AppendRow(*list, cells);
      break;
    case StatisticCategory::ByLocation:
      InsertColumns(*list, g.LocationColumnTitles, g.LocationColumnWidths);
      for (const auto& cells : ResultRowCells(rule, page.first, page.last)) AppendRow(*list, cells);
      break;
    case StatisticCategory::ByGoods:
      ShowGoodsPage();
      break;
    case StatisticCategory::None:
      break;
  }
  if (ui::Control* run = w->findControl("超级按钮_统计")) run->setEnabled(true);
}

void ShowGoodsPage() {
  host::Breadcrumb("1001_053_1001_015");
  ui::Window* w = OpenStocktakeWindow();
  ui::ListView* list = ResultList(w);
  if (!list) return;
  const ModuleGlobals& g = Globals();
  InsertColumns(*list, g.GoodsColumnTitles, g.GoodsColumnWidths);
  const paging::RowRange page = CurrentPageOf(GoodsResult());
  const CategoryRule byGoods{StatisticCategory::ByGoods, SelectionPicker::None, ""};
  for (const auto& cells : ResultRowCells(byGoods, page.first, page.last)) AppendRow(*list, cells);
  SetRowLabel(*w, page.size());
}

void FirstPageClicked() {
  host::Breadcrumb("1001_053_1001_021");
  if (Pager* p = ThePager()) p->FirstPage();
  ShowCurrentPage();
}

void PreviousPageClicked() {
  host::Breadcrumb("1001_053_1001_019");
  if (Pager* p = ThePager()) p->PreviousPage();
  ShowCurrentPage();
}

void NextPageClicked() {
  host::Breadcrumb("1001_053_1001_018");
  if (Pager* p = ThePager()) p->NextPage();
  ShowCurrentPage();
}

void LastPageClicked() {
  host::Breadcrumb("1001_053_1001_020");
  if (Pager* p = ThePager()) p->LastPage();
  ShowCurrentPage();
}

void JumpChosen() {
  host::Breadcrumb("1001_053_1001_022");
  ui::Window* w = OpenStocktakeWindow();
  auto* jump = w ? w->find<ui::ComboBox>("组合框_跳到") : nullptr;
  if (!jump || jump->selectedText() == "0") return;
  const std::optional<int32_t> page = jump->itemValue(jump->selectedIndex());
  if (!page) return;
  if (Pager* p = ThePager()) p->GoToPage(*page);
  ShowCurrentPage();
}

}  // namespace stocktake
