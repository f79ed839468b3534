#include <algorithm>
#include <sstream>

#include "platform/file_replacement.h"
#include "platform/text_encoding.h"
#include "statistics/result_export.h"
#include "tools/result_writers.h"

namespace tools {
namespace {

// Terminal columns of a text: GBK's byte count is the East Asian width for
// every character a stock table holds (a Chinese character takes two). A
// character GBK lacks (a control picture, U+FFFD) takes one column, or two in
// the wide blocks (CJK extensions, emoji).
size_t Width(const std::string& text) {
  size_t width = 0;
  char32_t c;
  for (size_t pos = 0; pos < text.size();) {
    const size_t n = platform::DecodeUtf8At(text, pos, c);
    if (c < 0x80) {
      ++width;
    } else if (const std::string gbk = platform::Utf8ToGbk(text.substr(pos, n));
               gbk.find_first_not_of('?') != std::string::npos) {
      width += gbk.size();
    } else {
      width += (c >= 0x20000 && c <= 0x3FFFD) || (c >= 0x1F300 && c <= 0x1FAFF) ? 2 : 1;
    }
    pos += n;
  }
  return width;
}

// What a terminal may safely be sent: valid UTF-8 with every control
// character drawn as its picture (U+2400..U+2421), C1 controls as U+FFFD, so
// that an escape sequence in a name cannot act on the terminal.
std::string Visible(const std::string& cell) {
  const std::string text = platform::ValidUtf8(cell);
  std::string out;
  out.reserve(text.size());
  char32_t c;
  for (size_t pos = 0; pos < text.size();) {
    const size_t n = platform::DecodeUtf8At(text, pos, c);
    if (c < 0x20 || c == 0x7F) {
      const char32_t picture = c == 0x7F ? 0x2421 : 0x2400 + c;
      out += static_cast<char>(0xE0 | (picture >> 12));
      out += static_cast<char>(0x80 | ((picture >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (picture & 0x3F));
    } else if (c >= 0x80 && c <= 0x9F) {
      out += "\xEF\xBF\xBD";
    } else {
      out.append(text, pos, n);
    }
    pos += n;
  }
  return out;
}

// The table with every title and cell made Visible.
ResultTable VisibleTable(const ResultTable& table) {
  ResultTable visible = table;
  for (auto& title : visible.titles) title = Visible(title);
  for (auto& row : visible.rows)
    for (auto& cell : row) cell.text = Visible(cell.text);
  return visible;
}

void Pad(std::ostream& out, size_t n) {
  for (size_t i = 0; i < n; ++i) out.put(' ');
}

}  // namespace

void WriteTextTable(const ResultTable& result, std::ostream& out) {
  const ResultTable table = VisibleTable(result);
  const size_t columns = table.titles.size();
  std::vector<size_t> widths(columns, 0);
  std::vector<bool> rightAligned(columns, false);
  for (size_t c = 0; c < columns; ++c) widths[c] = Width(table.titles[c]);
  for (const auto& row : table.rows)
    for (size_t c = 0; c < columns && c < row.size(); ++c) {
      widths[c] = std::max(widths[c], Width(row[c].text));
      if (row[c].quantity) rightAligned[c] = true;
    }

  auto line = [&](auto cellText, auto isRight) {
    for (size_t c = 0; c < columns; ++c) {
      const std::string& text = cellText(c);
      const size_t gap = widths[c] - std::min(widths[c], Width(text));
      const bool last = c + 1 == columns;
      if (isRight(c)) {
        Pad(out, gap);
        out << text;
      } else {
        out << text;
        if (!last) Pad(out, gap);
      }
      if (!last) out << "  ";
    }
    out << '\n';
  };
  line([&](size_t c) -> const std::string& { return table.titles[c]; },
       [&](size_t c) { return bool(rightAligned[c]); });
  for (size_t c = 0; c < columns; ++c) {
    out << std::string(widths[c], '-');
    if (c + 1 < columns) out << "  ";
  }
  out << '\n';
  static const std::string kEmpty;
  for (const auto& row : table.rows)
    line([&](size_t c) -> const std::string& { return c < row.size() ? row[c].text : kEmpty; },
         [&](size_t c) { return c < row.size() && row[c].quantity; });
}

void WriteResult(const ResultTable& table, OutputFormat format, std::ostream& out, bool bom) {
  switch (format) {
    case OutputFormat::kTable: WriteTextTable(table, out); break;
    case OutputFormat::kCsv: WriteCsv(table, out, bom); break;
    case OutputFormat::kJson: WriteJson(table, out); break;
    case OutputFormat::kXlsx: break;
  }
}

platform::Status WriteResultFile(const ResultTable& table, OutputFormat format, bool bom,
                                 const std::string& path, const stocktake::WorkbookFrame& frame) {
  switch (format) {
    case OutputFormat::kXlsx: return stocktake::WriteXlsxFile(Listed(table), path, frame);
    case OutputFormat::kCsv: return stocktake::WriteCsvFile(Listed(table), path, bom);
    case OutputFormat::kTable:
    case OutputFormat::kJson: break;
  }
  std::ostringstream text;
  WriteResult(table, format, text);
  return platform::ReplaceFileContent(path, text.str());
}

}  // namespace tools
