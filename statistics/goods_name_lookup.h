// Goods-name look-up of the by-time page display: field `品名` of the first
// record of `goodsTable` whose `货品编号` equals the goods number, on the
// host connection (direct channel), the number passed as a string value.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "statistics/context.h"
#include "statistics/result_columns.h"
#include "statistics/statement_channels.h"

namespace stocktake {

// nullopt when the statement failed; "" when it found no record.
std::optional<std::string> LookUpGoodsName(const Context& context, const std::string& goodsTable,
                                           const std::string& goodsNo, StatementLog& log);

// A goods item's texts as the lists show them: `品名`, and `规格` and `单位`
// when asked for; "" where the record has no such field (a host's goods
// table need not have them), so a missing field leaves its column blank.
struct GoodsRecord {
  std::string name;
  std::string specification;
  std::string unit;
  bool operator==(const GoodsRecord&) const = default;
};

// LookUpGoodsName's statement (it reads all fields of the record), with the
// details asked for read from the same record.
std::optional<GoodsRecord> LookUpGoodsRecord(const Context& context, const std::string& goodsTable,
                                             const std::string& goodsNo, GoodsDetails details,
                                             StatementLog& log);

// The names of many goods numbers, each what LookUpGoodsName gives for it,
// a thousand numbers per statement: the numbers as a derived table joined
// to `goodsTable`, so the server compares `货品编号` as the one-number
// statement does and a number's records arrive in that statement's order.
// Where a batched statement fails its numbers are looked up one by one.
//
// How the numbers reach the server, cheapest first: a table value
// constructor is parsed in about half the time of a thousand unions, but
// MariaDB (10.3.3) and MySQL (8.0.19) spell it differently and older servers
// have none. Every form gives the same rows; the first batch tries them from
// `firstForm` on, and the rest use the one that worked.
enum class NumbersForm { kValues, kValuesRow, kUnion };

std::vector<std::optional<std::string>> LookUpGoodsNames(const Context& context, const std::string& goodsTable,
                                                         const std::vector<std::string>& goodsNos,
                                                         StatementLog& log,
                                                         NumbersForm firstForm = NumbersForm::kValues);

// The same batches with the details asked for: without any, the very
// statements of LookUpGoodsNames; with some, each batch reads every field of
// the goods records (g.*), so a field the table lacks costs no failed
// statement and reads as "".
std::vector<std::optional<GoodsRecord>> LookUpGoodsRecords(const Context& context, const std::string& goodsTable,
                                                           const std::vector<std::string>& goodsNos,
                                                           GoodsDetails details, StatementLog& log,
                                                           NumbersForm firstForm = NumbersForm::kValues);

}  // namespace stocktake
