// `stocktake count-sheet` and `stocktake variance` from parsed arguments to
// exit status: connect, read the book (and the counts), write the sheet or
// the variance as table, CSV, JSON or PDF.
#include <algorithm>
#include <iostream>
#include <set>
#include <sstream>

#include "host/host_run_services.h"
#include "platform/file_replacement.h"
#include "print/print_settings.h"
#include "print/stock_count_report.h"
#include "statistics/count_sheet_source.h"
#include "statistics/result_export.h"
#include "statistics/statistic_category.h"
#include "statistics/stock_count_table.h"
#include "statistics/variance_source.h"
#include "tools/batch_report.h"
#include "tools/result_writers.h"
#include "tools/run_messages.h"
#include "tools/stock_count_command.h"
#include "tools/table_check.h"

namespace tools {
namespace {

using namespace stocktake;

Context ContextOf(const StockCountCommand& c, host::HostRunServices& services) {
  const auto& t = c.connection.tables;
  return MakeContext(services.connection(), c.connection.employee, t[0], t[1], t[2], t[3],
                     c.connection.categoryItem, services);
}

// Names come from the table the window's by-goods category uses.
std::string GoodsTableOf(const StockCountCommand& c) {
  return RuleForCategory(StatisticCategory::ByGoods, c.connection.tables[0], c.goodsTable).goodsTable;
}

ResultTable ResultTableOf(const StockTable& t) {
  return ResultTableOfTexts(t.titles, t.widths, t.rows, [&](size_t c) -> bool { return t.quantity[c]; });
}

// The saved print settings; a damaged or unreadable store is said as the
// report says it, and the sheet is printed with what could be read.
// The summary of a variance as a JSON object, keyed by what it counts.
std::string SummaryJson(const VarianceSummary& s) {
  std::ostringstream out;
  out << "{\"盘点项数\": " << s.counted << ", \"账实相符项数\": " << s.matched
      << ", \"盘盈项数\": " << s.surplusItems << ", \"盘盈数量\": " << FormatQuantity(s.surplus)
      << ", \"盘亏项数\": " << s.shortageItems << ", \"盘亏数量\": " << FormatQuantity(s.shortage)
      << ", \"未盘点项数\": " << s.notCounted
      << ", \"未盘点账面数量\": " << FormatQuantity(s.notCountedBook) << "}";
  return out.str();
}

// Table, CSV or JSON text of the result, to standard output or the file.
int WriteText(const StockCountCommand& c, const std::string& text, const StockTable& table) {
  if (c.output.empty()) {
    if (platform::Status written = WriteStandardOutput(text); !written) return Fail(written.error());
  } else {
    if (platform::Status s = platform::ReplaceFileContent(c.output, text); !s.ok()) return Fail(s.error());
    TellWritten(table.rows.size(), c.output);
  }
  return FinishedWith(ResultTableOf(table), c.exact);
}

int WritePdf(const StockCountCommand& c, const platform::Result<StockReport>& report,
             const StockTable& table) {
  if (!report) return Fail(report.error());
  // Each section asks again; one line each is enough.
  std::set<std::string> told;
  for (const auto& notice : report->notices)
    if (told.insert(notice).second) TellNotice(notice);
  for (const auto& question : report->questions)
    if (told.insert(question.text.Text()).second)
      if (platform::Status answered = AnswerQuestion(question, c.declineQuestions); !answered)
        return Fail(answered.error());
  if (platform::Status s = WriteStockReportPdf(*report, c.output); !s.ok()) return Fail(s.error());
  TellWritten(table.rows.size(), c.output);
  return FinishedWith(ResultTableOf(table), c.exact);
}

// Goods numbers and locations as text cells, so a spreadsheet keeps 00123;
// quantities as numbers.
int WriteWorkbook(const StockCountCommand& c, const StockTable& table) {
  if (platform::Status s = WriteXlsxFile({table.titles, table.widths, table.rows}, c.output); !s.ok())
    return Fail(s.error());
  TellWritten(table.rows.size(), c.output);
  return FinishedWith(ResultTableOf(table), c.exact);
}

int RunCountSheet(const StockCountCommand& c, const Context& context) {
  std::vector<CountSheetPick> picks;
  if (c.key == StockKey::kLocation) {
    auto locations = ReadLocations(context, c.items);
    if (!locations) return Fail(locations.error());
    for (const auto& l : *locations) picks.push_back({l.number, l.name});
  } else {
    for (const auto& no : c.items) picks.push_back({no, ""});
  }
  auto read = ReadCountSheet(context, c.key, picks, c.asOf,
                             c.exact ? QuantityRule::kExact : QuantityRule::kWhole, GoodsTableOf(c),
                             {c.specification, c.unit});
  if (!read) return Fail(read.error());
  const std::vector<CountSheetSection>& sections = *read;
  const StockTable table = CountSheetTable(sections, c.blind);
  switch (c.format) {
    case StockCountFormat::kPdf:
      if (platform::Status started = StartOffscreenDrawing(); !started)
        return Fail(started.error());
      return WritePdf(c, CountSheetReport(sections, c.blind, IsoDate(c.asOf), SavedPrintSettings()),
                      table);
    case StockCountFormat::kCsv: {
      std::ostringstream out;
      WriteCsv(ResultTableOf(table), out, c.bom);
      return WriteText(c, out.str(), table);
    }
    case StockCountFormat::kXlsx: return WriteWorkbook(c, table);
    default: {
      std::ostringstream out;
      for (size_t s = 0; s < sections.size(); ++s) {
        out << (s ? "\n" : "") << sections[s].heading << "\n";
        WriteTextTable(ResultTableOf(CountSheetTable({sections[s]}, c.blind)), out);
      }
      return WriteText(c, out.str(), table);
    }
  }
}

// The variance as the command's format asks, to its file or standard output.
int WriteVariance(const StockCountCommand& c, const VarianceReport& variance) {
  const StockTable table = VarianceTable(variance);
  std::ostringstream out;
  switch (c.format) {
    case StockCountFormat::kPdf:
      if (platform::Status started = StartOffscreenDrawing(); !started)
        return Fail(started.error());
      return WritePdf(c, VarianceReportOf(variance, IsoDate(c.asOf), SavedPrintSettings()),
                      table);
    case StockCountFormat::kCsv: WriteCsv(ResultTableOf(table), out, c.bom); break;
    case StockCountFormat::kXlsx: return WriteWorkbook(c, table);
    case StockCountFormat::kJson:
      out << "{\"截至\": \"" << IsoDate(c.asOf) << "\", \"明细\": ";
      WriteJson(ResultTableOf(table), out);
      out << ", \"汇总\": " << SummaryJson(variance.summary) << "}\n";
      break;
    case StockCountFormat::kTable:
      out << "截至 " << IsoDate(c.asOf) << "\n";
      WriteTextTable(ResultTableOf(table), out);
      for (const auto& line : VarianceSummaryLines(variance.summary)) out << line << "\n";
      break;
  }
  return WriteText(c, out.str(), table);
}

// What is wrong inside the counts names the file with it; a file that
// cannot be read names itself.
int CountsFailed(const StockCountCommand& c, const platform::Error& error, bool reading) {
  const bool inside = reading ? error.code == platform::ErrorCode::kInvalidInput
                              : error.text.pattern() == kCountsLinePattern;
  if (!inside) return Fail(error);
  return Fail(STOCKTAKE_TR("盘点文件“%1”：%2").With(c.counts, error.Said()));
}

int RunVariance(const StockCountCommand& c, const Context& context) {
  auto counted = ReadCountFile(c.counts);
  if (!counted) return CountsFailed(c, counted.error(), true);
  const platform::Message read = STOCKTAKE_TR("盘点文件“%1”：%2 行盘点，按“%3”读取")
                                     .With(c.counts, counted->items.size(), counted->encoding);
  auto variance = ReadVariance(context, std::move(counted->items), c.scope, c.asOf,
                               c.exact ? QuantityRule::kExact : QuantityRule::kWhole, GoodsTableOf(c));
  if (!variance) return CountsFailed(c, variance.error(), false);
  const int done = WriteVariance(c, *variance);
  // How the file was read, once the run is done (a failure is one line).
  if (done != kExitFailed) Say(read);
  return done;
}

}  // namespace

int RunStockCount(const StockCountCommand& c) {
  if (c.format == StockCountFormat::kPdf)
    if (platform::Status writable = CheckReportPath(c.output); !writable)
      return Fail(writable.error());
  auto opened = OpenedConnection::Open(c.connection);
  if (!opened) return Fail(opened.error());
  std::vector<std::string> tables(c.connection.tables.begin(), c.connection.tables.end());
  tables.push_back(GoodsTableOf(c));
  if (c.action == StockCountAction::kCountSheet && c.key == StockKey::kLocation)
    tables.push_back("personmanage_sort");
  if (platform::Status readable = CheckTablesReadable(opened->mysql(), tables); !readable)
    return Fail(opened->Explained(readable.error()));
  host::HostRunServices services(opened->handle());
  const Context context = ContextOf(c, services);
  return c.action == StockCountAction::kCountSheet ? RunCountSheet(c, context)
                                                   : RunVariance(c, context);
}

}  // namespace tools
