// PageSettings: the table component's page record, and its paper list in the
// order of the print dialog's 纸张 box. Lengths in table units (0.1 mm).
#pragma once

#include <cstdint>
#include <string>

namespace report {

inline constexpr int kZoomFitToWidth = -1;

// Page-number positions.
inline constexpr int kPageNumberNone = 0;
inline constexpr int kPageNumberTopLeft = 1;
inline constexpr int kPageNumberTopCentre = 2;
inline constexpr int kPageNumberTopRight = 3;
inline constexpr int kPageNumberBottomLeft = 4;
inline constexpr int kPageNumberBottomCentre = 5;
inline constexpr int kPageNumberBottomRight = 6;

struct PageSettings {
  int paper = 0;        // index into the paper list
  int orientation = 0;  // 0 portrait, anything else landscape
  int leftMargin = 100;
  int topMargin = 50;
  int rightMargin = 100;
  int bottomMargin = 100;
  int pageNumberPosition = kPageNumberNone;
  // 0: pages break by height; otherwise the rows below the heading rows on
  // each page.
  int rowsPerPage = 0;
  // Percent; kZoomFitToWidth scales the report to the printable width.
  int zoom = 100;
  bool operator==(const PageSettings&) const = default;
};

struct Paper {
  const char* name;  // as the 纸张 box lists it
  int widthMm;       // portrait
  int heightMm;
};

inline constexpr int kPaperCount = 9;

// The paper of an index; an index outside the list (-1 when the box had no
// selection) is the default paper, A4.
const Paper& PaperAt(int index);

// Paper width and height in table units with the orientation applied.
int PaperWidthUnits(const PageSettings& settings);
int PaperHeightUnits(const PageSettings& settings);

}  // namespace report
