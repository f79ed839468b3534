// Which result rows a page holds. Page p of page size s holds the rows at
// 1-based positions i with (p - 1)·s < i ≤ p·s. A page size below 1 (no
// usable "页数" configured) means one page that holds every row, the same
// rule the Pager counts by, so no row is ever lost and nothing divides by 0.
#pragma once

#include <cstddef>
#include <cstdint>

namespace paging {

// Rows [first, last) as 0-based element indices; empty for pages outside
// the result (0, negative, past the last).
struct RowRange {
  size_t first = 0;
  size_t last = 0;
  size_t size() const { return last - first; }
};

RowRange RowsOfPage(int32_t page, int32_t pageSize, size_t rowCount);

// Pages a result of `rowCount` rows fills: 0 for no rows, otherwise the
// quotient rounded up (1 when pageSize < 1).
int32_t PagesFor(size_t rowCount, int32_t pageSize);

}  // namespace paging
