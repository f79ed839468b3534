// ReportTable: the report as a table of cells, the model behind the table
// component's data source (数据源1). Rows and columns are numbered from 1.
// Every length (column width, row height, margin, font size) is in table
// units of 0.1 mm; a font size of 30 is about 9 points (points x 3.3).
//
// Every range operation acts on the part of the range inside the table: a
// range reaching past the last row or column is cut there, one lying wholly
// outside does nothing, and so does a negative or zero count. Reads outside
// the table give "" or 0. No call throws.
//
// The page settings travel with the table (PageSettings, page_settings.h);
// the paginator and renderer read both (report_pagination.h,
// report_renderer.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "report/page_settings.h"
#include "report/step_chart.h"

namespace report {

// Alignment codes of a cell.
inline constexpr int kAlignTopLeft = 1;      // page footers, remark
inline constexpr int kAlignLeft = 4;         // vertically centred
inline constexpr int kAlignCentre = 5;
inline constexpr int kAlignRight = 6;
inline constexpr int kAlignBottomLeft = 7;   // page header line

// Border mask of a range: the four outer lines and the inner lines.
inline constexpr int kBorderLeft = 0x01;
inline constexpr int kBorderTop = 0x02;
inline constexpr int kBorderRight = 0x04;
inline constexpr int kBorderBottom = 0x08;
inline constexpr int kBorderInnerVertical = 0x10;
inline constexpr int kBorderInnerHorizontal = 0x20;
inline constexpr int kBorderAll = 0x3F;

// Line style codes: which of the drawn lines of a bordered cell show.
// The outer frame of a bordered block and the line under the heading rows
// always show; the codes decide the lines inside the block.
inline constexpr int kLineGrid = 0x00;            // every line
inline constexpr int kLineColumnsOnly = 0x10;     // column lines, no row lines
inline constexpr int kLineRowsOnly = 0x20;        // row lines, no column lines
inline constexpr int kLineFrameOnly = 0x30;       // no inner lines
inline constexpr int kLineFreeStanding = 0x0D;    // no lines: a row outside the grid

inline constexpr int32_t kNoColour = -1;  // background: the paper shows

struct CellFormat {
  int alignment = kAlignLeft;
  std::string fontName = "宋体";
  int fontSize = 30;
  bool bold = false;
  int32_t textColour = 0;             // 0x00BBGGRR
  int32_t background = kNoColour;     // 0x00BBGGRR or kNoColour
  // The cell's own edges (kBorderLeft, kBorderTop, kBorderRight,
  // kBorderBottom), as a border mask on a range left them.
  int borders = 0;
  int lineStyle = kLineGrid;
};

struct Cell {
  std::string text;
  CellFormat format;
};

// first row, first column, row count, column count.
struct CellRange {
  int row = 1;
  int column = 1;
  int rows = 1;
  int columns = 1;
  int lastRow() const { return row + rows - 1; }
  int lastColumn() const { return column + columns - 1; }
  bool contains(int r, int c) const {
    return r >= row && r <= lastRow() && c >= column && c <= lastColumn();
  }
  bool operator==(const CellRange&) const = default;
};

class ReportTable {
 public:
  // Lengths given to rows and columns that nobody sized.
  static constexpr int kDefaultRowHeight = 45;
  static constexpr int kDefaultColumnWidth = 200;

  ReportTable() = default;

  int rowCount() const { return static_cast<int>(rows_.size()); }
  int columnCount() const { return columns_; }

  // A blank table of the given size; every cell gets `format`. Merges,
  // heading rows, page settings and the subtitle are cleared.
  void reset(int rows, int columns, const CellFormat& format, int rowHeight, int columnWidth);

  // n blank rows at the end.
  void appendRows(int n);
  // One blank row before row r; it becomes row r. Nothing happens for an r
  // outside 1 .. rowCount() (in particular past the last row).
  void insertRowBefore(int r);
  // n blank columns before column c (c = columnCount() + 1 appends).
  void insertColumnsBefore(int c, int n);
  // n columns from column c, as far as the table reaches.
  void deleteColumns(int c, int n);

  void setText(int row, int column, const std::string& text);
  std::string text(int row, int column) const;

  void setColumnWidths(int column, int n, int width);
  int columnWidth(int column) const;
  void setRowHeights(int row, int n, int height);
  int rowHeight(int row) const;
  // Sum of all column widths.
  int totalWidth() const;
  // The height a new row gets.
  int blankRowHeight() const { return blankRowHeight_; }

  // Merging replaces every merge it overlaps; a range of one cell merges
  // nothing. The merged cell shows the text and format of its top-left cell.
  void merge(const CellRange& range);
  const std::vector<CellRange>& merges() const { return merges_; }
  // The merge holding the cell, if any.
  std::optional<CellRange> mergeAt(int row, int column) const;

  void setAlignment(const CellRange& range, int code);
  void setFontSize(const CellRange& range, int size);
  int fontSize(int row, int column) const;
  void setFontName(const CellRange& range, const std::string& name);
  void setTextColour(const CellRange& range, int32_t bgr);
  void setBold(const CellRange& range, bool bold);
  void setBackground(const CellRange& range, int32_t bgr);
  // Replaces the edges of every cell of the range: outer edges from the
  // mask's four outer bits, edges between cells from its inner bits.
  void setBorders(const CellRange& range, int mask);
  void setLineStyle(const CellRange& range, int code);

  // A row after which a page ends (a page footer row, the last row before
  // one). Once any row is marked, the report's pages end at the marks (and
  // where a page is full) rather than after a count of rows.
  void setPageEnd(int row, bool end);
  bool pageEnd(int row) const;
  bool hasPageEnds() const;

  void setHeadingRows(int n) { headingRows_ = n < 0 ? 0 : n; }
  // As declared; the paginator uses no more than the table has.
  int headingRows() const { return headingRows_; }

  PageSettings pageSettings() const { return page_; }
  void setPageSettings(const PageSettings& settings) { page_ = settings; }
  // Paper width (orientation applied) less the left and right margins.
  int printableWidth() const;
  // Paper height, orientation applied.
  int pageHeight() const;

  // A chart printed on a page of its own after the table's pages (a stock
  // card's balance); none by default.
  void setChart(std::optional<StepChart> chart) { chart_ = std::move(chart); }
  const std::optional<StepChart>& chart() const { return chart_; }

  // A line under the title, drawn centred across the foot of row 1 (the
  // bottom `height` units of it, on every page with the heading rows) in
  // `format`'s font, wrapped over as many lines as that height holds; none
  // (an empty text) by default.
  struct Subtitle {
    std::string text;
    CellFormat format;
    int height = 0;
  };
  void setSubtitle(Subtitle subtitle) { subtitle_ = std::move(subtitle); }
  const Subtitle& subtitle() const { return subtitle_; }

  // The cell, or a blank one outside the table.
  const Cell& cell(int row, int column) const;

 private:
  struct Row {
    int height = kDefaultRowHeight;
    bool pageEnd = false;
    std::vector<Cell> cells;
  };

  // The range cut to the table; nullopt when nothing of it is inside.
  std::optional<CellRange> clip(const CellRange& range) const;
  template <class F>
  void forEachCell(const CellRange& range, F f);
  Row blankRow() const;

  std::vector<Row> rows_;
  int columns_ = 0;
  std::vector<int> widths_;
  std::vector<CellRange> merges_;
  int headingRows_ = 0;
  PageSettings page_;
  CellFormat blankFormat_;
  int blankRowHeight_ = kDefaultRowHeight;
  int blankColumnWidth_ = kDefaultColumnWidth;
  std::optional<StepChart> chart_;
  Subtitle subtitle_;
};

}  // namespace report
