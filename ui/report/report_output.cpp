#include "ui/report/report_output.h"

#include <QFile>
#include <QPrinter>

#include "ui/report/report_pagination.h"
#include "ui/report/report_renderer.h"
#include "ui/report/report_table.h"

namespace ui {

bool WriteReportPdf(const ReportTable& table, const std::string& path) {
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

int ReportPageCount(const ReportTable& table) {
  return static_cast<int>(PaginateReport(table).pages.size());
}

}  // namespace ui
