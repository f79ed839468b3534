#include "report/report_page_footers.h"

#include <algorithm>
#include <vector>

#include "report/report_pagination.h"
#include "report/report_table.h"

namespace report {

namespace {

constexpr int kFooterFontSize = 30;

void MakeFooterRow(ReportTable& t, int row, const std::string& footer) {
  t.merge({row, 1, 1, t.columnCount()});
  t.setText(row, 1, footer);
  t.setAlignment({row, 1, 1, 1}, kAlignTopLeft);
  t.setFontSize({row, 1, 1, 1}, kFooterFontSize);
  t.setLineStyle({row, 1, 1, t.columnCount()}, kLineFreeStanding);
}

// One page's body rows, first and last (table rows before any footer).
struct Page {
  int first = 0;
  int last = 0;
};

class Planner {
 public:
  Planner(const ReportTable& t, int footerHeight)
      : t_(t), room_(PageBodyRoom(t)), footer_(footerHeight) {}

  double height(int first, int last) const {
    double h = 0;
    for (int r = first; r <= last; ++r) h += t_.rowHeight(r);
    return h;
  }
  // Rows first..last and a footer (and `more`) on one page.
  bool fits(int first, int last, double more = 0) const {
    return height(first, last) + footer_ + more <= room_;
  }
  // Data rows of equal height that fit a page with its footer; at least 1.
  int rowsThatFit(int rowHeight) const {
    if (rowHeight <= 0) return 1;
    return std::max(1, static_cast<int>((room_ - footer_) / rowHeight));
  }

 private:
  const ReportTable& t_;
  const double room_;
  const int footer_;
};

}  // namespace

PagePlan LayOutPages(ReportTable& t, const std::optional<std::string>& footer, int rowsPerPage,
                     bool totalsRow, int closingHeight) {
  const int first = std::min(t.headingRows(), t.rowCount()) + 1;
  const int last = t.rowCount();
  const int lastData = totalsRow ? last - 1 : last;
  const Planner plan(t, footer ? t.blankRowHeight() : 0);
  PagePlan result;

  std::vector<Page> pages;
  if (rowsPerPage > 0) {
    const int fit = plan.rowsThatFit(t.rowHeight(first));
    result.rowsPerPage = std::min(rowsPerPage, fit);
    result.fewerRowsPerPage = result.rowsPerPage < rowsPerPage && lastData - first + 1 > result.rowsPerPage;
    for (int r = first; r <= lastData; r += result.rowsPerPage)
      pages.push_back({r, std::min(r + result.rowsPerPage - 1, lastData)});
  } else {
    for (int r = first; r <= lastData; ++r) {
      if (!pages.empty() && plan.fits(pages.back().first, r)) {
        pages.back().last = r;
      } else {
        pages.push_back({r, r});
      }
    }
  }
  if (totalsRow && last >= first) {
    if (pages.empty()) {
      pages.push_back({last, last});
    } else if (plan.fits(pages.back().first, last)) {
      pages.back().last = last;
    } else if (pages.back().last > pages.back().first) {
      // Not alone: the last data row goes over with it.
      const int moved = pages.back().last;
      pages.back().last = moved - 1;
      pages.push_back({moved, last});
    } else {
      pages.push_back({last, last});
    }
  }
  // The last page holds the final footer and what follows, or its last body
  // rows (the totals row with its data row) start a page of their own.
  if (!pages.empty() && !plan.fits(pages.back().first, pages.back().last, closingHeight)) {
    Page& tail = pages.back();
    const int keep = totalsRow && tail.last == last ? 2 : 1;
    if (tail.last - tail.first + 1 > keep) {
      const Page moved{tail.last - keep + 1, tail.last};
      tail.last = moved.first - 1;
      pages.push_back(moved);
    }
  }

  // Footers (or marks) after every page but the last, from the bottom up so
  // that the rows above keep their numbers.
  for (int i = static_cast<int>(pages.size()) - 2; i >= 0; --i) {
    const int end = pages[i].last;
    if (footer) {
      t.insertRowBefore(end + 1);
      MakeFooterRow(t, end + 1, *footer);
      t.setPageEnd(end + 1, true);
    } else {
      t.setPageEnd(end, true);
    }
  }
  if (footer) {
    t.appendRows(1);
    MakeFooterRow(t, t.rowCount(), *footer);
  }
  return result;
}

}  // namespace report
