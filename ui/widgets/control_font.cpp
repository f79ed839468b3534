#include "ui/widgets/control_font.h"

#include <QFontInfo>
#include <QWidget>

#include "ui/widgets/control.h"

namespace ui {

double FontPointSize(const Control& control) {
  const QWidget* w = control.widget();
  if (!w) return 0;
  const QFont& font = w->font();
  // A font given in pixels reports no point size; ask what it comes to.
  return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
}

}  // namespace ui
