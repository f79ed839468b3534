#include "statistics/stock_count.h"

#include <algorithm>
#include <tuple>

#include "statistics/count_file.h"

namespace stocktake {
namespace {

std::string NameOf(const std::map<std::string, std::string>& names, const std::string& goodsNo) {
  const auto it = names.find(goodsNo);
  return it == names.end() ? std::string() : it->second;
}

using ItemKey = std::pair<std::string, std::string>;  // the server's keys of location, goods number

}  // namespace

std::vector<CountSheetSection> CountSheetSections(StockKey key, const std::vector<std::string>& pickKeys,
                                                  const std::vector<std::string>& headings,
                                                  const std::vector<BookItem>& book,
                                                  const std::map<std::string, std::string>& goodsNames) {
  std::vector<CountSheetSection> sections;
  for (size_t k = 0; k < pickKeys.size(); ++k) {
    CountSheetSection& section = sections.emplace_back();
    section.heading = k < headings.size() ? headings[k] : pickKeys[k];
    for (const BookItem& item : book) {
      const std::string& itemKey = key == StockKey::kLocation ? item.locationKey : item.goodsKey;
      if (itemKey != pickKeys[k]) continue;
      section.lines.push_back({item.location, item.goodsNo, NameOf(goodsNames, item.goodsNo),
                               item.quantity});
    }
  }
  return sections;
}

const char* VarianceOutcomeText(VarianceOutcome outcome) {
  switch (outcome) {
    case VarianceOutcome::kMatched: return "";
    case VarianceOutcome::kSurplus: return "盘盈";
    case VarianceOutcome::kShortage: return "盘亏";
    case VarianceOutcome::kNotCounted: return "未盘点";
    case VarianceOutcome::kNoBook: return "盘盈（无账面记录）";
  }
  return "";
}

platform::Result<VarianceReport> CompareCounts(const std::vector<BookItem>& book,
                                               const std::vector<CountedItem>& counted,
                                               const std::map<std::string, std::string>& goodsNames) {
  std::map<ItemKey, VarianceLine> lines;
  std::map<ItemKey, const BookItem*> booked;
  for (const BookItem& item : book) {
    booked[{item.locationKey, item.goodsKey}] = &item;
    if (item.quantity == 0) continue;
    VarianceLine& line = lines[{item.locationKey, item.goodsKey}];
    line.location = item.location;
    line.goodsNo = item.goodsNo;
    line.book = item.quantity;
    line.outcome = VarianceOutcome::kNotCounted;
  }
  std::map<ItemKey, const CountedItem*> seen;

  VarianceReport report;
  VarianceSummary& s = report.summary;
  QuantitySum surplus, shortage, notCountedBook;
  for (const CountedItem& c : counted) {
    const ItemKey key{c.locationKey, c.goodsKey};
    if (const auto [first, fresh] = seen.emplace(key, &c); !fresh)
      return platform::Error::InvalidInput(CountsLineError(
          c.line, STOCKTAKE_TR("货位“%1”的商品“%2”又盘点了一次（第一次在第 %3 行，写作货位“%4”的商品“%5”）")
                      .With(c.location, c.goodsNo, first->second->line, first->second->location,
                            first->second->goodsNo)));
    VarianceLine& line = lines[key];
    const auto b = booked.find(key);
    // The book's spelling where there is one.
    line.location = b == booked.end() ? c.location : b->second->location;
    line.goodsNo = b == booked.end() ? c.goodsNo : b->second->goodsNo;
    line.book = b == booked.end() ? 0 : b->second->quantity;
    line.counted = c.quantity;
    line.countLine = c.line;
    const CheckedUnits checked = SubtractQuantities(c.quantity, line.book);
    if (checked.overflowed)
      return platform::Error::InvalidInput(CountsLineError(
          c.line, STOCKTAKE_TR("货位“%1”的商品“%2”的差异超出了可精确计算的范围").With(c.location, c.goodsNo)));
    const int64_t difference = checked.value;
    line.difference = difference;
    ++s.counted;
    if (difference == 0) {
      line.outcome = VarianceOutcome::kMatched;
      ++s.matched;
    } else if (difference > 0) {
      line.outcome = b == booked.end() ? VarianceOutcome::kNoBook : VarianceOutcome::kSurplus;
      ++s.surplusItems;
      surplus.Add(difference);
    } else {
      line.outcome = VarianceOutcome::kShortage;
      ++s.shortageItems;
      shortage.Add(-difference);
    }
  }
  for (auto& [key, line] : lines) {
    line.goodsName = NameOf(goodsNames, line.goodsNo);
    if (line.outcome == VarianceOutcome::kNotCounted) {
      ++s.notCounted;
      notCountedBook.Add(line.book);
    }
    report.lines.push_back(std::move(line));
  }
  std::stable_sort(report.lines.begin(), report.lines.end(), [](const VarianceLine& a, const VarianceLine& b) {
    return std::tie(a.location, a.goodsNo) < std::tie(b.location, b.goodsNo);
  });
  if (surplus.overflowed() || shortage.overflowed() || notCountedBook.overflowed())
    return platform::Error::InvalidInput(STOCKTAKE_TR("差异的合计超出了可精确计算的范围"));
  s.surplus = surplus.value();
  s.shortage = shortage.value();
  s.notCountedBook = notCountedBook.value();
  return report;
}

std::vector<std::string> VarianceSummaryLines(const VarianceSummary& s) {
  return {
      "盘点 " + std::to_string(s.counted) + " 项，账实相符 " + std::to_string(s.matched) + " 项",
      "未盘点 " + std::to_string(s.notCounted) + " 项，账面数量 " + FormatQuantity(s.notCountedBook),
      "盘盈 " + std::to_string(s.surplusItems) + " 项，数量 " + FormatQuantity(s.surplus),
      "盘亏 " + std::to_string(s.shortageItems) + " 项，数量 " + FormatQuantity(s.shortage),
  };
}

}  // namespace stocktake
