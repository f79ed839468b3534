// The Qt widget behind ui::ColourPicker (ui/ only): a sunken field filled
// with a colour; clicking it asks for a new colour.
#pragma once

#include <QAbstractButton>
#include <QColor>

namespace ui::detail {

class ColourSwatchWidget : public QAbstractButton {
 public:
  explicit ColourSwatchWidget(QWidget* parent);

  QColor colour;

 protected:
  void paintEvent(QPaintEvent*) override;
  QSize sizeHint() const override { return QSize(48, 17); }
};

}  // namespace ui::detail
