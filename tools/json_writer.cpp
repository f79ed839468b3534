#include <cstdio>

#include "platform/text_encoding.h"
#include "tools/result_writers.h"

namespace tools {
namespace {

void String(std::ostream& out, const std::string& cell) {
  out.put('"');
  for (unsigned char ch : platform::ValidUtf8(cell)) {
    switch (ch) {
      case '"': out << "\\\""; break;
      case '\\': out << "\\\\"; break;
      case '\b': out << "\\b"; break;
      case '\f': out << "\\f"; break;
      case '\n': out << "\\n"; break;
      case '\r': out << "\\r"; break;
      case '\t': out << "\\t"; break;
      default:
        if (ch < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", ch);
          out << escape;
        } else {
          out.put(static_cast<char>(ch));  // UTF-8 passes through
        }
    }
  }
  out.put('"');
}

// A JSON integer: optional "-", then "0" or digits without a leading zero.
bool IsJsonInteger(const std::string& text) {
  size_t i = text.starts_with('-') ? 1 : 0;
  if (i >= text.size()) return false;
  if (text[i] == '0') return i + 1 == text.size();
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

}  // namespace

void WriteJson(const ResultTable& table, std::ostream& out) {
  out << '[';
  for (size_t r = 0; r < table.rows.size(); ++r) {
    const auto& row = table.rows[r];
    out << (r ? ",\n  {" : "\n  {");
    for (size_t c = 0; c < table.titles.size(); ++c) {
      if (c) out << ", ";
      String(out, table.titles[c]);
      out << ": ";
      const ResultCell empty;
      const ResultCell& cell = c < row.size() ? row[c] : empty;
      // A quantity is always whole; anything else would be a string.
      if (cell.quantity && IsJsonInteger(cell.text)) out << cell.text;
      else String(out, cell.text);
    }
    out << '}';
  }
  out << (table.rows.empty() ? "]\n" : "\n]\n");
}

}  // namespace tools
