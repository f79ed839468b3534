#include "ui/report/report_preview.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

#include <memory>

#include "report/report_table.h"
#include "ui/report/report_output.h"
#include "ui/report/report_renderer.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/window_handles.h"

namespace ui {

namespace {

// What one preview window owns: its printer and its copy of the report.
// Held by the dialog's connections, so it goes once the dialog and all its
// widgets are gone.
struct PreviewSession {
  explicit PreviewSession(const report::ReportTable& t) : printer(QPrinter::HighResolution), table(t) {
    ConfigurePrinter(printer, table);
  }
  QPrinter printer;
  const report::ReportTable table;
};

void ExportPdf(QWidget* parent, const report::ReportTable& table) {
  const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("导出PDF"),
                                                    QStringLiteral("报表.pdf"),
                                                    QStringLiteral("PDF (*.pdf)"));
  if (path.isEmpty()) return;
  if (const platform::Status written = WriteReportPdf(table, path.toStdString()); !written)
    ShowMessageBox("PDF文件写入失败：" + written.error().message, "错误", kMbIconError);
}

}  // namespace

int32_t OpenReportPreview(const report::ReportTable& table) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return 0;
  auto session = std::make_shared<PreviewSession>(table);
  // The dialog prints through the printer it was given, which carries the
  // report's paper and orientation.
  // A window shown fully modal (StocktakeWindow) blocks every window it does
  // not own; the preview is owned by it so that it takes input.
  auto* dialog = new QPrintPreviewDialog(&session->printer, QApplication::activeModalWidget());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(QString::fromUtf8(kPreviewCaption));
  QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                   [session](QPrinter* printer) { PaintReport(session->table, *printer); });
  if (auto* toolbar = dialog->findChild<QToolBar*>()) {
    toolbar->addSeparator();
    QAction* pdf = toolbar->addAction(QStringLiteral("导出PDF"));
    QObject::connect(pdf, &QAction::triggered, dialog,
                     [dialog, session] { ExportPdf(dialog, session->table); });
  }
  dialog->setWindowModality(Qt::NonModal);
  dialog->resize(900, 760);
  dialog->show();
  return HandleOf(dialog);
}

}  // namespace ui
