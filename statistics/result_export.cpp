#include "statistics/result_export.h"

#include <optional>
#include <sstream>

#include "platform/file_replacement.h"
#include "platform/held_standard_error.h"
#include "platform/system_error.h"
#include "statistics/result_columns.h"
#include "statistics/stock_quantity.h"

#if STOCKTAKE_HAS_XLSXWRITER
#include <xlsxwriter.h>
#endif

namespace stocktake {

namespace {

void Field(std::ostream& out, const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) {
    out << text;
    return;
  }
  out.put('"');
  for (char ch : text) {
    if (ch == '"') out.put('"');
    out.put(ch);
  }
  out.put('"');
}

}  // namespace

void WriteCsv(const ListedResult& result, bool bom, std::ostream& out) {
  if (bom) out << "\xEF\xBB\xBF";
  for (size_t c = 0; c < result.titles.size(); ++c) {
    if (c) out.put(',');
    Field(out, result.titles[c]);
  }
  out << "\r\n";
  for (const auto& row : result.rows) {
    for (size_t c = 0; c < result.titles.size(); ++c) {
      if (c) out.put(',');
      if (c < row.size()) Field(out, row[c]);
    }
    out << "\r\n";
  }
}

platform::Status WriteCsvFile(const ListedResult& result, const std::string& path, bool bom) {
  std::ostringstream text;
  WriteCsv(result, bom, text);
  return platform::ReplaceFileContent(path, text.str());
}

#if STOCKTAKE_HAS_XLSXWRITER

namespace {

platform::Error CannotWrite(const std::string& path, platform::Message why) {
  return platform::CannotWriteFile(path, std::move(why));
}

}  // namespace

platform::Status WriteXlsxFile(const ListedResult& result, const std::string& path) {
  // Excel's limit, heading row included.
  constexpr size_t kMaxRows = 1048576;
  if (result.rows.size() + 1 > kMaxRows)
    return platform::Error::InvalidInput(
        STOCKTAKE_TR("结果有 %1 行，超出了电子表格每张表的行数上限；请改用“CSV”")
            .With(result.rows.size()));
  // The writer creates the temporary file first, so a folder that cannot
  // take it is said in one line in the user's words, not by the library on
  // standard error.
  platform::Result<platform::FileReplacement> file = platform::FileReplacement::Begin(path);
  if (!file) return file.error();
  lxw_workbook* book = workbook_new(file->temporaryPath().c_str());
  if (!book) return CannotWrite(path, STOCKTAKE_TR("无法创建工作簿"));
  lxw_worksheet* sheet = workbook_add_worksheet(book, "盘点");
  lxw_format* bold = workbook_add_format(book);
  format_set_bold(bold);
  const size_t columns = result.titles.size();
  for (size_t c = 0; c < columns; ++c) {
    const auto col = static_cast<lxw_col_t>(c);
    worksheet_write_string(sheet, 0, col, result.titles[c].c_str(), bold);
    // A list pixel is about a seventh of Excel's character width.
    const int px = c < result.widths.size() ? result.widths[c] : 100;
    worksheet_set_column(sheet, col, col, px / 7.0, nullptr);
  }
  worksheet_freeze_panes(sheet, 1, 0);
  for (size_t r = 0; r < result.rows.size(); ++r) {
    const auto row = static_cast<lxw_row_t>(r + 1);
    const auto& cells = result.rows[r];
    for (size_t c = 0; c < columns && c < cells.size(); ++c) {
      const std::string& text = cells[c];
      if (text.empty()) continue;
      const std::optional<int64_t> units =
          IsQuantityColumn(result.titles, c) ? ParseQuantity(text).units : std::nullopt;
      if (units) {
        worksheet_write_number(sheet, row, static_cast<lxw_col_t>(c), QuantityAsNumber(*units), nullptr);
      } else {
        worksheet_write_string(sheet, row, static_cast<lxw_col_t>(c), text.c_str(), nullptr);
      }
    }
  }
  lxw_error closed;
  {
    const platform::HeldStandardError quiet;
    closed = workbook_close(book);
  }
  if (closed != LXW_NO_ERROR)
    return CannotWrite(path, STOCKTAKE_TR("“%1”").With(lxw_strerror(closed)));
  return file->Commit();
}

#else

platform::Status WriteXlsxFile(const ListedResult&, const std::string&) {
  return platform::Error::Unavailable(STOCKTAKE_TR("此版本不能导出“.xlsx”；请改用“CSV”"));
}

#endif

}  // namespace stocktake
