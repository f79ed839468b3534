// paging/: the Pager behind StocktakeWindow's page bar, and the rule of which
// rows a page holds (page_rule.h). Reaches widgets only through ui/.
//
// The Pager: row count, page count and current page of the result list,
// written into the page bar of a window (the four navigation buttons, the
// jump list `组合框_跳到`, the counters `标签_页` and `标签_行`). It never
// fills the list; the page display does, for CurrentPage().
//
// One Pager lives from the module's initialisation to its unload; it
// outlives every window. It names its controls by window handle and control
// name, so a closed or destroyed window is simply not written:
// BindPageBar(handle) when a window with the page bar is created.
//
// The operations do not check the page against 1..PageCount: the disabled
// buttons and the jump list keep the user inside; GoToPage stores whatever it
// is given. A page size below 1 counts every row onto one page (page_rule.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Pager {
 public:
  // Sends the breadcrumb "1001_053_1031_001". No window exists yet.
  Pager();

  void FirstPage();
  // Writes the page bar from PageCount, CurrentPage and TotalRowCount.
  void Refresh();
  void NextPage();
  void PreviousPage();
  void LastPage();
  void GoToPage(int32_t page);
  void Start();
  // TotalRowCount := `rowCount`, PageCount from it and PageSize. Changes no
  // control and not the current page; the caller follows with Start.
  void CountRows(size_t rowCount);
  template <class T>
  void CountPages(const std::vector<T>& rows) {
    CountRows(rows.size());
  }

  // Rows per page (the host's 页数), set when a window with the page bar is
  // created.
  void SetPageSize(int32_t pageSize) { pageSize_ = pageSize; }
  int32_t PageSize() const { return pageSize_; }

  // The window whose page bar (and `超级列表框_统计`) the Pager writes; 0 for
  // none. Disables the navigation buttons when there are no pages.
  void BindPageBar(int32_t windowHandle);

  int32_t PageCount() const { return pageCount_; }
  int32_t CurrentPage() const { return currentPage_; }
  int32_t TotalRowCount() const { return totalRowCount_; }
  // The page display shows page 0 as page 1 and stays there; the page bar
  // is not written.
  void ShowPageZeroAsFirst() {
    if (currentPage_ == 0) currentPage_ = 1;
  }

 private:
  int32_t window_ = 0;
  int32_t pageSize_ = 0;
  int32_t totalRowCount_ = 0;
  int32_t pageCount_ = 0;
  int32_t currentPage_ = 0;
};
