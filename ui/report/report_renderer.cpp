#include "ui/report/report_renderer.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "report/report_pagination.h"
#include "report/report_table.h"
#include "ui/number_alignment.h"
#include "ui/report/step_chart_painter.h"

namespace ui {

namespace {

// A point is 0.35278 mm; font sizes are points x 3.3 (a size of 30 is
// about 9 points).
constexpr double kUnitsPerFontSize = 3.5278 / 3.3;
constexpr double kCellPadding = 8;      // 0.8 mm either side of a text
constexpr double kOuterLine = 3.0;      // 0.3 mm
constexpr double kInnerLine = 1.5;
constexpr int kPageNumberFontSize = 30;
constexpr int kLargestFontSize = 3000;

QColor Colour(int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

int AlignmentFlags(int code) {
  switch (code) {
    case report::kAlignTopLeft: return Qt::AlignLeft | Qt::AlignTop;
    case report::kAlignCentre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case report::kAlignRight: return Qt::AlignRight | Qt::AlignVCenter;
    case report::kAlignBottomLeft: return Qt::AlignLeft | Qt::AlignBottom;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

bool IsSpreadLine(int alignment) {
  return alignment == report::kAlignTopLeft || alignment == report::kAlignBottomLeft;
}

bool InnerRowLines(int style) { return style != report::kLineColumnsOnly && style != report::kLineFrameOnly; }
bool InnerColumnLines(int style) { return style != report::kLineRowsOnly && style != report::kLineFrameOnly; }

// One page laid out in device coordinates.
class PagePainter {
 public:
  PagePainter(QPainter& painter, const report::ReportTable& table, const report::ReportLayout& layout,
              const report::ReportPage& page, double devicePerUnit)
      : p_(painter), table_(table), layout_(layout), rows_(page.rows), k_(devicePerUnit) {
    const report::PageSettings settings = table.pageSettings();
    const double s = layout.scale;
    x_.push_back(settings.leftMargin * k_);
    for (int c = 1; c <= table.columnCount(); ++c) {
      x_.push_back(x_.back() + table.columnWidth(c) * s * k_);
    }
    y_.push_back(settings.topMargin * k_);
    for (int r : rows_) y_.push_back(y_.back() + table.rowHeight(r) * s * k_);
    // The merges each page row takes part in, found once: a long report has
    // a merged footer row every few rows.
    // Right-aligned numbers line up on their points, column by column.
    fractions_.assign(table.columnCount() + 1, 0);
    for (int r : rows_)
      for (int c = 1; c <= table.columnCount(); ++c) {
        const report::Cell& cell = table.cell(r, c);
        if (cell.format.alignment == report::kAlignRight)
          fractions_[c] = std::max(fractions_[c], FractionDigits(QString::fromStdString(cell.text)));
      }
    merges_.resize(rows_.size());
    for (const report::CellRange& m : table.merges()) {
      auto it = std::lower_bound(rows_.begin(), rows_.end(), m.row);
      for (; it != rows_.end() && *it <= m.lastRow(); ++it) merges_[it - rows_.begin()].push_back(m);
    }
  }

  void paint() {
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
      for (int c = 1; c <= table_.columnCount(); ++c) paintCell(i, c);
    }
    paintLines();
  }

 private:
  const report::CellFormat& format(int i, int c) const { return table_.cell(rows_[i], c).format; }
  bool bordered(int i, int c) const {
    const report::CellFormat& f = format(i, c);
    return f.borders != 0 && f.lineStyle != report::kLineFreeStanding;
  }
  // The merge holding page row i, column c.
  std::optional<report::CellRange> mergeAt(int i, int c) const {
    for (const report::CellRange& m : merges_[i]) {
      if (m.contains(rows_[i], c)) return m;
    }
    return std::nullopt;
  }
  bool sameMerge(int i1, int c1, int i2, int c2) const {
    const auto m = mergeAt(i1, c1);
    return m && m->contains(rows_[i2], c2);
  }

  void paintCell(int i, int c) {
    const auto merge = mergeAt(i, c);
    int lastI = i;
    int lastC = c;
    const report::Cell* cell = &table_.cell(rows_[i], c);
    if (merge) {
      // Drawn once, from its first row on this page and its first column.
      if (c != merge->column || (i > 0 && merge->contains(rows_[i - 1], c))) return;
      while (lastI + 1 < static_cast<int>(rows_.size()) && merge->contains(rows_[lastI + 1], c)) {
        ++lastI;
      }
      lastC = std::min(merge->lastColumn(), table_.columnCount());
      cell = &table_.cell(merge->row, merge->column);
    }
    QRectF rect(QPointF(x_[c - 1], y_[i]), QPointF(x_[lastC], y_[lastI + 1]));
    if (rect.width() <= 0 || rect.height() <= 0) return;
    if (cell->format.background != report::kNoColour) p_.fillRect(rect, Colour(cell->format.background));
    // The title keeps the top of its row; the subtitle takes the foot.
    const report::ReportTable::Subtitle& subtitle = table_.subtitle();
    if (rows_[i] == 1 && c == 1 && !subtitle.text.empty()) {
      const double band = std::min(rect.height(), subtitle.height * layout_.scale * k_);
      paintSubtitle(QRectF(rect.left(), rect.bottom() - band, rect.width(), band), subtitle);
      rect.setBottom(rect.bottom() - band);
    }
    if (cell->text.empty()) return;

    const double pad = kCellPadding * layout_.scale * k_;
    const QRectF inner = rect.adjusted(pad, 0, -pad, 0);
    const QFont font = ReportFont(cell->format, layout_.scale * k_);
    p_.save();
    p_.setClipRect(rect);
    p_.setFont(font);
    p_.setPen(Colour(cell->format.textColour));
    const QFontMetricsF metrics(font, p_.device());
    // A cell with room for one line shows a control character (a line feed
    // in a goods name) as a blank, never as a second line drawn over the
    // row; a taller cell keeps its line feeds as lines.
    const bool oneLine = inner.height() < 2 * metrics.lineSpacing();
    QString text = QString::fromStdString(cell->text);
    for (QChar& ch : text)
      if ((ch.unicode() < 0x20 || ch.unicode() == 0x7F) && (oneLine || ch != QLatin1Char('\n'))) ch = QLatin1Char(' ');
    int flags = AlignmentFlags(cell->format.alignment);
    if (IsSpreadLine(cell->format.alignment) && DrawInByteColumns(inner, flags, text, metrics)) {
      p_.restore();
      return;
    }
    // Wrap only where a second line has room; a one-line cell keeps its
    // text on one line, cut at the cell's edge.
    if (!oneLine) flags |= Qt::TextWordWrap;
    QRectF area = inner;
    if (!merge && cell->format.alignment == report::kAlignRight)
      area.adjust(0, 0, -DecimalShift(metrics, FractionDigits(text), fractions_[c]), 0);
    p_.drawText(area, flags, text);
    p_.restore();
  }

  void paintSubtitle(const QRectF& band, const report::ReportTable::Subtitle& subtitle) {
    const double pad = kCellPadding * layout_.scale * k_;
    const QFont font = ReportFont(subtitle.format, layout_.scale * k_);
    p_.save();
    p_.setClipRect(band);
    p_.setFont(font);
    p_.setPen(Colour(subtitle.format.textColour));
    // Picked names may hold control characters: blanks, on this line.
    QString text = QString::fromStdString(subtitle.text);
    for (QChar& ch : text)
      if (ch.unicode() < 0x20 || ch.unicode() == 0x7F) ch = QLatin1Char(' ');
    p_.drawText(band.adjusted(pad, 0, -pad, 0), AlignmentFlags(subtitle.format.alignment) | Qt::TextWordWrap, text);
    p_.restore();
  }

  // Page header, footer and remark lines are laid out in GBK byte columns
  // (blanks spread their parts), so each part starts at its byte's column:
  // half an em per byte, whatever the font's own blank width. False when
  // the text needs more than one line; the caller then draws it as usual.
  bool DrawInByteColumns(const QRectF& rect, int flags, const QString& text,
                         const QFontMetricsF& metrics) {
    if (text.contains(QLatin1Char('\n'))) return false;
    const double column = metrics.height() > 0 ? QFontInfo(p_.font()).pixelSize() / 2.0 : 0;
    int bytes = 0;
    for (const QChar ch : text) bytes += ch.unicode() < 0x80 ? 1 : (ch.isLowSurrogate() ? 0 : 2);
    if (column <= 0 || bytes * column > rect.width() + 0.5) return false;
    int at = 0;
    int i = 0;
    while (i < text.size()) {
      if (text[i] == QLatin1Char(' ')) {
        ++at;
        ++i;
        continue;
      }
      int j = i;
      int width = 0;
      while (j < text.size() && text[j] != QLatin1Char(' ')) {
        width += text[j].unicode() < 0x80 ? 1 : (text[j].isLowSurrogate() ? 0 : 2);
        ++j;
      }
      // A word wider than its columns (a font whose Latin letters are wider
      // than half an em) is narrowed to them, so it cannot run into the
      // next part.
      const QString word = text.mid(i, j - i);
      const double room = width * column;
      const double advance = metrics.horizontalAdvance(word);
      const double squeeze = advance > room && advance > 0 ? room / advance : 1.0;
      const double left = rect.left() + at * column;
      p_.save();
      p_.translate(left, 0);
      p_.scale(squeeze, 1.0);
      const QRectF part(0, rect.top(), (room + metrics.maxWidth()) / squeeze, rect.height());
      p_.drawText(part, (flags & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft, word);
      p_.restore();
      at += width;
      i = j;
    }
    return true;
  }

  void line(QPointF a, QPointF b, bool outer) {
    const double width = (outer ? kOuterLine : kInnerLine) * layout_.scale * k_;
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1.0, width));
    pen.setCapStyle(Qt::SquareCap);
    p_.setPen(pen);
    p_.drawLine(QLineF(a, b));
  }

  // The frame of a bordered block closes against unbordered neighbours, the
  // page's top and bottom and free-standing rows; the line under the heading
  // rows always shows; the line styles decide the other lines.
  void paintLines() {
    const int n = static_cast<int>(rows_.size());
    const int columns = table_.columnCount();
    for (int i = 0; i <= n; ++i) {
      for (int c = 1; c <= columns; ++c) {
        const bool hasUpper = i > 0;
        const bool hasLower = i < n;
        if (hasUpper && hasLower && sameMerge(i - 1, c, i, c)) continue;
        const bool bu = hasUpper && bordered(i - 1, c);
        const bool bl = hasLower && bordered(i, c);
        if (!bu && !bl) continue;
        const bool adjacent = hasUpper && hasLower && rows_[i] == rows_[i - 1] + 1;
        const bool upperEdge = bu && (format(i - 1, c).borders & report::kBorderBottom);
        const bool lowerEdge = bl && (format(i, c).borders & report::kBorderTop);
        bool draw = false;
        bool outer = false;
        if (bu && bl) {
          const bool headingLine = i == layout_.headingRows;
          draw = (upperEdge || lowerEdge || !adjacent) &&
                 (headingLine || !adjacent || InnerRowLines(format(i - 1, c).lineStyle) ||
                  InnerRowLines(format(i, c).lineStyle));
        } else {
          draw = upperEdge || lowerEdge || !adjacent;
          outer = true;
        }
        if (draw) line({x_[c - 1], y_[i]}, {x_[c], y_[i]}, outer);
      }
    }
    for (int i = 0; i < n; ++i) {
      for (int c = 1; c <= columns + 1; ++c) {
        const bool hasLeft = c > 1;
        const bool hasRight = c <= columns;
        if (hasLeft && hasRight && sameMerge(i, c - 1, i, c)) continue;
        const bool bl = hasLeft && bordered(i, c - 1);
        const bool br = hasRight && bordered(i, c);
        if (!bl && !br) continue;
        const bool leftEdge = bl && (format(i, c - 1).borders & report::kBorderRight);
        const bool rightEdge = br && (format(i, c).borders & report::kBorderLeft);
        bool draw = false;
        bool outer = false;
        if (bl && br) {
          draw = (leftEdge || rightEdge) && (InnerColumnLines(format(i, c - 1).lineStyle) ||
                                             InnerColumnLines(format(i, c).lineStyle));
        } else {
          draw = leftEdge || rightEdge;
          outer = true;
        }
        if (draw) line({x_[c - 1], y_[i]}, {x_[c - 1], y_[i + 1]}, outer);
      }
    }
  }

  QPainter& p_;
  const report::ReportTable& table_;
  const report::ReportLayout& layout_;
  const std::vector<int>& rows_;
  double k_;
  std::vector<double> x_;  // column edges, x_[c - 1] is the left edge of column c
  std::vector<double> y_;  // row edges of the page's rows
  std::vector<std::vector<report::CellRange>> merges_;  // per page row
  std::vector<int> fractions_;  // per column (1-based): the most digits after a point
};

void PaintPageNumber(QPainter& painter, const report::ReportTable& table, const report::ReportLayout& layout,
                     int pageIndex, double k) {
  const report::PageSettings page = table.pageSettings();
  const int position = page.pageNumberPosition;
  if (position < report::kPageNumberTopLeft || position > report::kPageNumberBottomRight) return;
  const bool top = position <= report::kPageNumberTopRight;
  const int across = (position - 1) % 3;  // 0 left, 1 centre, 2 right
  // Left, centre and right of the report itself, which may stand anywhere
  // between the margins (centred printing).
  const double left = page.leftMargin;
  const double right = std::min<double>(left + table.totalWidth() * layout.scale,
                                        layout.paperWidth - page.rightMargin);
  const QRectF band = top ? QRectF(left * k, 0, std::max(0.0, right - left) * k, page.topMargin * k)
                          : QRectF(left * k, (layout.paperHeight - page.bottomMargin) * k,
                                   std::max(0.0, right - left) * k, page.bottomMargin * k);
  report::CellFormat format;
  format.fontSize = kPageNumberFontSize;
  painter.save();
  painter.setFont(ReportFont(format, k));
  painter.setPen(Qt::black);
  const int flags = Qt::AlignVCenter |
                    (across == 0 ? Qt::AlignLeft : across == 1 ? Qt::AlignHCenter : Qt::AlignRight);
  painter.drawText(band, flags,
                   QStringLiteral("第%1页/共%2页").arg(pageIndex + 1).arg(layout.pages.size()));
  painter.restore();
}

}  // namespace

// 宋体 lays out Chinese at twice the width of ASCII, which the page header
// and footer lines rely on (their parts are spread with blanks counted in
// GBK bytes); where it is missing the monospaced WenQuanYi face keeps that.
QFont ReportFont(const report::CellFormat& format, double pixelsPerUnit) {
  QFont font;
  QStringList families{QString::fromStdString(format.fontName)};
  if (format.fontName == "宋体") {
    families << QStringLiteral("SimSun") << QStringLiteral("NSimSun")
             << QStringLiteral("WenQuanYi Micro Hei Mono");
  }
  families << QStringLiteral("WenQuanYi Micro Hei") << QStringLiteral("Noto Sans CJK SC");
  font.setFamilies(families);
  // Letters beyond a page's height would only strain the font engine.
  const double size = std::clamp(format.fontSize, 1, kLargestFontSize) * kUnitsPerFontSize * pixelsPerUnit;
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
  font.setBold(format.bold);
  return font;
}

void DrawReportPage(QPainter& painter, const report::ReportTable& table, const report::ReportLayout& layout,
                    int pageIndex, double devicePerUnit) {
  if (pageIndex < 0 || pageIndex >= static_cast<int>(layout.pages.size())) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  PagePainter(painter, table, layout, layout.pages[pageIndex], devicePerUnit).paint();
  PaintPageNumber(painter, table, layout, pageIndex, devicePerUnit);
  painter.restore();
}

void ConfigurePrinter(QPrinter& printer, const report::ReportTable& table) {
  const report::PageSettings page = table.pageSettings();
  const report::Paper& paper = report::PaperAt(page.paper);
  const QPageSize size(QSizeF(paper.widthMm, paper.heightMm), QPageSize::Millimeter,
                       QString::fromUtf8(paper.name), QPageSize::FuzzyMatch);
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(size,
                                    page.orientation == 0 ? QPageLayout::Portrait
                                                          : QPageLayout::Landscape,
                                    QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

void DrawChartPage(QPainter& painter, const report::ReportTable& table, const report::ReportLayout& layout,
                   double devicePerUnit) {
  if (!table.chart()) return;
  const report::PageSettings page = table.pageSettings();
  const double left = page.leftMargin * devicePerUnit, top = page.topMargin * devicePerUnit;
  const double width = (layout.paperWidth - page.leftMargin - page.rightMargin) * devicePerUnit;
  const double height = (layout.paperHeight - page.topMargin - page.bottomMargin) * devicePerUnit;
  if (width <= 0 || height <= 0) return;
  painter.save();
  // A point is 3.528 table units (0.1 mm).
  DrawStepChart(painter, *table.chart(), QRectF(left, top, width, std::min(height, width * 0.55)),
                devicePerUnit * 3.528);
  painter.restore();
}

int PrintedPageCount(const report::ReportTable& table, const report::ReportLayout& layout) {
  return static_cast<int>(layout.pages.size()) + (table.chart() ? 1 : 0);
}

bool PaintReport(const report::ReportTable& table, QPrinter& printer) { return PaintReports({&table}, printer); }

bool PaintReports(const std::vector<const report::ReportTable*>& tables, QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The sheet as the printer has it, which the user may have changed in the
  // preview; the report keeps its own proportions and fits the width.
  const QRectF sheet = printer.pageLayout().fullRectPixels(printer.resolution());
  bool first = true;
  for (const report::ReportTable* table : tables) {
    const report::ReportLayout layout = report::PaginateReport(*table);
    const double k = layout.paperWidth > 0 ? sheet.width() / layout.paperWidth
                                           : printer.resolution() / 254.0;
    for (int i = 0; i < static_cast<int>(layout.pages.size()); ++i) {
      if (!first && !printer.newPage()) return false;
      first = false;
      DrawReportPage(painter, *table, layout, i, k);
    }
    if (table->chart()) {
      if (!first && !printer.newPage()) return false;
      first = false;
      DrawChartPage(painter, *table, layout, k);
    }
  }
  return painter.end();
}

}  // namespace ui
