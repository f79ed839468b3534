// Report-style list (`超级列表框`): columns with a header, rows of cell
// texts. Rows and columns are addressed from 0. Nothing prints from what
// the list holds: a window prints the values it fills the list from.
//
// Widths are the ones the program gives; when the list is wider than their
// sum the columns share the extra room in proportion; narrower, they give up
// room down to what their headings and cells need, and only when those
// needs do not fit does the list scroll. columnWidth() reports the
// given width, not the room the column has on screen.
//
// Column format: 0 left-aligned, 1 right-aligned, 2 centred (the list
// control's own column alignment values); any other value is left-aligned.
#pragma once

#include <functional>
#include <string>

#include "ui/widgets/control.h"

namespace ui {

class ListView : public Control {
 public:
  explicit ListView(QWidget* parent);

  // Inserts before `index` (clamped to 0..columnCount()); returns the index
  // the column got, -1 when the widget is gone.
  int insertColumn(int index, const std::string& title, int widthPx, int format);
  // Out of range: nothing happens.
  void deleteColumn(int index);
  int columnCount() const;
  std::string columnTitle(int index) const;
  int columnWidth(int index) const;
  int columnFormat(int index) const;

  // Appends an empty row; returns its index.
  int appendRow();
  // Out-of-range rows or columns are ignored.
  void setCellText(int row, int column, const std::string& text);
  std::string cellText(int row, int column) const;
  int rowCount() const;
  void deleteAllRows();

  // Always a report-style list with a column header.
  bool isReportStyle() const { return true; }

  // A click on a column heading calls the handler with the column's index.
  void onHeadingClicked(std::function<void(int)> handler);
  // The arrow in the heading of `column`, drawn by the style pointing up for
  // ascending and down for descending; -1 shows none. Rebuilding the
  // columns keeps it on the same index.
  void setSortIndicator(int column, bool descending);
  int sortIndicatorColumn() const;

  // A row double-clicked, or Enter pressed on the current row, calls the
  // handler with the row's index.
  void onRowActivated(std::function<void(int)> handler);
  // The row with the keyboard's focus; -1 for none.
  int currentRow() const;
  void setCurrentRow(int row);

  // Numbers in right-aligned columns line up on their decimal points
  // (ui/number_alignment.h); with separators on they are drawn with
  // thousands separators. Cell texts stay as set.
  void setThousandsSeparators(bool on);
  bool thousandsSeparators() const { return groupedThousands_; }

 private:
  bool groupedThousands_ = false;
  std::function<void(int)> headingClicked_;
  std::function<void(int)> rowActivated_;
};

}  // namespace ui
