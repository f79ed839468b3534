#include <gtest/gtest.h>

#include "paging/page_rule.h"

namespace {

TEST(PageRule, PagesAreTheQuotientRoundedUp) {
  struct {
    size_t rows;
    int32_t pageSize;
    int32_t pages;
  } cases[] = {{0, 20, 0}, {1, 20, 1}, {20, 20, 1}, {21, 20, 2}, {40, 20, 2}, {41, 20, 3},
               {45, 20, 3}, {7, 1, 7},
               // No usable page size: every row on one page.
               {0, 0, 0}, {5, 0, 1}, {5, -3, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(paging::PagesFor(c.rows, c.pageSize), c.pages) << c.rows << " rows at " << c.pageSize;
}

TEST(PageRule, EveryRowOnExactlyOnePage) {
  struct {
    int32_t page;
    size_t first, last;
  } cases[] = {{1, 0, 20}, {2, 20, 40}, {3, 40, 45}, {4, 0, 0}, {0, 0, 0}, {-1, 0, 0}};
  for (const auto& c : cases) {
    const paging::RowRange r = paging::RowsOfPage(c.page, 20, 45);
    EXPECT_EQ(r.size(), c.last - c.first) << "page " << c.page;
    if (r.size()) {
      EXPECT_EQ(r.first, c.first);
      EXPECT_EQ(r.last, c.last);
    }
  }
  EXPECT_EQ(paging::RowsOfPage(1, 0, 45).size(), 45u);
  EXPECT_EQ(paging::RowsOfPage(2, 0, 45).size(), 0u);
  // A page far past the end does not overflow into a valid range.
  EXPECT_EQ(paging::RowsOfPage(INT32_MAX, INT32_MAX, 45).size(), 0u);
}

}  // namespace
