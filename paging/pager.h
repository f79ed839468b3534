// The Pager: page count and current page of the result list, written into
// the page bar of StocktakeWindow (the four navigation buttons, the jump
// list `组合框_跳到`, the counters `标签_页` and `标签_行`). It never fills the
// list; ShowCurrentPage does, reading CurrentPageNumber of ModuleGlobals,
// which every page-setting operation keeps equal to the current page.
//
// One Pager lives in ModuleGlobals::PagerInstance from initialisation to
// unload; it outlives every window. It names its controls by window handle
// and control name, so a closed or destroyed window is simply not written:
// BindPageBar(handle) when a window with the page bar is created.
//
// The operations do not check the page against 1..PageCount: the disabled
// buttons and the jump list keep the user inside; GoToPage stores whatever it
// is given. A PageSize below 1 counts every row onto one page (page_rule.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Pager {
 public:
  // Sends the breadcrumb "1001_053_1031_001". No window exists yet.
  Pager();
  virtual ~Pager() = default;
  Pager(const Pager&) = default;
  Pager& operator=(const Pager&) = default;

  virtual void FirstPage();
  // Writes the page bar from PageCount, CurrentPage and TotalRowCount.
  virtual void Refresh();
  virtual void NextPage();
  virtual void PreviousPage();
  virtual void LastPage();
  virtual void GoToPage(int32_t page);
  virtual void Start();
  // TotalRowCount := element count of `rows`, PageCount from it and PageSize.
  // Changes no control and not the current page; the caller follows with
  // Start.
  template <class T>
  void CountPages(const std::vector<T>& rows) {
    CountRows(rows.size());
  }
  virtual void CountRows(size_t rowCount);

  // The window whose page bar (and `超级列表框_统计`) the Pager writes; 0 for
  // none. Disables the navigation buttons when there are no pages.
  void BindPageBar(int32_t windowHandle);
  int32_t BoundWindow() const { return window_; }

  int32_t PageCount() const { return pageCount_; }
  int32_t CurrentPage() const { return currentPage_; }

 private:
  void SetCurrentPage(int32_t page);

  int32_t window_ = 0;
  int32_t pageCount_ = 0;
  int32_t currentPage_ = 0;
};
