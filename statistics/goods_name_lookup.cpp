#include "statistics/goods_name_lookup.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace stocktake {

namespace {

// Field texts of record `r`; a field the record lacks reads "".
GoodsRecord RecordOf(const platform::sql::ResultSet& rows, size_t r, GoodsDetails details) {
  GoodsRecord record{rows.Text(r, "品名"), {}, {}};
  if (details.specification) record.specification = rows.Text(r, kTitleSpecification);
  if (details.unit) record.unit = rows.Text(r, kTitleUnit);
  return record;
}

}  // namespace

std::optional<GoodsRecord> LookUpGoodsRecord(const Context& context, const std::string& goodsTable,
                                             const std::string& goodsNo, GoodsDetails details,
                                             StatementLog& log) {
  const auto result = RunStatement(context, Channel::kDirect,
                                   SelectWhereEquals(goodsTable, "货品编号", goodsNo), log);
  if (!result.succeeded()) return std::nullopt;
  // No record (or a statement without records): no name to show.
  return RecordOf(result.rows(), 0, details);
}

std::optional<std::string> LookUpGoodsName(const Context& context, const std::string& goodsTable,
                                           const std::string& goodsNo, StatementLog& log) {
  auto record = LookUpGoodsRecord(context, goodsTable, goodsNo, {}, log);
  if (!record) return std::nullopt;
  return std::move(record->name);
}

namespace {

constexpr size_t kNumbersPerStatement = 1000;

// with d(i, v) as (values (0, n0), (1, n1) ...)       kValues
// with d(i, v) as (values row(0, n0), row(1, n1) ...) kValuesRow
// (select 0 as i, n0 as v union all select 1, n1 ...) kUnion
//   then: select d.i, g.`品名` from d join <goods table> g on g.`货品编号`=d.v
// (g.* instead of g.`品名` with details; d.i stays the first field named i)
platform::sql::Statement NamesStatement(NumbersForm form, const std::string& goodsTable,
                                        const std::vector<std::string>& goodsNos, size_t first, size_t last,
                                        GoodsDetails details) {
  const char* fields = details.any() ? "g.*" : "g.`品名`";
  if (form == NumbersForm::kUnion) {
    platform::sql::Statement s("select d.i, ");
    s.Sql(fields).Sql(" from (select 0 as i, ");
    s.Value(goodsNos[first]).Sql(" as v");
    for (size_t k = first + 1; k < last; ++k)
      s.Sql(" union all select ").Sql(std::to_string(k - first)).Sql(", ").Value(goodsNos[k]);
    return s.Sql(") d join ").Sql(goodsTable).Sql(" g on g.`货品编号`=d.v");
  }
  const char* row = form == NumbersForm::kValuesRow ? "row(" : "(";
  platform::sql::Statement s("with d(i, v) as (values ");
  for (size_t k = first; k < last; ++k) {
    if (k > first) s.Sql(", ");
    s.Sql(row).Sql(std::to_string(k - first)).Sql(", ").Value(goodsNos[k]).Sql(")");
  }
  return s.Sql(") select d.i, ").Sql(fields).Sql(" from d join ").Sql(goodsTable).Sql(" g on g.`货品编号`=d.v");
}

// The records of goodsNos[first, last) into records; false when the
// statement failed or gave what it cannot have.
bool LookUpBatch(const Context& context, NumbersForm form, const std::string& goodsTable,
                 const std::vector<std::string>& goodsNos, size_t first, size_t last, GoodsDetails details,
                 std::vector<std::optional<GoodsRecord>>& records) {
  // A failed batch is no failure of the look-ups: they run one by one then
  // and note their own.
  StatementLog batchLog;
  const auto result =
      RunStatement(context, Channel::kDirect, NamesStatement(form, goodsTable, goodsNos, first, last, details),
                   batchLog);
  if (!result.hasRows()) return result.succeeded();  // no record at all: every text stays ""
  const auto& rows = result.rows();
  std::vector<bool> seen(last - first, false);
  for (size_t r = 0; r < rows.RecordCount(); ++r) {
    const std::string index = rows.Text(r, "i");
    size_t k = 0;
    const auto parsed = std::from_chars(index.data(), index.data() + index.size(), k);
    if (parsed.ec != std::errc() || k >= last - first) return false;
    // The first record of a number is the one its own statement shows.
    if (seen[k]) continue;
    seen[k] = true;
    records[first + k] = RecordOf(rows, r, details);
  }
  return true;
}

}  // namespace

std::vector<std::optional<GoodsRecord>> LookUpGoodsRecords(const Context& context, const std::string& goodsTable,
                                                           const std::vector<std::string>& goodsNos,
                                                           GoodsDetails details, StatementLog& log,
                                                           NumbersForm firstForm) {
  std::vector<std::optional<GoodsRecord>> records(goodsNos.size());
  // The first batch finds the form this server reads; a batch failing in
  // the last form is looked up one number at a time.
  NumbersForm form = firstForm;
  for (size_t first = 0; first < goodsNos.size(); first += kNumbersPerStatement) {
    const size_t last = std::min(goodsNos.size(), first + kNumbersPerStatement);
    bool found = false;
    for (;;) {
      std::fill(records.begin() + first, records.begin() + last, GoodsRecord());
      found = LookUpBatch(context, form, goodsTable, goodsNos, first, last, details, records);
      if (found || form == NumbersForm::kUnion || first > 0) break;
      form = form == NumbersForm::kValues ? NumbersForm::kValuesRow : NumbersForm::kUnion;
    }
    if (found) continue;
    for (size_t k = first; k < last; ++k)
      records[k] = LookUpGoodsRecord(context, goodsTable, goodsNos[k], details, log);
  }
  return records;
}

std::vector<std::optional<std::string>> LookUpGoodsNames(const Context& context, const std::string& goodsTable,
                                                         const std::vector<std::string>& goodsNos,
                                                         StatementLog& log, NumbersForm firstForm) {
  std::vector<std::optional<std::string>> names;
  names.reserve(goodsNos.size());
  for (auto& record : LookUpGoodsRecords(context, goodsTable, goodsNos, {}, log, firstForm))
    names.push_back(record ? std::optional<std::string>(std::move(record->name)) : std::nullopt);
  return names;
}

}  // namespace stocktake
