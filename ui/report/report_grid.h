// The table component's grid (表格1): shows the first page of the data
// source it is attached to, and is what the print preview prints. Detached
// (no data source) it shows nothing and does not repaint while the table
// is being filled.
#pragma once

#include <string>

#include "ui/widgets/control.h"

namespace ui {

class ReportDataSource;

class ReportGrid : public Control {
 public:
  explicit ReportGrid(QWidget* parent);

  // The data source is not owned; null detaches. The name is the grid's
  // data-source property ("" when detached).
  void attach(const std::string& name, ReportDataSource* source);
  void detach() { attach(std::string(), nullptr); }
  const std::string& dataSourceName() const { return name_; }
  ReportDataSource* dataSource() const { return source_; }

 private:
  std::string name_;
  ReportDataSource* source_ = nullptr;
};

}  // namespace ui
