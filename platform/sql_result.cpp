/*
 * Looks up fields by name in the stored records and converts their bytes to UTF-8 or to a number
 * only when asked.
 */
#include "platform/sql_result.h"

#include "platform/text_encoding.h"
#include "platform/text_number.h"

namespace platform::sql {

int ResultSet::FieldIndex(std::string_view name) const {
  // The comparison is exact, including case, and the first of several equally named columns wins.
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

std::string ResultSet::Text(size_t index, std::string_view name) const {
  const int field = FieldIndex(name);
  if (field < 0 || index >= records_.size()) return std::string();
  const auto& value = records_[index][field];
  return value ? CharsetToUtf8(*value, charset_) : std::string();
}

int32_t ResultSet::WholeNumber(size_t index, std::string_view name) const {
  return TruncateToInt32(TextToNumber(Text(index, name)));
}

}  // namespace platform::sql
