#include "statistics/count_file.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "platform/system_error.h"
#include "platform/text_encoding.h"
#include "statistics/listed_result.h"
#include "statistics/result_export.h"
#include "statistics/stock_quantity.h"
#include "statistics/xlsx_sheet.h"

namespace stocktake {
namespace {

using platform::Error;

// What the reader tells the user, in one place.
namespace says {

using platform::Message;

Message AtLine(int line, Message what) { return CountsLineError(line, std::move(what)); }
Message Utf16() {
  return STOCKTAKE_TR("盘点文件是“UTF-16”编码的；请另存为“UTF-8”或“GBK（ANSI）”编码的“CSV”文件");
}
Message NotEncoded(const char* encoding) {
  return STOCKTAKE_TR("有一个字节不是“%1”编码（文件按“%1”读取）").With(encoding);
}
Message QuoteOpen() { return STOCKTAKE_TR("带引号的字段没有结束"); }
Message Empty() {
  return STOCKTAKE_TR("盘点文件是空的：第一行应写出列名“%1”“%2”“%3”")
      .With(kCountLocationTitle, kCountGoodsTitle, kCountQuantityTitle);
}
Message NoColumn(const char* title) { return STOCKTAKE_TR("第一行中没有“%1”一列").With(title); }
Message NoRows() { return STOCKTAKE_TR("盘点文件的第一行下面没有盘点行"); }
Message NoField(const char* title) { return STOCKTAKE_TR("“%1”是空的").With(title); }
Message NotANumber(const std::string& text) {
  return STOCKTAKE_TR("“%1”的值“%2”不是数字（最多四位小数）").With(kCountQuantityTitle, text);
}
Message TooLarge(const std::string& text) {
  return STOCKTAKE_TR("“%1”的值“%2”太大（最多 %3）").With(kCountQuantityTitle, text, FormatQuantity(INT64_MAX));
}
Message Again(const std::string& location, const std::string& goods, int first) {
  return STOCKTAKE_TR("货位“%1”的商品“%2”又盘点了一次（第一次在第 %3 行）").With(location, goods, first);
}
Message Decimals(const std::string& quantity) {
  return STOCKTAKE_TR("“%1”的值 %2 带小数，但比较的是整数；要比较精确的数量，请用“--exact”（保留小数）")
      .With(kCountQuantityTitle, quantity);
}
Message CannotRead(const std::string& path, Message why) {
  return STOCKTAKE_TR("无法读取盘点文件“%1”：%2").With(path, std::move(why));
}
Message Folder(const std::string& path) { return STOCKTAKE_TR("盘点文件“%1”是一个目录").With(path); }
Message NotAFile(const std::string& path) {
  return STOCKTAKE_TR("盘点文件“%1”不是普通文件（是设备或管道）").With(path);
}
Message TooBig(const std::string& path) {
  return STOCKTAKE_TR("盘点文件“%1”大于 %2 兆字节，比任何盘点都大")
      .With(path, kMostCountFileBytes / (1024 * 1024));
}

}  // namespace says


constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Line of each byte offset, counted as the reader counts lines (CR LF, LF,
// or CR alone ends one).
int LineAt(std::string_view text, size_t offset) {
  int line = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
  return line;
}

// The first byte that starts no UTF-8 sequence, or npos.
size_t FirstNonUtf8(std::string_view text) {
  char32_t ignored;
  for (size_t i = 0; i < text.size();) {
    const size_t n = platform::DecodeUtf8At(text, i, ignored);
    if (n == 0) return i;
    i += n;
  }
  return std::string_view::npos;
}

std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

// The text as UTF-8 and the encoding it was read in.
platform::Result<std::pair<std::string, const char*>> Decode(std::string_view bytes) {
  if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") return Error::InvalidInput(says::Utf16());
  const bool marked = bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom;
  if (marked) bytes.remove_prefix(kUtf8Bom.size());
  const size_t bad = FirstNonUtf8(bytes);
  if (bad == std::string_view::npos) return std::pair(std::string(bytes), "UTF-8");
  // A first row naming a column in UTF-8 says UTF-8, whatever one stray
  // byte further on says.
  const std::string_view header = FirstLine(bytes);
  const bool utf8Header = FirstNonUtf8(header) == std::string_view::npos &&
                          (header.find(kCountLocationTitle) != std::string_view::npos ||
                           header.find(kCountGoodsTitle) != std::string_view::npos ||
                           header.find(kCountQuantityTitle) != std::string_view::npos);
  if (marked || utf8Header) return Error::InvalidInput(says::AtLine(LineAt(bytes, bad), says::NotEncoded("UTF-8")));
  std::string text = platform::CharsetToUtf8(bytes, "gb18030");
  // Only what is no GB18030 turns into U+FFFD; its line is found line by line.
  if (text.find("\xEF\xBF\xBD") != std::string::npos) {
    size_t start = 0;
    for (int line = 1; start <= bytes.size(); ++line) {
      size_t end = bytes.find_first_of("\r\n", start);
      if (end == std::string_view::npos) end = bytes.size();
      const std::string_view one = bytes.substr(start, end - start);
      if (platform::CharsetToUtf8(one, "gb18030").find("\xEF\xBF\xBD") != std::string::npos &&
          one.find("\x84\x31\xA4\x37") == std::string_view::npos)  // U+FFFD itself, as GB18030 writes it
        return Error::InvalidInput(says::AtLine(line, says::NotEncoded("GB18030")));
      start = end + (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n' ? 2 : 1);
    }
  }
  return std::pair(std::move(text), "GB18030");
}

std::string_view Trimmed(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// One record of a CSV text: its fields and the line it starts on.
struct CsvRecord {
  std::vector<std::string> fields;
  int line = 0;
};

// RFC 4180 records one at a time.
class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : text_(text) {}

  // The next record, nullopt at the end; a quote left open is an error.
  platform::Result<std::optional<CsvRecord>> Next() {
    if (pos_ >= text_.size()) return std::optional<CsvRecord>();
    CsvRecord record;
    record.line = line_;
    std::vector<std::string>& fields = record.fields;
    std::string field;
    bool quoted = false, started = false;
    int quoteLine = 0;
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (quoted) {
        if (c == '"') {
          if (pos_ < text_.size() && text_[pos_] == '"') field += '"', ++pos_;
          else quoted = false;
        } else {
          if (EndsLine(c)) ++line_;
          field += c;
        }
        continue;
      }
      if (c == '"' && !started) {
        quoted = started = true;
        quoteLine = line_;
      } else if (c == ',') {
        fields.push_back(std::move(field));
        field.clear();
        started = false;
      } else if (EndsLine(c)) {
        ++line_;
        fields.push_back(std::move(field));
        return std::optional(std::move(record));
      } else if (c != '\r') {
        field += c;
        started = true;
      }
    }
    if (quoted) return Error::InvalidInput(says::AtLine(quoteLine, says::QuoteOpen()));
    fields.push_back(std::move(field));
    return std::optional(std::move(record));
  }

 private:
  // CR LF counts once (at its LF), CR alone as a line end of its own.
  bool EndsLine(char c) const {
    return c == '\n' || (c == '\r' && (pos_ >= text_.size() || text_[pos_] != '\n'));
  }

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
};

bool IsBlank(const std::vector<std::string>& fields) {
  for (const auto& f : fields)
    if (!Trimmed(f).empty()) return false;
  return true;
}

// A worksheet as CSV text whose line n is the sheet's row n, so that the
// rules below and the lines they name are those of the sheet. A line break
// inside a cell would shift the lines after it: it reads as a blank.
std::string SheetAsCsv(const std::vector<SheetRow>& sheet) {
  size_t columns = 0;
  for (const SheetRow& r : sheet) columns = std::max(columns, r.cells.size());
  ListedResult table;
  table.titles.assign(columns, "");
  for (const SheetRow& r : sheet) {
    std::vector<std::string> cells = r.cells;
    cells.resize(columns);
    for (std::string& c : cells)
      for (char& ch : c)
        if (ch == '\r' || ch == '\n') ch = ' ';
    if (r.number == 1) {
      table.titles = std::move(cells);
      continue;
    }
    table.rows.resize(static_cast<size_t>(r.number) - 1, std::vector<std::string>(columns));
    table.rows[static_cast<size_t>(r.number) - 2] = std::move(cells);
  }
  std::ostringstream out;
  WriteCsv(table, false, out);
  return out.str();
}

}  // namespace

platform::Result<CountFile> ParseCountFile(std::string_view bytes) {
  std::string fromSheet;
  if (LooksLikeWorkbook(bytes)) {
    auto sheet = ReadFirstSheet(bytes);
    if (!sheet) return sheet.error();
    fromSheet = SheetAsCsv(*sheet);
    bytes = fromSheet;
  }
  auto decoded = Decode(bytes);
  if (!decoded) return decoded.error();
  CountFile file;
  file.encoding = decoded->second;
  CsvReader reader(decoded->first);
  // The first row that is not blank names the columns.
  int columns[3] = {-1, -1, -1};
  const char* titles[3] = {kCountLocationTitle, kCountGoodsTitle, kCountQuantityTitle};
  CsvRecord heading;
  for (;;) {
    auto next = reader.Next();
    if (!next) return next.error();
    if (!*next) return Error::InvalidInput(says::Empty());
    heading = std::move(**next);
    if (!IsBlank(heading.fields)) break;
  }
  for (size_t c = 0; c < heading.fields.size(); ++c)
    for (int t = 0; t < 3; ++t)
      if (Trimmed(heading.fields[c]) == titles[t] && columns[t] < 0) columns[t] = static_cast<int>(c);
  for (int t = 0; t < 3; ++t)
    if (columns[t] < 0) return Error::InvalidInput(says::AtLine(heading.line, says::NoColumn(titles[t])));

  std::unordered_map<std::string, int> seen;
  for (;;) {
    auto next = reader.Next();
    if (!next) return next.error();
    if (!*next) break;
    const std::vector<std::string>& fields = (*next)->fields;
    const int line = (*next)->line;
    if (IsBlank(fields)) continue;
    const auto field = [&](int t) {
      const size_t c = static_cast<size_t>(columns[t]);
      return c < fields.size() ? std::string(Trimmed(fields[c])) : std::string();
    };
    CountedItem item;
    item.line = line;
    item.location = field(0);
    item.goodsNo = field(1);
    const std::string quantity = field(2);
    if (item.location.empty()) return Error::InvalidInput(says::AtLine(line, says::NoField(kCountLocationTitle)));
    if (item.goodsNo.empty()) return Error::InvalidInput(says::AtLine(line, says::NoField(kCountGoodsTitle)));
    const TypedQuantity typed = ParseQuantity(quantity);
    if (!typed.units)
      return Error::InvalidInput(
          says::AtLine(line, typed.tooLarge ? says::TooLarge(quantity) : says::NotANumber(quantity)));
    item.quantity = *typed.units;
    // A row repeated as it stands stops the reading at once, so a file of
    // one row copied a million times costs no more than that row.
    if (const auto [at, fresh] = seen.emplace(item.location + '\0' + item.goodsNo, line); !fresh)
      return Error::InvalidInput(says::AtLine(line, says::Again(item.location, item.goodsNo, at->second)));
    file.items.push_back(std::move(item));
  }
  if (file.items.empty()) return Error::InvalidInput(says::NoRows());
  return file;
}

platform::Status CheckWholeCounts(const std::vector<CountedItem>& items) {
  for (const CountedItem& item : items)
    if (item.quantity % kQuantityScale != 0)
      return Error::InvalidInput(says::AtLine(item.line, says::Decimals(FormatQuantity(item.quantity))));
  return {};
}

platform::Message CountsLineError(int line, platform::Message what) {
  return platform::Message::Source(kCountsLinePattern).With(line, std::move(what));
}

platform::Result<CountFile> ReadCountFile(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path name(std::u8string(path.begin(), path.end()));
  std::error_code error;
  const fs::file_status status = fs::status(name, error);
  if (error) return Error::Io(says::CannotRead(path, platform::SystemErrorMessage(error.value(), platform::FileAccess::kRead)));
  if (fs::is_directory(status)) return Error::Io(says::Folder(path));
  if (!fs::is_regular_file(status)) return Error::Io(says::NotAFile(path));
  const uintmax_t size = fs::file_size(name, error);
  if (error) return Error::Io(says::CannotRead(path, platform::SystemErrorMessage(error.value(), platform::FileAccess::kRead)));
  if (size > kMostCountFileBytes) return Error::Io(says::TooBig(path));
  std::ifstream in(name, std::ios::binary);
  if (!in) return Error::Io(says::CannotRead(path, platform::LastSystemError(platform::FileAccess::kRead)));
  // No more than the limit, should the file grow while it is read.
  std::string bytes(size_t(size), '\0');
  in.read(bytes.data(), std::streamsize(bytes.size()));
  bytes.resize(size_t(in.gcount()));
  if (in.bad()) return Error::Io(says::CannotRead(path, platform::LastSystemError(platform::FileAccess::kRead)));
  if (in.peek() != std::char_traits<char>::eof()) return Error::Io(says::TooBig(path));
  return ParseCountFile(bytes);
}

}  // namespace stocktake
