// Conversions between the ui layer's plain values and Qt's; only ui/ sources
// include this.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <cstdint>
#include <string>

class QWidget;

namespace ui::detail {

// Windows colour value 0x00BBGGRR.
inline QColor ColourFromBgr(int32_t bgr) {
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// Paints the widget's own background in the colour instead of its parent's;
// nothing happens for a widget that is already gone.
void FillBackground(QWidget* widget, int32_t bgr);

inline QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
inline std::string S(const QString& text) { return text.toStdString(); }

// A font of the named family; where that family is not installed (宋体 off
// Windows) the CJK font of the setup takes its place, so Chinese captions
// never fall back to boxes.
QFont FontWithFallback(const std::string& family, int pointSize);

}  // namespace ui::detail
