// The command line of the batch front end `stocktake`: which statistics to
// run, on which connection, and where the result goes. Parsing only checks
// the arguments; nothing connects here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/calendar_date.h"
#include "tools/connection/connection_options.h"
#include "tools/subcommand.h"

namespace tools {

enum class BatchAction { kStats, kReport };
enum class BatchCategory { kByTime, kByLocation, kByGoods };
enum class OutputFormat { kTable, kCsv, kJson, kXlsx };

using CalendarDate = platform::CalendarDate;

struct BatchCommand {
  BatchAction action = BatchAction::kStats;
  ConnectionOptions connection;
  BatchCategory category = BatchCategory::kByTime;
  CalendarDate from, to;           // by time
  std::vector<std::string> items;  // location ids or goods numbers, in order
  std::string goodsTable;          // by goods; "" until resolved by ResolvedGoodsTable
  OutputFormat format = OutputFormat::kTable;
  // By time: 期初数量 and 期末数量 columns; with allGoods also the goods with
  // an opening balance that did not move in the period.
  bool withOpening = false;
  // By location and by goods: only documents dated up to this day.
  std::optional<CalendarDate> asOf;
  bool allGoods = false;
  // Quantities to four decimal places instead of whole numbers.
  bool exact = false;
  // 规格 and 单位 of the goods table after 商品名称 (by time and by goods).
  bool specification = false;
  bool unit = false;
  bool bom = false;    // CSV starts with the UTF-8 byte order mark
  // report: a question the window would ask is answered Cancel (no report)
  // instead of OK.
  bool declineQuestions = false;
  std::string output;  // report: the PDF file; stats: the file instead of standard output
};

// The command as it starts before its arguments are read.
BatchCommand BatchCommandFor(BatchAction action);

// `stats` and `report`: their options and the rules across them.
extern const Subcommand<BatchCommand> kBatchSubcommand;

// argv[1] is stats or report (the error says what to give when it is not).
platform::Result<ParsedCommand<BatchCommand>> ParseBatchCommand(int argc, char** argv);

// Usage text (the program's name is "stocktake").
std::string BatchUsage();
// The same without the connection options (for the help of every command).
std::string BatchCommandsUsage();

// The goods table whose names a by-goods run shows: the one asked for, or the
// one the window's goods item uses with this master table (kg_hpgl for cl_rk,
// kg_hpzl otherwise).
std::string ResolvedGoodsTable(const BatchCommand& command);

}  // namespace tools
