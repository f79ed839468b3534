#include "ui/widgets/frame.h"

#include <QFrame>
#include <QPalette>

#include "ui/widgets/qt_support.h"

namespace ui {

Frame::Frame(QWidget* parent) : Control(new QFrame(parent)) {
  auto* f = qobject_cast<QFrame*>(widget());
  f->setFrameShape(QFrame::StyledPanel);
  f->setFrameShadow(QFrame::Sunken);
}

void Frame::setColour(int32_t bgr) {
  QWidget* w = widget();
  if (!w) return;
  QPalette p = w->palette();
  p.setColor(QPalette::Window, detail::ColourFromBgr(bgr));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace ui
