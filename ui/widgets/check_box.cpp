#include "ui/widgets/check_box.h"

#include <QCheckBox>

namespace ui {

CheckBox::CheckBox(QWidget* parent) : Button(new QCheckBox(parent)) {}

bool CheckBox::isChecked() const {
  QAbstractButton* b = button();
  return b && b->isChecked();
}

void CheckBox::setChecked(bool checked) {
  if (QAbstractButton* b = button()) b->setChecked(checked);
}

}  // namespace ui
