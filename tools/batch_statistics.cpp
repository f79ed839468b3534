#include "tools/batch_statistics.h"

#include "module/entry_routine.h"
#include "module/module_globals.h"
#include "paging/page_rule.h"
#include "stocktake/by_time_statistics.h"
#include "stocktake/fast_statistics.h"
#include "stocktake/page_display.h"
#include "stocktake/selection_pick.h"
#include "stocktake/statistic_category.h"
#include "stocktake/window_creation.h"

namespace tools {
namespace {

std::string Joined(const std::vector<std::string>& items) {
  std::string answer;
  for (const auto& item : items) answer += (answer.empty() ? "" : ",") + item;
  return answer;
}

// The window's category rule for the command: by time is item 0, by
// location item 1 (cl_rk only); by goods takes the window's goods item and
// the goods table asked for.
stocktake::CategoryRule RuleFor(const BatchCommand& c) {
  const std::string& master = c.connection.tables[0];
  switch (c.category) {
    case BatchCategory::kByTime: return stocktake::CategoryFor(0, master);
    case BatchCategory::kByLocation: return stocktake::CategoryFor(1, master);
    case BatchCategory::kByGoods: {
      stocktake::CategoryRule rule = stocktake::CategoryFor(master == "kg_rk" ? 1 : 2, master);
      rule.goodsTable = ResolvedGoodsTable(c);
      return rule;
    }
  }
  return {};
}

// The column set of the category's layout (titles, widths).
void SetColumns(stocktake::StatisticCategory category, ResultTable& table) {
  const ModuleGlobals& g = Globals();
  switch (category) {
    case stocktake::StatisticCategory::ByLocation:
      table.titles = g.LocationColumnTitles;
      table.widths.assign(g.LocationColumnWidths.begin(), g.LocationColumnWidths.end());
      break;
    case stocktake::StatisticCategory::ByGoods:
      table.titles = g.GoodsColumnTitles;
      table.widths.assign(g.GoodsColumnWidths.begin(), g.GoodsColumnWidths.end());
      break;
    default:
      table.titles = g.TimeColumnTitles;
      table.widths.assign(g.TimeColumnWidths.begin(), g.TimeColumnWidths.end());
  }
}

}  // namespace

void PrepareModuleState(const BatchCommand& c, int32_t connection) {
  module::EnsureInitialised();
  // What an entry call records, then what the window's creation sets up.
  module::EntryArguments args;
  args.connection = connection;
  args.employee = c.connection.employee;
  args.master = c.connection.tables[0];
  args.detail = c.connection.tables[1];
  args.extraMaster = c.connection.tables[2];
  args.extraDetail = c.connection.tables[3];
  args.categoryItem = c.connection.categoryItem;
  module::RecordEntryArguments(args);
  ModuleGlobals& g = Globals();
  stocktake::FillColumnLayoutTables();
  g.ExtraDateField = stocktake::ExtraDateFieldFor(g.ExtraMasterTable);
  g.Ready = 1;
}

void RunCategory(const BatchCommand& c, ProgressMeter& meter, std::string& notice) {
  ModuleGlobals& g = Globals();
  // What every run empties at its start.
  g.LocationInQty.clear();
  g.LocationOutQty.clear();
  g.TimeKeys.clear();
  const stocktake::RunProgress progress{[&meter](int64_t records) {
    meter.SetRecords(records);
    return true;
  }};
  const stocktake::CategoryRule rule = RuleFor(c);
  switch (rule.category) {
    case stocktake::StatisticCategory::ByTime: {
      const std::string from = stocktake::DateText(c.from.year, c.from.month, c.from.day);
      const std::string to = stocktake::DateText(c.to.year, c.to.month, c.to.day);
      if (stocktake::FastByTimeStatistics(from, to, progress) != stocktake::FastRunOutcome::kRows)
        notice = "no goods were moved between " + from + " and " + to;
      else if (rule.goodsTable.empty())
        notice = "the master table " + g.MasterTable +
                 " has no goods table, so the by-time list shows no rows";
      break;
    }
    case stocktake::StatisticCategory::ByLocation:
      stocktake::LoadPickedLocations(Joined(c.items));
      stocktake::FastCountLocations(progress);
      break;
    case stocktake::StatisticCategory::ByGoods:
      stocktake::LoadPickedGoods(Joined(c.items), rule.goodsTable);
      stocktake::FastCountGoodsQuantities(progress);
      break;
    case stocktake::StatisticCategory::None: break;
  }
}

ResultTable CollectResultRows(const BatchCommand& c, std::vector<std::string>& unnamed) {
  const stocktake::CategoryRule rule = RuleFor(c);
  ResultTable table;
  SetColumns(rule.category, table);
  // All pages at once: the rows from the first to the last, in result order.
  for (const auto& cells : stocktake::ResultRowCells(rule, 0, SIZE_MAX, &unnamed)) {
    std::vector<ResultCell> row;
    for (size_t i = 0; i < cells.size(); ++i) row.push_back({cells[i], IsQuantityColumn(table, i)});
    table.rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace tools
