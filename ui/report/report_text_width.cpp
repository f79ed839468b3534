#include "ui/report/report_text_width.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include "ui/report/report_renderer.h"

namespace ui {

namespace {

// Measured as a PDF prints (1200 dots an inch), where hinting hardly moves
// a glyph.
constexpr double kPixelsPerUnit = 1200 / 254.0;

}  // namespace

report::TextWidth ReportTextWidth() {
  return [](const std::string& text, const report::CellFormat& format) {
    const QFontMetricsF metrics(ReportFont(format, kPixelsPerUnit));
    return metrics.horizontalAdvance(QString::fromStdString(text)) / kPixelsPerUnit;
  };
}

}  // namespace ui
