// The stocktaking commands of the front end: `stocktake count-sheet` (the
// sheet a clerk counts on) and `stocktake variance` (counts against the
// book). Parsing only checks the arguments; RunStockCount connects, reads
// and writes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/calendar_date.h"
#include "statistics/book_stock.h"
#include "tools/batch_command.h"
#include "tools/connection/connection_options.h"
#include "tools/subcommand.h"

namespace tools {

enum class StockCountAction { kCountSheet, kVariance };
enum class StockCountFormat { kTable, kCsv, kJson, kPdf, kXlsx };

struct StockCountCommand {
  StockCountAction action = StockCountAction::kCountSheet;
  ConnectionOptions connection;
  stocktake::StockKey key = stocktake::StockKey::kLocation;  // count sheet
  std::vector<std::string> items;  // location ids or goods numbers, in order
  std::string goodsTable;          // "" for the default of the master table
  bool blind = false;              // count sheet without the book quantity
  bool exact = false;              // quantities to four decimal places
  bool specification = false;      // count sheet: 规格 and 单位 after 商品名称
  bool unit = false;
  platform::CalendarDate asOf;     // today when not given
  std::string counts;              // variance: the counts file
  // variance: the book it compares with, that of the counted locations
  // (kLocation) or of the counted goods items wherever they lie (kGoods).
  stocktake::StockKey scope = stocktake::StockKey::kLocation;
  StockCountFormat format = StockCountFormat::kPdf;
  bool bom = false;
  bool declineQuestions = false;  // pdf: a question is answered Cancel (no PDF)
  std::string output;  // "" for standard output (table, CSV, JSON)
};

// The command as it starts before its arguments are read: its own default format.
StockCountCommand StockCountCommandFor(StockCountAction action);

// `count-sheet` and `variance`: their options and the rules across them.
extern const Subcommand<StockCountCommand> kStockCountSubcommand;

std::string StockCountUsage();
// The same without the connection options (for the help of every command).
std::string StockCountCommandsUsage();

// The exit status: kExitFailed for a connection or SQL failure, an
// unreadable or bad counts file, an id that names no location, a file that
// cannot be written; kExitHeldAtRange for a figure at the end of the range.
int RunStockCount(const StockCountCommand& command);

}  // namespace tools
