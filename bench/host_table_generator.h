// Deterministic host stock tables at warehouse scale, for the benchmark and
// the equivalence test. The same shape and seed always give the same rows.
//
// What the data holds on purpose, because the statistics must get it right:
//   - skew: a few goods and locations move on most documents, most rarely;
//   - fractional and negative quantities (returns), and in the "bare" schema
//     texts that are not numbers at all ("abc", "", "3kg");
//   - empty goods numbers on some lines;
//   - goods, location and document numbers whose case differs or that carry
//     a trailing blank (the server's collation matches them, the module's
//     byte comparison does not), and goods numbers with a GBK character
//     whose trail byte is 0x5C;
//   - dates over a year, a few documents outside it, times on the last day;
//   - `开票日期` as DATE in cl_rk and as DATETIME in kg_rk; the outgoing
//     date as DATETIME (kqgl_lygl.领用时间) and as DATE (kg_ck.领用日期).
#pragma once

#include <mysql.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/status.h"

namespace bench {

enum class Schema {
  kHost,  // like the host's: 序号 primary key, keys on 单据号/商品编号/货位, DECIMAL 数量
  kBare,  // no keys at all, 数量 as text (what a careless import leaves behind)
  kIndexFree,  // like kHost, but the detail tables have no key beside 序号 (many real hosts)
};

struct DataShape {
  int64_t detailLines = 10000;  // per table set, incoming and outgoing together
  uint64_t seed = 20240101;
  Schema schema = Schema::kHost;

  // Short text naming the shape; stored with the data so a loader can tell
  // whether a database already holds exactly this.
  std::string Describe() const;
};

// The four tables of one entry call, as the host would pass them.
struct TableSet {
  std::string master, detail, extraMaster, extraDetail;
  std::string extraDateField;  // "领用时间" for kqgl_lygl, else "领用日期"
  std::string goodsTable;      // name look-up of the by-time page display
};
// cl_rk / cl_rkmx / kqgl_lygl / kqgl_lyglmx, names from kg_hpgl.
TableSet MaterialTables();
// kg_rk / kg_rkmx / kg_ck / kg_ckmx, names from kg_hpzl.
TableSet GoodsTables();

// Creates the host tables in the connection's current database (dropping
// any of the same name) and fills them. `progress` (may be empty) hears the
// number of rows written so far. The server's words, when a statement
// fails.
platform::Status LoadHostTables(MYSQL* connection, const DataShape& shape,
                                const std::function<void(int64_t rows)>& progress = {});

// The shape recorded by the last LoadHostTables in this database, or "".
std::string LoadedShape(MYSQL* connection);

// Values the benchmark picks, drawn from the generated master data the same
// deterministic way: location numbers (类别编号) and goods numbers (货品编号
// of the set's goods table), as a user would pick them.
std::vector<std::string> PickLocations(int count);
std::vector<std::string> PickGoods(const DataShape& shape, const TableSet& set, int count);

}  // namespace bench
