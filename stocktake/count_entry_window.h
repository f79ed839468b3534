// 盘点录入 beside 盘点表 (by location and by goods number): the count sheet of
// the picked locations or goods items in a list to type the counted
// quantities into, keyboard first; each entry saved at once to the count's
// own counts file (count_entry.h), the file `stocktake variance --counts`
// reads. Opening the same picks again offers to continue the count the
// file holds. Counts from elsewhere (CSV, .xlsx) are imported whole or not
// at all; 盘盈盘亏表 shows the variance (variance_window.h). Nothing is
// written to the database.
//
// One window at a time, not modal, owned by StocktakeWindow.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "statistics/context.h"
#include "statistics/count_entry.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/entry_list.h"
#include "ui/widgets/label.h"
#include "ui/widgets/window.h"

namespace stocktake {

class StocktakeWindow;
class VarianceWindow;

// The list's columns.
enum CountEntryColumn { kEntryLocation, kEntryGoodsNo, kEntryGoodsName, kEntryBook, kEntryCounted,
                        kEntryDifference };

// The folder of the counts files: 盘点录入 in the user's documents folder,
// or STOCKTAKE_COUNTS_DIR where that is set.
std::string CountsFolder();

class CountEntryWindow {
 public:
  CountEntryWindow(const Context& context, CountScope scope, QuantityRule rule, std::string goodsTable,
                   std::vector<CountEntryRow> rows, std::string path);
  ~CountEntryWindow();

  std::unique_ptr<ui::Window> window;
  ui::EntryList* list;
  ui::EditBox* location;
  ui::EditBox* scan;
  ui::CheckBox* blind;
  ui::Label* note;

  Context context;
  CountScope scope;
  QuantityRule rule;
  std::string goodsTable;  // names of goods added on the shelf
  std::vector<CountEntryRow> rows;
  std::string path;  // the counts file
  std::unique_ptr<VarianceWindow> variance;
};

// 盘点录入 clicked: reads the sheet of the picks, asks whether to continue a
// count of them kept earlier, and opens the window.
void CountEntryClicked(StocktakeWindow& window);

// The open window; null when none is open.
CountEntryWindow* CurrentCountEntry();
// Closes it (StocktakeWindow closing, tests).
void CloseCountEntry();

// What the user does in the window, for its handlers and tests.
// The goods number (or a scanner's input) at the location of 货位: the
// cursor goes to its 实盘数量; an item not on the sheet is offered as
// 盘盈（无账面记录）.
void GoodsNumberEntered(CountEntryWindow& entry);
void ImportClicked(CountEntryWindow& entry);
void VarianceClicked(CountEntryWindow& entry);

}  // namespace stocktake
