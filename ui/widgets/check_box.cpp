#include "ui/widgets/check_box.h"

#include <QCheckBox>

#include "ui/widgets/qt_support.h"

namespace ui {

namespace {
QCheckBox* AsCheckBox(QWidget* w) { return qobject_cast<QCheckBox*>(w); }
}  // namespace

CheckBox::CheckBox(QWidget* parent) : Control(new QCheckBox(parent)) {
  // `clicked` comes from the user (or click()) only, never from setChecked.
  QObject::connect(AsCheckBox(widget()), &QCheckBox::clicked, widget(), [this] {
    if (clicked_) clicked_();
  });
}

void CheckBox::setCaption(const std::string& caption) {
  if (QCheckBox* c = AsCheckBox(widget())) c->setText(detail::Q(caption));
}

std::string CheckBox::caption() const {
  QCheckBox* c = AsCheckBox(widget());
  return c ? detail::S(c->text()) : std::string();
}

bool CheckBox::isChecked() const {
  QCheckBox* c = AsCheckBox(widget());
  return c && c->isChecked();
}

void CheckBox::setChecked(bool checked) {
  if (QCheckBox* c = AsCheckBox(widget())) c->setChecked(checked);
}

void CheckBox::onClicked(std::function<void()> handler) { clicked_ = std::move(handler); }

void CheckBox::click() {
  if (QCheckBox* c = AsCheckBox(widget()); c && c->isEnabled()) c->click();
}

}  // namespace ui
