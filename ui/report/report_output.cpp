#include "ui/report/report_output.h"

#include <QFile>
#include <QPrinter>

#include "report/report_pagination.h"
#include "report/report_table.h"
#include "ui/report/report_renderer.h"

namespace ui {

bool WriteReportPdf(const report::ReportTable& table, const std::string& path) {
  if (path.empty()) return false;
  const QString file = QString::fromStdString(path);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  printer.setCreator(QStringLiteral("stocktake"));
  ConfigurePrinter(printer, table);
  if (!PaintReport(table, printer)) {
    QFile::remove(file);
    return false;
  }
  return QFile::exists(file);
}

int ReportPageCount(const report::ReportTable& table) {
  return static_cast<int>(report::PaginateReport(table).pages.size());
}

}  // namespace ui
