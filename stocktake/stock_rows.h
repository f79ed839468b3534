// The result of a statistic: one row per goods item or location, and what
// its statements came to. By time a row is a goods number with the date of
// its first document (its name is looked up when a page shows it); by
// location a location's number and name; by goods number a goods number
// and its name.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/status.h"

namespace stocktake {

struct StockRow {
  std::string key;   // goods number or location number
  std::string name;  // location or goods name; "" by time
  std::string date;  // by time: the first document's date; "" otherwise
  int32_t in = 0;    // incoming quantity
  int32_t out = 0;   // outgoing quantity
  bool operator==(const StockRow&) const = default;
};

struct StockRows {
  std::vector<StockRow> rows;
  // Statements that failed and were skipped: the numbers look complete but
  // are not. The window warns, the front end refuses.
  int failedStatements = 0;
  // The statement that failed first, skipped or handed to the statement-by-
  // statement count; nullopt when none failed.
  std::optional<platform::Error> firstFailure;
};

// The last result of each category, as the page display lists them. The
// location and goods rows are those of the last pick, with the quantities
// of the last run over it.
struct CategoryResults {
  std::vector<StockRow> byTime;
  std::vector<StockRow> locations;
  std::vector<StockRow> goods;
  // By time with opening stock: each goods item's stock before the period's
  // first day; nullopt when the last run did not count it.
  std::optional<std::map<std::string, int32_t>> opening;
};

}  // namespace stocktake
