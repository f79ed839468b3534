#include "tools/stock_count_command.h"


namespace tools {
namespace {

bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

bool IsStockCountCommand(int argc, char** argv) {
  if (argc < 2) return false;
  const std::string action = argv[1];
  return action == "count-sheet" || action == "variance";
}

std::string StockCountUsage() {
  return std::string(
             "usage: stocktake count-sheet [connection] (--by-location ID[,ID...] | --by-goods NO[,NO...]\n"
             "                             [--goods-table kg_hpzl|kg_hpgl]) [--blind] [--as-of DATE]\n"
             "                             [--exact] [--format pdf|csv|table] [--bom] [--output FILE]\n"
             "       stocktake variance    [connection] --counts FILE.csv [--scope locations|goods]\n"
             "                             [--as-of DATE] [--exact] [--format table|csv|json|pdf]\n"
             "                             [--bom] [--output FILE]\n"
             "count-sheet: one section per location (or per goods item over its locations)\n"
             "listing 货位, 商品编号, 商品名称, 账面数量 and empty 实盘数量 and 差异 to write in,\n"
             "as a PDF with the saved print settings (default stocktake-count-sheet.pdf) or as\n"
             "CSV to fill in and hand back to variance.\n"
             "variance: the counts (columns 货位, 商品编号, 实盘数量; UTF-8 or GBK) against the\n"
             "book of the counted locations (--scope goods: of the counted goods items at every\n"
             "location): book, counted, difference and a summary of surplus (盘盈) and shortage\n"
             "(盘亏); items not counted and counts without a book line are listed.\n"
             "  --as-of DATE    only documents up to that day (default today); YYYY-MM-DD\n"
             "  --blind         leave 账面数量 off the sheet (盲盘)\n"
             "  --exact         quantities to four decimal places instead of whole numbers\n"
             "  --output FILE   write FILE instead of standard output (pdf: the PDF file)\n"
             "Exit status: 0 done, 1 connection, SQL, file or counts failure, 2 bad arguments.\n") +
         kConnectionOptionsUsage;
}

ParseStatus ParseStockCountCommand(int argc, char** argv, StockCountCommand& c, std::string& error) {
  c.action = std::string(argv[1]) == "variance" ? StockCountAction::kVariance
                                                : StockCountAction::kCountSheet;
  const bool sheet = c.action == StockCountAction::kCountSheet;
  c.format = sheet ? StockCountFormat::kPdf : StockCountFormat::kTable;
  int selections = 0;
  bool asOfGiven = false;
  for (int i = 2; i < argc; ++i) {
    switch (ParseConnectionOption(argc, argv, i, c.connection, error)) {
      case OptionResult::Taken: continue;
      case OptionResult::Bad: return ParseStatus::kBad;
      case OptionResult::NotMine: break;
    }
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    const std::string value = hasValue ? argv[i + 1] : "";
    if (a == "--help" || a == "-h") return ParseStatus::kHelp;
    if (sheet && (a == "--by-location" || a == "--by-goods")) {
      c.items = SplitAt(value, ',');
      bool empty = !hasValue;
      for (const auto& item : c.items) empty = empty || item.empty();
      if (empty) {
        error = a + " needs a list of values separated by commas, none of them empty";
        return ParseStatus::kBad;
      }
      c.key = a == "--by-location" ? stocktake::StockKey::kLocation : stocktake::StockKey::kGoods;
      if (c.key == stocktake::StockKey::kLocation)
        for (const auto& id : c.items)
          if (!AllDigits(id)) {
            error = "--by-location needs ids of decimal digits, not \"" + id + "\"";
            return ParseStatus::kBad;
          }
      ++selections;
      ++i;
    } else if (sheet && a == "--goods-table") {
      if (value != "kg_hpzl" && value != "kg_hpgl") {
        error = "--goods-table must be kg_hpzl or kg_hpgl";
        return ParseStatus::kBad;
      }
      c.goodsTable = value;
      ++i;
    } else if (sheet && a == "--blind") {
      c.blind = true;
    } else if (!sheet && a == "--counts") {
      if (value.empty()) {
        error = "--counts needs the counts file";
        return ParseStatus::kBad;
      }
      c.counts = value;
      ++i;
    } else if (!sheet && a == "--scope") {
      if (value == "locations") c.scope = stocktake::StockKey::kLocation;
      else if (value == "goods") c.scope = stocktake::StockKey::kGoods;
      else {
        error = "--scope must be locations or goods";
        return ParseStatus::kBad;
      }
      ++i;
    } else if (a == "--as-of") {
      const auto date = platform::ParseTypedDate(value);
      if (!date) {
        error = "--as-of needs a day as YYYY-MM-DD, not \"" + value + "\"";
        return ParseStatus::kBad;
      }
      c.asOf = *date;
      asOfGiven = true;
      ++i;
    } else if (a == "--exact") {
      c.exact = true;
    } else if (a == "--format") {
      if (value == "pdf") c.format = StockCountFormat::kPdf;
      else if (value == "csv") c.format = StockCountFormat::kCsv;
      else if (value == "table") c.format = StockCountFormat::kTable;
      else if (value == "json" && !sheet) c.format = StockCountFormat::kJson;
      else {
        error = sheet ? "--format must be pdf, csv or table" : "--format must be table, csv, json or pdf";
        return ParseStatus::kBad;
      }
      ++i;
    } else if (a == "--bom") {
      c.bom = true;
    } else if (a == "--output") {
      if (value.empty()) {
        error = "--output needs a file name";
        return ParseStatus::kBad;
      }
      c.output = value;
      ++i;
    } else {
      error = "unknown argument \"" + a + "\"";
      return ParseStatus::kBad;
    }
  }
  if (sheet && selections != 1) {
    error = selections == 0 ? "say what to count: --by-location or --by-goods"
                            : "give only one of --by-location and --by-goods";
    return ParseStatus::kBad;
  }
  if (!sheet && c.counts.empty()) {
    error = "say which counts to compare: --counts FILE.csv";
    return ParseStatus::kBad;
  }
  if (!c.goodsTable.empty() && c.key != stocktake::StockKey::kGoods) {
    error = "--goods-table belongs to --by-goods";
    return ParseStatus::kBad;
  }
  if (sheet && c.key == stocktake::StockKey::kLocation && c.connection.tables[0] != "cl_rk") {
    error = "--by-location counts storage locations, which only the master table cl_rk has";
    return ParseStatus::kBad;
  }
  if (c.bom && c.format != StockCountFormat::kCsv) {
    error = "--bom belongs to --format csv";
    return ParseStatus::kBad;
  }
  if (c.format == StockCountFormat::kPdf && c.output.empty())
    c.output = sheet ? "stocktake-count-sheet.pdf" : "stocktake-variance.pdf";
  if (!asOfGiven) c.asOf = platform::Today();
  return ParseStatus::kRun;
}

}  // namespace tools
