#include "ui/widgets/qt_support.h"

#include <QStringList>

namespace ui::detail {

QFont FontWithFallback(const std::string& family, int pointSize) {
  QFont font;
  QStringList families{Q(family)};
  if (family == "宋体") families << QStringLiteral("SimSun") << QStringLiteral("NSimSun");
  families << QStringLiteral("WenQuanYi Micro Hei") << QStringLiteral("Noto Sans CJK SC");
  font.setFamilies(families);
  if (pointSize > 0) font.setPointSize(pointSize);
  return font;
}

}  // namespace ui::detail
