#include "ui/widgets/push_button.h"

#include <QPushButton>

#include "ui/widgets/qt_support.h"

namespace ui {

namespace {
QPushButton* AsButton(QWidget* w) { return qobject_cast<QPushButton*>(w); }
}  // namespace

PushButton::PushButton(QWidget* parent) : Control(new QPushButton(parent)) {
  QObject::connect(AsButton(widget()), &QPushButton::clicked, widget(), [this] {
    if (clicked_) clicked_();
  });
}

void PushButton::setCaption(const std::string& caption) {
  if (auto* b = AsButton(widget())) b->setText(detail::Q(caption));
}

std::string PushButton::caption() const {
  auto* b = AsButton(widget());
  return b ? detail::S(b->text()) : std::string();
}

void PushButton::onClicked(std::function<void()> handler) { clicked_ = std::move(handler); }

void PushButton::click() {
  if (auto* b = AsButton(widget()); b && b->isEnabled()) b->click();
}

}  // namespace ui
