#include "bench/bench_phase.h"

#include <chrono>

#include "bench/aggregate_statements.h"
#include "bench/by_time_plans.h"
#include "bench/module_tables.h"
#include "bench/process_memory.h"
#include "module/module_globals.h"
#include "platform/sql_connection.h"
#include "platform/sqlaccess/sqlaccess.h"
#include "stocktake/by_time_statistics.h"
#include "stocktake/fast_statistics.h"
#include "stocktake/goods_name_lookup.h"
#include "stocktake/location_goods_counts.h"
#include "stocktake/page_display.h"
#include "stocktake/statistic_category.h"

namespace bench {
namespace {

constexpr char kYearFrom[] = "2024-01-01";
constexpr char kYearTo[] = "2024-12-31";
constexpr char kMonthFrom[] = "2024-03-01";
constexpr char kMonthTo[] = "2024-03-31";
constexpr int kLocationsPicked = 50;
constexpr int kGoodsPicked = 500;
constexpr size_t kPageRows = 20;

class Digest {
 public:
  void Add(const std::string& s) {
    for (unsigned char c : s) h_ = (h_ ^ c) * 0x100000001B3ull;
    h_ = (h_ ^ 0xFF) * 0x100000001B3ull;
  }
  void Add(int64_t n) { Add(std::to_string(n)); }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 0xCBF29CE484222325ull;
};

void SetUpPicks(const DataShape& shape, const TableSet& set) {
  ModuleGlobals& g = Globals();
  g.LocationNos = PickLocations(shape, kLocationsPicked);
  g.LocationNames.assign(g.LocationNos.size(), "");
  g.GoodsNos = PickGoods(shape, set, kGoodsPicked);
  g.GoodsNames.assign(g.GoodsNos.size(), "");
  g.GoodsInQty.assign(g.GoodsNos.size(), 0);
  g.GoodsOutQty.assign(g.GoodsNos.size(), 0);
}

uint64_t DigestOf(const std::vector<std::string>& keys, const std::vector<std::string>* seconds,
                  const std::vector<int32_t>& in, const std::vector<int32_t>& out) {
  Digest d;
  for (size_t i = 0; i < keys.size(); ++i) {
    d.Add(keys[i]);
    if (seconds) d.Add(i < seconds->size() ? (*seconds)[i] : "?");
    d.Add(i < in.size() ? in[i] : -1);
    d.Add(i < out.size() ? out[i] : -1);
  }
  return d.value();
}

// Runs the aggregate statement and reads its records, as the module would.
bool RunAggregate(const platform::sql::Statement& s, PhaseResult& r) {
  const auto result = platform::sql::Execute(sqlaccess_connection(Globals().Connection), s);
  if (!result.succeeded()) {
    r.error = result.error().message;
    return false;
  }
  r.rows = static_cast<int64_t>(result.rows().RecordCount());
  Digest d;
  for (size_t i = 0; i < result.rows().RecordCount(); ++i) d.Add(static_cast<int64_t>(i));
  r.digest = d.value();
  return true;
}

std::vector<std::string> FirstPageKeys() {
  const auto& keys = Globals().TimeKeys;
  return std::vector<std::string>(keys.begin(), keys.begin() + std::min(keys.size(), kPageRows));
}

}  // namespace

const char* PhaseName(Phase phase) {
  switch (phase) {
    case Phase::kByTime: return "by time (year)";
    case Phase::kByLocation: return "by location (50)";
    case Phase::kByGoods: return "by goods (500)";
    case Phase::kPage: return "page display (20)";
    case Phase::kByMonth: return "by time (month)";
  }
  return "?";
}

const char* WayName(Way way) {
  switch (way) {
    case Way::kStatementByStatement: return "a";
    case Way::kEngine: return "b";
    case Way::kAggregate: return "c";
    case Way::kFloor: return "f";
    case Way::kPlan: return "p";
  }
  return "?";
}

PhaseResult RunPhase(Phase phase, Way way, const DataShape& shape, const TableSet& set,
                     const std::string& plan) {
  using Clock = std::chrono::steady_clock;
  UseTables(set);
  ModuleGlobals& g = Globals();
  SetUpPicks(shape, set);
  const bool month = phase == Phase::kByMonth;
  const std::string from = month ? kMonthFrom : kYearFrom, to = month ? kMonthTo : kYearTo;
  if (month) phase = Phase::kByTime;
  if (phase == Phase::kPage) stocktake::FastByTimeStatistics(from, to);  // the result to page through
  const auto rule = stocktake::CategoryFor(0, set.master);
  const std::vector<std::string> pageKeys = FirstPageKeys();

  PhaseResult r;
  ResetPeakResident();
  r.baseKb = ResidentKb();
  const auto start = Clock::now();
  r.ok = true;
  if (way == Way::kFloor || way == Way::kPlan) {
    MYSQL* connection = sqlaccess_connection(g.Connection);
    const PlanRun run = way == Way::kFloor ? StreamEveryLine(connection, set)
                                           : RunByTimePlan(plan, connection, set, from, to);
    r.ok = run.ok;
    r.error = run.error;
    r.rows = run.lines;
    r.digest = run.digest;
  } else {
    switch (phase) {
      case Phase::kByTime:
        if (way == Way::kAggregate) {
          r.ok = RunAggregate(ByTimeAggregate(set, from, to), r);
        } else {
          g.TimeKeys.clear();
          if (way == Way::kStatementByStatement)
            stocktake::RunByTimeStatistics(from, to);
          else
            stocktake::FastByTimeStatistics(from, to);
          r.rows = static_cast<int64_t>(g.TimeKeys.size());
          r.digest = DigestOf(g.TimeKeys, &g.TimeDates, g.TimeInQty, g.TimeOutQty);
        }
        break;
      case Phase::kByLocation:
        if (way == Way::kAggregate) {
          r.ok = RunAggregate(ByLocationAggregate(set, g.LocationNos), r);
        } else {
          if (way == Way::kStatementByStatement)
            stocktake::CountLocations();
          else
            stocktake::FastCountLocations();
          r.rows = static_cast<int64_t>(g.LocationNos.size());
          r.digest = DigestOf(g.LocationNos, nullptr, g.LocationInQty, g.LocationOutQty);
        }
        break;
      case Phase::kByGoods:
        if (way == Way::kAggregate) {
          r.ok = RunAggregate(ByGoodsAggregate(set, g.GoodsNos), r);
        } else {
          if (way == Way::kStatementByStatement)
            stocktake::CountGoodsQuantities();
          else
            stocktake::FastCountGoodsQuantities();
          r.rows = static_cast<int64_t>(g.GoodsNos.size());
          r.digest = DigestOf(g.GoodsNos, nullptr, g.GoodsInQty, g.GoodsOutQty);
        }
        break;
      case Phase::kPage:
        if (way == Way::kAggregate) {
          r.ok = RunAggregate(PageNamesAggregate(set, pageKeys), r);
        } else if (way == Way::kStatementByStatement) {
          Digest d;
          for (const std::string& key : pageKeys) {
            const auto name = stocktake::LookUpGoodsName(rule.goodsTable, key);
            d.Add(name ? *name : std::string("\x01"));
            ++r.rows;
          }
          r.digest = d.value();
        } else {
          Digest d;
          for (const auto& cells : stocktake::ResultRowCells(rule, 0, kPageRows)) {
            d.Add(cells.size() > 2 ? cells[2] : std::string("\x01"));
            ++r.rows;
          }
          r.digest = d.value();
        }
        break;
    }
  }
  r.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  r.peakKb = PeakResidentKb();
  return r;
}

}  // namespace bench
