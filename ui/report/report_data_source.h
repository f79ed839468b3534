// The table component's data source (数据源1): it holds the ReportTable and
// takes its rows from a provider (通用提供者1), named in its provider
// property. Not a widget; the grid (report_grid.h) shows it.
#pragma once

#include <string>
#include <string_view>

#include "report/report_table.h"

namespace ui {

class ReportDataSource {
 public:
  void setProvider(const std::string& name) { provider_ = name; }
  const std::string& provider() const { return provider_; }

  // Replaces the table with a template in the component's storage format
  // (report_template_format.h). False, with the table untouched, for a
  // block that does not load or when no provider is named.
  bool loadTemplate(std::string_view bytes);

  report::ReportTable& table() { return table_; }
  const report::ReportTable& table() const { return table_; }

 private:
  std::string provider_;
  report::ReportTable table_;
};

}  // namespace ui
