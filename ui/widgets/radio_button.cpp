#include "ui/widgets/radio_button.h"

#include <QRadioButton>

#include "ui/widgets/line_style_picture.h"
#include "ui/widgets/qt_support.h"

namespace ui {

namespace {
QRadioButton* AsRadio(QWidget* w) { return qobject_cast<QRadioButton*>(w); }
}  // namespace

RadioButton::RadioButton(QWidget* parent) : Control(new QRadioButton(parent)) {
  QObject::connect(AsRadio(widget()), &QRadioButton::clicked, widget(), [this] {
    if (clicked_) clicked_();
  });
}

void RadioButton::setCaption(const std::string& caption) {
  if (QRadioButton* r = AsRadio(widget())) r->setText(detail::Q(caption));
}

std::string RadioButton::caption() const {
  QRadioButton* r = AsRadio(widget());
  return r ? detail::S(r->text()) : std::string();
}

bool RadioButton::isChecked() const {
  QRadioButton* r = AsRadio(widget());
  return r && r->isChecked();
}

void RadioButton::setChecked(bool checked) {
  QRadioButton* r = AsRadio(widget());
  if (!r || r->isChecked() == checked) return;
  if (checked) {
    r->setChecked(true);
    return;
  }
  // An auto-exclusive button refuses to untick itself.
  r->setAutoExclusive(false);
  r->setChecked(false);
  r->setAutoExclusive(true);
}

void RadioButton::setLineStylePicture(int style) {
  QRadioButton* r = AsRadio(widget());
  if (!r) return;
  if (style < 1 || style > 4) {
    r->setIcon(QIcon());
    return;
  }
  r->setIcon(QIcon(detail::LineStylePixmap(style)));
  r->setIconSize(QSize(detail::kLineStylePictureSize, detail::kLineStylePictureSize));
}

bool RadioButton::hasPicture() const {
  QRadioButton* r = AsRadio(widget());
  return r && !r->icon().isNull();
}

void RadioButton::onClicked(std::function<void()> handler) { clicked_ = std::move(handler); }

void RadioButton::click() {
  if (QRadioButton* r = AsRadio(widget()); r && r->isEnabled()) r->click();
}

}  // namespace ui
