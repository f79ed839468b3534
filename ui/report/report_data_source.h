// The table component's data source (数据源1): it holds the ReportTable the
// report builder made (report/report_builder.h) and names its provider
// (通用提供者1). Not a widget; the grid (report_grid.h) shows it.
#pragma once

#include <string>

#include "report/report_table.h"

namespace ui {

class ReportDataSource {
 public:
  void setProvider(const std::string& name) { provider_ = name; }
  const std::string& provider() const { return provider_; }

  report::ReportTable& table() { return table_; }
  const report::ReportTable& table() const { return table_; }

 private:
  std::string provider_;
  report::ReportTable table_;
};

}  // namespace ui
