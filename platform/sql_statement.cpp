#include "platform/sql_statement.h"

#include "platform/text_encoding.h"

namespace platform::sql {
namespace {

// A character set name as the client reports it is letters, digits and "_".
// Anything else cannot be an introducer; the literal then goes without one
// and the server compares it as a binary string (byte for byte).
bool IsPlainName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
      return false;
  return true;
}

}  // namespace

Statement& Statement::Sql(std::string_view utf8) {
  if (!pieces_.empty() && !pieces_.back().isValue)
    pieces_.back().text.append(utf8);
  else
    pieces_.push_back({false, std::string(utf8)});
  return *this;
}

Statement& Statement::Value(std::string_view utf8) {
  pieces_.push_back({true, std::string(utf8)});
  return *this;
}

Statement& Statement::Append(const Statement& other) {
  pieces_.insert(pieces_.end(), other.pieces_.begin(), other.pieces_.end());
  return *this;
}

std::string Statement::Encode(std::string_view charset) const {
  std::string out;
  for (const Piece& p : pieces_)
    out += p.isValue ? StringLiteral(p.text, charset) : Utf8ToCharset(p.text, charset);
  return out;
}

std::string Statement::Describe() const {
  std::string out;
  for (const Piece& p : pieces_) out += p.isValue ? "'" + p.text + "'" : p.text;
  return out;
}

std::string StringLiteral(std::string_view utf8, std::string_view charset) {
  static const char kHex[] = "0123456789ABCDEF";
  const std::string bytes = Utf8ToCharset(utf8, charset);
  std::string out;
  out.reserve(bytes.size() * 2 + charset.size() + 5);
  if (IsPlainName(charset)) {
    out += '_';
    out += charset;
    out += ' ';
  }
  // The hex form of an empty value is X'', a valid empty string.
  out += "X'";
  for (unsigned char c : bytes) {
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
  }
  out += '\'';
  return out;
}

}  // namespace platform::sql
