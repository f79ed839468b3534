// Book stock per location and goods item: incoming minus outgoing over the
// document lines of the four stock tables, optionally only of documents
// dated up to a day. The basis of count sheets and variance reports; it only
// reads.
//
// Each side (statistics_sides.h) is streamed on the direct channel:
//   select <key of 货位>,<key of 商品编号>,`货位`,`商品编号`,`数量` from <detail>
//     where `KEY` in (values...)
//     [and `单据号` in (select `单据号` from <master> where <day of date> <= 'as-of')]
// where KEY is `货位` or `商品编号` and the values go as literals, never as
// SQL, as many statements as keep each within the server's packet limit.
// The server matches the values and says which lines are of one item
// (server_keys.h), as `stats` counts them: `cl0001` is CL0001. Lines
// without a goods number are not stock of any item and are left out. A
// failed statement is an error, never a smaller stock.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/calendar_date.h"
#include "platform/status.h"
#include "statistics/context.h"
#include "statistics/count_file.h"
#include "statistics/goods_name_lookup.h"
#include "statistics/server_keys.h"
#include "statistics/stock_quantity.h"

namespace stocktake {

enum class StockKey { kLocation, kGoods };

struct BookItem {
  // As the lines spell them (of spellings the server holds equal, the first
  // in byte order).
  std::string location;
  std::string goodsNo;
  int64_t quantity = 0;  // units of stock_quantity.h, incoming minus outgoing
  // What the server compares (server_keys.h): equal keys, one item.
  std::string locationKey, goodsKey;
};

// How the server compares locations and goods numbers: the collations of
// `货位` and `商品编号` of the first side's detail table, under which the
// lines of both sides are keyed.
struct ItemKeyRules {
  KeyRule location, goods;
};
platform::Result<ItemKeyRules> ReadItemKeyRules(const Context& context);

// Sets the server's keys of the counted items' locations and goods numbers.
platform::Status KeyCountedItems(const Context& context, const ItemKeyRules& rules,
                                 std::vector<CountedItem>& items);

struct BookQuery {
  StockKey key = StockKey::kLocation;
  std::vector<std::string> values;          // location numbers or goods numbers
  std::optional<platform::CalendarDate> asOf;  // none: every document
  QuantityRule rule = QuantityRule::kWhole;
};

// One item per location and goods number that has lines, ordered by
// location then goods number (bytes of the spellings). A quantity beyond
// the range is an error naming the item.
platform::Result<std::vector<BookItem>> ReadBookStock(const Context& context, const BookQuery& query);

struct Location {
  std::string id, number, name;  // personmanage_sort `id`, `类别编号`, `类别名称`
};

// The locations of the ids, in the order given; an id that names no
// location is an error naming it.
platform::Result<std::vector<Location>> ReadLocations(const Context& context,
                                                      const std::vector<std::string>& ids);

// `品名` of each goods number, as the number is spelled in `goodsNos`, from
// the first record of `goodsTable` whose `货品编号` the server holds equal
// (goods_name_lookup.h); none for a number without a record.
platform::Result<std::map<std::string, std::string>> ReadGoodsNames(
    const Context& context, const std::string& goodsTable, const std::vector<std::string>& goodsNos);

// The same look-up with the details asked for (LookUpGoodsRecords): the
// record of each goods number that has one.
platform::Result<std::map<std::string, GoodsRecord>> ReadGoodsRecords(
    const Context& context, const std::string& goodsTable, const std::vector<std::string>& goodsNos,
    GoodsDetails details);

// "YYYY-MM-DD".
std::string IsoDate(const platform::CalendarDate& date);

}  // namespace stocktake
