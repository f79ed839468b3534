// A SQL statement kept as pieces until it is sent: text the module wrote
// itself and string values, which may come from the database or the user.
// A value never becomes SQL: Encode writes it as a hex literal with the
// connection's character set introducer (_gbk X'C1D6'), which the server
// reads as exactly those bytes whatever the sql_mode (NO_BACKSLASH_ESCAPES)
// and whatever multi-byte character set is in use, so no escaping is needed.
//
// Pieces are UTF-8. Encode converts the SQL text to the connection's
// character set and the value bytes into the literal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::sql {

class Statement {
 public:
  Statement() = default;
  explicit Statement(std::string_view sql) { Sql(sql); }

  // Text of the statement itself: keywords, table and field names, and
  // values the module made itself (date texts of digits and "-").
  Statement& Sql(std::string_view utf8);
  // A string value; compared as a text of `charset` under the column's
  // collation, as a quoted literal would be.
  Statement& Value(std::string_view utf8);
  // The pieces of `other`, values staying values (a statement inside another).
  Statement& Append(const Statement& other);

  // The statement bytes for a connection whose character set is `charset`
  // (mysql_character_set_name).
  std::string Encode(std::string_view charset) const;

  // For messages and logs: values shown as quoted text, not sent anywhere.
  std::string Describe() const;

 private:
  struct Piece {
    bool isValue;
    std::string text;
  };
  std::vector<Piece> pieces_;
};

// `_<charset> X'<hex of the value's bytes in charset>'`.
std::string StringLiteral(std::string_view utf8, std::string_view charset);

}  // namespace platform::sql
