#include "ui/widgets/date_picker.h"

#include "ui/widgets/date_edit_widget.h"

namespace ui {

namespace {
detail::DateEditWidget* AsDateEdit(QWidget* w) { return dynamic_cast<detail::DateEditWidget*>(w); }
}  // namespace

DatePicker::DatePicker(QWidget* parent) : Control(new detail::DateEditWidget(parent)) {}

bool DatePicker::setDate(const Date& date) {
  detail::DateEditWidget* d = AsDateEdit(widget());
  if (!d || !platform::IsValidCalendarDate(date)) return false;
  return d->setDate(QDate(date.year, date.month, date.day));
}

Date DatePicker::date() const {
  detail::DateEditWidget* d = AsDateEdit(widget());
  if (!d) return {};
  const QDate value = d->date();
  return {value.year(), value.month(), value.day()};
}

void DatePicker::showCalendar() {
  if (detail::DateEditWidget* d = AsDateEdit(widget())) d->showCalendar();
}

}  // namespace ui
