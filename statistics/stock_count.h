// What a stocktake compares: the count sheet a clerk fills in, and the
// variance of the counts against the book. Values only; the front end and
// the window write them as tables, CSV, JSON or PDF.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "statistics/book_stock.h"
#include "statistics/count_file.h"

namespace stocktake {

// Column titles of the count sheet and the variance report.
inline constexpr char kTitleLocation[] = "货位";
inline constexpr char kTitleGoodsNo[] = "商品编号";
inline constexpr char kTitleGoodsName[] = "商品名称";
inline constexpr char kTitleBook[] = "账面数量";
inline constexpr char kTitleCounted[] = "实盘数量";
inline constexpr char kTitleDifference[] = "差异";
inline constexpr char kTitleOutcome[] = "盘点结果";

struct CountSheetLine {
  std::string location, goodsNo, goodsName;
  int64_t book = 0;
  std::string specification{}, unit{};  // only where `details` asks for them
};

// One location (or one goods item over its locations) with the lines to
// count, the heading that names it, and the goods details read with it.
struct CountSheetSection {
  std::string heading;
  std::vector<CountSheetLine> lines;
  GoodsDetails details;
};

// Sections in the order of `pickKeys` (the server's keys of the picked
// location numbers or goods numbers, as `key` says; server_keys.h), each
// listing every item of its pick that has lines, whatever its book (a
// location holding 0.75 of an item counts it, though the whole book is 0),
// ordered by location then goods number. `headings` gives each pick's
// heading text.
std::vector<CountSheetSection> CountSheetSections(StockKey key, const std::vector<std::string>& pickKeys,
                                                  const std::vector<std::string>& headings,
                                                  const std::vector<BookItem>& book,
                                                  const std::map<std::string, std::string>& goodsNames);

enum class VarianceOutcome {
  kMatched,     // counted as booked
  kSurplus,     // 盘盈: more counted than booked
  kShortage,    // 盘亏: less counted than booked
  kNotCounted,  // on the book, not in the counts
  kNoBook,      // counted, no book line (booked 0): a surplus too
};

// The word the reports show for an outcome ("" for a match).
const char* VarianceOutcomeText(VarianceOutcome outcome);

struct VarianceLine {
  std::string location, goodsNo, goodsName;
  int64_t book = 0;                   // 0 for kNoBook
  std::optional<int64_t> counted;     // none for kNotCounted
  std::optional<int64_t> difference;  // counted - book; none for kNotCounted
  VarianceOutcome outcome = VarianceOutcome::kMatched;
  int countLine = 0;  // line of the counts file; 0 for kNotCounted
};

struct VarianceSummary {
  int counted = 0, matched = 0;
  int surplusItems = 0, shortageItems = 0, notCounted = 0;
  int64_t surplus = 0;   // total of the positive differences
  int64_t shortage = 0;  // total of the negative differences, as a positive figure
  int64_t notCountedBook = 0;  // book total of the items not counted
};

struct VarianceReport {
  std::vector<VarianceLine> lines;  // ordered by location, then goods number
  VarianceSummary summary;
};

// Counts against the book, matched by the server's keys (the counted items'
// keys set, server_keys.h): a row counted as `hw01,cl0005` is the book's
// HW01 CL0005 and shows the book's spelling. Every counted item and every
// booked item with stock appears once. An item counted twice (as the server
// compares) is an error naming both lines; so is a sum beyond the range.
platform::Result<VarianceReport> CompareCounts(const std::vector<BookItem>& book,
                                               const std::vector<CountedItem>& counted,
                                               const std::map<std::string, std::string>& goodsNames);

// The summary as lines of text, e.g. "盘盈 2 项，数量 5".
std::vector<std::string> VarianceSummaryLines(const VarianceSummary& summary);

}  // namespace stocktake
