#include "stocktake/quantity_rules.h"

#include "platform/text_number.h"

namespace stocktake {

int32_t AddQuantity(int32_t sum, double value) {
  return platform::TruncateToInt32(static_cast<double>(sum) + value);
}

double QuantityOf(std::string_view text) { return platform::TextToNumber(text); }

int32_t QuantitySum(const platform::sql::ResultSet& rows) {
  int32_t sum = 0;
  for (size_t i = 0; i < rows.RecordCount(); ++i) sum = AddQuantity(sum, QuantityOf(rows.Text(i, "数量")));
  return sum;
}

}  // namespace stocktake
