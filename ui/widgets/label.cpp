#include "ui/widgets/label.h"

#include <QLabel>

#include "ui/widgets/qt_support.h"

namespace ui {

namespace {
QLabel* AsLabel(QWidget* w) { return qobject_cast<QLabel*>(w); }
}  // namespace

Label::Label(QWidget* parent) : Control(new QLabel(parent)) {
  AsLabel(widget())->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void Label::setCaption(const std::string& caption) {
  if (QLabel* l = AsLabel(widget())) l->setText(detail::Q(caption));
}

std::string Label::caption() const {
  QLabel* l = AsLabel(widget());
  return l ? detail::S(l->text()) : std::string();
}

void Label::setBackgroundColour(int32_t bgr) {
  detail::FillBackground(widget(), bgr);
}

void Label::setTransparent(bool transparent) {
  if (QWidget* w = widget()) w->setAutoFillBackground(!transparent);
}

}  // namespace ui
