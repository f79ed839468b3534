// stocktake/: StocktakeWindow, its handlers, choices, page display and list
// tools; Qt only through ui/. The statistics it runs are statistics/.
//
// StocktakeWindow: created, shown fully modal and run until the user closes
// it. It holds its context, its controls (looked up once, reached by
// member), the last result of each category and whether a run is working;
// its behaviour (creation, layout, theme, close guard, categories, runs,
// page display) lives in the files beside this one.
#pragma once

#include <memory>
#include <vector>

#include "print/print_state.h"
#include "statistics/context.h"
#include "statistics/statistic_category.h"
#include "statistics/stock_rows.h"
#include "stocktake/result_list_tools.h"
#include "stocktake/stock_card_window.h"
#include "stocktake/window_choices.h"
#include "stocktake/window_run_services.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/date_picker.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label.h"
#include "ui/widgets/list_view.h"
#include "ui/widgets/window.h"

class Pager;

namespace stocktake {

// The controls of StocktakeWindow, by member; the window owns them.
struct StocktakeControls {
  explicit StocktakeControls(const ui::Window& window);  // every control of its table

  ui::ComboBox* category;   // 组合框_类别
  ui::Label* fromLabel;     // 透明标签_从
  ui::DatePicker* dateFrom; // 日期框_从
  ui::Label* toLabel;       // 透明标签_至
  ui::DatePicker* dateTo;   // 日期框_至
  ui::EditBox* selection;   // 编辑框_部门
  ui::ImageButton* run;     // 超级按钮_统计
  ui::ImageButton* select;  // 超级按钮_选择
  ui::ListView* list;       // 超级列表框_统计
  ui::Frame* pageBar;       // 外形框_外形
  ui::ImageButton* first;     // 超级按钮_首页
  ui::ImageButton* previous;  // 超级按钮_上页
  ui::ImageButton* next;      // 超级按钮_下页
  ui::ImageButton* last;      // 超级按钮_尾页
  ui::ComboBox* jump;         // 组合框_跳到
  ui::Label* rowLabel;        // 标签_行
  ui::Label* pageLabel;       // 标签_页
  // The page bar's fixed texts, coloured with the theme: 标签9, 标签3,
  // 标签10, 页数3, 页数1, 当前 (标签_行 and 标签_页 come first in the theme).
  std::vector<ui::Label*> pageBarTexts;
  ui::ImageButton* print;  // 超级按钮_打印
  ui::ImageButton* close;  // 超级按钮_关闭
};

struct StockCardView;

class StocktakeWindow : public ui::Window {
 public:
  // The window with its controls and handlers; its creation steps run when
  // it is first shown. The Qt application must exist. `pager` and the
  // context's services outlive it.
  StocktakeWindow(const Context& context, Pager& pager);

  StocktakeControls controls;
  WindowRunServices services;  // the context's, keeping the window painted
  const Context context;  // with `services`
  // Rows per page: the host's 页数, asked when the window is created.
  int32_t pageSize = 0;
  Pager& pager;
  CategoryResults results;  // the last result of each category
  bool running = false;  // a statistics run is working
  ResultListState listState;  // sort, filter and the whole result's cells
  WindowChoices remembered;   // what comes back when the window opens again
  std::optional<ListedRun> listedRun;  // what the last run counted with
  std::shared_ptr<StockCardView> card;  // the card window opened last
  // The print dialog's, handed to it at each opening.
  std::shared_ptr<print::PrintState> printState = std::make_shared<print::PrintState>();
};

// Creates the Qt application object first if the process has none; returns
// after the window has closed. False, with nothing shown, when no window can
// be opened (no display, no widget application).
bool ShowStocktakeWindowModal(const Context& context, Pager& pager);

std::unique_ptr<StocktakeWindow> CreateStocktakeWindow(const Context& context, Pager& pager);

// The category rule (statistics/statistic_category.h) for the window's
// selection and master table.
CategoryRule CurrentCategory(const StocktakeWindow& window);

}  // namespace stocktake
