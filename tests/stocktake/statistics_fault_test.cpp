// Every call of a whole by-time and by-location run to its services made to
// fail in turn, as a lost connection or as a result that cannot be read: the
// run never crashes, its arrays stay parallel, and every failure is counted,
// so that no partial result passes for a complete one.
#include <gtest/gtest.h>

#include <errmsg.h>

#include "statistics/by_time_statistics.h"
#include "statistics/location_goods_counts.h"
#include "statistics/statement_channels.h"
#include "tests/stocktake/statistics_fixture.h"

namespace stocktake_test {
namespace {

using testsupport::Fault;

struct Snapshot {
  std::vector<std::string> keys, dates;
  std::vector<int32_t> timeIn, timeOut, locationIn, locationOut;
  bool operator==(const Snapshot&) const = default;
};

class FaultLoop : public StatisticsFixture {
 protected:
  void SetUp() override {
    StatisticsFixture::SetUp();
    AddIncoming("R1", "2007-01-03", {{"A", "5", "L1"}, {"B", "2.5", "L2"}});
    AddIncoming("R2", "2007-01-04", {{"A", "1", "L2"}});
    AddOutgoing("C1", "2007-01-05 08:30:00", {{"A", "2", "L1"}, {"C", "1", "L1"}});
  }
  // Both runs from a clean start; returns what they gave, and in `failed`
  // how many of their statements failed.
  Snapshot Run() {
    const auto byTime = stocktake::ByTimeStatementByStatement(context, {"2007-01-01", "2007-01-31"});
    std::vector<stocktake::StockRow> locations = {{"L1", "一", "", 0, 0}, {"L2", "二", "", 0, 0}};
    stocktake::StatementLog log;
    stocktake::CountLocationsStatementByStatement(context, locations, log);
    failed = byTime.failedStatements + log.failed;
    Snapshot s;
    for (const auto& r : byTime.rows) {
      s.keys.push_back(r.key);
      s.dates.push_back(r.date);
      s.timeIn.push_back(r.in / stocktake::kQuantityScale);
      s.timeOut.push_back(r.out / stocktake::kQuantityScale);
    }
    for (const auto& r : locations) {
      s.locationIn.push_back(r.in / stocktake::kQuantityScale);
      s.locationOut.push_back(r.out / stocktake::kQuantityScale);
    }
    return s;
  }
  int failed = 0;
};

TEST_F(FaultLoop, EveryCallFailingInTurnIsCountedAndLeavesParallelArrays) {
  services.Heal();
  const Snapshot clean = Run();
  const int calls = services.calls();
  ASSERT_EQ(failed, 0);
  ASSERT_EQ(clean.keys, (std::vector<std::string>{"A", "B", "C"}));
  ASSERT_EQ(clean.locationIn, (std::vector<int32_t>{5, 3}));
  ASSERT_GT(calls, 10);

  const struct {
    Fault fault;
    bool fromThenOn;
  } plans[] = {{Fault::kServerGone, false}, {Fault::kLostDuringQuery, true}, {Fault::kUnreadableResult, false}};
  for (const auto& plan : plans) {
    for (int n = 1; n <= calls; ++n) {
      SCOPED_TRACE("fault " + std::to_string(static_cast<int>(plan.fault)) + " at call " +
                   std::to_string(n) + (plan.fromThenOn ? " and after" : ""));
      services.Fail(n, plan.fault, plan.fromThenOn);
      const Snapshot s = Run();
      EXPECT_GE(failed, 1);
      EXPECT_EQ(s.keys.size(), s.dates.size());
      EXPECT_EQ(s.keys.size(), s.timeIn.size());
      EXPECT_EQ(s.keys.size(), s.timeOut.size());
      EXPECT_EQ(s.locationIn.size(), 2u);
      EXPECT_EQ(s.locationOut.size(), 2u);
      services.Heal();
      // The connection is still in step: a clean run gives the clean result
      // (a real lost connection would stay lost; the injected one does not).
      EXPECT_EQ(Run(), clean);
    }
  }
}

using RunServicesFaults = StatisticsFixture;

TEST_F(RunServicesFaults, FailTheCallTheyNameAndLeaveTheConnectionInStep) {
  using platform::sql::Statement;
  using stocktake::Channel;
  services.Fail(1, Fault::kUnreadableResult, false);
  const auto failed = services.Run(Channel::kDirect, Statement("select 1 as x"));
  ASSERT_FALSE(failed.succeeded());
  EXPECT_EQ(failed.error().sqlErrno, static_cast<unsigned>(CR_MALFORMED_PACKET));
  EXPECT_EQ(services.Run(Channel::kDirect, Statement("select 2 as x")).rows().Text(0, "x"), "2");

  services.Fail(1, Fault::kUnreadableResult, false);
  int records = 0;
  const auto stream = services.Stream(Channel::kHost, Statement("select 1 as x"), {},
                                      [&](const platform::sql::StreamRecord&) { return ++records > 0; });
  EXPECT_FALSE(stream.ok());
  EXPECT_EQ(records, 0);
  EXPECT_EQ(services.Run(Channel::kHost, Statement("select 3 as x")).rows().Text(0, "x"), "3");

  services.Fail(1, Fault::kServerGone, true);
  EXPECT_EQ(services.Run(Channel::kDirect, Statement("select 1")).error().sqlErrno,
            static_cast<unsigned>(CR_SERVER_GONE_ERROR));
  EXPECT_FALSE(services.Run(Channel::kDirect, Statement("select 1")).succeeded());
  EXPECT_EQ(services.calls(), 2);
  services.Heal();
  EXPECT_EQ(services.Run(Channel::kDirect, Statement("select 4 as x")).rows().Text(0, "x"), "4");
}

}  // namespace
}  // namespace stocktake_test
