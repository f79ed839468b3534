// The four 16 × 16 line-style pictures of the print dialog (ui/ only), drawn
// in black on a transparent ground: a small table of three rows and three
// columns, the first row being the heading.
//   1 full grid: outer frame, every row line, every column line
//   2 outer frame and the line under the heading row only
//   3 outer frame and every row line, no column lines
//   4 outer frame, the line under the heading row and every column line
#pragma once

#include <QPixmap>

namespace ui::detail {

inline constexpr int kLineStylePictureSize = 16;

// Style 1..4; anything else gives a transparent picture.
QPixmap LineStylePixmap(int style);

}  // namespace ui::detail
